// The table of the offers' panels, and what their controls do.
#include "economy/Offers.h"

#include <array>

#include "economy/CoinPanel.h"
#include "economy/RewardedAdverts.h"
#include "economy/Wallet.h"

namespace economy {
namespace {

using shell::SharedState;
using stage::Clip;
using stage::On;

struct Panel {
  const char* className;
  const char* name;
  On answersTo;
  int requester;                                // as the coin panel knows it
  shell::Saved<bool> SharedState::*dontShow{};  // behind the tick box, if there is one
};

// In the order of `Assist`.
constexpr std::array<Panel, 5> kPanels{{
    {"mcHintPuzzleContainer_mc", "mcHintPuzzle", On::Click, 1, &SharedState::dontshow_hintvar},
    {"mcSkipPuzzleContainer_mc", "mcSkipPuzzle", On::Click, 6},
    {"levelskip_mc", "mcSkiplevel", On::Click, 1},
    {"mcWalkthrough_mc", "mcWalkthrough", On::Press, 1, &SharedState::dontshow_videovar},
    {"mcVideoPuzzleContainer_mc", "mcVideoPuzzle", On::Click, 5,
     &SharedState::dontshow_puzzlevideovar},
}};

constexpr const char* kPricePage = "price";
constexpr const char* kShortPage = "short";
constexpr const char* kPaidPage = "paid";

const Panel& panelOf(Assist assist) { return kPanels[static_cast<std::size_t>(assist)]; }

}  // namespace

void Offers::make(const Offer& offer) {
  if (offer.terms == Offer::Terms::Owned) return open(offer, kPaidPage);
  const bool asks = offer.terms == Offer::Terms::Ask && offer.price > 0 && !dontShow(offer.assist);
  if (asks && wallet_.canPay(offer.price)) return open(offer, kPricePage);
  settle(offer, offer.price);
}

void Offers::closeAll() {
  for (const auto& [assist, offer] : open_) offer.panel.remove();
}

void Offers::reconsider() {
  for (const auto& [assist, offer] : open_) {
    if (offer.panel.currentLabel() == kShortPage && wallet_.canPay(offer.price)) {
      turnTo(assist, kPricePage);
    }
  }
}

void Offers::open(const Offer& offer, const char* page) {
  const Panel& kind = panelOf(offer.assist);
  const Clip panel = context_.screens.place(shell::Layer::Offers, kind.className, kind.name);
  open_[offer.assist] = {panel, offer.price};
  context_.coinTexts.add(panel["coint"]);
  turnTo(offer.assist, page);
  panel.on(kind.answersTo, "answer",
           [this, offer](const stage::Event& event) { answer(offer, event.target); });
}

void Offers::turnTo(Assist assist, const char* page) {
  const auto& [panel, price] = open_[assist];
  panel.gotoAndStop(page);
  panel["priceTxt"].setText(std::to_string(panel.currentLabel() == kPaidPage ? 0 : price));
  panel.find("chk_box").gotoAndStop(dontShow(assist) ? "on" : "off");
}

void Offers::answer(const Offer& offer, const Clip& control) {
  if (!control.handCursor()) return;
  context_.sounds.btnSoundFun();
  const std::string name = control.name();
  if (name == "btnConfirm" && control.parent().currentLabel() == kShortPage) {
    close(offer.assist);
    coinPanel_.earnCoins(panelOf(offer.assist).requester);
  } else if (name == "btnConfirm") {
    settle(offer, offer.price);
  } else if (name == "btnConfirm2") {
    settle(offer, 0);
  } else if (name == "chk_box") {
    flipDontShow(offer.assist, control);
  } else if (name == "adbtn" || name == "btnConfirm_ADS" || name == "btnConfirm1") {
    adverts_.displayIncentivizedAd(control);
  } else if (name == "btnClose" || name == "btnClose1") {
    close(offer.assist);
    offer.declined();
  }
}

// The balance is checked here, for it may have changed since the panel opened.
void Offers::settle(const Offer& offer, int price) {
  if (!wallet_.pay(price)) return open(offer, kShortPage);
  close(offer.assist);
  offer.deliver();
}

void Offers::flipDontShow(Assist assist, const Clip& chk_box) {
  context_.state.*panelOf(assist).dontShow = !dontShow(assist);
  chk_box.gotoAndStop(dontShow(assist) ? "on" : "off");
  context_.store.MainStorage();
}

bool Offers::dontShow(Assist assist) const {
  const auto flag = panelOf(assist).dontShow;
  return flag != nullptr && (context_.state.*flag).get();
}

}  // namespace economy
