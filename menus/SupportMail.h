// The form that a player fills in to write to the support team.
#pragma once

#include <string>
#include <string_view>

namespace stage {
class Stage;
}

namespace menus {

struct SupportMail {
  std::string subj;     // the subject
  std::string MySpecs;  // the body
};

// The mail in the stage's language. It says nothing of the device: those lines are left blank.
SupportMail ContactDetails(const stage::Stage& stage, std::string_view version);

}  // namespace menus
