// What it costs to draw the levels' scenes: their first frame, a drag, a fade and a zoom.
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

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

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

// From a tap to the finished frame, with no picture or text cached.
void firstFrame(benchmark::State& state, const Scene& scene) {
  SceneStage stage(scene.package);
  stage.root().on(stage::On::Click, "enter", [&] { stage.scenes().gotoAndStop(scene.label); });
  platform::Canvas canvas(kWidth, kHeight);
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
    decoding += bareDecodeSeconds(stage.displayList());
  }
  state.counters["decode_ms"] = {decoding * 1000, benchmark::Counter::kAvgIterations};
  state.counters["times_decode"] = drawing / decoding;
}

// Draws the scene again and again, changed by `animate` for a progress that runs from 0 to 1.
void animated(benchmark::State& state, const Scene& scene, const auto& animate) {
  constexpr int kSteps = 60;
  SceneStage stage(scene.package);
  stage.scenes().gotoAndStop(scene.label);
  platform::Canvas canvas(kWidth, kHeight);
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
void dragFrame(benchmark::State& state, const Scene& scene) {
  animated(state, scene, [](DisplayList& list, double progress) {
    constexpr double kSide = 192;
    const stage::Sprite& model = *std::ranges::find_if(list, &stage::Sprite::picture);
    const stage::Rect& area = model.picture->area;
    const Matrix toStage =
        Matrix::translation(stage::Point{kWidth - kSide, kHeight - kSide} * progress) *
        Matrix::scaling(kSide / area.width, kSide / area.height) *
        Matrix::translation({-area.x, -area.y});
    list.push_back({.package = model.package,
                    .picture = model.picture,
                    .toStage = toStage,
                    .glow = stage::Glow{}});
  });
}

void fadeFrame(benchmark::State& state, const Scene& scene) {
  animated(state, scene, [](DisplayList& list, double progress) {
    for (stage::Sprite& sprite : list) sprite.alpha *= progress;
  });
}

void zoomFrame(benchmark::State& state, const Scene& scene) {
  animated(state, scene, [](DisplayList& list, double progress) {
    const double growth = progress / 4;
    const Matrix zoom = Matrix::translation(stage::kStageRect.centre() * -growth) *
                        Matrix::scaling(1 + growth, 1 + growth);
    for (stage::Sprite& sprite : list) sprite.toStage = zoom * sprite.toStage;
  });
}

struct Measure {
  std::string name;
  void (*run)(benchmark::State&, const Scene&);
  int iterations;
};

[[maybe_unused]] const bool kRegistered = [] {
  for (const Measure& measure : {Measure{"firstFrame", firstFrame, 8},
                                 {"dragFrame", dragFrame, 120},
                                 {"fadeFrame", fadeFrame, 60},
                                 {"zoomFrame", zoomFrame, 60}}) {
    for (const Scene& scene : allScenes()) {
      benchmark::RegisterBenchmark((measure.name + "/" + scene.name()).c_str(), measure.run, scene)
          ->Iterations(measure.iterations)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace bench
