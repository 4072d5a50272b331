// What a real window costs: the processor while the game rests, and memory at its peak.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "platform/Heap.h"
#include "platform/Window.h"
#include "stage/Renderer.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/Scenes.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

double peakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

double processorSeconds(pid_t process) {
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return used.tv_sec + used.tv_nsec / 1e9;
}

// The game itself, started on a fresh data folder and left alone after its splash.
void windowAtRest(benchmark::State& state) {
  constexpr auto kStartUp = 7s;
  constexpr auto kWatched = 5s;
  const support::TempFolder data;
  std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tessivar");
  std::string option = "--data-dir=" + data.path().string();
  char* arguments[] = {game.data(), option.data(), nullptr};
  pid_t process;
  if (posix_spawn(&process, game.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return state.SkipWithError("the game does not start");
  }
  std::this_thread::sleep_for(kStartUp);
  if (waitpid(process, nullptr, WNOHANG) != 0) return state.SkipWithError("the game has ended");

  const double before = processorSeconds(process);
  for (auto _ : state) std::this_thread::sleep_for(kWatched);
  state.counters["cpu_percent"] = 100 * (processorSeconds(process) - before) / kWatched.count();
  state.counters["peak_MB"] = peakMegabytes(process);
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
}
BENCHMARK(windowAtRest)->Iterations(1)->Unit(benchmark::kSecond);

// One sitting from the first start through every level, drawn ten times a second. The canvas, the
// stamps and the cache follow the size of the window.
void throughTheGame(benchmark::State& state, const platform::Window::Options& options) try {
  platform::trimHeap();
  std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak of earlier benchmarks
  platform::Window window(options);
  for (int wait = 0; wait < 10 && window.canvas().width() != options.width; ++wait) {
    window.waitForEvents(50ms);
  }
  if (window.canvas().width() != options.width || window.canvas().height() != options.height) {
    // The benchmark copies the message, as it does the exception's below.
    const std::string wrongScreen =
        fmt::format("the screen is not {}x{}: xvfb-run -s '-screen 0 {}x{}x24'", options.width,
                    options.height, options.width, options.height);
    return state.SkipWithError(wrongScreen.c_str());
  }
  stage::Renderer renderer(window.canvas());
  drive::Driver driver;
  stage::Scope scope(driver.stage());
  scope.every(100ms, [&] {
    window.waitForEvents(0ms);
    renderer.draw(driver.stage().displayList());
    window.present();
    platform::limitHeapSlack();
  });
  for (auto _ : state) {
    for (int level = 1; exists(packageOf(level)); ++level) {
      driver.run(fmt::format("level {}\nsolve", level));
    }
  }
  state.counters["peak_MB"] = peakMegabytes(getpid());
} catch (const std::runtime_error& error) {
  state.SkipWithError(error.what());
}

void windowThroughTheGame(benchmark::State& state) {
  throughTheGame(state, {.title = "Benchmark", .width = 1280, .height = 720});
}
BENCHMARK(windowThroughTheGame)->Iterations(1)->Unit(benchmark::kSecond);

// On a screen of that size only.
void fullScreenThroughTheGame(benchmark::State& state) {
  throughTheGame(state, {.title = "Benchmark", .width = 1920, .height = 1080, .fullscreen = true});
}
BENCHMARK(fullScreenThroughTheGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
