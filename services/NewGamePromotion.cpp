// The popup for the maker's newest game, and that game's icon for the news panel.
#include "services/NewGamePromotion.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "platform/Settings.h"
#include "services/Events.h"
#include "services/NewsBadge.h"
#include "shell/UiPackages.h"

namespace services {
namespace {

using stage::On;

// Runs a campaign that a document on the server describes. A check fetches the document into
// `campaign_`, and its callback then decides on the popup, the icon and the download of the
// package. The Promote screen starts two checks, one with the rules of the day and one for the
// icon alone; quitting a level starts a third. The popup is built only from the cached package, so
// one that is still being downloaded has to wait for a later check. The player's answer goes to
// the schedule, closes the popup and is reported.
constexpr std::string_view kCurrentGame = "tessivarombrel";
constexpr std::string_view kPackageName = "newGamepromotionsize2new";
// The popup is not shown unless its art has all three, though only one of the last two is ever
// revealed.
constexpr std::array kButtons{"newReleaseButton_mc", "remind_mc", "close_mc"};
// The button's length is counted at 30 frames a second from frame 2: 92 frames give 90 * 1000 / 30
// = 3000 ms, while 400 would give 13266 and are cut to 5000.
constexpr stage::Millis kLongestAnimation{5000};

double wallClock() {
  using namespace std::chrono;
  return static_cast<double>(floor<milliseconds>(system_clock::now()).time_since_epoch().count());
}

}  // namespace

NewGamePromotion::NewGamePromotion(const shell::Context& context, const shell::Host& host,
                                   shell::OutgoingLinks& links, Events& events)
    : context_(context),
      host_(host),
      links_(links),
      events_(events),
      package_(host, shell::packageFile(kPackageName)) {
  context_.screens.onEnter(shell::Screen::Promote, [this] {
    newgamepromotionHandler();
    newGamePromotion1();
  });
}

void NewGamePromotion::newgamepromotionHandler() {
  // Settled before the fetch, so a late answer is still judged by the day on which the check
  // began. `report` names this day too, even for a popup that the quit check has shown.
  day_ = schedule_.dayAt(wallClock());
  schedule_.countUnanswered();
  dayCheck_ = fetchCampaign([this] {
    applyRules(day_);
    // A cached package that has gone, or has just failed verification, is fetched again.
    const int version = campaign_.FullPromotionVersion;
    // With 3 stored, version 4 is downloaded; with 4 stored, only if the cache has lost it;
    // version 0 with 0 stored, never.
    if (context_.state.FullPromotion < version || (version > 0 && !package_.isCached())) {
      downloadFullPromotionString();
    }
  });
}

// It has the rules of a later day, whatever the day.
void NewGamePromotion::newGamePromotion() {
  quitCheck_ = fetchCampaign([this] { applyRules(Day::Later); });
}

void NewGamePromotion::newGamePromotion1() {
  iconCheck_ = fetchCampaign([this] {
    if (campaign_.PromoAirIDFullProm != kApplicationId) loadIcon();
  });
}

platform::Http::Request NewGamePromotion::fetchCampaign(std::function<void()> onRead) {
  return fetchDocument(context_.stage, host_.http, host_.settings.servers.newGame,
                       "newGamePromotion.xml",
                       [this, onRead = std::move(onRead)](const RemoteDocument& document) {
                         // It must be replaced before `onRead`, which reads it. The three checks
                         // share it, so the last answer to arrive wins.
                         campaign_ = Campaign::of(document);
                         onRead();
                       });
}

void NewGamePromotion::applyRules(Day day) {
  const bool isOpen = schedule_.isGateOpen(campaign_, day);
  if (isOpen && schedule_.takeTurn(campaign_, day, host_.version)) showPopup();
  // On a later day the icon does not depend on the gate, only on the campaign being for another
  // game; on other days a closed gate keeps the icon away as well.
  if (day == Day::Later ? campaign_.NewgameNameId != kCurrentGame : isOpen) loadIcon();
}

platform::Http::Request NewGamePromotion::fetchPackage(Keep keep,
                                                       PromotionPackage::Listener onLoaded) {
  const std::string url = host_.settings.servers.newGame + shell::packageFile(kPackageName) + "?";
  return package_.fetch(url, campaign_.sha256, keep, std::move(onLoaded));
}

void NewGamePromotion::downloadFullPromotionString() {
  // Copied, since another check may replace `campaign_` during the download. It is stored only on
  // delivery, so a download that never arrives is tried again by the next check of the day.
  const int version = campaign_.FullPromotionVersion;
  download_ = fetchPackage(Keep::InCache, [this, version](const stage::PackagePtr&) {
    context_.state.FullPromotion = version;
  });
}

void NewGamePromotion::loadIcon() {
  if (!campaign_.isLaunched || iconLoad_.pending()) return;
  const auto graphicsLoaded1 = [this](stage::PackagePtr package) { icon_ = std::move(package); };
  if (const auto cached = package_.loadCached(campaign_.sha256)) return graphicsLoaded1(cached);
  // Kept out of the cache, which `downloadFullPromotionString` fills together with the stored
  // version.
  iconLoad_ = fetchPackage(Keep::InMemory, graphicsLoaded1);
}

void NewGamePromotion::showPopup() {
  if (popup_) return;
  const stage::Clip popup =
      makeFrom(context_.stage, package_.loadCached(campaign_.sha256), kMainClip);
  // Without its buttons the player could never get past it.
  if (!std::ranges::all_of(kButtons, [&](auto name) { return bool(popup.find(name)); })) return;
  context_.state.ChangeIdNewCheck = campaign_.ChangeIdNewgame;
  context_.state.NewgameNameIdChange = campaign_.ChangeIdNewgame;
  if (isInPlay()) return;
  popup.setName("NG");
  popup_ = context_.screens.layer(shell::Layer::Panels).addChild(popup);
  NewgameComplete();
}

// On the game page a missing level counts as play too, and only the scene "cong" lets the popup
// in. Other screens never hold it back.
bool NewGamePromotion::isInPlay() const {
  if (!context_.screens.isOn(shell::Screen::GamePage)) return false;
  return !context_.level || context_.level->scene() != "cong";
}

void NewGamePromotion::NewgameComplete() {
  report("promotionshow");
  context_.state.promoshowed = kPopupShown;
  popup_.stop();
  popup_.find("dont_mc").hide();
  for (const char* name : {"remind_mc", "close_mc"}) {
    popup_[name].hide();
    popup_[name].on(On::Click, "remindFun", [this] { remindFun(); });
  }

  const stage::Clip getIt = popup_["newReleaseButton_mc"];
  getIt.on(On::Click, "newgamenavigate", [this] { newgamenavigate(); });
  getIt.gotoAndPlay(2);
  // Timed rather than left to the last frame, which art from a server need never reach.
  const stage::Millis length{std::max(getIt.totalFrames() - 2, 0) * 1000LL / 30};
  // On the last showing "close_mc" takes the place of "remind_mc", but both lead to `remindFun`.
  const bool isLast = context_.state.remind_me >= PromotionSchedule::kMostShowings - 1;
  const stage::Clip wayOut = popup_[isLast ? "close_mc" : "remind_mc"];
  scope_.after(std::min(length, kLongestAnimation), [getIt, wayOut] {
    getIt.gotoAndStop(getIt.totalFrames());
    wayOut.show();
  });
  if (campaign_.isLaunched && !context_.state.get_now) setNewsBadge(context_.screens, true);
}

void NewGamePromotion::remindFun() {
  schedule_.putOff();
  context_.state.remindme_int += 1;
  closePopup();
  context_.peers.economy->glitterFun([this] { setNewsBadge(context_.screens, true); });
  report(fmt::format("remind_later {}", context_.state.remind_me.get()));
  if (campaign_.isLaunched) setNewsBadge(context_.screens, true);
}

void NewGamePromotion::newgamenavigate() {
  schedule_.accept();
  links_.open(campaign_.newGamelaunchLink);
  closePopup();
  // Reports rely on the extra blank in front, and on the missing one before the count.
  report(fmt::format(" installed remindme{} time", context_.state.remind_me.get()));
}

// `popup_` is emptied before the listener is told, so that `isPopupShown()` is already false when
// the listener asks.
void NewGamePromotion::closePopup() {
  popup_.remove();
  popup_ = {};
  popupClosed_();
}

void NewGamePromotion::report(std::string_view outcome) {
  events_.logMoreGameTitlePage(
      fmt::format("{} {}DAY {}", campaign_.NewgameNameId, nameOf(day_), outcome));
}

}  // namespace services
