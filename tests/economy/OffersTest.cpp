// The five kinds of paid help, asked for by the level's own buttons and answered by taps.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "shell/Shell.h"
#include "tools/drive/LevelPlayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A level is entered with a chosen balance, its own button asks for help, and the shell's panel is
// answered by taps. What differs between the kinds of help is kept as data in kAssists, and
// EachAssist puts every row through the same cases: paid, too poor, cancelled, tapped twice,
// interrupted. The InLevel tests cover what holds for single kinds only. Both sorts of video use
// this one link, so delivery can be checked against a single value.
const std::string kVideo = "https://videos.example.org/solution";

drive::Options withVideos() {
  drive::Options options;
  // Only levels 1 and 4 have a walkthrough link, which is why level 2 can serve as the level
  // without one.
  options.settings.walkthroughs = {{1, kVideo}, {4, kVideo}};
  return options;
}

// Level 4 is the first with puzzle views. Of these only the second has a usable video here.
class InLevel : public testing::Test {
 protected:
  void enter(int level, int coins) {
    driver.run(fmt::format("level {}", level));
    if (level == 4) driver.run("step\nstep");  // past the hints that are free
    returnToRoom();
    // The balance is set last, so nothing on the way into the level can change it.
    state().totalCoins = coins;
    // The position in the list is the puzzle's number: zoom41 gets a plain http link, zoom42 the
    // usable one and zoom43 none.
    state().arrskipvideoUrl.set(level, record::Array{"", "http://plain.example.org", kVideo, ""});
  }
  void returnToRoom() { drive::LevelPlayer(driver).returnToRoom(); }
  void showPuzzle() {
    driver.run("tap zoom42\nsettle");
    // The popup does not come on every visit, so it is tapped only when it can be reached.
    if (driver.canReach("popup.start_btn")) driver.run("tap popup.start_btn\nsettle");
  }
  // For what no button can bring about at will.
  void goToScene(const char* label) {
    driver.stage().dispatch([&] { driver.shell().level->gameMc().gotoAndStop(label); });
    driver.run("settle");
    if (driver.canReach("popup.start_btn")) driver.run("tap popup.start_btn\nsettle");
  }
  shell::SharedState& state() { return driver.shell().state; }
  shell::Economy& economy() { return *driver.shell().peers.economy; }
  int coins() { return state().totalCoins; }
  // Answers are collected in the order they arrive. A panel that closes without answering leaves
  // the list as it was, and the tests rely on telling this apart from a false.
  shell::Economy::Grant noteAnswer() {
    return [this](bool granted) { answers.push_back(granted); };
  }

  drive::Driver driver{withVideos()};
  std::vector<bool> answers;
};

// Prices are given for three situations: the first purchase on level 4, the same request again
// after the level is reset, and a request on level 1. A priceAgain of 0 means that the first
// payment lasts.
struct Assist {
  std::string name;
  bool onPuzzle = false;
  std::string button;   // the level's
  std::string panel;    // the shell's
  std::string confirm;  // the button that pays
  std::string cancel;
  int price = 0;
  int priceAgain = 0;
  int priceOnLevel1 = 0;
  // The value expected in selectedState once the player is sent on to the coin panel.
  int requester = 0;
  std::string outcome;  // "KEY VALUE" once it is delivered; empty for a video, which opens its link
  std::string kept;     // "KEY VALUE" of the main record after a restart
};

// The test names are made from this, so a name may hold only letters, digits and underscores and
// must not occur twice.
void PrintTo(const Assist& assist, std::ostream* out) { *out << assist.name; }

// The level skip is the one help that costs its 5 coins again after a reset. The walkthrough costs
// 10 once on level 4 and has the full price on level 1 too, where the other three are free.
const Assist kAssists[] = {
    {"Hint", false, "Bg_hint", "mcHintPuzzleContainer.mcHintPuzzle", "mcHintPuzzle.btnConfirm",
     "mcHintPuzzle.btnClose1", 1, 0, 0, 1, "shown.hintGlow true", "main.SarrShownHint [41,42]"},
    {"PuzzleSkip", true, "skipbtn", "mcSkipPuzzleContainer.mcSkipPuzzle", "puzzleSkip1.btn1",
     "puzzleSkip1.btn2", 5, 0, 0, 6, "level.puzzle8 1", "main.SSKarrShownHint [42]"},
    {"LevelSkip", false, "Levelskip", "mcSkiplevelContainer.mcSkiplevel", "mcSkiplevel.btnConfirm",
     "mcSkiplevel.btnClose", 5, 5, 5, 1, "scene cong", "main.LearderValue 1"},
    {"Walkthrough", false, "walk_btn", "mcWalkthrough", "mcWalkthrough.btnConfirm",
     "mcWalkthrough.btnClose", 10, 0, 10, 1, "", "main.arrWalkthroughEnabled [4]"},
    {"PuzzleVideo", true, "vBtn", "mcVideoPuzzleContainer.mcVideoPuzzle",
     "mcVideoPuzzle.btnConfirm", "mcVideoPuzzle.btnClose", 2, 0, 0, 5, "",
     "main.arrpuzzvideoEnabled [42]"},
};

