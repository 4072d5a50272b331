// Which frame of the tutorial is due, and its buttons.
#include "engine/Tutorial.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kFirstPage = 2;
constexpr int kBlank = 17;

}  // namespace

Tutorial::Tutorial(Room& room, std::vector<Step> steps)
    : room_(room),
      steps_(std::move(steps)),
      answered_(room.flag("puzzlesolved15")),
      ended_(room.flag("puzzlesolved16")),
      step_(room.counter("puzzlesolved20")) {}

// The level's own flag or the shell's is enough to end the tutorial.
bool Tutorial::runs() const { return ended_.value() == 0 && !room_.shell().Tutvar(); }

bool Tutorial::underWay() const { return answered_.value() != 0 && runs(); }

void Tutorial::TutorialFUn() {
  // An unset counter of 0 becomes 2, the first page. The question is put only in the scene of the
  // first step, so `steps_` must not be empty.
  step_ = std::clamp(step_.value(), kFirstPage, kBlank);
  ask(runs() && !underWay() && room_.inScene(steps_.front().scene).holds());
  showFrame(underWay() ? dueFrame() : kBlank);
}

void Tutorial::hide() const { room_.clip("Tutorial").gotoAndStop(kBlank); }

void Tutorial::finish() {
  ended_ = true;
  room_.shell().TutCompleted();
  TutorialFUn();
}

void Tutorial::ask(bool asking) {
  const stage::Clip question = room_.clip("Tut_confirm");
  question.setVisible(asking);
  if (!asking) return;
  room_.onTap(question["yes"], [this] {
    answered_ = true;
    TutorialFUn();
  });
  room_.onTap(question["no"], [this] {
    answered_ = true;
    // Declining also counts as completed in the shell, so `runs` turns false and the call below
    // shows the blank frame.
    room_.shell().TutCompleted();
    TutorialFUn();
  });
}

int Tutorial::dueFrame() const {
  // If the first step has frame 5, a counter of 3 shows page 3 in that scene; from 5 on, the table
  // decides.
  const Step& first = steps_.front();
  // A player who sets off while she is still talking is guided from there on.
  if (step_.value() < first.frame && room_.inScene(first.scene).holds()) return step_.value();
  // The first row that fits wins, so the order of `steps_` matters where several are due in one
  // scene.
  for (const Step& step : steps_) {
    if (room_.inScene(step.scene) && step.due) return step.frame;
  }
  return kBlank;
}

void Tutorial::showFrame(int frame) {
  const stage::Clip guide = room_.clip("Tutorial");
  guide.gotoAndStop(frame);
  // The blank frame is not recorded: a stored 17 would lose the page reached, and the opening
  // pages could not go on after a visit to another scene.
  if (frame != kBlank) step_ = frame;
  room_.onTap(guide.find("skip_btn"), [this] { finish(); });
  room_.onTap(guide.find("Btn"), [this] {
    // The raised counter picks the next page only during the opening pages; later `dueFrame` goes
    // by the table and `showFrame` overwrites the counter.
    step_.increase();
    TutorialFUn();
  });
}

}  // namespace engine
