// Level 13: the hall of a lodging house on a snowy night. The mailbox on the concierge's cabinet
// answers to counted taps, the cabinet to five keys and two wheels, and its last key opens the
// street door.
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/Room.h"
#include "levels/level13/Puzzles.h"

namespace {

using namespace engine;
using namespace level13;

// Keys 1 to 5 fit the cabinet's locks 5, 1, 4, 2 and 3; each key's bow has the shape of its
// lock's plate. Key 6 opens the street door.
enum Item { StarKey = 1, RingKey, TriangleKey, SquareKey, HeartKey, MoonKey, CluePaper };

enum MailboxStep { MailboxOpen = 1, LampsLit, InnerDoorOpen, HeartKeyTaken };
enum PaperStep { PaperUnfolding = 1, PaperRead };
enum CabinetStep { WheelsSet = 2, MoonKeyTaken, MoonKeyObjectiveSeen };
enum DoorStep { DoorUnlocked = 1, EndingStarted };

enum LampFrame { Unlit = 1, Lit, WrongTap };
enum LatchFrame { LatchShut = 1, LatchSprung };

// The frames of the hint overlays.
enum Spot { UmbrellaStand = 1, HallTable, CoatRack, Palm, Cabinet, StreetDoor };
enum Pointer {
  ClosedMailbox = 1,
  InnerDoor,
  KeyInMailbox,
  BackFromMailbox,
  KeyInStand,
  KeyOnTable,
  KeyInCoat,
  KeyInPalm,
  KeyOnHook,
  PaperOnTable = 20,
  FoldedPaper,
  WheelPanel = 26
};
enum HintText { WheelRules = 1, WheelHint, LampAnswer = 11 };

constexpr auto kTapGlowTime = 300ms;
constexpr auto kWrongShown = 200ms;
constexpr auto kBeforeInnerDoor = 100ms;
constexpr auto kTurnTime = 500ms;
constexpr stage::Glow kTapGlow{.colour = 0xFFFFFF, .blur = 10, .inner = true};
constexpr stage::Glow kTurnGlow{.colour = 0xFFFFFF, .blur = 20};

class GameMc_13 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // MailboxStep
  Variable puzzle1a = counter("puzzle1a");           // the round lamp's run was completed
  Variable puzzle1b = counter("puzzle1b");           // the square lamp's
  Variable puzzle1c = counter("puzzle1c");           // the diamond lamp's
  Variable puzzle2 = counter("puzzle2");             // the star key is taken
  Variable puzzle3 = counter("puzzle3");             // the ring key
  Variable puzzle4 = counter("puzzle4");             // the triangle key
  Variable puzzle5 = counter("puzzle5");             // the square key
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the Clue Paper is taken
  Variable ipuzzle1 = counter("ipuzzle1");           // PaperStep
  Variable puzzle6 = counter("puzzle6");      // the ring lock holds its key, then CabinetStep
  Variable puzzle7 = counter("puzzle7");      // the square lock
  Variable puzzle8 = counter("puzzle8");      // the heart lock
  Variable puzzle9 = counter("puzzle9");      // the triangle lock
  Variable puzzle10 = counter("puzzle10");    // the star lock
  Variable puzzle11 = counter("puzzle11");    // DoorStep
  Variable puzzle14 = counter("puzzle14");    // the mailbox's hint has pointed the way out
  Variable puzzle31a = counter("puzzle31a");  // the cabinet's hint has pointed at the last key
  Variable puzzle25 = counter("puzzle25");    // the wheels' reward has played

  const Condition allKeysIn =
      puzzle6 >= 1 && puzzle7 >= 1 && puzzle8 >= 1 && puzzle9 >= 1 && puzzle10 >= 1;
  const Condition lampsDone = puzzle1a >= 1 && puzzle1b >= 1 && puzzle1c >= 1;

