// What it costs to draw the levels' scenes: their first frame, a drag, a fade and a zoom, in the
// window that the game opens and on a full HD screen that it fills.
#include <benchmark/benchmark.h>
#include <webp/decode.h>

#include <map>

#include "stage/Renderer.h"
#include "tools/bench/Scenes.h"
#include "tools/bench/Stopwatch.h"

namespace bench {
namespace {

using stage::DisplayList;
using stage::Matrix;

struct Screen {
  std::string name;
  int width;
  int height;
};

const Screen kWindow{"1280x720", 1280, 720};
const Screen kFullScreen{"1920x1080", 1920, 1080};

const std::uint8_t* dataOf(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// The least that any renderer would have to do: decode each picture that can be seen, once.
double bareDecodeSeconds(const DisplayList& list) {
  std::map<std::string, std::string> pictures;
  for (const stage::Sprite& sprite : list) {
    if (!sprite.picture) continue;
    const std::string bytes = sprite.package->pictureBytes(*sprite.picture).value();
    WebPBitstreamFeatures features;
    WebPGetFeatures(dataOf(bytes), bytes.size(), &features);
    const stage::Rect shown = sprite.toStage(sprite.picture->area).intersected(sprite.crop);
    if (!features.has_alpha && sprite.alpha >= 1 && shown == stage::kStageRect) pictures.clear();
    pictures[sprite.picture->file] = bytes;
  }
  return secondsOf([&] {
    for (const auto& [file, bytes] : pictures) {
      WebPFree(WebPDecodeBGRA(dataOf(bytes), bytes.size(), nullptr, nullptr));
    }
  });
}

// From a tap to the finished frame, with no picture or text cached. The bare decode is the same
// on any screen, so only the window's run takes the time to repeat it.
void firstFrame(benchmark::State& state, const Scene& scene, const Screen& screen) {
  const bool againstDecode = screen.name == kWindow.name;
  SceneStage stage(scene.package);
  stage.root().on(stage::On::Click, "enter", [&] { stage.scenes().gotoAndStop(scene.label); });
  platform::Canvas canvas(screen.width, screen.height);
  double drawing = 0;
  double decoding = 0;
  for (auto _ : state) {
    stage.scenes().gotoAndStop(1);
    stage::Renderer renderer(canvas);
    const double seconds = secondsOf([&] {
      stage.press(stage::kStageRect.centre());
      stage.release(stage::kStageRect.centre());
      renderer.draw(stage.displayList());
    });
    if (stage.scenes().currentLabel() != scene.label) return state.SkipWithError("the tap missed");
    state.SetIterationTime(seconds);
    drawing += seconds;
    if (againstDecode) decoding += bareDecodeSeconds(stage.displayList());
  }
  if (!againstDecode) return;
  state.counters["decode_ms"] = {decoding * 1000, benchmark::Counter::kAvgIterations};
  state.counters["times_decode"] = drawing / decoding;
}

// Draws the scene again and again, changed by `animate` for a progress that runs from 0 to 1.
void animated(benchmark::State& state, const Scene& scene, const Screen& screen,
              const auto& animate) {
  constexpr int kSteps = 60;
  SceneStage stage(scene.package);
  stage.scenes().gotoAndStop(scene.label);
  platform::Canvas canvas(screen.width, screen.height);
  stage::Renderer renderer(canvas);
  renderer.draw(stage.displayList());
  int step = 0;
  double worst = 0;
  for (auto _ : state) {
    const double seconds = secondsOf([&] {
      DisplayList list = stage.displayList();
      animate(list, (step++ % kSteps + 1.0) / (kSteps + 1));
      renderer.draw(list);
    });
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
}

// A glowing picture of twice an item's size crosses the scene.
void dragFrame(benchmark::State& state, const Scene& scene, const Screen& screen) {
  animated(state, scene, screen, [](DisplayList& list, double progress) {
    constexpr double kSide = 192;
    const stage::Point end{stage::kStageRect.width - kSide, stage::kStageRect.height - kSide};
    const stage::Sprite& model = *std::ranges::find_if(list, &stage::Sprite::picture);
    const stage::Rect& area = model.picture->area;
    const Matrix toStage = Matrix::translation(end * progress) *
                           Matrix::scaling(kSide / area.width, kSide / area.height) *
                           Matrix::translation({-area.x, -area.y});
    list.push_back({.package = model.package,
                    .picture = model.picture,
                    .toStage = toStage,
                    .glow = stage::Glow{}});
  });
}

void fadeFrame(benchmark::State& state, const Scene& scene, const Screen& screen) {
  animated(state, scene, screen, [](DisplayList& list, double progress) {
    for (stage::Sprite& sprite : list) sprite.alpha *= progress;
  });
}

void zoomFrame(benchmark::State& state, const Scene& scene, const Screen& screen) {
  animated(state, scene, screen, [](DisplayList& list, double progress) {
    const double growth = progress / 4;
    const Matrix zoom = Matrix::translation(stage::kStageRect.centre() * -growth) *
                        Matrix::scaling(1 + growth, 1 + growth);
    for (stage::Sprite& sprite : list) sprite.toStage = zoom * sprite.toStage;
  });
}

// The window's drag runs along its path twice. In full screen, where each frame costs more, once is
// enough to meet the worst frame.
struct Measure {
  std::string name;
  void (*run)(benchmark::State&, const Scene&, const Screen&);
  int iterations;
  int fullScreenIterations;
};

[[maybe_unused]] const bool kRegistered = [] {
  for (const Measure& measure : {Measure{"firstFrame", firstFrame, 8, 8},
                                 {"dragFrame", dragFrame, 120, 60},
                                 {"fadeFrame", fadeFrame, 60, 60},
                                 {"zoomFrame", zoomFrame, 60, 60}}) {
    for (const Screen* screen : {&kWindow, &kFullScreen}) {
      for (const Scene& scene : allScenes()) {
        const std::string name = measure.name + "/" + screen->name + "/" + scene.name();
        benchmark::RegisterBenchmark(name.c_str(), measure.run, scene, *screen)
            ->Iterations(screen == &kWindow ? measure.iterations : measure.fullScreenIterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace bench
