// The banner for the maker's newer games, on the loading screen and the level-complete panel.
#include "services/NewReleaseBanner.h"

#include <fmt/core.h>

#include <utility>

#include "platform/Settings.h"
#include "services/Events.h"
#include "services/LinkConfirmation.h"

namespace services {
namespace {

using shell::Screen;

// Chooses one of the slots and draws it in two places. The Purchase screen starts a chain: step
// the slot, read the document, drop a cached package of an older campaign, then load the art from
// the cache or the server. The loading screen is drawn on entering Analytics and again when the
// art arrives, since either may come first. The level-complete panel steps the slot once more
// through `xmlfun`. While `art_` is null, the fallback link and names from the settings stand in.
constexpr int kPromoRange = 6;
// Session 4 fetches nothing and session 5 is the first that does. A fallback link can still put
// the banner on the loading screen before that.
constexpr unsigned kStartsWithoutBanner = 5;

}  // namespace

NewReleaseBanner::NewReleaseBanner(const shell::Context& context, const shell::Host& host,
                                   LinkConfirmation& confirmation, Events& events)
    : context_(context),
      host_(host),
      confirmation_(confirmation),
      events_(events),
      package_(host, host.settings.promotions.newReleasePackage) {
  context_.screens.onEnter(Screen::Declaration, [this] { declaredAt_ = context_.stage.now(); });
  context_.screens.onEnter(Screen::Purchase, [this] { PromoteGame(); });
  context_.screens.onEnter(Screen::Analytics, [this] { showOnLoadingScreen(); });
}

void NewReleaseBanner::PromoteGame() {
  if (context_.state.SessionNumber < kStartsWithoutBanner) return;
  slot_ = static_cast<int>(context_.state.LastShownPromo);
  CheckPromoNum();
  if (host_.settings.promotions.newReleasePackage.empty()) return;
  request_ = fetchDocument(context_.stage, host_.http, host_.settings.servers.promotions,
                           "assets/NewReleaseAlert-Vel.xml",
                           [this](RemoteDocument read) { PromoteXML_Complete(std::move(read)); });
}

void NewReleaseBanner::PromoteXML_Complete(RemoteDocument document) {
  PromoteXML_ = std::move(document);
  shell::SharedState& state = context_.state;
  const std::string ChangeID = PromoteXML_.text("Changed");
  // A document without a numeric id changes nothing that is stored, and the cached package stays
  // in use.
  if (readNumber(ChangeID)) {
    // An older build may have stored an id that is no number, and so below nothing.
    const bool isNew =
        !readNumber(state.CurChange.get()) || isBelow(state.CurChange.get(), ChangeID);
    if (isNew && package_.isCached()) {
      // If the old package cannot be dropped, `CurChange` keeps its old value, so the next start
      // sees the campaign as new and tries again.
      if (!package_.discard()) return;
      slot_ = 1;
    }
    state.CurChange = ChangeID;
    context_.store.MainStorage();
  }
  load_Promotion();
}

void NewReleaseBanner::load_Promotion() {
  const std::string sha256 = PromoteXML_.text("Changed", "sha256");
  if (package_.isCached()) return Promo_READ_Complete(package_.loadCached(sha256));
  const std::string url =
      fmt::format("{}assets/{}?g{}", host_.settings.servers.promotions,
                  host_.settings.promotions.newReleasePackage, declaredAt_.count());
  request_ = package_.fetch(url, sha256, PromotionPackage::Keep::InCache,
                            [this](stage::PackagePtr art) { Promo_READ_Complete(std::move(art)); });
}

void NewReleaseBanner::Promo_READ_Complete(stage::PackagePtr package) {
  // Art without this clip is refused: `art_` is left as it was and the fallback stays in use.
  if (!makeFrom(context_.stage, package, kMainClip).find("newRelease")) return;
  // It has to be set before `ChangeOrder`, which does nothing while `art_` is null.
  art_ = std::move(package);
  if (ofSlot("PromoID") == kApplicationId) ChangeOrder();
  showOnLoadingScreen();
}

void NewReleaseBanner::CheckPromoNum() {
  // 0 gives 1, 5 gives 6, and 6 goes back to 1.
  slot_ = slot_ < kPromoRange ? slot_ + 1 : 1;
  context_.state.LastShownPromo = slot_;
  context_.store.MainStorage();
}

void NewReleaseBanner::ChangeOrder() {
  if (!isXmlComplete()) return;
  CheckPromoNum();
  // Passes over this game's own slot: if that is 3, a step from 2 lands on 3 and goes on to 4.
  if (ofSlot("PromoID") == kApplicationId) CheckPromoNum();
}

std::string NewReleaseBanner::ofSlot(const std::string& element) const {
  return PromoteXML_.text(element, "id" + std::to_string(slot_));
}

bool NewReleaseBanner::hasSomethingToOffer() const {
  return isXmlComplete() || !host_.settings.promotions.fallbackLink.empty();
}

void NewReleaseBanner::showOnLoadingScreen() {
  const Screen screen = context_.screens.current();
  // The art may arrive after loading has ended, and must not put the banner on a later screen.
  if (screen < Screen::Analytics || screen > Screen::Preloader || !hasSomethingToOffer()) return;
  fill(context_.screens.place(shell::Layer::Screen, "releaseBanner", "releaseBanner"),
       host_.settings.promotions.fallbackName);
}

void NewReleaseBanner::xmlfun() {
  // The slot moves on even if there is no level to draw it on; without art it stays.
  ChangeOrder();
  if (!context_.level) return;
  fill(context_.level->mcGameCong(), host_.settings.promotions.panelFallbackName);
}

void NewReleaseBanner::fill(const stage::Clip& place, const std::string& fallbackName) {
  place["PromoFrame"].setVisible(hasSomethingToOffer());
  place["newReleaseButton"].setVisible(hasSomethingToOffer());
  place["newReleaseButton"].on(stage::On::Click, "ReleasedGame",
                               [this, fallbackName] { ReleasedGame(fallbackName); });
  place["NewDummy"].setVisible(hasSomethingToOffer() && !isXmlComplete());
  if (!isXmlComplete()) return;

  const stage::Clip moviedm = makeFrom(context_.stage, art_, kMainClip);
  // The same place may be filled again, and the clips would pile up in it.
  place["OutMc"].removeChildren();
  place["OutMc"].addChild(moviedm);
  moviedm["newRelease"].gotoAndStop(slot_);
  // The slot is read at the click, not now. Unlike the button, the art logs no event.
  moviedm["newRelease"].on(stage::On::Click, "navToPromotion",
                           [this] { confirmation_.askFun1(ofSlot("NewLink")); });
}

void NewReleaseBanner::ReleasedGame(const std::string& fallbackName) {
  // Asked once, at the click, so that the link and the name come from the same source.
  const bool ready = isXmlComplete();
  confirmation_.askFun1(ready ? ofSlot("NewLink") : host_.settings.promotions.fallbackLink);
  const std::string name = ready ? ofSlot("GameName") : fallbackName;
  if (!name.empty()) events_.logNewReleaseEvent(name);
}

}  // namespace services
