// The smallest level that the shell's tests can play: a lever to count on and a gem to win.
#include "engine/Room.h"

namespace {

class GameMc_27 : public engine::Room {
 public:
  using Room::Room;

 private:
  engine::Variable pulls = counter("pulls");

  engine::Rules rules() override { return {.scenes = {TESSIVAR_SCENE(main1)}}; }
  std::string firstScene() override { return "main1"; }

  void main1Handler() {
    enterRoom();
    onTap(clip("lever"), [this] { pulls.increase(); });
    onTap(clip("gemBox"), [this] {
      if (!shell().hasGem(27)) shell().minisuccess();
    });
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_27)
