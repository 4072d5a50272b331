// Level 2: a hungry dog guards the cottage door, and a letter tells how to get at his bone.
#include "engine/Room.h"

namespace {

using namespace engine;

enum Item { Letter = 1, Bone };
enum Message { BoxLocked = 1, DogHungry = 3 };

enum MailboxStep { MailboxOpen = 1, LetterTaken };
enum BoxStep { WheelsShown = 1, BoxOpen, BoneTaken };

const std::vector<int> ansarr2 = {4, 2, 5};  // the wheels' frames: heart, paw, bell

class GameMc_2 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // MailboxStep
  Variable puzzle2 = counter("puzzle2");             // BoxStep
  Variable puzzle3 = counter("puzzle3");             // the dog is fed
  Variable puzzle4 = counter("puzzle4");             // the door is open
  Variable ipuzzle1 = counter("ipuzzle1");           // the letter was read
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the dog's objective was shown as done

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2"},
        .items = {{.id = Letter, .closeUp = "iner1", .spent = puzzle2 >= BoxOpen}, {Bone}},
        .drops = {{.scene = "main1",
                   .target = "dog3",
                   .at = "a1",
                   .zone = "hit1",
                   .items = {Bone},
                   .variable = puzzle3,
                   .sound = "clicknew",
                   .effect = [this] { showDog("dog3"); }}},
        .askingCards = {{.asked = "letterAsked",
                         .clips = {"letterCard", "letterCardRoom"},
                         .questions = {{.seen = ipuzzle1.isSet()}},
                         .gone = puzzle2 >= BoxOpen}},
        .hints = hintRules(),
        .objectives = {puzzle3.isSet(), puzzle4.isSet()},
        .progress = {.step = 33.4,
                     .milestones = {puzzle1 >= LetterTaken, puzzle2 >= BoneTaken},
                     .finished = puzzle4.isSet()},
        .star = {.returnTo = "zoom2", .found = counter("puzzle6"), .foundValue = 3},
        .ending = {.exitOpen = puzzle4.isSet()},
        .sounds = {.levelSkip = "clicknew"},
    };
  }

  // The garden: the dog barks at whoever comes near the door, until he has his bone.
  void main1Handler() {
    enterRoom();
    showMailboxAndBox();

    showDog(!puzzle3 ? "dog1" : "dog3");
    onTap(clip("dog1"), [this] { dogOn(); });
    ladder("dog2").rest("a1").rest("a2", [this] { showDog("dog1"); });
    ladder("dog3", puzzle3).rest("a1").rest("a2", [this] {
      if (!puzzle4) armDoor();
      if (!puzzlesolved20) showObjectives();
    });

    ladder("door", puzzle4).rest("a1", [this] { armDoor(); }).rest("a2", [this] {
      hintloadfun();
      showObjectives(200ms);
    });
  }

  void showMailboxAndBox() {
    ladder("mc1", puzzle1).rest("a1").rest("a2", [this] {
      hideWhen(puzzle1 >= LetterTaken, {"mc1.obj1", "zoom1"});
    });
    clip("mc2.star1").hide();
    ladder("mc2", puzzle2).rest("a1").rest("a2").rest("a3", [this] {
      hideWhen(puzzle2 >= BoneTaken, {"mc2.obj2", "zoom2"});
    });
  }

  // `dog1` guards, `dog2` barks, `dog3` eats and falls asleep.
  void showDog(std::string_view pose) const {
    for (const char* dog : {"dog1", "dog2", "dog3"}) clip(dog).setVisible(dog == pose);
  }

  void dogOn() const {
    showDog("dog2");
    Mcfun(DogHungry);
    playsound("barking");
    clip("dog2").gotoAndStop(2);
    playLocked(clip("dog2"));
  }

  void armDoor() const {
    if (!puzzle3) return onTap(clip("door"), [this] { dogOn(); });
    Click_Movefun(clip("door"), puzzle4, "door_open");
  }

  // The mailbox opens on a tap and holds the letter.
  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1).tap("a1", "mailbox").take("a2", "obj1", Letter);
  }

  // The letter shows the code, and the lock opens for nobody who has not read it.
  void iner1Handler() const { ipuzzle1 = 1; }

  // A pull bares the box's wheels. The right code before the letter was read brings the card that
  // asks after it. The lid opens with input held. Inside lie the bone and the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .rest("a1", [this] { armShutter(); })
        .then([this] { Mcfun(BoxLocked); })
        .wheels("a2", {.answer = ansarr2,
                       .clue = ipuzzle1.isSet(),
                       .opening = "p1",
                       .sound = "boxopen",
                       .askingCard = "letterAsked"})
        .then([this] {
          if (!ipuzzle1) Mcfun(BoxLocked);
        })
        .take("a3", "obj2", Bone)
        .then([this] { visiblefalse(Letter); })
        .star("star1");
  }

  // The shutter over the wheels is pulled down by its grip: it goes at the touch, so that a tap
  // and a swipe that carries the finger on past the box, onto the bench, both open it.
  void armShutter() const {
    const stage::Clip box = clip("mc2");
    onPress(box, [this, box] {
      disarm(box);
      playsound("clicknew");
      puzzle2.increase();
      playLocked(box);
    });
  }

  std::vector<HintRule> hintRules() const {
    return {
        {"main1", puzzle2 >= BoneTaken && !puzzle3, hint::item(Bone).hand(11).id(13)},
        {"main1", puzzle3.isSet() && !puzzle4, hint::pointer(5)},
        {"main1", puzzle1 >= LetterTaken && !ipuzzle1, hint::item(Letter).id(11)},
        {"main1", shown("zoom1"), hint::spot(1)},
        {"main1", shown("zoom2"), hint::spot(2)},
        {"main1", always(), hint::back()},

        {"zoom1", puzzle1 < MailboxOpen, hint::pointer(1)},
        {"zoom1", puzzle1 < LetterTaken, hint::pointer(4)},
        {"zoom1", always(), hint::back()},

        {"zoom2", puzzle2 < WheelsShown, hint::pointer(2)},
        {"zoom2", puzzle2 >= BoneTaken, hint::back()},
        {"zoom2", at("mc2", "a3"), hint::pointer(3)},
        {"zoom2", puzzle2 >= BoxOpen, hint::nothing()},
        {"zoom2", puzzle1 < LetterTaken, hint::spot(1).in("main1").id(1)},
        {"zoom2", !ipuzzle1, hint::item(Letter).id(11)},
        {"zoom2", always(), hint::text(11).id(12)},

        {"iner1", openedFrom("zoom2"), hint::back()},
        {"iner1", always(), hint::spot(2).in("main1").id(2)},
    };
  }

  void objectiveContinue() override {
    if (puzzle3.isSet() && !puzzlesolved20) {
      puzzlesolved20 = true;
      goTo("main1");
    } else if (puzzle4.isSet()) {
      goToAfter(200ms, "zoom12");
    } else {
      Room::objectiveContinue();
    }
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_2)
