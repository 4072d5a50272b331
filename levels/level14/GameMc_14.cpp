// Level 14: the photographer's studio at night. Two cameras show the codes of two locked cases,
// an award wakes a picture puzzle on its stand, and the picture gives the key of the door.
#include <algorithm>

#include "engine/Room.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level14/Answers.h"

namespace {

using namespace engine;
using namespace level14;

enum Item { VideoCamera = 1, Box, Camera, Award, Key = 6, Battery = 8 };

enum BagStep { BagOpen = 1, BoxTaken };
enum CaseStep { CaseOpen = 1, CaseUnlocked, AwardTaken };
enum StandStep { AwardPlaced = 1, PictureWhole };
enum DrawerStep { DrawerOpen = 1, KeyTaken };
enum DoorStep { DoorUnlocked = 1, EndingStarted };
enum BoxStep { BoxLockShown = 1, BoxUnlocked, BatteryTaken };
enum CameraStep { BatteryDoorOpen = 1, BatteryIn, ScreenLit };

// Messages of `Mtxt`.
enum Message { DoorLocked = 1 };

class GameMc_14 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the Video camera is taken
  Variable puzzle2 = counter("puzzle2");    // BagStep
  Variable puzzle3 = counter("puzzle3");    // the Camera is taken
  Variable puzzle4 = counter("puzzle4");    // CaseStep
  Variable puzzle5 = counter("puzzle5");    // StandStep
  Variable puzzle6 = counter("puzzle6");    // DrawerStep
  Variable puzzle7 = counter("puzzle7");    // DoorStep
  Variable ipuzzle1 = counter("ipuzzle1");  // the Video camera's screen is open
  Variable ipuzzle2 = counter("ipuzzle2");  // BoxStep
  Variable ipuzzle3 = counter("ipuzzle3");  // CameraStep

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom7), TESSIVAR_SCENE(iner1),
                   TESSIVAR_SCENE(iner2), TESSIVAR_SCENE(iner3)},
        .spots = {"zoom1", "zoom3", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7"},
        .items = {{.id = VideoCamera, .closeUp = "iner1", .spent = ipuzzle2 >= BoxUnlocked},
                  // The emptied Box stays in the bar while its close-up still shows it.
                  {.id = Box,
                   .closeUp = "iner2",
                   .spent = ipuzzle2 >= BatteryTaken,
                   .staysInOwnCloseUp = true},
                  {.id = Camera, .closeUp = "iner3", .spent = puzzle4 >= CaseUnlocked},
                  {Award},
                  {Key},
                  {Battery}},
        .drops = dropRules(),
        // The screen that tells each code; the case's shows it only with the Battery in.
        .askingCards = {{.asked = "boxAsked",
                         .clips = {"boxCard"},
                         .questions = {{.seen = ipuzzle1.isSet()}},
                         .gone = ipuzzle2 >= BoxUnlocked},
                        {.asked = "caseAsked",
                         .clips = {"caseCard"},
                         .questions = {{.seen = ipuzzle3 >= ScreenLit}},
                         .gone = puzzle4 >= CaseUnlocked}},
        .hints = hintRules(),
        .objectives = {puzzle7 >= DoorUnlocked},
        .progress = {.step = 14.28,
                     .milestones = {puzzle1.isSet(), puzzle2 >= BoxTaken, puzzle3.isSet(),
                                    puzzle4 >= AwardTaken, puzzle5 >= PictureWhole,
                                    puzzle6 >= KeyTaken, puzzle7 >= DoorUnlocked},
                     .finished = puzzle7 >= DoorUnlocked},
        // Once the key has turned, the objective screen always leads on to the ending, also when
        // the player came back from it to the room.
        .ending = {.exitOpen = puzzle7 >= DoorUnlocked},
    };
  }

  // The studio. What was done in a close-up shows here too; the door opens once its lock turned.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "obj1"});
    // The bag, the case and the drawer each show one picture for every step.
    clip("mc2").gotoAndStop(puzzle2.value() + 1);
    hideWhen(puzzle2 >= BoxTaken, {"zoom2"});
    hideWhen(puzzle3.isSet(), {"zoom3", "obj3"});
    clip("mc4").gotoAndStop(std::max(puzzle4.value(), 1));
    hideWhen(puzzle4 >= AwardTaken, {"zoom4"});
    clip("mc5").gotoAndStop(puzzle5.value() + 1);
    hideWhen(puzzle5 >= PictureWhole, {"zoom5"});
    clip("mc6").gotoAndStop(puzzle6.value() + 1);
    showWhen(puzzle5 >= PictureWhole && puzzle6 < KeyTaken, {"zoom6"});
    hideWhen(puzzle7 >= DoorUnlocked, {"zoom7"});
    ladder("mc8").play("a1", puzzle7 >= DoorUnlocked, "dooropen").rest("a2", [this] {
      showObjectives(300ms);
    });
  }

  // The Video camera on its tripod.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), VideoCamera, puzzle1);
  }

  // The camera bag on the chair: its flap opens on a tap and shows the Box.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2).tap("a1", "clicknew").take("a2", "obj2", Box);
  }

  // The Camera on the desk.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj3"), Camera, puzzle3);
  }

  // The flight case on the shelf: its lid lifts onto three wheels, which open only for someone
  // who has opened the Camera.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr4,
                       .clue = ipuzzle3 >= BatteryDoorOpen,
                       .sound = "boxopen",
                       .askingCard = "caseAsked"})
        .take("a3", "obj4", Award)
        .then([this] { visiblefalse(Camera); });
  }

  // The stand waits for the Award; then its picture must be put together.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).rest("a1").rest("a2", [this] { setUpBoard(); }).rest("a3", [this] {
      goToAfter(700ms, "zoom6");
    });
  }

  void setUpBoard() {
    setUpSwapBoard(*this, clip("mc5"),
                   {.tilePrefix = "a",
                    .start = puzz5_Arr,
                    .answer = puzz5_final,
                    .reach = besideEachOther,
                    .glow = stage::Glow{.colour = 0x00FFFF, .blur = 20},
                    // the corner across from the chosen piece pales, for pieces only trade sides
                    .outOfReachAlpha = 0.35,
                    .slide = 500ms,
                    // Nothing is left half slid: the scene waits for the two pieces.
                    .locksScene = true,
                    .solved = [this] {
                      puzzle5 = PictureWhole;
                      // The tiles that were lifted stay above the frame's timeline; the whole
                      // picture takes their place, without their edges.
                      hideWhen(true, {"mc5.a1", "mc5.a2", "mc5.a3", "mc5.a4"});
                      playLocked(clip("mc5"));
                    }});
  }

  // The drawer under the stand opens by itself once the picture is whole, and holds the Key.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6)
        .rest("a1",
              [this] {
                if (puzzle5 < PictureWhole) return;
                puzzle6 = DrawerOpen;
                playLocked(clip("mc6"));
              })
        .take("a2", "obj6", Key);
  }

  // The door's lock says it is locked on every visit until the Key has turned in it.
  void zoom7Handler() {
    enterCloseUp("main1");
    ladder("mc7", puzzle7).rest("a1", [this] { Mcfun(DoorLocked); }).rest("a2", [this] {
      goToAfter(300ms, "main1");
    });
  }

  // The Video camera: a tap swings its screen out, which shows the Box's code.
  void iner1Handler() { ladder("imc1", ipuzzle1).tap("a1", "clicknew").rest("a2"); }

  // The Box: a tap lifts its lid onto three wheels, which open only once the screen was seen.
  void iner2Handler() {
    ladder("imc2", ipuzzle2)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr8,
                       .clue = ipuzzle1.isSet(),
                       .sound = "boxopen",
                       .askingCard = "boxAsked"})
        .take("a3", "obj8", Battery);
  }

  // The Camera: a tap on its battery door, and nowhere else on its back, opens the door; with the
  // Battery in, its screen shows the case's code.
  void iner3Handler() {
    ladder("imc3", ipuzzle3)
        .rest("a1",
              [this] {
                const stage::Clip door = clip("imc3.door");
                onTap(door, [this, door] {
                  disarm(door);
                  playsound("clicknew");
                  ipuzzle3 = BatteryDoorOpen;
                  playLocked(clip("imc3"));
                });
              })
        .rest("a2")
        .rest("a3", [this] { ipuzzle3 = ScreenLit; });
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Award},
         .variable = puzzle5,
         .value = AwardPlaced},
        {.scene = "zoom7",
         .target = "mc7",
         .at = "a1",
         .items = {Key},
         .variable = puzzle7,
         .value = DoorUnlocked,
         .sound = "boxopen",
         .locks = false},
        {.scene = "iner3",
         .target = "imc3",
         .at = "a2",
         .items = {Battery},
         .variable = ipuzzle3,
         .value = BatteryIn,
         .sound = "boxopen"},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { Tripod = 1, Desk, Bag, Case, Stand, Drawer, Door };
    enum Pointer {
      VideoCameraOnTripod = 1,
      BagFlap,
      CameraOnDesk,
      CaseLid,
      KeyInDrawer = 6,
      AwardInCase = 8,
      VideoCameraScreen,
      BoxLid,
      BatteryDoor,
      BatteryInBox
    };
    enum Text { BoxCode = 11, CaseCode, Picture };
    enum Hand { ToStandOrDoor = 12, IntoCamera };
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    // Once the case is open the Camera is spent, and nothing points at it any more, nor at what
    // leads to its Battery: the Video camera, the Box and where they lie.
    const Condition cameraWanted = puzzle4 < CaseUnlocked;
    const Condition threeTaken = puzzle1.isSet() && puzzle3.isSet() && puzzle2 >= BoxTaken;

    std::vector<HintRule> rules = {
        {"main1", threeTaken && !ipuzzle1 && cameraWanted, hint::item(VideoCamera).id(11)},
        {"main1", threeTaken && ipuzzle1.isSet() && ipuzzle2 < BatteryTaken && cameraWanted,
         hint::item(Box).id(21)},
        // A Camera left with the Battery in but its screen not yet lit is opened again.
        {"main1",
         puzzle3.isSet() && ipuzzle2 >= BatteryTaken && ipuzzle3 < ScreenLit && cameraWanted,
         hint::item(Camera).id(31)},
        {"main1", puzzle1.isSet() && puzzle3.isSet() && puzzle2 < BoxTaken && cameraWanted,
         back(Bag, 32)},
        {"main1", shown("zoom1"), hint::spot(Tripod)},
        {"main1", shown("zoom3") && !puzzle3, hint::spot(Desk)},
        {"main1", shown("zoom2"), hint::spot(Bag)},
        {"main1", shown("zoom4"), hint::spot(Case)},
        {"main1", shown("zoom5"), hint::spot(Stand)},
        {"main1", shown("zoom6"), hint::spot(Drawer)},
        {"main1", shown("zoom7"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(VideoCameraOnTripod)},
        {"zoom1", always(), hint::back()},
        {"zoom2", puzzle2 < BoxTaken, hint::pointer(BagFlap)},
        {"zoom2", always(), hint::back()},
        {"zoom3", !puzzle3, hint::pointer(CameraOnDesk)},
        {"zoom3", always(), hint::back()},

        {"zoom4", !puzzle4, hint::pointer(CaseLid)},
        {"zoom4", puzzle4 == CaseUnlocked, hint::pointer(AwardInCase)},
        {"zoom4", puzzle4 >= AwardTaken, hint::back()},
        {"zoom5", puzzle5 == AwardPlaced, hint::text(Picture).id(4)},
        {"zoom5", puzzle5 >= PictureWhole, hint::back()},
        {"zoom6", puzzle6 == DrawerOpen, hint::pointer(KeyInDrawer)},
        {"zoom6", puzzle6 >= KeyTaken, hint::back()},
        {"zoom7", puzzle7 >= DoorUnlocked, hint::back()},
    };

    // What the case, the stand, the drawer and the door each wait for, from the first thing
    // missing. A row that points at an item is passed over while the item is not held.
    const auto wants = [&](const char* view, std::vector<std::pair<Condition, Hint>> steps,
                           Hint last) {
      for (auto& [when, hint] : steps) rules.push_back({view, when, hint});
      rules.push_back({view, always(), last});
    };
    // The steps that lead to a lit Camera, each only while the case still wants it.
    const auto towardsTheCamera = [&](const Condition& waits) {
      const Condition wanted = waits && cameraWanted;
      return std::vector<std::pair<Condition, Hint>>{
          {wanted && !puzzle1, back(Tripod, 1)},
          {wanted && !ipuzzle1, hint::item(VideoCamera).id(11)},
          {wanted && puzzle2 < BoxTaken, back(Bag, 32)},
          {wanted && ipuzzle2 < BatteryTaken, hint::item(Box).id(21)},
          {wanted && !puzzle3, back(Desk, 22)},
          {wanted && ipuzzle3 < ScreenLit, hint::item(Camera).id(31)},
      };
    };
    const Condition caseWaits = puzzle4 == CaseOpen;
    wants("zoom4", towardsTheCamera(caseWaits), hint::text(CaseCode).id(3));
    const Condition standWaits = puzzle5 < AwardPlaced;
    const Condition drawerWaits = puzzle6 < DrawerOpen;
    const Condition doorWaits = puzzle7 < DoorUnlocked;
    for (const auto& [view, waits] :
         {std::pair{"zoom5", standWaits}, std::pair{"zoom6", drawerWaits},
          std::pair{"zoom7", doorWaits}}) {
      const std::string name = view;
      std::vector<std::pair<Condition, Hint>> steps = towardsTheCamera(waits);
      steps.push_back({waits && puzzle4 < AwardTaken, back(Case, 42)});
      if (name != "zoom5") steps.push_back({waits && puzzle5 < PictureWhole, back(Stand, 52)});
      if (name == "zoom7") steps.push_back({waits && puzzle6 < KeyTaken, back(Drawer, 62)});
      const Hint last = name == "zoom5"   ? hint::item(Award).hand(ToStandOrDoor).id(41)
                        : name == "zoom7" ? hint::item(Key).hand(ToStandOrDoor).id(61)
                                          : hint::nothing();
      wants(view, steps, last);
    }

    rules.insert(rules.end(),
                 {
                     // Once the case is open, the Video camera and the Box lead only to a
                     // Battery that no Camera is left to take.
                     {"iner1", !cameraWanted, hint::back()},
                     {"iner1", !ipuzzle1, hint::pointer(VideoCameraScreen)},
                     {"iner1", puzzle2 < BoxTaken, back(Bag, 32)},
                     {"iner1", ipuzzle2 < BoxUnlocked, hint::item(Box).afterClosing().id(21)},
                     {"iner1", always(), hint::back()},

                     {"iner2", !cameraWanted, hint::back()},
                     {"iner2", !ipuzzle2, hint::pointer(BoxLid)},
                     {"iner2", ipuzzle2 == BoxLockShown && !puzzle1, back(Tripod, 12)},
                     {"iner2", ipuzzle2 == BoxLockShown && !ipuzzle1,
                      hint::item(VideoCamera).afterClosing().id(11)},
                     {"iner2", ipuzzle2 == BoxLockShown, hint::text(BoxCode).id(1)},
                     {"iner2", ipuzzle2 == BoxUnlocked, hint::pointer(BatteryInBox)},
                     {"iner2", always(), hint::back()},

                     {"iner3", !ipuzzle3, hint::pointer(BatteryDoor)},
                     {"iner3", ipuzzle3 >= ScreenLit && openedFrom("zoom4"), hint::back()},
                     {"iner3", ipuzzle3 < BatteryIn && !puzzle1, back(Tripod, 12)},
                     {"iner3", ipuzzle3 < BatteryIn && !ipuzzle1,
                      hint::item(VideoCamera).afterClosing().id(11)},
                     {"iner3", ipuzzle3 < BatteryIn && puzzle2 < BoxTaken, back(Bag, 32)},
                     {"iner3", ipuzzle3 < BatteryIn && ipuzzle2 < BatteryTaken,
                      hint::item(Box).afterClosing().id(21)},
                     {"iner3", ipuzzle3 < BatteryIn, hint::item(Battery).hand(IntoCamera).id(81)},
                     {"iner3", puzzle4 < CaseUnlocked, back(Case, 42)},
                     {"iner3", always(), hint::back()},
                 });
    return rules;
  }

  void objectiveContinue() override {
    if (puzzle7 == DoorUnlocked) puzzle7 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_14)