class EachAssist : public InLevel, public testing::WithParamInterface<Assist> {
 protected:
  void approach() {
    if (assist.onPuzzle) showPuzzle();
    if (assist.name == "LevelSkip") driver.tap("settings_btn");
    // Links opened earlier must not count, as isDelivered compares the whole list.
    driver.links().opened.clear();
  }
  void request() {
    approach();
    driver.tap(assist.button);
  }
  bool holds(const std::string& keyAndValue) {
    // Only the first space separates, so the value may contain spaces but the key may not.
    const std::size_t gap = keyAndValue.find(' ');
    return driver.get(keyAndValue.substr(0, gap)) == keyAndValue.substr(gap + 1);
  }
  bool isDelivered() {
    driver.wait(stage::Millis{300});
    if (!assist.outcome.empty()) return holds(assist.outcome);
    // The list must hold exactly one link, so a video that opened twice would fail as well.
    return driver.links().opened == std::vector{kVideo};
  }
  void expectNothingSold(int balance) {
    // This comes first because it also waits 300 milliseconds, which gives a late delivery time to
    // show up before the balance is read. Afterwards the balance and the record are read again
    // from the save.
    EXPECT_FALSE(isDelivered());
    EXPECT_EQ(coins(), balance);
    driver.run("restart\ntitle");
    EXPECT_EQ(coins(), balance);
    EXPECT_FALSE(holds(assist.kept));
  }

  const Assist assist = GetParam();
};

TEST_P(EachAssist, WithJustEnoughCoinsIsDeliveredAndStaysPaid) {
  // The balance equals the price, so the purchase must succeed and leave 0.
  enter(4, assist.price);
  request();
  driver.tap(assist.confirm);
  EXPECT_TRUE(isDelivered());
  EXPECT_FALSE(driver.shown(assist.panel));
  driver.run("restart\ntitle\nexpect main.totalCoins 0\nexpect " + assist.kept);

  driver.run("level 4");
  returnToRoom();
  // The reset makes the help necessary again while the main record keeps what was paid for.
  driver.run("tap settings_btn\ntap reset_btn\nsettle");
  enter(4, assist.priceAgain);
  request();
  if (assist.priceAgain != 0) {
    // A video that is already paid for opens through btnConfirm2, and the paying button is absent.
    // The hint and the puzzle skip need no tap at all the second time.
    driver.tap(assist.confirm);
  } else if (assist.outcome.empty()) {
    EXPECT_FALSE(driver.shown(assist.confirm));
    driver.tap("btnConfirm2");
  }
  EXPECT_TRUE(isDelivered());
  EXPECT_EQ(coins(), 0);
}

TEST_P(EachAssist, WithOneCoinTooFewLeadsToTheCoinPanelAndIsNotResumed) {
  enter(4, assist.price - 1);
  request();
  if (assist.name == "PuzzleSkip") driver.tap(assist.confirm);  // the level asks first
  EXPECT_EQ(driver.get("label." + assist.panel), "short");
  driver.tap(assist.panel + ".btnConfirm");
  EXPECT_FALSE(driver.shown(assist.panel));
  EXPECT_EQ(state().selectedState, assist.requester);
  // The advert pays 2, so a walkthrough asked for with 9 coins ends at 11. That would now be
  // enough, but the request is not taken up again.
  driver.run("tap cp1\nwait 5100\ntap btnContinue\ntap closebtn");
  expectNothingSold(assist.price + 1);
}

TEST_P(EachAssist, CancelledCostsNothing) {
  enter(4, 15);
  request();
  driver.tap(assist.cancel);
  EXPECT_FALSE(driver.shown(assist.confirm));
  expectNothingSold(15);
}

TEST_P(EachAssist, ChecksTheBalanceWhenPaying) {
  enter(4, 15);
  request();
  // The offer opens with 15 coins, and the balance then falls below the price while it is up. The
  // panel has to compare again at the moment of paying.
  state().totalCoins = assist.price - 1;
  driver.tap(assist.confirm);
  EXPECT_EQ(driver.get("label." + assist.panel), "short");
  expectNothingSold(assist.price - 1);
}

