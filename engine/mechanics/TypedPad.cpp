// The typed pad's rules and the view that shows them.
#include "engine/mechanics/TypedPad.h"

#include <memory>

#include "engine/Room.h"

namespace engine {

// Turns key presses into an entry, shows it and judges it against the answer. Each handler that
// the pad arms shares one view, which passes characters to the typed text, redraws the fields from
// it and then judges the entry, either at the enter button or, without one, as soon as the entry
// is long enough. Once an entry is accepted, a flag in the view makes every later press do
// nothing.
void TypedText::type(char character) {
  if (text_.size() == places_) {
    if (fullTakesNoMore_) return;
    // With 4 places filled by "1234", typing 5 drops the 4 and leaves "1235".
    erase();
  }
  text_ += character;
}

void TypedText::erase() {
  if (!text_.empty()) text_.pop_back();
}

std::vector<TypedPad::Key> numberedKeys(const std::string& prefix, int first,
                                        std::string_view characters) {
  std::vector<TypedPad::Key> keys;
  for (const char character : characters) {
    keys.push_back({prefix + std::to_string(first++), character});
  }
  return keys;
}

namespace {

constexpr stage::Glow kKeyGlow{.colour = 0x0000FF, .blur = 4};
constexpr auto kGlowTime = 200ms;
constexpr std::string_view kEllipsis = "\u2026";
enum KeyFrame { KeyUp = 1, KeyDown };

enum class Verdict { Accepted, Refused, Stands };

struct PadView {
  bool hasOneField() const { return pad.fields.size() == 1; }

  // A single field holds any number of characters, unless it is to take no more than the answer.
  std::size_t places() const {
    if (!hasOneField()) return pad.fields.size();
    return pad.fullTakesNoMore ? pad.answer.size() : std::string::npos;
  }

  void show() const {
    const std::string& text = typed.text();
    if (hasOneField()) return clip[pad.fields.front()].setText(clipped(text));
    for (std::size_t place = 0; place < pad.fields.size(); ++place) {
      // Places past the end of the entry are written blank, so that an erased character does not
      // stay on show.
      clip[pad.fields[place]].setText(place < text.size() ? text.substr(place, 1) : "");
    }
  }

  std::string clipped(const std::string& text) const {
    if (text.size() <= pad.shown || pad.shown == 0) return text;
    // The ellipsis takes one of the shown characters: with 5 shown, "1234567" reads as the
    // ellipsis and "4567". The test above also keeps a count of 0 from wrapping round in the
    // subtraction.
    return std::string(kEllipsis) + text.substr(text.size() - (pad.shown - 1));
  }

  void type(const TypedPad::Key& key) {
    if (done) return;
    if (pad.keysClick) room.click();
    if (pad.keysGlow) {
      clip[key.name].setGlow(kKeyGlow);
      room.after(kGlowTime, [pressed = clip[key.name]] { pressed.setGlow({}); });
    }
    if (pad.keysStayDown) clip[key.name].gotoAndStop(KeyDown);
    typed.type(key.character);
    show();
    // An entry can outgrow the answer in a single field that keeps refused entries, and then each
    // further key has it judged again.
    if (pad.enterButton.empty() && typed.text().size() >= pad.answer.size()) enter();
  }

  void erase() {
    if (done) return;
    if (pad.keysClick) room.click();
    typed.erase();
    show();
  }

  void clear() {
    if (done) return;
    if (pad.buttonsClick) room.click();
    typed.clear();
    show();
  }

  // The refused entry has been seen: the display empties and every key is up again.
  void blank() {
    typed.clear();
    show();
    if (!pad.keysStayDown) return;
    for (const TypedPad::Key& key : pad.keys) clip[key.name].gotoAndStop(KeyUp);
  }

  // The clue is asked afresh at each judgement, so an entry left standing can be accepted later,
  // when it is entered again.
  Verdict verdict() const {
    const bool right = typed.text() == pad.answer;
    if (pad.clue.holds()) return right ? Verdict::Accepted : Verdict::Refused;
    switch (pad.beforeClue) {
      case TypedPad::BeforeClue::Refuses: return Verdict::Refused;
      case TypedPad::BeforeClue::KeepsTheAnswer: return right ? Verdict::Stands : Verdict::Refused;
      case TypedPad::BeforeClue::JudgesNothing: return Verdict::Stands;
    }
    return Verdict::Stands;
  }

  void enter() {
    if (done) return;
    // Typing also ends up here when there is no enter button, and the click then belongs to the
    // key alone.
    if (pad.buttonsClick && !pad.enterButton.empty()) room.click();
    switch (verdict()) {
      case Verdict::Accepted:
        // Set before the callback, so that the pad is already closed to input while it runs.
        done = true;
        if (pad.accepted) pad.accepted();
        return;
      case Verdict::Refused: {
        // Compared before the display is cleared, since afterwards the entry would be empty.
        const bool right = typed.text() == pad.answer;
        if (pad.refusedShows > stage::Millis{}) {
          // The wait holds only a weak pointer, so it does not keep the view alive, and nothing is
          // blanked if the view has gone. The callbacks below do not wait for it: they run while
          // the refused entry is still on show.
          room.afterLocked(pad.refusedShows, [weak = self] {
            if (const auto view = weak.lock()) view->blank();
          });
        } else if (!pad.keepsRefused) {
          typed.clear();
          show();
        }
        // A right entry that waits for its clue asks after it, and is not called wrong.
        const bool asks = right && (!pad.askingCard.empty() || pad.rightBeforeClue);
        if (right && !pad.askingCard.empty()) room.askAfter(pad.askingCard);
        if (right && pad.rightBeforeClue) pad.rightBeforeClue();
        if (!asks && pad.refused) pad.refused();
        return;
      }
      case Verdict::Stands: return;
    }
  }

  Room& room;
  stage::Clip clip;
  TypedPad pad;
  // Its initialiser reads the pad, which must therefore be declared before it.
  TypedText typed{places(), pad.fullTakesNoMore};
  bool done = false;            // the entry was accepted
  std::weak_ptr<PadView> self;  // for a refusal that ends later
};

}  // namespace

void openPad(Room& room, const stage::Clip& clip, const TypedPad& pad) {
  const auto view = std::make_shared<PadView>(PadView{room, clip, pad});
  // Must be set before a press can be refused, or the delayed blanking would find no view.
  view->self = view;
  view->show();
  for (const TypedPad::Key& key : pad.keys) {
    if (pad.keysStayDown) clip[key.name].gotoAndStop(KeyUp);
    room.onPress(clip[key.name], [view, key] { view->type(key); });
  }
  if (!pad.eraseKey.empty()) room.onPress(clip[pad.eraseKey], [view] { view->erase(); });

  const auto arm = pad.buttonsOnPress ? &Room::onPress : &Room::onTap;
  if (!pad.clearButton.empty()) (room.*arm)(clip[pad.clearButton], [view] { view->clear(); });
  if (!pad.enterButton.empty()) (room.*arm)(clip[pad.enterButton], [view] { view->enter(); });
}

}  // namespace engine
