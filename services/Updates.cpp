// The notice of a newer version, and the reward for installing it.
#include "services/Updates.h"

#include <utility>

#include "platform/Settings.h"
#include "services/NewGamePromotion.h"
#include "services/RemoteDocument.h"

namespace services {
namespace {

using shell::Layer;
using shell::Screen;
using stage::On;

// One constant for the amount promised in the update panel, shown in the reward panel and added to
// the coins, so the three agree.
constexpr int kReward = 5;
// The element whose `id` attribute holds the latest version for this build.
constexpr const char* kVersionElement =
    shell::kBuildTag == "-(32)" ? "TessivarOmbrelv7" : "TessivarOmbrelv8";

}  // namespace

// The callbacks hold `this`, so the object must stay where it was built. The version is fetched on
// entering the network screen; the reward is tried on the preloader and the level map, and once
// more when the popup closes if it had to wait.
Updates::Updates(const shell::Context& context, const shell::Host& host,
                 shell::OutgoingLinks& links, NewGamePromotion& promotion)
    : context_(context), host_(host), links_(links), promotion_(promotion) {
  promotion.whenPopupClosed([this] {
    if (isRewardWaiting_) offerReward();
  });
  context_.screens.onEnter(Screen::Network, [this] { LoadExternalOffers(); });
  context_.screens.onEnter(Screen::Preloader, [this] { offerReward(); });
  context_.screens.onEnter(Screen::LevelMap, [this] { offerReward(); });
}

// False until the document has been read, because an empty version is no number.
bool Updates::isNewerVersionKnown() const { return isBelow(host_.version, version1_); }

bool Updates::hasStorePage() const {
  return shell::OutgoingLinks::isSet(host_.settings.pages.store);
}

void Updates::openStorePage() { links_.open(host_.settings.pages.store); }

void Updates::LoadExternalOffers() {
  request_ = fetchDocument(
      context_.stage, host_.http, host_.settings.servers.promotions,
      "multipleoffers/SeasonalOfferXML.xml",
      [this](const RemoteDocument& document) { processUpdateXML(document.text(kVersionElement)); },
      "im in LoadExternalOffers error");
}

void Updates::processUpdateXML(std::string latest) {
  version1_ = std::move(latest);
  if (isNewerVersionKnown()) showUpdatePanel();
  // The level map may have been entered before the answer came, when there was no version to
  // compare with, so the offer is tried again.
  if (context_.screens.isOn(Screen::LevelMap)) offerReward();
}

void Updates::showUpdatePanel() {
  const stage::Clip panel = context_.screens.place(Layer::Panels, "updatepanel", "updatepanel");
  panel["txt2"].setArguments({std::to_string(kReward)});
  panel["goStoreBtn"].on(On::Click, "Func", [this] { openStorePage(); });
  panel["goStoreBtn"].setVisible(hasStorePage());
  panel["closeBtn"].on(On::Click, "closeBtnFun", [panel] { panel.remove(); });
  // Set when the panel is shown, whether or not the store is opened, and saved at once so that it
  // is still known when the new version starts.
  context_.state.IsUpdateClicked = true;
  context_.store.MainStorage();
}

// Can run many times: it first takes away an earlier panel, so two never stack. The reward needs
// both the saved flag and a running version equal, as text, to the latest one.
void Updates::offerReward() {
  rewardPanel_.remove();
  isRewardWaiting_ = false;
  if (!context_.state.IsUpdateClicked || version1_ != host_.version) return;
  // Over the popup it would cover the popup's buttons, so it follows the player's answer.
  if (promotion_.isPopupShown()) {
    // The popup's closing calls this method again, which repeats all the checks.
    isRewardWaiting_ = true;
    return;
  }
  rewardPanel_ = context_.screens.place(Layer::Panels, "rewardPanel", "rewardPanel");
  rewardPanel_["amount"].setText("+" + std::to_string(kReward));
  rewardPanel_["claim"].on(On::Click, "ClaimBonus", [this] { ClaimBonus(); });
}

void Updates::ClaimBonus() {
  shell::SharedState& state = context_.state;
  state.totalCoins += kReward;
  rewardPanel_.remove();
  state.RewardShown = true;
  // Ends the offer, since offerReward() returns early without this flag. It is cleared before the
  // save below, so the coins and the spent claim are written together.
  state.IsUpdateClicked = false;
  // This also writes the save.
  context_.peers.economy->updateCoins();
}

}  // namespace services