TEST_P(EachAssist, ADoubleTapNeitherAgreesNorPaysTwice) {
  const auto doubleTap = [this](const std::string& target) {
    // The point is worked out once, so the second tap lands on whatever has come up there in the
    // meantime. Tapping by name would look for the same button again and miss that case.
    const std::string point = drive::toTarget(driver.shown(target).bounds().centre());
    driver.run(fmt::format("tap {0}\ntap {0}", point));
  };
  enter(4, 30);
  approach();
  doubleTap(assist.button);
  // If the second tap had agreed to the offer, coins would be gone already.
  ASSERT_EQ(coins(), 30);
  doubleTap(assist.confirm);
  EXPECT_EQ(coins(), 30 - assist.price);
}

TEST_P(EachAssist, OutlastsAPauseButNotItsLevel) {
  enter(4, 15);
  request();
  // The pause comes up over the offer, and the offer can still be answered once it is closed.
  // Leaving through exit_btn takes the offer away without a sale.
  driver.run("background\nforeground\ntap continu\nback\nback");
  EXPECT_TRUE(driver.canReach(assist.confirm));
  driver.run("back\ntap exit_btn");
  EXPECT_FALSE(driver.shown(assist.confirm));
  driver.run("level 4");
  expectNothingSold(15);
}

TEST_P(EachAssist, OnLevelOne) {
  if (assist.onPuzzle) {
    // Level 1 has no puzzle view, so level 4's has to stand in.
    enter(4, 15);
    state().arrskipvideoUrl.set(1, record::Array{"", "", kVideo, ""});
    showPuzzle();
    // From here on the shell takes the open puzzle for one of level 1, so that level's prices and
    // links apply.
    state().ssst = 1;
    driver.tap(assist.button);
  } else {
    enter(1, 15);
    request();
  }
  // The puzzle skip asks for agreement even where it is free. The other free kinds deliver on
  // request.
  if (assist.priceOnLevel1 != 0 || assist.name == "PuzzleSkip") driver.tap(assist.confirm);
  EXPECT_TRUE(isDelivered());
  EXPECT_EQ(coins(), 15 - assist.priceOnLevel1);
}

INSTANTIATE_TEST_SUITE_P(Offers, EachAssist, testing::ValuesIn(kAssists),
                         testing::PrintToStringParamName());

TEST_F(InLevel, TheHintsPriceTagPaysButNothingElseOfThatNameDoes) {
  enter(4, 0);
  // With no coins btnClose only closes the panel, but on the paying panel the button of the same
  // name buys the hint, 15 to 14. That is why returnToRoom must get out of an open offer without
  // paying.
  driver.run("tap Bg_hint\ntap mcHintPuzzle.btnClose\nexpect shown.mcHintPuzzle false");
  state().totalCoins = 15;
  driver.tap("Bg_hint");
  returnToRoom();
  EXPECT_EQ(coins(), 15);
  driver.run(R"(
    tap Bg_hint
    tap mcHintPuzzle.btnClose
    expect shown.hintGlow true
    expect text.numtext1.txt -1
    expect text.coinT.txtCoins 14
    expect main.Arr_hintUse [4]
  )");
}

TEST_F(InLevel, AHintOnAPuzzleCostsTwoAndTheTickBoxEndsTheAsking) {
  enter(4, 3);
  showPuzzle();
  // No shipped level has a hint for a puzzle view.
  const auto ask = [&](int id) {
    driver.stage().dispatch([&] { economy().deductHintPuzzleCoins(noteAnswer(), 4, id, 4); });
  };
  // The first panel is closed after the box is ticked and gives no answer. The second request is
  // then granted unasked, 3 to 1, and the third finds 1 coin for a price of 2 and shows the short
  // panel.
  ask(1);
  driver.run("expect text.mc2.txt2 2\ntap chk_box\nexpect main.dontshow_hintvar true");
  driver.tap("btnClose1");
  ask(1);
  EXPECT_THAT(answers, ElementsAre(true));
  driver.run("expect main.totalCoins 1\nexpect main.ZSarrShownHint [41]");
  ask(2);
  driver.run("expect label.mcHintPuzzle short");
}

