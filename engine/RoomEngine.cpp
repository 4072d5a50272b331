// The one engine of all levels: it starts and stops the pieces and gives each scene its handler.
#include <utility>

#include "engine/Pieces.h"
#include "engine/Room.h"

namespace engine {
namespace {

class RoomEngine : public Level, private Pieces {
 public:
  RoomEngine(stage::Stage& stage, stage::Sounds& sounds, CommonCode& objCommon,
             RoomFactory makeRoom)
      : Pieces(stage, sounds, objCommon), room_(makeRoom(*this)) {
    hooks = room_.get();
    rules = room_->rules();
    Core::gameMc.stop();
    FrameScriptsToLabels();
  }
  ~RoomEngine() override { Core::gameMc.remove(); }

  stage::Clip gameMc() const override { return Core::gameMc; }
  void getAccess(const record::Value& levelRecord) override { state.fcall(levelRecord); }

  void start() override {
    scenes.goTo("start");
    scenes.goTo("game");
  }

  void pause() override {
    // The settings panel may hold the clock already, and it still does when the pause ends.
    heldBeforePause_ = objCommon.pausevar;
    objCommon.pausevar = true;
    sound.setPaused(true);
    clock.stop();
    scrollBar.stop();
    dragging.upFun1();
  }

  void resume() override {
    objCommon.pausevar = std::exchange(heldBeforePause_, false);
    sound.setPaused(false);
    if (playing_) clock.start();
  }

  void leave() override {
    removel();
    objCommon.pausevar = true;
    // A script that is still queued must not play on, or store under the next level's number.
    Core::gameMc.remove();
    state.store();
  }

  void restart() override {
    removel();
    state.clean();
    start();
  }

  record::Value data() const override { return state.data(); }
  std::string scene() const override { return scenes.current(); }
  void updateCoins() override { hud.updateCoins(); }
  void showCharge(int coins) override { hud.showCharge(coins); }
  void recall_Supfun() override { scrollBar.stop(); }
  stage::Clip mcGameCong() const override { return completion.mcGameCong(); }
  bool tutorialUnderWay() const override { return hooks->tutorialUnderWay(); }
  bool locked() const override { return lock.locked(); }
  bool busy() const override { return locked() || timing.busy(); }

 private:
  void FrameScriptsToLabels() {
    Core::gameMc.setScript("start", [this] { frontScreens.startHandler(); });
    Core::gameMc.setScript("game", [this] { gameHandler(); });
    Core::gameMc.setScript("empty", [this] { scenes.goTo("start"); });
    Core::gameMc.setScript("cong", [this] { congHandler(); });
    bindScene("zoom45", [this] { frontScreens.zoom45Handler(); });
    bindScene("zoom12", [this] { completion.zoom12Handler(); });
    if (scenes.exists("zoom13")) bindScene("zoom13", [this] { star.zoom13Handler(); });
    for (const auto& [label, handler] : rules.scenes) bindScene(label, handler);
  }

  void bindScene(const std::string& label, stage::Action handler) {
    Core::gameMc.setScript(label, [this, handler] {
      // What belonged to the scene that was left goes with it.
      settings.closeForScene();
      lock.review();
      timing.dropTimeout();
      puzzleViews.close();
      hintDisplay.clearAll();
      navigation.markRoutes();
      handler();
      askingCards.draw();
      hooks->sceneEntered();
      // Progress made in the scene that was left shows in this one too, close-ups included.
      hud.hintloadfun();
      // A press on an item may have opened this scene under its name.
      inventory.keepNameTagClear();
    });
  }

  void gameHandler() {
    frontScreens.closeTitle();
    hud.build();
    inventory.hideinventary();
    scrollBar.build();
    inventory.onRemoved = [this] { scrollBar.keepItemsInView(); };
    pickUp.build();
    hintDisplay.build();
    hints.build();
    dragging.build();
    star.build();
    navigation.attach();
    wireButtons();
    startgame();
  }

  // The displays of the later sets have no star counter, and a settings button of their own.
  void wireButtons() {
    for (const stage::Clip& button : {scrollBar.settingsButton(), hud.find("settings_btn")}) {
      button.on(stage::On::Click, "open", [this] { settings.settings_fun(); });
    }
    for (const std::string& name : rules.star.buttons) {
      const stage::Clip button = hud.find(name);
      button.setInputEnabled(true);  // a clip drawn to take no taps takes them as a whole
      onButton(button, [this] { shell.perform(ShellAction::StarCheckFun); });
    }
    onButton(hud["coinT"], [this] { shell.perform(ShellAction::store_reset); });
    onButton(hud["levelobj"], [this] {
      hud.hideMessage();
      scenes.goTo("zoom45");
    });
  }

  void onButton(const stage::Clip& button, stage::Action action) {
    button.on(stage::On::Click, "open", [this, action] {
      hintDisplay.GlowVisFalseFun();
      sound.click();
      action();
    });
  }

  void startgame() {
    playing_ = true;
    resume();
    sound.restartMusic();
    inventory.removeSpent();
    hooks->inerwindowfun();
    hud.updateCoins();
    hud.hintloadfun();
    scenes.goTo(hooks->firstScene());
  }

  void congHandler() {
    removel();
    completion.congHandler(clock.timeCount());
  }

  // Ends the game that is being played, with all that it has started.
  void removel() {
    playing_ = false;
    dragging.upFun1();
    puzzleViews.close();
    navigation.detach();
    timing.cancelAll();
    sound.stopMusic();
    shell.soundOff();
  }

  std::unique_ptr<Room> room_;
  bool playing_ = false;
  bool heldBeforePause_ = false;
};

}  // namespace

std::unique_ptr<Level> makeLevel(stage::Stage& stage, stage::Sounds& sounds, CommonCode& objCommon,
                                 RoomFactory makeRoom) {
  return std::make_unique<RoomEngine>(stage, sounds, objCommon, makeRoom);
}

}  // namespace engine
