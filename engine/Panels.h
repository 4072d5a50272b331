// The first-frame scripts of the panels in the shared UI package.
#pragma once

namespace stage {
class Stage;
}

namespace engine {

class CommonCode;

// Call once, when the shared UI package has loaded. The bridge must outlive the stage's clips.
void registerPanels(stage::Stage& stage, CommonCode& bridge);

}  // namespace engine
