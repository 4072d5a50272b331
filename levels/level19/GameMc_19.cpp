// Level 19: a home office high in a city tower at blue hour. The Book's page gives the signs of
// the walnut cabinet's six wheels; the cabinet holds a Battery for the desk's power unit and a
// Laptop, whose login the lit unit shows, and the logged-in Laptop draws the path across the pad
// box's nine buttons that gives up the key of the door.
#include <algorithm>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/SequencePad.h"
#include "engine/mechanics/TypedPad.h"
#include "levels/level19/Answers.h"

namespace {

using namespace engine;
using namespace level19;

enum Item { Book = 1, Battery, Laptop, Key };

enum CabinetStep { LockShown = 1, CabinetOpen };
enum UnitStep { UnitOpen = 1, BatteryIn };
enum LaptopStep { LoginShown = 1, LoggedIn };
enum PadStep { PadShown = 1, PadSolved, KeyTaken };
enum DoorStep { KeyTurned = 1, EndingStarted };

// Messages of `Mtxt`.
enum Message { WrongLogin = 4 };

enum Spot { BookSpot = 1, CabinetSpot, UnitSpot, SwitchSpot, PadSpot, DoorSpot };

constexpr auto kPadTimer = 200ms;  // a wrong press shows, and the solved box waits, this long

class GameMc_19 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the Book is taken
  Variable ipuzzle1 = counter("ipuzzle1");  // its page is open
  Variable puzzle2 = counter("puzzle2");    // CabinetStep
  Variable puzzle11 = counter("puzzle11");  // the Battery is taken
  Variable puzzlea1 = counter("puzzlea1");  // the Laptop is taken
  Variable puzzle3 = counter("puzzle3");    // UnitStep
  Variable puzzle30 = counter("puzzle30");  // the unit is switched on
  Variable ipuzzle2 = counter("ipuzzle2");  // LaptopStep
  Variable puzzle5 = counter("puzzle5");    // PadStep
  Variable puzzle6 = counter("puzzle6");    // DoorStep

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"},
        .items = {{.id = Book, .closeUp = "iner1", .spent = puzzle2 >= CabinetOpen},
                  {Battery},
                  {.id = Laptop, .closeUp = "iner2", .spent = puzzle5 >= PadSolved},
                  {Key}},
        .drops = dropRules(),
        .askingCards = {{.asked = "pageAsked",
                         .clips = {"mc1.card", "pageCard"},
                         .questions = {{.seen = ipuzzle1 >= 1}},
                         .gone = puzzle2 >= CabinetOpen},
                        {.asked = "unitAsked",
                         .clips = {"iobj3.card"},
                         .questions = {{.seen = puzzle30 >= 1}},
                         .gone = ipuzzle2 >= LoggedIn},
                        {.asked = "pathAsked",
                         .clips = {"mc4.card", "padCard"},
                         .questions = {{.seen = ipuzzle2 >= LoggedIn}},
                         .gone = puzzle5 >= PadSolved}},
        .hints = hintRules(),
        .objectives = {puzzle6 >= KeyTurned},
        .progress = {.step = 16,
                     .milestones = {puzzle1 >= 1, puzzle2 >= CabinetOpen, puzzle3 >= BatteryIn,
                                    puzzle30 >= 1, puzzle5 >= KeyTaken, never()},
                     .finished = puzzle6 >= KeyTurned},
        .star = {.returnTo = "zoom1", .sound = "art", .countedKey = "puzzle31"},
        .ending = {.exitOpen = puzzle6 >= KeyTurned, .playedKey = "puzzle32"},
    };
  }

  // The office. The cabinet, the power unit, the pad box and the door show up close what was
  // done to them; the hot spots open them. The unit's switch is flipped here as up close.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1 >= 1, {"obj1", "zoom1"});
    clip("mc1").gotoAndStop(std::min(puzzle2.value(), static_cast<int>(CabinetOpen)) + 1);
    if (puzzle2 >= CabinetOpen) {
      hideWhen(puzzle11 >= 1, {"mc1.obj2"});
      hideWhen(puzzlea1 >= 1, {"mc1.obj3"});
    }
    hideWhen(puzzle11 >= 1 && puzzlea1 >= 1, {"zoom2"});
    clip("mc2").gotoAndStop(puzzle3.value() + 1);
    hideWhen(puzzle3 >= BatteryIn, {"zoom3"});
    unitSwitch();
    hideWhen(ipuzzle2 >= LoggedIn, {"zoom4"});
    clip("mc4").gotoAndStop(puzzle5 < PadSolved   ? puzzle5.value() + 1
                            : puzzle5 >= KeyTaken ? 4
                                                  : 3);
    hideWhen(puzzle5 >= KeyTaken, {"zoom5"});
    // The door swings open each time the room is entered with the key turned, and the objective
    // screen follows.
    ladder("mc6").film("a1", puzzle6 >= KeyTurned).rest("a2", [this] { showObjectives(); });
  }

  // The low sofa, the Book left on its cushion, and the hidden star beside it, found on sight.
  void zoom1Handler() {
    enterCloseUp("main1");
    collectable(clip("obj1"), Book, puzzle1);
    findStar(clip("star1"));
  }

  // The walnut cabinet under the bookcase: a tap swings its brass plate up onto six wheels; the
  // Book's signs open it on the Battery and the Laptop.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle2)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr2,
                       .clue = ipuzzle1 >= 1,
                       .sound = "boxopen",
                       .wrongMessage = 0,
                       .locksOpening = true,
                       .askingCard = "pageAsked"})
        .rest("a3", [this] {
          visiblefalse(Book);
          collectable(clip("mc1.obj2"), Battery, puzzle11);
          collectable(clip("mc1.obj3"), Laptop, puzzlea1);
        });
  }

  // The power unit's battery bay: a tap swings its cover open on a recess shaped for the Battery.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle3).tap("a1", "clicknew").rest("a2").rest("a3");
  }

  // The power unit's display and switch, its bay beside them as the room shows it: once the
  // Battery is in, the switch lights the display.
  void zoom4Handler() {
    enterCloseUp("main1");
    clip("bay").gotoAndStop(puzzle3.value() + 1);
    unitSwitch();
  }

  // Once the Battery is in, a tap lights the display. The switch takes a tap only then, and lets
  // every other one through to what lies under it.
  void unitSwitch() {
    const stage::Clip lever = clip("mc3");
    ladder("mc3", puzzle30)
        .rest("a1",
              [this, lever] {
                if (puzzle3 < BatteryIn) return lever.setInputEnabled(false);
                Click_Movefun(lever, puzzle30, "clicknew");
              })
        .rest("a2", [lever] { lever.setInputEnabled(false); });
  }

  // The pad box on the wall: a tap folds its lid down onto nine buttons; the Laptop's path opens
  // its drawer on the key, and stays traced over the buttons.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle5)
        .tap("a1", "clicknew")
        .rest("a2",
              [this] {
                openSequencePad(*this, clip("mc4"),
                                {.buttons = kPadButtons,
                                 .answer = strs,
                                 .clue = ipuzzle2 >= LoggedIn,
                                 .askingCard = "pathAsked",
                                 .meter = "lamps",
                                 .wrong = kPadTimer,
                                 .wrongLocks = true,
                                 .solved = [this] { padSolved(); }});
              })
        .take("a3", "obj4", Key)
        .then([this] {
          // The open box shows the path traced over its buttons, every button up.
          for (int button = 1; button <= kPadButtons; ++button) {
            clip("mc4.n" + std::to_string(button)).gotoAndStop(1);
          }
        });
  }

  // Input is locked from the tenth press until the drawer has slid open, which it does in silence
  // as the pad's presses do.
  void padSolved() const {
    puzzle5 = PadSolved;
    afterLocked(kPadTimer, [this] {
      if (!(inScene("zoom5") && at("mc4", "a2")).holds()) return;
      playLocked(clip("mc4"));
    });
  }

  // The door to the landing: the key turns in its lock, and the room sees it swing.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle6).rest("a1").rest("a2", [this] { goToAfter(300ms, "main1"); });
  }

  // The Book: a tap opens it on the page of six signs.
  void iner1Handler() { ladder("iobj1", ipuzzle1).tap("a1", "clicknew").rest("a2"); }

  // The Laptop: a tap opens its lid on the login; once logged in, its screen draws the path.
  void iner2Handler() {
    ladder("iobj3", ipuzzle2).tap("a1", "clicknew").rest("a2", [this] { openLogin(); }).rest("a3");
  }

  void openLogin() {
    const stage::Clip laptop = clip("iobj3");
    const stage::Clip wrong = clip("iobj3.wrong");
    wrong.hide();
    std::vector<TypedPad::Key> keys = numberedKeys("btn", 1, kKeysBefore);
    keys.push_back({"btn" + std::to_string(kBlankKey), ' '});
    for (const TypedPad::Key& key : numberedKeys("btn", kBlankKey + 1, kKeysAfter)) {
      keys.push_back(key);
    }
    openPad(*this, laptop,
            {.keys = keys,
             .eraseKey = "btn" + std::to_string(kDeleteKey),
             .enterButton = "login",
             .keysClick = false,
             .fields = {"field.output"},
             .shown = kDisplayShows,
             .answer = text,
             .clue = puzzle30 >= 1,
             .keepsRefused = true,
             .accepted =
                 [this, laptop] {
                   ipuzzle2 = LoggedIn;
                   playLocked(laptop);
                 },
             .refused =
                 [this, wrong] {
                   // The refused entry stays, shaken red with a cross beside it, until the next
                   // press.
                   Mcfun(WrongLogin);
                   wrong.show();
                   wrong.gotoAndPlay(1);
                   scene().on(stage::On::Press, "loginRefused", [this, wrong] {
                     wrong.hide();
                     scene().off(stage::On::Press, "loginRefused");
                   });
                 },
             .askingCard = "unitAsked"});
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom3",
         .target = "mc2",
         .at = "a2",
         .items = {Battery},
         .variable = puzzle3,
         .value = BatteryIn,
         .sound = "clicknew"},
        {.scene = "zoom6",
         .target = "mc5",
         .at = "a1",
         .items = {Key},
         .variable = puzzle6,
         .value = KeyTurned,
         .sound = "clicknew"},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Pointer {
      BookOnSofa = 1,
      CabinetPlate,
      BatteryInCabinet,
      LaptopInCabinet,
      UnitBay,
      ClosedPadBox = 8,
      ClosedLaptop = 11,
      KeyInDrawer,
      ClosedBook = 15,
      UnitSwitch = 25
    };
    enum Text { CabinetCode = 11, PadPath, LoginCode };
    enum Hand { ToUnit = 11, ToLock };
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };

    std::vector<HintRule> rules = {
        {"main1", puzzle1 >= 1 && ipuzzle1 < 1, hint::item(Book).id(11)},
        {"main1", puzzlea1 >= 1 && puzzle3 >= BatteryIn && puzzle30 >= 1 && ipuzzle2 < LoggedIn,
         hint::item(Laptop).id(66)},
        {"main1", puzzle30 < 1 && puzzle1 < 1, back(BookSpot, 90)},
        {"main1", ipuzzle2 >= LoggedIn && puzzle5 < KeyTaken, back(PadSpot, 98)},
        {"main1", puzzle5 >= KeyTaken && puzzle6 < KeyTurned, back(DoorSpot, 55)},
    };
    for (int spot = BookSpot; spot <= DoorSpot; ++spot) {
      rules.push_back({"main1", shown("zoom" + std::to_string(spot)), hint::spot(spot)});
    }
    rules.push_back({"main1", always(), hint::back()});

    const auto add = [&](const char* view, const Condition& when, const Hint& hint) {
      rules.push_back({view, when, hint});
    };
    add("zoom1", puzzle1 < 1, hint::pointer(BookOnSofa));
    add("zoom1", always(), hint::back());

    const Condition lockShown = puzzle2 == LockShown;
    add("zoom2", puzzle2 < LockShown, hint::pointer(CabinetPlate));
    add("zoom2", lockShown && puzzle1 < 1, back(BookSpot, 12));
    add("zoom2", lockShown && ipuzzle1 < 1, hint::item(Book).id(11));
    add("zoom2", lockShown, hint::text(CabinetCode).id(21));
    add("zoom2", puzzle11 < 1, hint::pointer(BatteryInCabinet));
    add("zoom2", puzzlea1 < 1, hint::pointer(LaptopInCabinet));
    add("zoom2", always(), hint::back());

    add("iner1", ipuzzle1 < 1, hint::pointer(ClosedBook));
    add("iner1", always(), back(CabinetSpot, 67));

    const Condition bayOpen = puzzle3 == UnitOpen;
    add("zoom3", puzzle3 < UnitOpen, hint::pointer(UnitBay));
    add("zoom3", bayOpen && puzzle1 < 1, back(BookSpot, 15));
    add("zoom3", bayOpen && ipuzzle1 < 1, hint::item(Book).id(39));
    add("zoom3", bayOpen && puzzle2 < CabinetOpen, back(CabinetSpot, 16));
    add("zoom3", bayOpen && puzzle11 < 1, back(CabinetSpot, 80));
    add("zoom3", bayOpen, hint::item(Battery).hand(ToUnit).id(23));
    add("zoom3", always(), hint::back());

    add("zoom4", puzzle30 < 1 && puzzle3 >= BatteryIn, hint::pointer(UnitSwitch));
    add("zoom4", puzzle1 < 1, back(BookSpot, 43));
    add("zoom4", ipuzzle1 < 1, hint::item(Book).id(73));
    add("zoom4", puzzle2 < CabinetOpen, back(CabinetSpot, 49));
    add("zoom4", puzzle11 < 1, back(CabinetSpot, 30));
    add("zoom4", puzzlea1 < 1, back(CabinetSpot, 49));
    add("zoom4", puzzle3 < BatteryIn, back(UnitSpot, 28));
    add("zoom4", always(), hint::item(Laptop).id(52));
    add("zoom4", always(), hint::back());

    const Condition loginShown = ipuzzle2 == LoginShown;
    add("iner2", ipuzzle2 < LoginShown, hint::pointer(ClosedLaptop));
    add("iner2", loginShown && puzzle11 < 1, back(CabinetSpot, 70));
    add("iner2", loginShown && puzzle3 < BatteryIn, back(UnitSpot, 44));
    add("iner2", loginShown && puzzle30 < 1, back(SwitchSpot, 61));
    add("iner2", loginShown, hint::text(LoginCode).id(19));
    add("iner2", always(), back(PadSpot, 78));

    const Condition padShown = puzzle5 == PadShown;
    add("zoom5", puzzle5 < PadShown, hint::pointer(ClosedPadBox));
    add("zoom5", padShown && puzzle1 < 1, back(BookSpot, 17));
    add("zoom5", padShown && ipuzzle1 < 1, hint::item(Book).id(38));
    add("zoom5", padShown && puzzle2 < CabinetOpen, back(CabinetSpot, 18));
    add("zoom5", padShown && puzzle11 < 1, back(CabinetSpot, 20));
    add("zoom5", padShown && puzzlea1 < 1, back(CabinetSpot, 18));
    add("zoom5", padShown && puzzle3 < BatteryIn, back(UnitSpot, 19));
    add("zoom5", padShown && puzzle30 < 1, back(SwitchSpot, 20));
    add("zoom5", padShown && ipuzzle2 < LoggedIn, hint::item(Laptop).id(62));
    add("zoom5", padShown, hint::text(PadPath).id(56));
    add("zoom5", puzzle5 == PadSolved, hint::pointer(KeyInDrawer));
    add("zoom5", always(), hint::back());

    const Condition locked = puzzle6 < KeyTurned;
    add("zoom6", locked && puzzle1 < 1, back(BookSpot, 71));
    add("zoom6", locked && ipuzzle1 < 1, hint::item(Book).id(34));
    add("zoom6", locked && puzzle2 < CabinetOpen, back(CabinetSpot, 81));
    add("zoom6", locked && puzzle11 < 1, back(CabinetSpot, 40));
    add("zoom6", locked && puzzlea1 < 1, back(CabinetSpot, 81));
    add("zoom6", locked && puzzle3 < BatteryIn, back(UnitSpot, 91));
    add("zoom6", locked && puzzle30 < 1, back(SwitchSpot, 95));
    add("zoom6", locked && ipuzzle2 < LoggedIn, hint::item(Laptop).id(71));
    add("zoom6", locked && puzzle5 < PadSolved, back(PadSpot, 46));
    add("zoom6", locked && puzzle5 < KeyTaken, back(PadSpot, 43));
    add("zoom6", locked, hint::item(Key).hand(ToLock).id(57));
    add("zoom6", always(), hint::back());
    return rules;
  }

  // Once the key has turned, the objective screen always leads on to the ending, also after the
  // player went back to the room from it or left the game there.
  void objectiveContinue() override {
    if (puzzle6 == KeyTurned) puzzle6 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_19)
