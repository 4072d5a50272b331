// The sequence pad's rules and the view that shows them.
#include "engine/mechanics/SequencePad.h"

#include <algorithm>
#include <memory>

#include "engine/Room.h"

namespace engine {

Sequence Sequence::anyOf(std::vector<std::vector<int>> answers) {
  Sequence sequence;
  sequence.answers_ = std::move(answers);
  return sequence;
}

Sequence::Press Sequence::press(int button, bool accepted) {
  presses_.push_back(button);
  const auto begins = [this](const std::vector<int>& answer) {
    return presses_.size() <= answer.size() &&
           std::equal(presses_.begin(), presses_.end(), answer.begin());
  };
  const auto followed = std::ranges::find_if(answers_, begins);
  if (met_ || followed == answers_.end()) {
    reset();
    return Press::Wrong;
  }
  following_ = static_cast<std::size_t>(followed - answers_.begin());
  if (presses_.size() < followed->size()) return Press::Right;
  if (!accepted) return Press::Refused;
  met_ = true;
  return Press::Met;
}

namespace {

enum ButtonFrame { Idle = 1, Pressed, Wrong };
enum LampFrame { Dark = 1, Lit };

Sequence sequenceOf(const SequencePad& pad) {
  if (pad.answers.empty()) return Sequence(pad.answer);
  std::vector<std::vector<int>> answers;
  for (const SequenceAnswer& answer : pad.answers) answers.push_back(answer.presses);
  return Sequence::anyOf(std::move(answers));
}

struct PadView {
  stage::Clip button(int number) const { return clip[pad.buttonPrefix + std::to_string(number)]; }

  // Every lamp of every row dark, or the lamp of the button just pressed lit in its answer's row.
  void darkenLamps() const {
    for (const SequenceAnswer& answer : pad.answers) {
      for (const int number : answer.presses) lamp(answer, number).gotoAndStop(Dark);
    }
  }
  void lightLamp(int number) const {
    if (pad.answers.empty()) return;
    lamp(pad.answers[sequence.following()], number).gotoAndStop(Lit);
  }
  stage::Clip lamp(const SequenceAnswer& answer, int number) const {
    return clip[answer.lamps + std::to_string(number)];
  }

  void showMeter(int frame) const {
    if (pad.meter.empty()) return;
    const stage::Clip meter = clip[pad.meter];
    meter.gotoAndStop(std::clamp(frame, 1, meter.totalFrames()));
  }

  // The button shows the frame for a while; a later press of it takes over the showing. The
  // showing keeps the view until it is over, so that the solving press, after which the pad lets
  // go of its buttons, still rises; it holds the button itself, which may be gone by then.
  void show(int number, int frame, stage::Millis lasting) {
    const int shown = ++showings[number - 1];
    const stage::Clip pressed = button(number);
    pressed.gotoAndStop(frame);
    room.after(lasting, [self = weak.lock(), number, shown, pressed] {
      if (self->showings[number - 1] == shown) pressed.gotoAndStop(Idle);
    });
  }

  void pressIn(int number) {
    if (!pad.pressedStays) return show(number, Pressed, pad.pressed);
    ++showings[number - 1];
    button(number).gotoAndStop(Pressed);
  }

  // Every button out again, whatever it showed.
  void letOut() {
    for (int each = 1; each <= pad.buttons; ++each) {
      ++showings[each - 1];
      button(each).gotoAndStop(Idle);
    }
  }

  void puz3fun(int number) {
    if (!pad.heard.holds()) return;
    room.playsound(pad.sound);
    // Before its clue the pad tells nothing of its answer: every press goes in and rises alike.
    const bool told = pad.clue.holds();
    switch (sequence.press(number, told)) {
      case Sequence::Press::Right:
        if (!told) return show(number, Pressed, pad.pressed);
        return rightPress(number);
      case Sequence::Press::Refused: return refused(number);
      case Sequence::Press::Wrong:
        if (!told) return show(number, Pressed, pad.pressed);
        if (pad.wrongLocks) room.afterLocked(pad.wrong, [] {});
        if (pad.pressedStays) letOut();
        show(number, Wrong, pad.wrong);
        darkenLamps();
        showMeter(1);
        if (pad.wrongPress) pad.wrongPress(number);
        return;
      case Sequence::Press::Met:
        pressIn(number);
        for (int each = 1; each <= pad.buttons; ++each) room.disarm(button(each));
        lightLamp(number);
        if (!pad.meter.empty()) showMeter(clip[pad.meter].totalFrames());
        if (pad.solved) pad.solved();
        return;
    }
  }

  void rightPress(int number) {
    pressIn(number);
    // Frame 1 is the empty meter, so the first right press already lights the first step.
    if (pad.clue.holds()) {
      showMeter(1 + static_cast<int>(sequence.presses().size()) * pad.meterStep);
      lightLamp(number);
    }
  }

  // The whole answer before its clue is never shown wrong: the pad lets go of it as the last
  // press rises, ready for the next try, and asks after the clue.
  void refused(int number) {
    show(number, Pressed, pad.pressed);
    sequence.reset();
    if (!pad.askingCard.empty()) room.askAfter(pad.askingCard);
  }

  Room& room;
  stage::Clip clip;
  SequencePad pad;
  Sequence sequence = sequenceOf(pad);
  std::vector<int> showings = std::vector<int>(pad.buttons);
  std::weak_ptr<PadView> weak;
};

}  // namespace

void openSequencePad(Room& room, const stage::Clip& clip, const SequencePad& pad) {
  const auto view = std::make_shared<PadView>(PadView{room, clip, pad});
  view->weak = view;
  view->showMeter(1);
  view->darkenLamps();
  for (int number = 1; number <= pad.buttons; ++number) {
    view->button(number).gotoAndStop(Idle);
    room.onPress(view->button(number), [view, number] { view->puz3fun(number); });
  }
}

}  // namespace engine
