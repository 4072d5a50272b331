// Recording the scene to resume in.
#include "engine/Scenes.h"

namespace engine {

void Scenes::recordAs(const std::string& label) {
  state_.set("labelname", label);
  state_.markInProgress();
}

std::string Scenes::currentlabel() const {
  const std::string label = state_.get("labelname").asText();
  const bool resumable = label.starts_with("main") || label.starts_with("zoom");
  // A saved "zoom7" is returned as long as the clip has that label; "iner1", "zoom45" or an empty
  // record gives "main1".
  return resumable && label != "zoom45" && exists(label) ? label : "main1";
}

}  // namespace engine
