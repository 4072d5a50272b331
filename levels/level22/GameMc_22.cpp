// Level 22: a college chemistry laboratory on a frosty winter morning. The reagent shelf gives the
// code of the apparatus cupboard, whose two flasks go into the rack in the order its wall card
// shows; the rack gives a beaker, which waits under the fume cupboard's hot tap until the pipes
// from the boiler are laid, and the hot water frees the door key from its block of ice.
#include <array>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level22/Answers.h"

namespace {

using namespace engine;
using namespace level22;

enum Item { RoundFlask = 1, ConicalFlask, Beaker, Key };

enum CupboardStep { CoverLifted = 1, CupboardOpen };
enum RackStep { ConicalIn = 1, BothIn };
enum TapStep { BeakerIn = 1, TapTurned, WaterRuns };
enum DoorStep { KeyTurned = 1, DoorOpen };

enum Message { DoorLocked = 1 };

// The water clip of the pipe board rests on frame 1 and stands full on its last.
constexpr int kWaterFrames = 29;

// A tap on the pinned valve: the wheel gives this far before the pin catches it.
constexpr stage::Millis kStrain{90};
constexpr double kStrainDegrees = 8;
constexpr double kPinKnock = 4;

// The valve's glint: nothing while it is pinned or turned, a glint running round it once freed.
enum ValveGlint { Dull = 1, Glinting };

// The frames of a tile's wetness on the pipe board: nothing drawn while the pipes do not join the
// boiler to the tap; once they do, the wet pipe of each tile the water passes (the crossing's
// straight across, down, or both ways) and a dull dry face on each tile it misses.
enum Wetness { Unjoined = 1, CrossingDown = 9, CrossingBoth = 10, Dry = 11 };
constexpr int wetFrame(int piece) { return piece + 1; }

constexpr int kTiles = kBoardSide * kBoardSide;

// Where water let in at the boiler's side goes on the board as laid: the frame of each tile's
// wetness, all Unjoined unless it comes out at the tap's side.
std::array<int, kTiles> followTheWater(const std::vector<int>& faces) {
  constexpr auto opposite = [](int side) { return side < South ? side * 4 : side / 4; };
  std::array<int, kTiles> across{};  // the ways each tile was passed: 1 across, 2 down
  std::array<int, kTiles> frames{};
  frames.fill(Unjoined);
  int tile = kInletTile - 1;
  int from = kInletSide;
  // A crossing may be passed twice, every other tile once.
  for (int step = 0; step <= 2 * kTiles; ++step) {
    const int piece = faces.at(tile);
    if ((kOpenings.at(piece) & from) == 0) return frames;
    const int out = piece == Crossing ? opposite(from) : kOpenings.at(piece) & ~from;
    across.at(tile) |= from == East || from == West ? 1 : 2;
    const int row = tile / kBoardSide + (out == South) - (out == North);
    const int column = tile % kBoardSide + (out == East) - (out == West);
    if (row < 0 || row >= kBoardSide || column < 0 || column >= kBoardSide) {
      if (tile + 1 != kOutletTile || out != kOutletSide) return frames;
      for (std::size_t each = 0; each < frames.size(); ++each) {
        const int ways = across.at(each);
        frames.at(each) = ways == 0                    ? Dry
                          : faces.at(each) != Crossing ? wetFrame(faces.at(each))
                          : ways == 1                  ? wetFrame(Crossing)
                          : ways == 2                  ? CrossingDown
                                                       : CrossingBoth;
      }
      return frames;
    }
    tile = row * kBoardSide + column;
    from = opposite(out);
  }
  return frames;
}

class GameMc_22 : public Room {
 public:
  using Room::Room;

