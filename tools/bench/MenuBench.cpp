// What the level map costs: its first frame, and each frame of a slide.
#include <benchmark/benchmark.h>

#include "tools/drive/Driver.h"

namespace bench {
namespace {

constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;

void openLevelMap(benchmark::State& timing) {
  drive::Driver game;
  platform::Canvas canvas(kWindowWidth, kWindowHeight);
  for (auto _ : timing) {
    timing.PauseTiming();
    game.run("title\ntap start_mc\nsettle");
    stage::Renderer renderer(canvas);
    timing.ResumeTiming();
    game.tap("game1");
    renderer.draw(game.stage().displayList());
  }
}
BENCHMARK(openLevelMap)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// From one end of a set to the other and back, at 60 frames a second.
void slideLevelMap(benchmark::State& timing) {
  constexpr int kFramesPerSlide = 32;
  drive::Driver game;
  platform::Canvas canvas(kWindowWidth, kWindowHeight);
  stage::Renderer renderer(canvas);
  game.run("title\ntap start_mc\nsettle\ntap game1");
  renderer.draw(game.stage().displayList());

  int frame = 0;
  for (auto _ : timing) {
    if (frame % kFramesPerSlide == 0) game.tap(frame / kFramesPerSlide % 2 == 0 ? "b10" : "b1");
    ++frame;
    game.wait(stage::Millis{16});
    renderer.draw(game.stage().displayList());
  }
}
BENCHMARK(slideLevelMap)->Iterations(256)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
