// The tables of the offers' panels and controls, and what the controls do.
#include "economy/Offers.h"

#include <algorithm>
#include <array>

#include "economy/CoinPanel.h"
#include "economy/RewardedAdverts.h"
#include "economy/Wallet.h"

namespace economy {
namespace {

using shell::SharedState;
using stage::Clip;
using stage::On;

// Runs an offer from question to delivery, with one table row for each kind of help. `make` either
// opens a page or goes straight to `settle`; a click on a page goes through `answer`, where
// `choiceOf` turns the control's name into a choice. Paying always ends in `settle`, which closes
// the panel and delivers, or shows the short page. The offer itself travels in the panel's click
// handler, not in a member.
struct Panel {
  const char* className;
  const char* holder;  // the name of that class's clip
  const char* name;    // the child with the pages and controls
  int requester;       // as the coin panel knows it
  On answersTo = On::Click;
  bool isSilent = false;
  shell::Saved<bool> SharedState::*dontShow = nullptr;  // behind the tick box, if there is one
};

// In the order of `Assist`.
constexpr std::array<Panel, 5> kPanels{{
    {.className = "mcHintPuzzleContainer_mc",
     .holder = "mcHintPuzzleContainer",
     .name = "mcHintPuzzle",
     .requester = 1,
     .dontShow = &SharedState::dontshow_hintvar},
    {.className = "mcSkipPuzzleContainer_mc",
     .holder = "mcSkipPuzzleContainer",
     .name = "mcSkipPuzzle",
     .requester = 6},
    {.className = "levelskip_mc",
     .holder = "mcSkiplevelContainer",
     .name = "mcSkiplevel",
     .requester = 1},
    {.className = "mcWalkthrough_mc",
     .holder = "Wmc1",
     .name = "mcWalkthrough",
     .requester = 1,
     .answersTo = On::Press,
     .isSilent = true,
     .dontShow = &SharedState::dontshow_videovar},
    {.className = "mcVideoPuzzleContainer_mc",
     .holder = "mcVideoPuzzleContainer",
     .name = "mcVideoPuzzle",
     .requester = 5,
     .isSilent = true,
     .dontShow = &SharedState::dontshow_puzzlevideovar},
}};

// The enum's value is the index: `LevelSkip` is 2 and gets the third row. A new kind needs its row
// at the same position.
const Panel& panelOf(Assist assist) { return kPanels[static_cast<std::size_t>(assist)]; }

// These names are both the frame labels that `open` goes to and the values that `choiceOf`
// compares.
constexpr std::string_view kPricePage = "price";
constexpr std::string_view kShortPage = "short";
constexpr std::string_view kPaidPage = "paid";

enum class Choice { None, Pay, TakeOwned, GetCoins, WatchAdvert, FlipDontShow, Decline };

Choice choiceOf(Assist assist, std::string_view page, std::string_view control) {
  using enum Choice;
  const bool showsPrice = page == kPricePage;
  // The same button pays on the price page and leads to the coin panel on the short page.
  if (control == "btnConfirm") return showsPrice ? Pay : GetCoins;
  if (control == "btnConfirm2") return TakeOwned;
  // Beside a hint's price, `btnClose` is the price tag on the confirming button.
  if (control == "btnClose") return assist == Assist::Hint && showsPrice ? Pay : Decline;
  if (control == "btnClose1") return Decline;
  if (control == "chk_box") return FlipDontShow;
  constexpr std::array kAdvertButtons{"adbtn", "btnConfirm_ADS", "btnConfirm1"};
  return std::ranges::count(kAdvertButtons, control) != 0 ? WatchAdvert : None;
}

}  // namespace

void Offers::make(const Offer& offer) {
  if (offer.terms == Offer::Terms::Owned) return open(offer, kPaidPage);
  // False for an agreed or free offer, or when the player has ticked the box; such an offer is
  // settled without a question.
  const bool asks = offer.terms == Offer::Terms::Ask && offer.price > 0 && !dontShow(offer.assist);
  // Asking 5 of a player with 3 coins skips the price page: `settle` fails to take the price and
  // opens the short page instead.
  if (asks && wallet_.canPay(offer.price)) return open(offer, kPricePage);
  settle(offer, offer.price);
}

void Offers::closeAll() {
  for (const auto& [assist, holder] : holders_) holder.remove();
}

void Offers::open(const Offer& offer, std::string_view page) {
  const Panel& kind = panelOf(offer.assist);
  const Clip holder = context_.screens.place(shell::Layer::Offers, kind.className, kind.holder);
  // Keeps the handle by kind, so that `close` and `closeAll` can find the panel later.
  holders_[offer.assist] = holder;

  const Clip panel = holder[kind.name];
  const std::string price = std::to_string(page == kPaidPage ? 0 : offer.price);
  panel.gotoAndStop(page);
  panel["mc2.txt2"].setText(price);
  panel.find("btnClose.priceTag").setText("-" + price);
  panel.find("chk_box").gotoAndStop(dontShow(offer.assist) ? "on" : "off");
  context_.coinTexts.add(panel["coint"]);
  // The handler holds copies of the offer and of the view `page`. The view stays valid because the
  // pages are constants.
  panel.on(kind.answersTo, "answer",
           [this, offer, page](const stage::Event& event) { answer(offer, page, event.target); });
}

void Offers::answer(const Offer& offer, std::string_view page, const Clip& control) {
  const Panel& kind = panelOf(offer.assist);
  const Choice choice = choiceOf(offer.assist, page, control.name());
  // Clicks on unknown controls make no sound, nor do kinds marked silent.
  if (choice != Choice::None && !kind.isSilent) context_.sounds.btnSoundFun();
  switch (choice) {
    case Choice::None: return;
    case Choice::Pay: return settle(offer, offer.price);
    case Choice::TakeOwned: return settle(offer, 0);
    // The panel stays open, since the busy clip is part of it and the request lasts only as long
    // as that clip.
    case Choice::WatchAdvert: return adverts_.displayIncentivizedAd(control["pros1"]);
    case Choice::FlipDontShow: return flipDontShow(offer.assist, control);
    case Choice::GetCoins: close(offer.assist); return coinPanel_.earnCoins(kind.requester);
    case Choice::Decline: close(offer.assist); return offer.declined();
  }
}

// The balance and the need are checked here, for either may have changed since the panel opened.
void Offers::settle(const Offer& offer, int price) {
  // Withdrawing takes no coins and does not call `declined`.
  if (!offer.stillWanted()) return close(offer.assist);
  // A failed `pay` leaves the balance as it was. A price of 0 succeeds with any balance, which is
  // how owned help passes.
  if (!wallet_.pay(price)) return open(offer, kShortPage);
  close(offer.assist);
  offer.deliver();
}

void Offers::flipDontShow(Assist assist, const Clip& chk_box) {
  // Needs a kind whose row names a flag, as the member pointer is followed unchecked. The tick box
  // is what leads here.
  context_.state.*panelOf(assist).dontShow = !dontShow(assist);
  chk_box.gotoAndStop(dontShow(assist) ? "on" : "off");
  context_.store.MainStorage();
}

bool Offers::dontShow(Assist assist) const {
  const auto flag = panelOf(assist).dontShow;
  // Kinds without a tick box have a null pointer and so are never silenced.
  return flag != nullptr && (context_.state.*flag).get();
}

}  // namespace economy