TEST_F(InLevel, OnlyAClosedLevelSkipIsToldNoAndTheSecondSetAsksAboutAPuzzle) {
  enter(4, 15);
  state().ssst = 104;
  const auto skipPuzzle = [&] { economy().deductSkipPuzzleCoins(104, 1, noteAnswer()); };
  // All three offers are open at once, so closing each one shows which of them sends an answer.
  driver.stage().dispatch([&] {
    economy().deductHintPuzzleCoins(noteAnswer(), 104, 1, 0);
    skipPuzzle();
    economy().skipThisLevel(104, noteAnswer());
  });
  driver.run("tap mcSkiplevel.btnClose\ntap mcSkipPuzzle.btnClose\ntap mcHintPuzzle.btnClose1");
  EXPECT_THAT(answers, ElementsAre(false));

  driver.stage().dispatch(skipPuzzle);
  driver.run("tap btnConfirm\nexpect main.totalCoins 10");
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(InLevel, ALevelThatEndsBehindAnOfferTakesItAway) {
  enter(4, 15);
  driver.run("tap settings_btn\ntap Levelskip");
  // The level moves on by itself while the offer is up, which no tap could do from behind the
  // panel.
  goToScene("cong");
  EXPECT_FALSE(driver.shown("mcSkiplevel"));
}

TEST_F(InLevel, AVideoWithoutASafeLinkIsNotSold) {
  enter(2, 15);
  EXPECT_FALSE(driver.shown("walk_btn")) << "a walkthrough without a safe link has no button";
  enter(4, 15);
  // Neither view has a usable link, so the button brings a notice where the offer would be.
  for (const char* view : {"zoom41", "zoom43"}) {
    goToScene(view);
    driver.run("tap vBtn\ntap notice.btnClose");
  }
  EXPECT_EQ(coins(), 15);
  EXPECT_EQ(state().arrpuzzvideoEnabled.items().size(), 0u);
  EXPECT_EQ(state().arrWalkthroughEnabled.items().size(), 0u);
}

TEST_F(InLevel, TheTutorialLendsTheWalkthrough) {
  driver.run("level 1\nsettle");
  driver.waitUntil("the question", [&] {
    // The condition also taps the tutorial onwards, so waiting is what makes the question appear.
    if (driver.canReach("downbtn1")) driver.tap("downbtn1");
    return driver.canReach("Tut_confirm.yes");
  });
  driver.run("tap Tut_confirm.yes\nsettle");
  driver.stage().dispatch([&] { economy().walkthroughFun(1); });
  // The free button is used although nothing was bought. The balance stays at 15 and the level is
  // not added to the paid walkthroughs.
  driver.tap("btnConfirm2");
  EXPECT_THAT(driver.links().opened, ElementsAre(kVideo));
  EXPECT_EQ(coins(), 15);
  EXPECT_FALSE(state().arrWalkthroughEnabled.contains(1));
}

TEST_F(InLevel, AnUnaskedSkipNeverOverdraws) {
  enter(4, 3);
  state().dontshow_skipvar = true;
  showPuzzle();
  // With the asking turned off, this skip takes 2 of the 3 coins. The next one finds only 1 and
  // must show the short panel, with neither the balance nor the record changed.
  driver.run("tap skipbtn\ntap btn1\nsettle");
  goToScene("zoom41");
  driver.run(R"(
    tap skipbtn
    tap btn1
    expect label.mcSkipPuzzle short
    expect main.totalCoins 1
    expect main.SSKarrShownHint [42]
  )");
}

TEST_F(InLevel, TheBridgeHonoursTheSkipsOfAnOlderSave) {
  enter(4, 15);
  // Puzzle 1 is marked as skipped in the older list, so it is granted free. Puzzle 2 costs 5,
  // which leaves 10 of the 15.
  state().PuzzleShownArray.add(shell::assistKey(4, 1));
  for (const int puzzle : {1, 2}) {
    driver.stage().dispatch(
        [&] { driver.shell().level.commonObj.skipThisPuzzle(4, puzzle, noteAnswer()); });
  }
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(coins(), 10);
}

TEST_F(InLevel, AnAdvertFromAnOfferEarnsOneCoinAndBuysNothing) {
  // An advert started from an offer pays 1 coin, where the coin panel's pays 2. That would cover
  // the hint, yet the hint is not bought.
  enter(4, 0);
  driver.run(R"(
    tap Bg_hint
    tap btnConfirm_ADS
    wait 5100
    tap btnContinue
    expect shown.mcHintPuzzle false
    expect shown.popupMc false
    expect main.totalCoins 1
  )");
  EXPECT_FALSE(state().Arr_hintUse.contains(4));

  // The advert lifts 9 to the full price of 10 and the panel shows it, but its button still leads
  // to the coin panel and no video opens.
  state().totalCoins = 9;
  driver.run(R"(
    tap walk_btn
    tap btnConfirm1
    wait 5100
    tap btnContinue
    expect text.mcWalkthrough.coint 10
    tap btnConfirm
    expect shown.mcEarnCoins true
  )");
  EXPECT_THAT(driver.links().opened, IsEmpty());
}

}  // namespace
