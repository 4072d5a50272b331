// The packages whose classes, texts and sounds every screen and level can ask for by name.
#include "shell/UiPackages.h"

#include <array>
#include <stdexcept>

#include "engine/Panels.h"
#include "platform/Log.h"

namespace shell {
namespace {

constexpr std::string_view kApplicationPackage = "Application";
// The first is the shared package with the in-level panels.
constexpr std::array<std::string_view, 8> kUiPackages{
    "Tessivar_CUI", "TITLE_panel",    "EARNCOIN_panel",    "ENTEREXIT_panel",
    "LEVELS_panel", "Tessivar_panel", "ACHIEVEMENT_panel", "LANGUAGE_panel"};
// One package a frame keeps the loading animation moving.
constexpr stage::Millis kPauseBetweenPackages{33};

}  // namespace

std::string packageFile(std::string_view packageName) {
  return fmt::format("{}{}", packageName, stage::kPackageExtension);
}

stage::PackagePtr openShippedPackage(const Host& host, std::string_view packageName) {
  return stage::Package::openFile(host.gameFolder / packageFile(packageName));
}

UiPackages::UiPackages(const Context& context, const Host& host) : context_(context), host_(host) {
  load(kApplicationPackage);
  context_.screens.onEnter(Screen::Preloader, [this] { loadFrom(0); });
}

void UiPackages::load(std::string_view packageName) {
  try {
    context_.stage.library().add(openShippedPackage(host_, packageName));
  } catch (const stage::PackageError& error) {
    throw std::runtime_error(fmt::format("The game's file {} cannot be loaded: {}.",
                                         packageFile(packageName), error.what()));
  }
}

void UiPackages::loadFrom(std::size_t index) {
  if (index == kUiPackages.size()) {
    engine::registerPanels(context_.stage, context_.level.commonObj);
    return context_.screens.go(Screen::Title);
  }
  context_.screens.scope().after(kPauseBetweenPackages, [this, index] {
    try {
      load(kUiPackages[index]);
    } catch (const std::runtime_error& error) {
      platform::logLine(error.what());
      return showFailure();
    }
    loadFrom(index + 1);
  });
}

void UiPackages::showFailure() {
  context_.screens.layer(Layer::Screen)["loading.LoaderPlay"].hide();
  // In the top layer, for the advert consent form may be showing.
  const stage::Clip panel = context_.screens.place(Layer::Advert, "startFailure", "startFailure");
  panel["exit_btn"].on(stage::On::Click, "exit", [this] { host_.exit(); });
}

}  // namespace shell
