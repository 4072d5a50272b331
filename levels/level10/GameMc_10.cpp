// Level 10: a fisherman's loft at dawn, where the fish in the tank read the note in the mailbox.

#include "engine/Room.h"
#include "engine/mechanics/SequencePad.h"
#include "levels/level10/Answers.h"

namespace {

using namespace engine;
using namespace level10;

enum Item { Paper = 1, Box, Key };
enum Message { NotYet = 1 };

enum MailboxStep { MailboxOpen = 1, PaperTaken };
enum TankStep { LampOn = 1, FishFed };
enum CupboardStep { PadShown = 1, PadSolved, BoxTaken };
enum DrawerStep { DrawerOpen = 1, KeyTaken };
enum DoorStep { KeyInLock = 1, DoorOpen };

// The room's hot spots, in the order of the room hints.
enum Spot { Mailbox = 1, Tank, Cupboard, Door };

class GameMc_10 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // MailboxStep
  Variable puzzle2 = counter("puzzle2");    // TankStep
  Variable puzzle3 = counter("puzzle3");    // CupboardStep
  Variable puzzle4 = counter("puzzle4");    // DoorStep
  Variable ipuzzle1 = counter("ipuzzle1");  // the note was unfolded and read
  Variable ipuzzle2 = counter("ipuzzle2");  // DrawerStep
  Variable ans1 = flag("ans1");             // both halves of the clue were seen
  Variable ans2 = flag("ans2");             // the door has begun to open

