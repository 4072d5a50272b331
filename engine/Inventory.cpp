// Keeping the record and the slots in step with the items held.
#include "engine/Inventory.h"

#include <algorithm>
#include <map>

namespace engine {

using std::to_string;

namespace {

// Keeps the held items in one list, newest first, and copies it to the saved record and to the
// clips of the bar. `hideinventary` has to run first: it places the bar, notes where the tags
// belong and rebuilds the list from the record. After that `add` and `visiblefalse` change the
// list, redraw the slots and save. Slot numbers start at 1 and 0 stands for no item, in the
// lookups as in the name tags.
constexpr double kTagGap = 10;

// The buttons that are shown. A tag may cover the room's things while an item is held, as the
// finger does.
void findButtons(const stage::Clip& clip, std::vector<stage::Rect>& buttons) {
  // A hidden clip rules out all that is inside it, and a button is taken whole, without a look at
  // its children.
  if (!clip.visible()) return;
  if (clip.isButton()) return buttons.push_back(clip.bounds());
  for (const stage::Clip& child : clip.children()) findButtons(child, buttons);
}

}  // namespace

void Inventory::hideinventary() {
  invUI_mc_ = core_.place("invUI", core_.gameMc["mcContent.mcContainer.inventoryUI"], "invUI_mc");
  // Read before any tag has been moved. The first cell's positions serve for every cell.
  tagHome_ = invUI_mc_["cell1.txtmc"].position();
  nameHome_ = invUI_mc_["cell1.txtObject"].position();
  core_.state.set("Gobj10", kSlots);
  restore();
  saveSlotKeys();
  showFrom(1);
  showNameTag(0);
}

void Inventory::restore() {
  const std::vector<int> slots = core_.state.get("invShownHint").asArray().toInts();
  const record::Value frames = core_.state.get("invFrameHint");
  std::map<int, int> bySlot;
  // Sorting by slot makes the order in the record irrelevant and closes gaps; for a slot listed
  // twice the later entry wins. Slots 3, 1, 3 with items 5, 7, 9 leave 7 in slot 1 and 9 in slot
  // 2.
  for (std::ptrdiff_t index = 0; index < std::ssize(slots); ++index) {
    if (slots[index] >= 1 && slots[index] <= kSlots) bySlot[slots[index]] = frames[index].asInt();
  }
  items_.clear();
  for (const auto& [number, item] : bySlot) {
    // An item without a rule in this level is dropped.
    if (ruleOf(item)) items_.push_back(item);
  }
  bool rebuilt = false;
  // Items that the rules count as held but the record lacks go to the end of the bar, and the
  // repaired list is saved.
  for (const ItemRule& rule : core_.rules.items) {
    if (rule.held && !holds(rule.id)) {
      items_.push_back(rule.id);
      rebuilt = true;
    }
  }
  if (rebuilt) save(false);
}

void Inventory::add(int item) {
  items_.insert(items_.begin(), item);
  showFrom(1);
  save(true);
}

void Inventory::visiblefalse(int item) {
  // Callers may pass an item that is not held; then nothing is saved and `onRemoved` stays quiet.
  if (!holds(item)) return;
  items_.erase(std::ranges::find(items_, item));
  showFrom(1);
  save(false);
  const stage::Clip largeView = core_.gameMc["Invbox"];
  if (largeView.currentFrame() == item) largeView.hide();
  if (onRemoved) onRemoved();
}

void Inventory::removeSpent() {
  // Walks the rules and not `items_`, because `visiblefalse` erases from that list.
  for (const ItemRule& rule : core_.rules.items) {
    const bool ownCloseUpShows = rule.staysInOwnCloseUp && core_.scenes.current() == rule.closeUp;
    if (rule.spent && !ownCloseUpShows) visiblefalse(rule.id);
  }
}

void Inventory::save(bool lastSlotFirst) const {
  record::Array slots;
  record::Array frames;
  const int count = static_cast<int>(items_.size());
  for (int index = 0; index < count; ++index) {
    // With three items and `lastSlotFirst` the slots are written as 3, 2, 1, so an item just added
    // stands last in the record; otherwise as 1, 2, 3.
    const int number = lastSlotFirst ? count - index : index + 1;
    slots.push(number);
    frames.push(itemIn(number));
  }
  core_.state.set("invShownHint", slots);
  core_.state.set("invFrameHint", frames);
  // Without this mark `LevelState::fcall` would discard the record on the next load.
  core_.state.markInProgress();
  saveSlotKeys();
}

void Inventory::saveSlotKeys() const {
  if (!core_.rules.slotKeys) return;
  // Free slots are written too, as empty arrays, so that no key keeps an item that has moved or
  // gone.
  for (int number = 1; number <= kSlots; ++number) {
    const int item = itemIn(number);
    core_.state.set(
        "inven" + to_string(number),
        item ? record::Array{true, true, item, "i" + to_string(item)} : record::Array{});
  }
}

void Inventory::showFrom(int firstSlot) const {
  for (int number = 1; number <= kSlots; ++number) {
    // With `firstSlot` 2, slot 1 asks for item 0 and stays empty while slot 2 shows item 1. The
    // list itself does not change.
    const int item = itemIn(number - firstSlot + 1);
    if (item) {
      showItem(slot(number), item);
    } else {
      slot(number).gotoAndStop(LastFNo);
    }
    slot(number).setVisible(item != 0);
  }
}

void Inventory::showItem(const stage::Clip& picture, int item) const {
  picture.gotoAndStop(item);
  const stage::Clip look = picture.find("look");
  const ItemRule* rule = ruleOf(item);
  if (look && rule) look.gotoAndStop(rule->redrawn ? 2 : 1);
}

int Inventory::slotOf(int item) const {
  const auto found = std::ranges::find(items_, item);
  return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
}

int Inventory::itemIn(int slot) const {
  return slot >= 1 && slot <= std::ssize(items_) ? items_[slot - 1] : 0;
}

// Points into the level's rules, or is null for an unknown item.
const ItemRule* Inventory::ruleOf(int item) const {
  const auto found = std::ranges::find(core_.rules.items, item, &ItemRule::id);
  return found == core_.rules.items.end() ? nullptr : &*found;
}

std::string Inventory::nameOf(int item) const { return core_.stage.text("item" + to_string(item)); }

stage::Clip Inventory::slot(int number) const {
  return core_.gameMc.find("mcContent.mcContainer")["i" + to_string(number)];
}

void Inventory::showNameTag(int number) const {
  // Every cell goes back to its home position first, so shifts from an earlier call do not add up.
  for (int each = 1; each <= kSlots; ++each) {
    const stage::Clip cell = invUI_mc_["cell" + to_string(each)];
    cell["txtmc"].setVisible(each == number);
    cell["txtmc"].setPosition(tagHome_);
    cell["txtmc"]["tip"].setVisible(true);
    cell["txtObject"].setPosition(nameHome_);
    cell["txtObject"].setText(each == number ? nameOf(itemIn(number)) : "");
  }
  if (number != 0) keepClearOfButtons(invUI_mc_["cell" + to_string(number)]);
}

void Inventory::keepNameTagClear() const {
  if (!invUI_mc_) return;
  for (int each = 1; each <= kSlots; ++each) {
    const stage::Clip cell = invUI_mc_["cell" + to_string(each)];
    // Starts from where the tag is now, so a further scene can move it further left but never
    // back.
    if (cell["txtmc"].visible()) keepClearOfButtons(cell);
  }
}

void Inventory::keepClearOfButtons(const stage::Clip& cell) const {
  std::vector<stage::Rect> buttons;
  findButtons(core_.gameMc, buttons);
  const stage::Clip tag = cell["txtmc"];
  const stage::Clip name = cell["txtObject"];
  // Each move clears one button for good, so this ends.
  for (std::size_t moves = 0; moves <= buttons.size(); ++moves) {
    const stage::Rect bounds = tag.bounds();
    const auto covered = std::ranges::find_if(
        buttons, [&](const stage::Rect& button) { return button.overlaps(bounds); });
    if (covered == buttons.end()) return;
    // Negative, as the two overlap. A button at x 100 and a tag ending at 130 give -40, so the tag
    // then ends at 90, one gap short of the button.
    const double by = covered->x - kTagGap - bounds.right();
    tag.setPosition({tag.position().x + by, tag.position().y});
    name.setPosition({name.position().x + by, name.position().y});
    // Away from its slot the tag's tip would point at the button it has made way for.
    tag["tip"].setVisible(false);
  }
}

}  // namespace engine
