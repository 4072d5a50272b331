// The five kinds of paid help, asked for and answered by taps in the running game.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "shell/Shell.h"
#include "tools/drive/LevelPlayer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kVideo = "https://videos.example.org/solution";

drive::Options withVideos() {
  drive::Options options;
  options.settings.walkthroughs = {{1, kVideo}, {4, kVideo}};
  return options;
}

// Level 4 is the first with puzzle views.
class InLevel : public testing::Test {
 protected:
  void enter(int level, int coins) {
    driver.run(fmt::format("level {}", level));
    returnToRoom();
    state().totalCoins = coins;
    state().arrskipvideoUrl.set(level, record::Array{"", kVideo, "http://plain.example.org", ""});
  }
  void returnToRoom() { drive::LevelPlayer(driver).returnToRoom(); }
  void passTheFreeHints() {
    driver.run("step\nstep");
    returnToRoom();
  }
  void showScene(const char* label) {
    driver.stage().dispatch([&] { driver.shell().level->gameMc().gotoAndStop(label); });
    driver.run("settle");
    if (driver.canReach("popup.start_btn")) driver.run("tap popup.start_btn\nsettle");
  }
  shell::SharedState& state() { return driver.shell().state; }
  shell::Economy& economy() { return *driver.shell().peers.economy; }
  int coins() { return state().totalCoins; }
  shell::Economy::Grant noteAnswer() {
    return [this](bool granted) { answers.push_back(granted); };
  }

  drive::Driver driver{withVideos()};
  std::vector<bool> answers;
};

struct Assist {
  std::string name;
  std::string panel;
  int price;
  int priceOnLevel1;
  int priceAgain;
  int requester;
  std::string keptKey;  // of the main record
  std::string keptValue;
  std::string closeButton = "btnClose";
};

void PrintTo(const Assist& assist, std::ostream* out) { *out << assist.name; }

const Assist kAssists[] = {
    {"Hint", "mcHintPuzzle", 1, 0, 0, 1, "ZSarrShownHint", "[47]", "btnClose1"},
    {"PuzzleSkip", "mcSkipPuzzle", 5, 0, 0, 6, "SSKarrShownHint", "[41]"},
    {"LevelSkip", "mcSkiplevel", 5, 5, 5, 1, "lskipvar", "true"},
    {"Walkthrough", "mcWalkthrough", 10, 10, 0, 1, "arrWalkthroughEnabled", "[4]"},
    {"PuzzleVideo", "mcVideoPuzzle", 2, 0, 0, 5, "arrpuzzvideoEnabled", "[41]"},
};

class EachAssist : public InLevel, public testing::WithParamInterface<Assist> {
 protected:
  // As the level asks.
  void request() {
    const int level = state().ssst;
    if (assist.name == "PuzzleVideo") showPuzzle();
    driver.stage().dispatch([&] {
      if (assist.name == "Hint") economy().deductHintPuzzleCoins(noteAnswer(), level, 7, 1);
      if (assist.name == "LevelSkip") economy().skipThisLevel(level, noteAnswer());
      if (assist.name == "Walkthrough") economy().walkthroughFun(level);
      if (assist.name == "PuzzleVideo") economy().PuzzleVideoFun();
      if (assist.name != "PuzzleSkip") return;
      if (state().SSKarrShownHint.contains(shell::assistKey(level, 1))) {
        economy().reduceSkip(level, 1, noteAnswer());
      } else {
        economy().deductSkipPuzzleCoins(level, 1, noteAnswer());
      }
    });
  }
  // Level 1 has no puzzle view, so there the puzzle of an earlier request has to serve.
  void showPuzzle() {
    if (state().ssst == 4) showScene("zoom41");
  }
  void accept() {
    for (const char* button : {".btnConfirm", ".btnConfirm2"}) {
      if (driver.canReach(assist.panel + button)) return driver.tap(assist.panel + button);
    }
  }
  int deliveries() {
    return static_cast<int>(std::ranges::count(answers, true) + driver.links().opened.size());
  }
  // A puzzle skip has been confirmed by the level, except in the second set.
  void makeItAsk() {
    if (assist.name == "PuzzleSkip") state().ssst = 104;
  }

  const Assist assist = GetParam();
};

TEST_P(EachAssist, WithJustEnoughCoinsIsPaidDeliveredAndKept) {
  enter(4, assist.price);
  request();
  accept();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(deliveries(), 1);
  EXPECT_FALSE(driver.shown(assist.panel));
  EXPECT_EQ(driver.get("text.coinT.txtCoins"), "0");

  driver.run("restart\nlevel 4");
  returnToRoom();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(driver.get("main." + assist.keptKey), assist.keptValue);

  state().totalCoins = 20;
  request();
  accept();
  EXPECT_EQ(coins(), 20 - assist.priceAgain);
  EXPECT_EQ(deliveries(), 2);
}

