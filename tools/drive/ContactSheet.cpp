// One picture of a whole level: each of its scenes, then its solution move by move.
#include <vector>

#include "tools/drive/LevelPlayer.h"

namespace drive {
namespace {

// Takes a small picture of each scene label, then restarts the level and takes one after each
// command of its solution. Sheet collects the shots and lays them out in a grid for one PNG. The
// restart must come between the two parts, because jumping through the labels leaves the level in
// the last scene shown.
constexpr int kColumns = 4;
constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kGap = 6;
constexpr stage::Millis kEntranceTime{600};

class Sheet {
 public:
  void add(const stage::Stage& stage) {
    renderer_.draw(stage.displayList());
    // Only a repeat of the shot just before is dropped; the same picture may return later.
    if (shots_.empty() || shots_.back() != canvas_.bitmap()) shots_.push_back(canvas_.bitmap());
  }

  void save(const std::filesystem::path& file) const {
    const int count = static_cast<int>(shots_.size());
    // Rounds up: 9 shots need (9 + 3) / 4 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    platform::Canvas sheet(kColumns * (kWidth + kGap), rows * (kHeight + kGap));
    sheet.fill(sheet.area(), 0xFF000000);
    for (int index = 0; index < count; ++index) {
      // Shot 5 lies in column 1 and row 1, at x = 486 and y = 276.
      const int x = index % kColumns * (kWidth + kGap);
      const int y = index / kColumns * (kHeight + kGap);
      sheet.draw(shots_[index], {.tx = 1.0 * x, .ty = 1.0 * y}, canvas_.area().shifted(x, y));
    }
    sheet.savePng(file);
  }

 private:
  platform::Canvas canvas_{kWidth, kHeight};
  // Built on canvas_, which must therefore be declared before it.
  stage::Renderer renderer_{canvas_};
  std::vector<platform::Bitmap> shots_;
};

}  // namespace

void writeContactSheet(Driver& driver, const std::filesystem::path& file) {
  LevelPlayer player(driver);
  Sheet sheet;
  const stage::Clip gameMc = player.level().gameMc();
  for (const stage::Label& label : gameMc.labels()) {
    const std::string& name = label.name;
    if (!name.starts_with("main") && !name.starts_with("zoom") && !name.starts_with("iner"))
      continue;
    driver.stage().dispatch([&] { gameMc.gotoAndStop(name); });
    driver.wait(kEntranceTime);
    sheet.add(driver.stage());
  }

  driver.stage().dispatch([&] { player.level().restart(); });
  player.afterCommand = [&] { sheet.add(driver.stage()); };
  player.solve();
  sheet.add(driver.stage());
  sheet.save(file);
}

}  // namespace drive
