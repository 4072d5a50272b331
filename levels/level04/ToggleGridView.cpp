// The toggle grid on the screen: the tiles `q1` to `q14` and the lamps `a1` to `a4`.
#include <memory>
#include <string>

#include "levels/level04/Boards.h"
#include "levels/level04/ToggleGrid.h"

namespace level04 {
namespace {

enum LampFrame { Dark = 1, Lit };

struct GridView {
  stage::Clip tile(int number) const { return puz41["q" + std::to_string(number)]; }

  void show() const {
    for (int number = 1; number <= ToggleGrid::kTiles; ++number) {
      tile(number).gotoAndStop(grid.face(number));
    }
    for (int lamp = 1; lamp <= ToggleGrid::kLamps; ++lamp) {
      puz41["a" + std::to_string(lamp)].gotoAndStop(grid.isLit(lamp) ? Lit : Dark);
    }
  }

  // Only the tapped tile turns, and face 4 wraps to 1, so the first tap on any tile shows face 1.
  // The redraw comes before the solved test, so the last lamp is lit when the room is told.
  void puz41clickFun(int number) {
    room.playsound("puz1");
    grid.turn(number);
    show();
    if (grid.solved()) room.puzzleSolved();
  }

  engine::Room& room;
  stage::Clip puz41;
  ToggleGrid grid{};
};

}  // namespace

void funz41(engine::Room& room, const stage::Clip& puz41) {
  // Each tap handler holds a share of the view, which keeps the grid's state alive after this
  // function returns. The room is held by reference only.
  const auto view = std::make_shared<GridView>(GridView{room, puz41});
  view->show();
  for (int number = 1; number <= ToggleGrid::kTiles; ++number) {
    room.onTap(view->tile(number), [view, number] { view->puz41clickFun(number); });
  }
}

}  // namespace level04