  LampRuns runs_;  // kept while the level is open, as a run left half done
  // The runs counted out before the Clue Paper was read, which the lamps do not take.
  LampRuns unreadRuns_;
  std::array<bool, kLamps> unreadDone_{};
  TwinWheels wheels_;
  std::deque<int> queued_;  // the buttons tapped, the first of them turning
  int board_ = 0;           // counts the boards laid out, so that a late turn finds its own
  bool skipped_ = false;    // the wheels were skipped: their reward is not shown

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom7), TESSIVAR_SCENE(zoom41),
                   TESSIVAR_SCENE(zoom14), TESSIVAR_SCENE(iner1)},
        .spots = {"zoom2", "zoom3", "zoom4", "zoom5", "zoom1", "zoom7"},
        .items = {{StarKey},
                  {RingKey},
                  {TriangleKey},
                  {SquareKey},
                  {HeartKey},
                  {MoonKey},
                  {.id = CluePaper, .closeUp = "iner1", .spent = puzzle1 >= LampsLit}},
        .drops = dropRules(),
        .askingCards = {{.asked = "lampsAsked",
                         .clips = {"lampCard"},
                         .questions = {{.seen = ipuzzle1 >= PaperRead}},
                         .gone = puzzle1 >= LampsLit}},
        .hints = hintRules(),
        .objectives = {puzzle6 >= MoonKeyTaken, puzzle11 >= DoorUnlocked},
        .progress = {.step = 14.3,
                     .milestones = {puzzle11 >= DoorUnlocked, puzzle1 >= HeartKeyTaken,
                                    puzzle6 >= MoonKeyTaken, puzzle2 >= 1, puzzle3 >= 1,
                                    puzzle4 >= 1, puzzle5 >= 1},
                     .finished = puzzle11 >= DoorUnlocked},
        .star = {.returnTo = "zoom6"},
        .ending = {.exitOpen = puzzle11 >= DoorUnlocked},
    };
  }

  // The hall. The mailbox hangs on the cabinet's doors until it has given its key; then it stands
  // swung aside. What was done up close shows here, too small to read.
  void main1Handler() {
    enterRoom();
    const bool mailboxEmpty = puzzle1 >= HeartKeyTaken;
    showWhen(mailboxEmpty, {"m1", "mcc"});
    hideWhen(mailboxEmpty, {"zoom1", "mc1"});
    showWhen(puzzle6 >= MoonKeyTaken, {"jk"});
    showWhen(allKeysIn && puzzle6 < WheelsSet, {"zoom41"});
    showWhen(mailboxEmpty && (!allKeysIn || puzzle6 >= WheelsSet), {"zoom6"});
    hideWhen(puzzle2 >= 1, {"obj2", "zoom2"});
    hideWhen(puzzle3 >= 1, {"obj3"});
    hideWhen(puzzlesolved20.isSet(), {"obj33"});
    hideWhen(puzzle3 >= 1 && puzzlesolved20.isSet(), {"zoom3"});
    hideWhen(puzzle4 >= 1, {"obj4", "zoom4"});
    hideWhen(puzzle5 >= 1, {"obj5", "zoom5"});

    if (!mailboxEmpty) clip("mc1").gotoAndStop("a" + std::to_string(puzzle1.value() + 1));
    if (puzzle1 == MailboxOpen) {
      showTicks();
      showTapCount();
    }
    showCabinetFromAfar();
    clip("mc7").gotoAndStop(puzzle11 >= DoorUnlocked ? "a2" : "a1");
    ladder("door").play("a1", puzzle11 >= DoorUnlocked).rest("a2", [this] {
      hintloadfun();
      showObjectives(200ms);
    });
  }

  void showCabinetFromAfar() const {
    const char* label = puzzle6 >= WheelsSet ? "a3" : allKeysIn ? "a2" : "a1";
    clip("mc6").gotoAndStop(label);
    hideWhen(true, {"mc6.star1"});  // found only up close
    if (puzzle6 >= WheelsSet) return hideWhen(puzzle6 >= MoonKeyTaken, {"mc6.obj6"});
    int lock = 1;
    for (const Variable& filled : lockFlags()) {
      clip("mc6.lock" + std::to_string(lock++)).gotoAndStop(filled >= 1 ? "a2" : "a1");
    }
  }

  std::array<Variable, 5> lockFlags() const {
    return {puzzle6, puzzle7, puzzle8, puzzle9, puzzle10};
  }

  // The mailbox: its front drops on a tap and shows three lamps; counted out right, they unlatch
  // its inner door, behind which lies the heart key. Emptied, it swings aside, and the view is the
  // cabinet's own, where its plates take their keys.
  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1)
        .rest("a1", [this] { openOnTap("front"); })
        .rest("a2", [this] { armLamps(); })
        .rest("a3", [this] { openOnTap("inner"); })
        .then([this] { visiblefalse(CluePaper); })
        .take("a4", "obj1", HeartKey)
        .rest("a5", [this] { goTo("zoom6"); });
  }

  // Only the door that opens takes the tap: the front first, then the inner door.
  void openOnTap(const std::string& door) const {
    const stage::Clip mailbox = clip("mc1");
    const stage::Clip panel = clip("mc1." + door);
    onTap(panel, [this, mailbox, panel] {
      disarm(panel);
      playsound("mailbox");
      puzzle1.increase();
      playLocked(mailbox);
    });
  }

  stage::Clip lamp(int number) const { return clip("mc1.q" + std::to_string(number)); }

  // Each lamp's tick shows that its run was counted out, whether the lamp is lit or not.
  stage::Clip tick(int number) const { return clip("mc1.f" + std::to_string(number)); }

  void showTicks() const {
    for (int number = 1; number <= kLamps; ++number) {
      tick(number).setVisible(lampFlag(number) >= 1);
    }
  }

  void armLamps() {
    showTicks();
    for (int number = 1; number <= kLamps; ++number) {
      lamp(number).gotoAndStop(Unlit);
      onTap(lamp(number), [this, number] { lampTapped(number); });
    }
    showTapCount();
  }

  // The open run's taps fill the pips by the lamp whose run took the latest of them, so that each
  // shape is seen counted out on its own row; the other rows stand empty.
  void showTapCount() const {
    for (int number = 1; number <= kLamps; ++number) {
      const int pips = number == runs_.leader() ? runs_.position() : 0;
      clip("mc1.marks" + std::to_string(number)).gotoAndStop(pips + 1);
    }
  }

  // Every tap glows; only once the Clue Paper was read do the lamps count.
  void lampTapped(int number) {
    lamp(number).setGlow(kTapGlow);
    after(kTapGlowTime, [this, number] {
      if (const stage::Clip tapped = scene().find("mc1.q" + std::to_string(number))) {
        tapped.setGlow(std::nullopt);
      }
    });
    if (puzzle1 < MailboxOpen) return;
    if (ipuzzle1 < PaperRead) return unreadTap(number);

    click();
    const LampRuns::Result result = runs_.tap(number);
    if (result.tap == LampRuns::Tap::Wrong) {
      for (int each = 1; each <= kLamps; ++each) lamp(each).gotoAndStop(WrongTap);
      showTapCount();
      afterLocked(kWrongShown, [this] {
        if (!(inScene("zoom1") && at("mc1", "a2")).holds()) return;
        for (int each = 1; each <= kLamps; ++each) lamp(each).gotoAndStop(Unlit);
      });
      return;
    }
    lamp(result.lamp).gotoAndStop(Unlit);
    if (result.tap == LampRuns::Tap::Completed) {
      lampFlag(result.lamp) = 1;
      lamp(result.lamp).gotoAndStop(Lit);
      tick(result.lamp).show();
      lampsSolvedTest();
    }
    showTapCount();
  }

  // Once all three runs have been counted out with the paper unread, each run counted out again
  // brings the card that asks after it.
  void unreadTap(int number) {
    const LampRuns::Result result = unreadRuns_.tap(number);
    if (result.tap != LampRuns::Tap::Completed) return;
    unreadDone_.at(result.lamp - 1) = true;
    if (std::ranges::all_of(unreadDone_, [](bool done) { return done; })) askAfter("lampsAsked");
  }

  Variable lampFlag(int number) const {
    return number == 1 ? puzzle1a : number == 2 ? puzzle1b : puzzle1c;
  }

  // Runs completed on earlier visits count; the inner door unlatches at once only while all three
  // lamps are lit, otherwise at the next visit. Till then its latch stands sprung and the door
  // ajar, so that coming back is plainly the way on.
  void lampsSolvedTest() {
    if (!lampsDone || puzzle1 >= LampsLit) return;
    puzzle1 = LampsLit;
    hideWhen(true, {"lampCard"});  // the card's question is answered
    for (int number = 1; number <= kLamps; ++number) {
      if (lamp(number).currentFrame() != Lit) return clip("mc1.latch").gotoAndStop(LatchSprung);
    }
    after(kBeforeInnerDoor, [this] {
      if (inScene("zoom1") && at("mc1", "a2")) playLocked(clip("mc1"));
    });
  }

  // The umbrella stand by the door, with the star key at the bottom.
  void zoom2Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj2"), StarKey, puzzle2);
  }

  // The hall table: the ring key beside the lamp, and the folded Clue Paper.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj3"), RingKey, puzzle3);
    collectable(clip("obj33"), CluePaper, puzzlesolved20);
  }

  // The coat on its rack, the triangle key showing from its pocket.
  void zoom4Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj4"), TriangleKey, puzzle4);
  }

  // The palm in its pot, the square key half buried in the soil.
  void zoom5Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj5"), SquareKey, puzzle5);
  }

  // The cabinet: a key on each plate of its shape; with all five in, the wheels on its door light
  // up, and once they are set its doors open on the moon key.
  void zoom6Handler() {
    enterCloseUp("main1");
    int number = 1;
    for (const Variable& filled : lockFlags()) {
      ladder("mc6.lock" + std::to_string(number++), filled).rest("a1").rest("a2");
    }
    ladder("mc6", puzzle6)
        .rest("a1")
        .passWhen(allKeysIn)
        .play("a2", puzzle6 >= WheelsSet)
        .passWhen(puzzle6 >= MoonKeyTaken)
        .take("a3", "obj6", MoonKey)
        .star("star1");
  }

  // The street door's lock, with a crescent on its plate.
  void zoom7Handler() {
    enterCloseUp("main1");
    ladder("mc7", puzzle11).rest("a1").rest("a2", [this] { goTo("main1"); });
  }

  // The Clue Paper: unfolded, it shows the three lamps with the strokes of their taps.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "clicknew").rest("a2", [this] { ipuzzle1 = PaperRead; });
  }

  // The two wheels on the cabinet's door, which turn against each other.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom14",
                     .variable = puzzle6,
                     .solved = WheelsSet,
                     .setUp = [this] { setUpWheels(); },
                     .resetSound = "clicknew",
                     .textHint = WheelRules,
                     .skipped = [this] { skipped_ = true; }});
  }

  stage::Clip wheel(int number) const { return clip("puz41.s" + std::to_string(number)); }
  stage::Clip wheelButton(int number) const { return clip("puz41.w" + std::to_string(number)); }

  // A tap made while the wheels turn is kept for when they stop.
  void setUpWheels() {
    wheels_ = {};
    queued_.clear();
    ++board_;
    for (int number = 1; number <= 2; ++number) {
      wheel(number).gotoAndStop(1);
      wheel(number).setRotation(wheels_.angle(number));
      wheel(number).setGlow(std::nullopt);
      onTap(wheelButton(number), [this, number] { wheelButtonTapped(number); });
    }
  }

  void wheelButtonTapped(int button) {
    playsound("puz2");
    queued_.push_back(button);
    if (queued_.size() == 1) turnWheels();
  }

  void turnWheels() {
    const int button = queued_.front();
    wheel(button).setGlow(kTurnGlow);
    const std::array<int, 2> change = wheels_.turn(button);
    for (int number = 1; number <= 2; ++number) {
      const stage::Clip turned = wheel(number);
      stage::Action done;
      if (number == 2) done = [this, board = board_] { wheelsStopped(board); };
      tween(turned, kTurnTime, {.rotation = turned.pose().rotation + change[number - 1]}, done);
    }
  }

  void wheelsStopped(int board) {
    if (board != board_ || !inScene("zoom41")) return;
    for (int number = 1; number <= 2; ++number) wheel(number).setGlow(std::nullopt);
    queued_.pop_front();
    if (!wheels_.solved()) {
      if (!queued_.empty()) turnWheels();
      return;
    }
    queued_.clear();
    for (int number = 1; number <= 2; ++number) disarm(wheelButton(number));
    after(10ms, [this] {
      if (inScene("zoom41")) puzzleSolved();
    });
  }

  // The wheels' reward: the moon they make lights up, and the cabinet's doors unlatch.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("zoom6");
    }
    enterCloseUp("main1");
    ladder("minianim", puzzle25).play("a1", always(), "minis").rest("a2", [this] {
      puzzle25 = 1;
      if (puzzle6 < WheelsSet) puzzle6 = WheelsSet;
      goTo("zoom6");
    });
  }

  void OncompleteFunction1() override {
    // Its key landed, the empty mailbox swings aside onto the cabinet's plates.
    if (puzzle1 >= HeartKeyTaken && (inScene("zoom1") && at("mc1", "a4")).holds()) {
      playLocked(clip("mc1"));
    }
    if (puzzle6 == MoonKeyTaken) showObjectives();
  }

  void objectiveContinue() override {
    if (puzzle6 == MoonKeyTaken) {
      puzzle6 = MoonKeyObjectiveSeen;
      return goTo("main1");
    }
    if (puzzle11 == DoorUnlocked) puzzle11 = EndingStarted;
    Room::objectiveContinue();
  }

  std::vector<DropRule> dropRules() const {
    struct Fit {
      int key;
      const Variable& filled;
    };
    // Lock k of the cabinet and the key whose bow has the shape of its plate.
    const std::array<Fit, 5> fits = {{{RingKey, puzzle6},
                                      {SquareKey, puzzle7},
                                      {HeartKey, puzzle8},
                                      {TriangleKey, puzzle9},
                                      {StarKey, puzzle10}}};
    std::vector<DropRule> rules;
    int lock = 1;
    for (const Fit& fit : fits) {
      rules.push_back({.scene = "zoom6",
                       .target = "mc6.lock" + std::to_string(lock++),
                       .at = "a1",
                       .items = {fit.key},
                       .when = at("mc6", "a1"),
                       .variable = fit.filled,
                       .sound = "clicknew",
                       .effect = [this] { lockFilled(); },
                       // Input stays on, so that the next key can follow at once.
                       .locks = false});
    }
    rules.push_back({.scene = "zoom7",
                     .target = "mc7",
                     .at = "a1",
                     .items = {MoonKey},
                     .variable = puzzle11,
                     .value = DoorUnlocked,
                     .sound = "clicknew"});
    return rules;
  }

  // The fifth key brings the wheels on the cabinet's door to light.
  void lockFilled() const {
    if (allKeysIn) playLocked(clip("mc6"));
  }

  std::vector<HintRule> hintRules() const {
    const auto inRoom = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Hint paper = hint::item(CluePaper).id(17);
    const Condition paperUnread = ipuzzle1 < PaperRead;
    const Condition paperMissing = !puzzlesolved20;
    // The keys still to be found, then the mailbox, in the order of the room's spots.
    const auto missingKeys = [&](const std::string& scene, Condition when) {
      return std::vector<HintRule>{
          {scene, when && !puzzle2, inRoom(UmbrellaStand, 11)},
          {scene, when && !puzzle3, inRoom(HallTable, 12)},
          {scene, when && !puzzle4, inRoom(CoatRack, 13)},
          {scene, when && !puzzle5, inRoom(Palm, 14)},
          {scene, when && paperMissing, inRoom(HallTable, 12)},
          {scene, when && paperUnread, paper},
          {scene, when && puzzle1 < HeartKeyTaken, inRoom(Cabinet, 15)},
      };
    };

    std::vector<HintRule> rules = {
        // Nothing is left to find once the door's lock has turned.
        {"main1", puzzle11 >= DoorUnlocked, hint::nothing()},
        {"main1", puzzlesolved20.isSet() && paperUnread, paper},
        {"main1", shown("zoom2"), hint::spot(UmbrellaStand)},
        {"main1", shown("zoom3"), hint::spot(HallTable)},
        {"main1", shown("zoom4"), hint::spot(CoatRack)},
        {"main1", shown("zoom5"), hint::spot(Palm)},
        {"main1", shown("zoom1"), hint::spot(Cabinet)},
        {"main1", shown("zoom7") && puzzle6 >= MoonKeyTaken, hint::spot(StreetDoor)},
        {"main1", puzzle6 < MoonKeyTaken, hint::spot(Cabinet).in("main1").id(15)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(ClosedMailbox)},
        {"zoom1", puzzle1 == MailboxOpen && paperMissing, inRoom(HallTable, 12)},
        {"zoom1", puzzle1 == MailboxOpen && paperUnread, paper},
        {"zoom1", puzzle1 == MailboxOpen, hint::text(LampAnswer).id(12)},
        // Lamps lit on different visits unlatch the inner door only at the next one.
        {"zoom1", puzzle1 == LampsLit && at("mc1", "a2"), hint::back()},
        {"zoom1", puzzle1 == LampsLit, hint::pointer(InnerDoor)},
        {"zoom1", puzzle1 == InnerDoorOpen, hint::pointer(KeyInMailbox)},
        {"zoom1", puzzle1 >= HeartKeyTaken && !puzzle14,
         hint::pointer(BackFromMailbox).then([this] { puzzle14 = 1; })},
        {"zoom1", always(), hint::back()},

        {"zoom2", !puzzle2, hint::pointer(KeyInStand)},
        {"zoom2", always(), hint::back()},
        {"zoom3", !puzzle3, hint::pointer(KeyOnTable)},
        {"zoom3", paperMissing, hint::pointer(PaperOnTable)},
        {"zoom3", always(), hint::back()},
        {"zoom4", !puzzle4, hint::pointer(KeyInCoat)},
        {"zoom4", always(), hint::back()},
        {"zoom5", !puzzle5, hint::pointer(KeyInPalm)},
        {"zoom5", always(), hint::back()},

        {"iner1", !ipuzzle1, hint::pointer(FoldedPaper)},
        {"iner1", openedFrom("zoom1"), hint::back()},
        {"iner1", always(), inRoom(Cabinet, 15)},
    };

    // The cabinet: the key in the first slot goes to its lock.
    const Condition lockEmpty = !allKeysIn;
    for (const auto& [key, hand] :
         {std::pair{StarKey, 11}, std::pair{RingKey, 12}, std::pair{TriangleKey, 13},
          std::pair{SquareKey, 14}, std::pair{HeartKey, 15}}) {
      rules.push_back(
          {"zoom6", lockEmpty && firstKeyIs(key), hint::item(key).hand(hand).id(200 + key)});
    }
    for (HintRule& rule : missingKeys("zoom6", lockEmpty)) rules.push_back(std::move(rule));
    rules.insert(rules.end(), {{"zoom6", lockEmpty, hint::nothing()},
                               {"zoom6", puzzle6 < WheelsSet, hint::pointer(WheelPanel)},
                               {"zoom6", puzzle6 < MoonKeyTaken,
                                hint::pointer(KeyOnHook).then([this] { puzzle31a = 1; })},
                               {"zoom6", always(), hint::back()},

                               {"zoom7", puzzle11 >= DoorUnlocked, hint::nothing()}});
    for (HintRule& rule : missingKeys("zoom7", always())) rules.push_back(std::move(rule));
    rules.insert(rules.end(), {{"zoom7", puzzle6 < MoonKeyTaken, inRoom(Cabinet, 15)},
                               {"zoom7", always(), hint::item(MoonKey).hand(16).id(16)},

                               {"zoom41", always(), hint::text(WheelHint).id(401)}});
    return rules;
  }

  // Whether, of the keys of the cabinet, this one lies first in the bar.
  Condition firstKeyIs(int key) const {
    return [this, key] {
      const int slot = slotOf(key);
      if (slot == 0) return false;
      for (int other = StarKey; other <= HeartKey; ++other) {
        if (other != key && slotOf(other) != 0 && slotOf(other) < slot) return false;
      }
      return true;
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_13)