 private:
  Variable clueseen1 = flag("clueseen1");    // the reagent shelf was seen
  Variable clueseen2 = flag("clueseen2");    // the rack's wall card was seen
  Variable objtaken_1 = flag("objtaken_1");  // the Round bottom flask
  Variable objtaken_2 = flag("objtaken_2");  // the Conical flask
  Variable objtaken_3 = flag("objtaken_3");  // the Beaker
  Variable objtaken_4 = flag("objtaken_4");  // the key
  Variable puzzle2 = counter("puzzle2");     // CupboardStep
  Variable puzzle4 = counter("puzzle4");     // RackStep
  Variable puzzle5 = counter("puzzle5");     // TapStep
  Variable puzzle6 = counter("puzzle6");     // DoorStep
  Variable puzzle25 = counter("puzzle25");   // the hot water's reward has played
  Variable puzzle45 = counter("puzzle45");   // the objective screen: 2 once it ticked the key
  Variable puzzle46 = counter("puzzle46");   // it has ticked the open door

  bool skipped_ = false;  // the board was skipped, so its reward is passed over

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom14)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"},
        .items = {{RoundFlask}, {.id = ConicalFlask, .pickUpSound = ""}, {Beaker}, {Key}},
        .drops = dropRules(),
        // The wheels' right signs before the shelf, and a flask let go on the rack before the wall
        // card, each bring a card that asks after what they wait for.
        .askingCards = {{.asked = "shelfAsked",
                         .clips = {"mc2.card", "shelfCard"},
                         .questions = {{.seen = clueseen1.isSet()}},
                         .gone = puzzle2 >= CupboardOpen},
                        {.asked = "wallCardAsked",
                         .clips = {"card"},
                         .questions = {{.seen = clueseen2.isSet()}},
                         .gone = puzzle4 >= BothIn}},
        .hints = hintRules(),
        .objectives = {objtaken_4.isSet(), puzzle6 >= DoorOpen},
        // Six milestones of 16.5 each: the bar stands at 99 once all are reached.
        .progress = {.step = 16.5,
                     .milestones = {clueseen1.isSet(), objtaken_1.isSet(), objtaken_2.isSet(),
                                    objtaken_3.isSet(), objtaken_4.isSet(), clueseen2.isSet()}},
        .star = {.returnTo = "zoom2", .found = puzzle2, .foundValue = CupboardOpen},
        .ending = {.exitOpen = puzzle6 >= DoorOpen && puzzle46.isSet()},
    };
  }

  // The laboratory. Each thing shows in the room the stage it has reached up close; the key in
  // hand brings up the objective screen once.
  void main1Handler() {
    enterRoom();
    clip("mc2").gotoAndStop(puzzle2.value() + 1);
    if (puzzle2 >= CupboardOpen) {
      hideWhen(objtaken_1.isSet(), {"mc2.obj1"});
      hideWhen(objtaken_2.isSet(), {"mc2.obj2"});
    }
    clip("mc4").gotoAndStop(puzzle4.value() + 1);
    if (puzzle4 >= BothIn) hideWhen(objtaken_3.isSet(), {"mc4.obj3"});
    clip("mc5").gotoAndStop(puzzle5.value() + 1);
    if (puzzle5 >= WaterRuns) hideWhen(objtaken_4.isSet(), {"mc5.obj4"});
    clip("mc6").gotoAndStop(puzzle6 >= DoorOpen ? 2 : 1);
    hideWhen(puzzle2 >= CupboardOpen, {"zoom1"});
    hideWhen(objtaken_1.isSet() && objtaken_2.isSet(), {"zoom2"});
    hideWhen(puzzle5 >= BeakerIn, {"zoom3"});
    hideWhen(objtaken_3.isSet(), {"zoom4"});
    hideWhen(objtaken_4.isSet(), {"zoom5"});
    if (objtaken_4.isSet() && puzzle45 < 2) showObjectives();
  }

  // The reagent shelf: five bottles under brass numbers, each label with its sign.
  void zoom1Handler() const {
    enterCloseUp("main1");
    clueseen1 = 1;
  }

  // The apparatus cupboard under the bench: a tap lifts the brass plate off its five wheels, and
  // the shelf's signs open it on the two flasks and the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew1")
        .wheels("a2", {.answer = ansarr2,
                       .clue = clueseen1.isSet(),
                       .sound = "draw",
                       .locksOpening = true,
                       .askingCard = "shelfAsked"})
        .rest("a3",
              [this] {
                collectable(clip("mc2.obj1"), RoundFlask, objtaken_1);
                collectable(clip("mc2.obj2"), ConicalFlask, objtaken_2);
              })
        .star("star1");
  }

  // The card on the wall by the rack: the conical flask goes in first, the round one after.
  void zoom3Handler() const {
    enterCloseUp("main1");
    clueseen2 = 1;
  }

  // The flask rack: its flat seat takes the conical flask, its cork ring the round one; with
  // both in, the drawer beneath slides out on the Beaker.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4).rest("a1").rest("a2").rest("a3", [this] {
      collectable(clip("mc4.obj3"), Beaker, objtaken_3);
    });
  }

  // The rack takes no flask before the wall card has been read: the flask goes back to the bar
  // and the little card comes, rocks in its clip and is left askew, so that the eye goes to what it
  // asks after, also once the rocking is over.
  void dropRefused(int /*item*/, const stage::Rect& /*where*/) override {
    if (inScene("zoom4").holds() && !clueseen2.isSet().holds()) askAfter("wallCardAsked");
  }

  // The fume cupboard: the key frozen in a block of ice in its basin, the hot tap above. The
  // Beaker goes on the ring under the tap; the tap turned gives nothing and drops the cover off
  // the pipe board, which hangs below it on its hinges; once the pipes run, the hot water has
  // freed the key.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5)
        .rest("a1",
              [this] {
                // With the cradle empty the tap has nothing to fill: its knob judders and stays.
                onTap(clip("mc5.gastap"), [this] { judder(clip("mc5.lever")); });
              })
        .rest("a2",
              [this] {
                const stage::Clip tap = clip("mc5.gastap");
                onTap(tap, [this, tap] {
                  disarm(tap);
                  puzzle5 = TapTurned;
                  playsound("clicknew1");
                  playLocked(clip("mc5"));
                });
              })
        .rest("a3")
        .rest("a4", [this] { collectable(clip("mc5.obj4"), Key, objtaken_4); });
  }

  // A knob that will not turn yet gives a little and springs back.
  void judder(const stage::Clip& knob) const {
    tween(knob, 60ms, {.rotation = 14}, [this, knob] {
      tween(knob, 90ms, {.rotation = -8}, [this, knob] { tween(knob, 70ms, {.rotation = 0}); });
    });
  }

  // The door to the corridor: locked until the key turns; open, it leads to the objective
  // screen the first time and to the ending after that.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6)
        .rest("a1",
              [this] {
                if (!objtaken_4) Mcfun(DoorLocked);
              })
        .rest("a2", [this] {
          puzzle6 = DoorOpen;
          if (!puzzle46) return showObjectives();
          goTo("zoom12");
        });
  }

  // The pipe board behind the fume cupboard's cover: tiles swap two at a time until one pipe
  // runs from the boiler to the tap; then the valve lets the water through.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom14",
                     .variable = puzzle5,
                     .solved = WaterRuns,
                     // The board is recorded as solved once the water has reached the beaker.
                     .counts = never(),
                     .setUp = [this] { setUpBoard(); },
                     .textHint = 1,
                     .skipped = [this] { skipped_ = true; },
                     .startPopup = true,
                     .popupRules = "rules41"});
  }

  // A fresh board: the start layout, the water drained and the valve dead and pinned, also when
  // the board was already laid right and is reset.
  void setUpBoard() {
    clip("water").gotoAndStop(1);
    const stage::Clip valve = clip("puz41.startplay");
    valve.gotoAndStop(1);
    valve.setRotation(0);
    const stage::Clip bolt = clip("puz41.pin.bolt");
    bolt.setPosition({0, 0});
    bolt.setAlpha(1);
    bolt.show();
    clip("puz41.glint").gotoAndStop(Dull);
    onTap(valve, [this, valve, bolt] { strainAgainstThePin(valve, bolt); });
    setUpSwapBoard(*this, clip("puz41"),
                   {.start = mini2_Arr,
                    .answer = mini2_final,
                    .glow = stage::Glow{.colour = 0xFFFFFF, .blur = 20, .strength = 2},
                    .slide = 500ms,
                    // The layout is judged as the tiles land, before any press is taken again.
                    .locksScene = true,
                    .solved = [this] { armValve(); },
                    .sliding = [this] { showWater(mini2_Arr, false); },
                    .atRest = [this](const std::vector<int>& faces) { showWater(faces, true); }});
  }

  // Once the pipes join the boiler to the tap, the water stands in every tile it passes and the
  // tiles it misses show dry and dull, and the gauge under the boiler fills the window of each wet
  // tile; nothing shows, and every window stands empty, while two tiles slide.
  void showWater(const std::vector<int>& faces, bool atRest) const {
    enum GaugeWindow { Empty = 1, Full };
    const std::array<int, kTiles> frames = followTheWater(faces);
    const bool joined = atRest && frames.front() != Unjoined;
    for (int tile = 0; tile < kTiles; ++tile) {
      const int frame = joined ? frames.at(tile) : Unjoined;
      clip("wet.w" + std::to_string(tile + 1)).gotoAndStop(frame);
      const bool wet = frame != Unjoined && frame != Dry;
      clip("gauge.g" + std::to_string(tile + 1)).gotoAndStop(wet ? Full : Empty);
    }
    clip("wet.ends").gotoAndStop(joined ? 2 : 1);
  }

  // While pinned, the wheel gives a little and is caught by the pin, which knocks in its housing;
  // the water does not move.
  void strainAgainstThePin(const stage::Clip& valve, const stage::Clip& bolt) const {
    tween(valve, kStrain, {.rotation = kStrainDegrees},
          [this, valve] { tween(valve, kStrain, {.rotation = 0}); });
    tween(bolt, kStrain, {.x = kPinKnock}, [this, bolt] { tween(bolt, kStrain, {.x = 0}); });
  }

  // The full gauge draws the pin back into its housing and frees the valve, which glints until it
  // is turned and then runs the water; 200 ms into its run the pipes stand full.
  void armValve() {
    const stage::Clip bolt = clip("puz41.pin.bolt");
    const stage::Clip glint = clip("puz41.glint");
    tweenLocked(bolt, 350ms, {.x = 36, .alpha = 0}, [bolt, glint] {
      bolt.hide();
      glint.gotoAndStop(Glinting);
    });
    const stage::Clip valve = clip("puz41.startplay");
    onTap(valve, [this, valve, glint] {
      disarm(valve);
      glint.gotoAndStop(Dull);
      valve.gotoAndStop(2);
      const stage::Clip water = clip("water");
      water.gotoAndPlay(2);
      afterLocked(200ms, [this, water] {
        if (!inScene("zoom41")) return;
        water.gotoAndStop(kWaterFrames);
        puzzleSolved();
      });
    });
  }

  // The reward: the hot water pours from the tap into the beaker and over the ice, and the key
  // lies free. A skipped board goes straight back to the fume cupboard.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("zoom5");
    }
    enterCloseUp("main1");
    ladder("minianim", puzzle25).play("a1", always(), "art").rest("a2", [this] {
      puzzle25 = 1;
      if (puzzle5 < WaterRuns) puzzle5 = WaterRuns;
      goTo("zoom5");
    });
  }

  // The objective screen ticks the key in hand and the open door.
  void objectivesEntered() override {
    if (objtaken_4.isSet()) puzzle45 = 2;
    if (puzzle6 >= DoorOpen) puzzle46 = 1;
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a1",
         .items = {ConicalFlask},
         .when = clueseen2.isSet(),
         .variable = puzzle4,
         .value = ConicalIn,
         .sound = "clicknew"},
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a2",
         .items = {RoundFlask},
         .variable = puzzle4,
         .value = BothIn,
         .sound = "clicknew"},
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Beaker},
         .variable = puzzle5,
         .value = BeakerIn,
         .sound = "hintsnd"},
        {.scene = "zoom6",
         .target = "mc6",
         .at = "a1",
         .items = {Key},
         .variable = puzzle6,
         .value = KeyTurned,
         .sound = "key",
         .locks = false},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { Shelf = 1, Cupboard, Card, Rack, FumeCupboard, Door };
    enum Pointer {
      Plate = 1,
      RoundInCupboard,
      ConicalInCupboard,
      BeakerInDrawer,
      HotTap,
      Cover,
      KeyInBasin
    };
    enum Text { BoardRules = 1, BoardLaid, CupboardCode = 11 };
    enum Hand { IntoRack = 11, OntoRing, IntoLock };
    const auto backTo = [](Spot spot) { return hint::spot(spot).in("main1").id(spot); };
    const Condition bothFlasks = objtaken_1.isSet() && objtaken_2.isSet();

    std::vector<HintRule> rules = {
        // The room: the first hot spot still there whose clue has not been seen.
        {"main1", shown("zoom1") && !clueseen1, hint::spot(Shelf)},
        {"main1", shown("zoom2"), hint::spot(Cupboard)},
        {"main1", shown("zoom3") && !clueseen2, hint::spot(Card)},
        {"main1", shown("zoom4"), hint::spot(Rack)},
        {"main1", shown("zoom5"), hint::spot(FumeCupboard)},
        {"main1", always(), hint::spot(Door)},

        {"zoom1", puzzle2 < CupboardOpen, backTo(Cupboard)},
        {"zoom1", always(), hint::back()},

        {"zoom2", puzzle2 < CoverLifted, hint::pointer(Plate)},
        {"zoom2", puzzle2 < CupboardOpen && !clueseen1, backTo(Shelf)},
        {"zoom2", puzzle2 < CupboardOpen, hint::text(CupboardCode).id(4001)},
        {"zoom2", !objtaken_1, hint::pointer(RoundInCupboard)},
        {"zoom2", !objtaken_2, hint::pointer(ConicalInCupboard)},
        {"zoom2", always(), hint::back()},

        {"zoom3", !clueseen1, backTo(Shelf)},
        {"zoom3", !bothFlasks, backTo(Cupboard)},
        {"zoom3", !objtaken_3, backTo(Rack)},
        {"zoom3", !objtaken_4, backTo(FumeCupboard)},
        {"zoom3", always(), hint::back()},

        {"zoom4", puzzle4 < BothIn && !clueseen2, backTo(Card)},
        {"zoom4", puzzle4 < BothIn && !clueseen1, backTo(Shelf)},
        {"zoom4", puzzle4 < BothIn && !objtaken_2, backTo(Cupboard)},
        {"zoom4", puzzle4 < ConicalIn, hint::item(ConicalFlask).hand(IntoRack).id(102)},
        {"zoom4", puzzle4 < BothIn && !objtaken_1, backTo(Cupboard)},
        {"zoom4", puzzle4 < BothIn, hint::item(RoundFlask).hand(IntoRack).id(101)},
        {"zoom4", !objtaken_3, hint::pointer(BeakerInDrawer)},
        {"zoom4", always(), hint::back()},
    };

    // What the fume cupboard and the door wait for, from the first thing missing.
    const auto towardsTheBeaker = [&](const char* view, const Condition& waits) {
      for (auto [when, hint] : std::vector<std::pair<Condition, Hint>>{
               {!clueseen2, backTo(Card)},
               {!clueseen1, backTo(Shelf)},
               {!bothFlasks, backTo(Cupboard)},
               {!objtaken_3, backTo(Rack)},
           }) {
        rules.push_back({view, waits && when, hint});
      }
    };
    towardsTheBeaker("zoom5", puzzle5 < BeakerIn);
    rules.insert(rules.end(),
                 {
                     {"zoom5", puzzle5 < BeakerIn, hint::item(Beaker).hand(OntoRing).id(103)},
                     {"zoom5", puzzle5 < TapTurned, hint::pointer(HotTap)},
                     {"zoom5", puzzle5 < WaterRuns, hint::pointer(Cover)},
                     {"zoom5", !objtaken_4, hint::pointer(KeyInBasin)},
                     {"zoom5", always(), hint::back()},
                 });
    towardsTheBeaker("zoom6", puzzle6 < KeyTurned);
    rules.insert(rules.end(),
                 {
                     {"zoom6", puzzle6 < KeyTurned && !objtaken_4, backTo(FumeCupboard)},
                     {"zoom6", puzzle6 < KeyTurned, hint::item(Key).hand(IntoLock).id(104)},
                     {"zoom6", always(), hint::back()},

                     {"zoom41", always(), hint::text(BoardLaid).id(401)},
                 });
    return rules;
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_22)
