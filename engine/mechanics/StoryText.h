// The pages of story that some levels show at their start and end.
#pragma once

namespace engine {

class Room;

// Each arms the text of the scene that is shown: a clip with one frame a page and the buttons
// `nxtbtn` and `skipbtn`.

// `starttext` on "zoom55", which leads to the objective screen; `starttext2` anywhere else,
// until it has been read.
void starttextFun(Room& room, bool clicks = false);
// `endtext` on "zoom50", which leads to the objective screen; `endtext2` on "zoom52", which
// completes the level.
void endtextFun(Room& room);

}  // namespace engine
