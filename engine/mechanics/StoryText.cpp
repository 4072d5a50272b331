// Paging through a story text.
#include "engine/mechanics/StoryText.h"

#include "engine/Room.h"

namespace engine {
namespace {

// Pages through a story text, one frame for each press of next, and runs the ending given by the
// caller when next is pressed on the last frame or skip on any frame. The two entry points pick
// the clip and the flag by the scene that is shown, and their endings set that flag before they
// change the scene.
void armPages(Room& room, const stage::Clip& text, bool clicks, stage::Action finish) {
  text.stop();
  text.on(stage::On::Press, "page", [&room, text, clicks, finish](const stage::Event& event) {
    const bool next = text.find("nxtbtn").contains(event.target);
    if (!next && !text.find("skipbtn").contains(event.target)) return;
    if (clicks) room.click();
    if (next && text.currentFrame() != text.totalFrames()) return text.nextFrame();
    finish();
  });
}

}  // namespace

void starttextFun(Room& room, bool clicks) {
  const bool opening = room.inScene("zoom55");
  const stage::Clip text = room.clip(opening ? "starttext" : "starttext2");
  const Variable read = room.flag(opening ? "puzzlesolved1" : "puzzlesolved4");
  // Only this text depends on its flag: once read, it is hidden and nothing is armed. The opening
  // text is armed whatever its flag says.
  if (!opening && read.isSet()) return text.hide();
  armPages(room, text, clicks, [&room, text, opening, read] {
    read = true;
    text.hide();
    if (opening) room.goTo("zoom45");
  });
}

void endtextFun(Room& room) {
  const bool last = room.inScene("zoom52");
  armPages(room, room.clip(last ? "endtext2" : "endtext"), true, [&room, last] {
    room.flag(last ? "puzzlesolved6" : "puzzlesolved2") = true;
    room.goToAfter(300ms, last ? "cong" : "zoom45");
  });
}

}  // namespace engine
