// The panels of the shared UI package: their variants and their first-frame scripts.
#pragma once

#include <string_view>

namespace stage {
class Clip;
class Stage;
}  // namespace stage

namespace engine {

class CommonCode;

// The set of levels whose look the panels have.
enum class PanelSet { First, Second, Third };

// The class that stands for `className` in that set: itself, where it has no variant.
std::string_view variantOf(std::string_view className, PanelSet set);

// Wires every button that a settings panel has, also those that its variant leaves to the level.
void wireSettingsButtons(const stage::Clip& panel, CommonCode& bridge);

// Call once, when the shared UI package has loaded. The bridge must outlive the stage's clips.
void registerPanels(stage::Stage& stage, CommonCode& bridge);

}  // namespace engine
