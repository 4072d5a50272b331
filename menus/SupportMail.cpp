// The form that a player fills in to write to the support team.
#include "menus/SupportMail.h"

#include <fmt/core.h>

#include "shell/Context.h"

namespace menus {

SupportMail ContactDetails(const stage::Stage& stage, std::string_view version) {
  constexpr std::string_view kGameName = "Tessivar Ombrel";
  const std::string build = fmt::format("{}{}", version, shell::kBuildTag);
  return {stage.text("mailSubject"),
          fmt::format(fmt::runtime(stage.text("mailBody")), kGameName, build)};
}

}  // namespace menus
