// What one row of a level's hint table shows.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Begin with one of the functions in `hint` and qualify it: `hint::spot(2).in("main2").id(34)`.
struct Hint {
  enum class Show { Nothing, Back, Pointer, Spot, Item, Text };

  Show show = Show::Nothing;
  int number = 0;  // the frame of the pointer, spot or text, or the item
  int zoomID = 0;
  std::string backGoLabel;
  int handFrame = 0;
  bool handRepeats = false;
  bool waitsForClosing = false;
  bool alsoBack = false;
  std::function<void()> chosen;

  // The number under which the shell remembers that it was bought. A spot hint in its own room
  // needs none: it goes by the spot.
  Hint id(int number) const;
  // Goes to that room view first.
  Hint in(std::string room) const;
  // A hand flies from the item to the marker on this frame of `InvenHintpath_mc`, again and again.
  Hint hand(int frame) const;
  Hint handOnce(int frame) const;
  // In an item close-up, points at its close button for free; the close button then asks for the
  // hint, which is sold and shown in the scene that opens. Leaving another way drops it.
  Hint afterClosing() const;
  // The back button glows as well, beside what the hint shows.
  Hint andBack() const;
  // Also does this when the row is chosen, before the hint is shown or offered.
  Hint then(std::function<void()> action) const;
};

namespace hint {

// Free.
Hint nothing();
Hint back();              // a glow on the back button
Hint pointer(int frame);  // a glow at the marker on this frame of `FreeZoomHintpath_mc`

// Paid.
Hint spot(int spot);   // a glow at the marker on this frame of `BGHintpath_mc`
Hint item(int item);   // a glow on its slot; the row is passed over while the item is not held
Hint text(int frame);  // this frame of `mcHintContainer`

}  // namespace hint
}  // namespace engine
