// The sequence pad's rules and the view that shows them.
#include "engine/mechanics/SequencePad.h"

#include <algorithm>
#include <memory>

#include "engine/Room.h"

namespace engine {

Sequence::Press Sequence::press(int button, bool accepted) {
  const std::size_t place = presses_.size();
  if (met_ || place >= answer_.size() || answer_[place] != button) {
    reset();
    return Press::Wrong;
  }
  presses_.push_back(button);
  if (presses_.size() < answer_.size()) return Press::Right;
  if (!accepted) return Press::Refused;
  met_ = true;
  return Press::Met;
}

namespace {

enum ButtonFrame { Idle = 1, Pressed, Wrong };

struct PadView {
  stage::Clip button(int number) const { return clip[pad.buttonPrefix + std::to_string(number)]; }

  void showMeter(int frame) const {
    if (pad.meter.empty()) return;
    const stage::Clip meter = clip[pad.meter];
    meter.gotoAndStop(std::clamp(frame, 1, meter.totalFrames()));
  }

  // The button shows the frame for a while; a later press of it takes over the showing.
  void show(int number, int frame, stage::Millis lasting) {
    const int shown = ++showings[number - 1];
    button(number).gotoAndStop(frame);
    room.after(lasting, [view = weak, number, shown] {
      const auto self = view.lock();
      if (self && self->showings[number - 1] == shown) self->button(number).gotoAndStop(Idle);
    });
  }

  void puz3fun(int number) {
    if (!pad.heard.holds()) return;
    room.playsound(pad.sound);
    switch (sequence.press(number, pad.clue.holds())) {
      case Sequence::Press::Right: return rightPress(number);
      case Sequence::Press::Refused: return rightPress(number);
      case Sequence::Press::Wrong:
        if (pad.wrongLocks) room.afterLocked(pad.wrong, [] {});
        show(number, Wrong, pad.wrong);
        return showMeter(1);
      case Sequence::Press::Met:
        show(number, Pressed, pad.pressed);
        for (int each = 1; each <= pad.buttons; ++each) room.disarm(button(each));
        if (!pad.meter.empty()) showMeter(clip[pad.meter].totalFrames());
        if (pad.solved) pad.solved();
        return;
    }
  }

  void rightPress(int number) {
    show(number, Pressed, pad.pressed);
    // Frame 1 is the empty meter, so the first right press already lights the first step.
    if (pad.clue.holds()) {
      showMeter(1 + static_cast<int>(sequence.presses().size()) * pad.meterStep);
    }
  }

  Room& room;
  stage::Clip clip;
  SequencePad pad;
  Sequence sequence{pad.answer};
  std::vector<int> showings = std::vector<int>(pad.buttons);
  std::weak_ptr<PadView> weak;
};

}  // namespace

void openSequencePad(Room& room, const stage::Clip& clip, const SequencePad& pad) {
  const auto view = std::make_shared<PadView>(PadView{room, clip, pad});
  view->weak = view;
  view->showMeter(1);
  for (int number = 1; number <= pad.buttons; ++number) {
    view->button(number).gotoAndStop(Idle);
    room.onPress(view->button(number), [view, number] { view->puz3fun(number); });
  }
}

}  // namespace engine