TEST_P(EachAssist, WithOneCoinTooFewLeadsToTheCoinPanel) {
  enter(4, assist.price - 1);
  request();
  EXPECT_EQ(driver.get("label." + assist.panel), "short");
  accept();
  EXPECT_TRUE(driver.shown("mcEarnCoins"));
  EXPECT_FALSE(driver.shown(assist.panel));
  EXPECT_EQ(state().selectedState, assist.requester);

  // Earning the coins does not bring the request back.
  driver.run("tap cp1\nwait 5100\ntap btnContinue\ntap closebtn");
  EXPECT_EQ(coins(), assist.price + 1);
  EXPECT_EQ(deliveries(), 0);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_P(EachAssist, CancelledCostsNothing) {
  enter(4, 15);
  makeItAsk();
  request();
  EXPECT_EQ(driver.get("text.priceTxt"), std::to_string(assist.price));
  driver.tap(assist.panel + "." + assist.closeButton);
  EXPECT_FALSE(driver.shown(assist.panel));
  EXPECT_EQ(coins(), 15);
  EXPECT_EQ(deliveries(), 0);
  EXPECT_EQ(answers.size(), assist.name == "LevelSkip" ? 1u : 0u);
  EXPECT_NE(driver.get("main." + assist.keptKey), assist.keptValue);
}

TEST_P(EachAssist, ChecksTheBalanceWhenPaying) {
  enter(4, 15);
  makeItAsk();
  request();
  state().totalCoins = assist.price - 1;
  accept();
  EXPECT_EQ(driver.get("label." + assist.panel), "short");
  EXPECT_EQ(coins(), assist.price - 1);
  EXPECT_EQ(deliveries(), 0);
}

TEST_P(EachAssist, OnLevelOne) {
  enter(4, 15);
  request();
  driver.run("title");
  const int before = deliveries();

  enter(1, 15);
  request();
  if (assist.priceOnLevel1 != 0) accept();
  EXPECT_EQ(coins(), 15 - assist.priceOnLevel1);
  EXPECT_EQ(deliveries(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Offers, EachAssist, testing::ValuesIn(kAssists),
                         testing::PrintToStringParamName());

TEST_F(InLevel, TheLevelsOwnButtonsBuyHelp) {
  enter(4, 30);
  passTheFreeHints();
  driver.run(R"(
    tap Bg_hint
    tap btnConfirm
    expect text.numtext1.txt -1
    expect main.totalCoins 29
    expect main.Arr_hintUse [4]
    settle
    tap walk_btn
    tap btnConfirm
    expect main.totalCoins 19
  )");
  showScene("zoom41");
  driver.run(R"(
    tap vBtn
    tap btnConfirm
    expect main.totalCoins 17
    tap skipbtn
    tap puzzleSkip1.btn1
    expect main.totalCoins 12
  )");
  returnToRoom();
  driver.run(R"(
    tap settings_btn
    tap Levelskip
    tap btnConfirm
    expect scene cong
    expect main.totalCoins 7
  )");
  EXPECT_THAT(driver.links().opened, ElementsAre(kVideo, kVideo));
}

TEST_F(InLevel, AHintOnAPuzzleCostsTwoAndTheTickBoxEndsTheAsking) {
  enter(4, 3);
  showScene("zoom41");
  const auto ask = [&](int id) {
    driver.stage().dispatch([&] { economy().deductHintPuzzleCoins(noteAnswer(), 4, id, 4); });
  };
  ask(1);
  driver.run("tap chk_box\nexpect main.dontshow_hintvar true\ntap btnClose1");
  ask(1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(coins(), 1);
  ask(2);
  driver.run("expect label.mcHintPuzzle short");
}

TEST_F(InLevel, AVideoWithoutASafeLinkIsNotSold) {
  enter(2, 15);
  driver.run("tap walk_btn\ntap notice.btnClose");
  enter(4, 15);
  for (const char* view : {"zoom42", "zoom43"}) {
    showScene(view);
    driver.run("tap vBtn\ntap notice.btnClose");
  }
  EXPECT_EQ(coins(), 15);
  EXPECT_EQ(state().arrpuzzvideoEnabled.items().size(), 0u);
  EXPECT_EQ(state().arrWalkthroughEnabled.items().size(), 0u);
}

TEST_F(InLevel, TheTutorialLendsTheWalkthrough) {
  driver.run("level 1\nsettle");
  driver.waitUntil("the question", [&] {
    if (driver.canReach("downbtn1")) driver.tap("downbtn1");
    return driver.canReach("Tut_confirm.yes");
  });
  driver.run("tap Tut_confirm.yes\nsettle");
  driver.stage().dispatch([&] { economy().walkthroughFun(1); });
  driver.tap("btnConfirm2");
  EXPECT_THAT(driver.links().opened, ElementsAre(kVideo));
  EXPECT_EQ(coins(), 15);
  EXPECT_FALSE(state().arrWalkthroughEnabled.contains(1));
}

TEST_F(InLevel, AnUnaskedSkipNeverOverdraws) {
  enter(4, 3);
  state().dontshow_skipvar = true;
  for (const int puzzle : {1, 2}) {
    driver.stage().dispatch([&] { economy().reduceSkip(4, puzzle, noteAnswer()); });
  }
  EXPECT_EQ(coins(), 1);
  EXPECT_THAT(answers, ElementsAre(true));
  driver.run("expect main.SSKarrShownHint [41]\nexpect label.mcSkipPuzzle short");
}

TEST_F(InLevel, AnAdvertFromAnOfferEarnsOneCoinAndBuysNothing) {
  enter(4, 0);
  passTheFreeHints();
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

  state().totalCoins = 9;
  driver.run(R"(
    tap walk_btn
    tap btnConfirm1
    wait 5100
    tap btnContinue
    expect text.coint 10
    expect label.mcWalkthrough price
  )");
  EXPECT_THAT(driver.links().opened, IsEmpty());
}

}  // namespace