  const Condition cluesSeen = ipuzzle1.isSet() && puzzle2 >= FishFed;

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(iner1),
                   TESSIVAR_SCENE(iner2)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4"},
        .items = {{.id = Paper, .closeUp = "iner1", .spent = puzzle3 >= PadSolved},
                  {.id = Box, .closeUp = "iner2"},
                  {Key}},
        .drops = {{.scene = "zoom4",
                   .target = "mc4",
                   .at = "a1",
                   .items = {Key},
                   .variable = puzzle4,
                   .sound = "key",
                   .effect = [this] { hintloadfun(); }}},
        // The pad pressed before it can hear brings the card by its lamps, in the cupboard and in
        // the loft, which asks after the note and the fed fish.
        .askingCards =
            {{.asked = "padAsked",
              .clips = {"card"},
              .questions = {{.seen = ipuzzle1.isSet(), .ask = "noteAsk", .copy = "noteSeen"},
                            {.seen = puzzle2 >= FishFed, .ask = "fishAsk", .copy = "fishSeen"}},
              .gone = puzzle3 >= PadSolved}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= DoorOpen},
        .progress = {.step = 16.7,
                     .milestones = {puzzle1 >= PaperTaken, puzzle2 >= FishFed, puzzle3 >= BoxTaken,
                                    puzzle4 >= KeyInLock, ipuzzle1.isSet(), ipuzzle2 >= KeyTaken},
                     .finished = puzzle4 >= KeyInLock},
        .star = {.returnTo = "zoom3", .found = counter("puzzle6"), .foundValue = 3},
        .ending = {.exitOpen = puzzle4 >= DoorOpen},
    };
  }

  // The loft. Its mailbox, tank and cupboard show what was done in their close views, too small
  // and soft to read; the door opens by itself once the key is in its lock.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1 >= PaperTaken, {"zoom1"});
    hideWhen(puzzle3 >= PadSolved, {"zoom2"});
    hideWhen(puzzle3 >= BoxTaken, {"zoom3"});
    hideWhen(puzzle4 >= KeyInLock, {"zoom4"});
    showMailbox(false);
    showTank(false);
    // Shut, open on the pad, open on the box, emptied: one frame past each step.
    clip("new_mc3").gotoAndStop(puzzle3.value() + 1);
    door();
  }

  void door() {
    const stage::Clip key = clip("door.a1.key");
    key.setVisible(puzzle4 >= KeyInLock);
    ladder("door", puzzle4)
        .rest("a1",
              [this, key] {
                key.gotoAndStop("a1");
                if (!puzzle4 || ans2.isSet()) return;
                ans2 = true;
                play(key);
                playsound("door");
                playLocked(clip("door"));
              })
        .passWhen(ans2.isSet())
        .rest("a2", [this, key] {
          key.gotoAndStop("a2");
          puzzle4 = DoorOpen;
          hintloadfun();
          showObjectives(1000ms);
        });
  }

  // The room's copies take no taps: only the close views do.
  void showMailbox(bool close) {
    Ladder mailbox = ladder("mc1", puzzle1);
    if (close) {
      mailbox.tap("a1", "mailbox").take("a2", "obj1", Paper);
    } else {
      mailbox.rest("a1").rest("a2", [this] { hideWhen(puzzle1 >= PaperTaken, {"mc1.obj1"}); });
    }
  }

  // The tank's lamp lights the fish among the weed; fed, they come to the glass in a row.
  void showTank(bool close) {
    Ladder tank = ladder("mc2", puzzle2);
    const auto lit = [this] { clip("mc2.fish").gotoAndStop(1); };
    const auto fed = [this] {
      clip("mc2.fish").gotoAndStop(2);
      if (cluesSeen) ans1 = true;
    };
    if (close) {
      tank.tap("a1", "clicknew").tap("a2", "clicknew").then(lit).rest("a3", fed);
    } else {
      tank.rest("a1").rest("a2", lit).rest("a3", fed);
    }
  }

  void zoom1Handler() {
    enterCloseUp("main1");
    showMailbox(true);
  }

  // The note: four rows of fish, drawn in ink.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "paper").rest("a2", [this] {
      if (cluesSeen) ans1 = true;
    });
  }

  void zoom2Handler() {
    enterCloseUp("main1");
    showTank(true);
  }

  // The cupboard opens on a tap onto its inner door, which a pad of four buttons holds. The pad
  // hears nothing until the note and the fed fish have both been seen; until then a press brings
  // the card pinned by its lamps, which asks after them.
  void zoom3Handler() {
    enterCloseUp("main1");
    if (!cluesSeen) Mcfun(NotYet);
    const stage::Clip meter = clip("loadMc");
    meter.setVisible(puzzle3 >= PadShown);
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew")
        .rest("a2",
              [this, meter] {
                meter.show();
                askBeforeTheClues();
                openSequencePad(*this, scene(),
                                {.buttonPrefix = "mc3.a",
                                 .buttons = kPadButtons,
                                 .answer = kPadOrder,
                                 .heard = cluesSeen,
                                 .meter = "loadMc",
                                 .meterStep = 5,
                                 .sound = "clicknew",
                                 .solved = [this] { padSolved(); }});
              })
        .take("a3", "obj2", Box)
        .then([meter] { meter.gotoAndStop(meter.totalFrames()); })
        .star("star1");
  }

  void askBeforeTheClues() const {
    for (int button = 1; button <= kPadButtons; ++button) {
      onTap(clip("mc3.a" + std::to_string(button)), [this] {
        if (!cluesSeen) askAfter("padAsked");
      });
    }
  }

  // The inner door swings open a moment after the last press, unless the player has gone by
  // then; input stays open until it does.
  void padSolved() const {
    puzzle3 = PadSolved;
    hideWhen(true, {"card"});
    visiblefalse(Paper);
    after(100ms, [this] {
      if (!(inScene("zoom3") && at("mc3", "a2")).holds()) return;
      playsound("cub");
      playLocked(clip("mc3"));
    });
  }

  // A tap on its handle pulls the box's drawer out, and there lies the key.
  void iner2Handler() {
    ladder("imc2", ipuzzle2)
        .rest("a1",
              [this] {
                onTap(clip("imc2.d1"), [this] {
                  disarm(clip("imc2.d1"));
                  ipuzzle2 = DrawerOpen;
                  playsound("drawer");
                  playLocked(clip("imc2"));
                });
              })
        .take("a2", "obj3", Key);
  }

  // The key turns in the lock, and the loft shows the door opening.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .rest("a1",
              [this] {
                if (ipuzzle2 < KeyTaken) Mcfun(NotYet);
              })
        .rest("a2", [this] { goTo("main1"); });
  }

  // The emptied box leaves the bar as any close-up closes, not before: a game left in its close-up
  // finds it still there.
  void itemCloseUpClosed() override {
    if (ipuzzle2 >= KeyTaken) visiblefalse(Box);
  }

  std::vector<HintRule> hintRules() const {
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1").id(spot); };
    const Hint paper = hint::item(Paper).id(101);
    const Hint box = hint::item(Box).id(102);
    // The solved pad stands at "a2" a moment more before its door swings: its rules are no longer
    // sold then.
    const Condition padShown = at("mc3", "a2") && puzzle3 < PadSolved;
    const Condition lockWaits = at("mc4", "a1");
    return {
        {"main1", puzzle1 >= PaperTaken && !ipuzzle1, paper},
        {"main1", puzzle3 >= BoxTaken && ipuzzle2 < KeyTaken, box},
        {"main1", shown("zoom1"), hint::spot(Mailbox)},
        {"main1", shown("zoom2") && puzzle2 < FishFed, hint::spot(Tank)},
        {"main1", shown("zoom3"), hint::spot(Cupboard)},
        {"main1", shown("zoom4"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", puzzle1 < MailboxOpen, hint::pointer(1)},
        {"zoom1", puzzle1 < PaperTaken, hint::pointer(2)},
        {"zoom1", always(), hint::back()},

        {"zoom2", at("mc2", "a1"), hint::pointer(3)},
        {"zoom2", at("mc2", "a2"), hint::pointer(4)},
        {"zoom2", puzzle3 < PadSolved && ipuzzle1.isSet(), inRoom(Cupboard)},
        {"zoom2", always(), hint::back()},

        {"zoom3", at("mc3", "a1"), hint::pointer(5)},
        {"zoom3", padShown && puzzle1 < PaperTaken, inRoom(Mailbox)},
        {"zoom3", padShown && !ipuzzle1, paper},
        {"zoom3", padShown && puzzle2 < FishFed, inRoom(Tank)},
        {"zoom3", padShown, hint::text(11).id(201)},
        {"zoom3", at("mc3", "a3") && puzzle3 < BoxTaken, hint::pointer(6)},
        {"zoom3", always(), hint::back()},

        {"zoom4", lockWaits && puzzle1 < PaperTaken, inRoom(Mailbox)},
        {"zoom4", lockWaits && !ipuzzle1, paper},
        {"zoom4", lockWaits && puzzle2 < FishFed, inRoom(Tank)},
        {"zoom4", lockWaits && puzzle3 < BoxTaken, inRoom(Cupboard)},
        {"zoom4", lockWaits && ipuzzle2 < KeyTaken, box},
        {"zoom4", lockWaits, hint::item(Key).hand(11).id(103)},
        {"zoom4", always(), hint::back()},

        {"iner1", !ipuzzle1, hint::pointer(7)},
        {"iner1", openedFrom("zoom3"), hint::back()},
        {"iner1", puzzle3 < PadSolved && puzzle2 >= FishFed, inRoom(Cupboard)},
        {"iner1", always(), hint::back()},

        {"iner2", at("imc2", "a1"), hint::pointer(8)},
        {"iner2", at("imc2", "a2") && ipuzzle2 < KeyTaken, hint::pointer(9)},
        {"iner2", always(), hint::back()},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_10)
