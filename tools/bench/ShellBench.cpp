// What the shell costs: writing a late game's save, and going in and out of a level.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "shell/Shell.h"
#include "tests/support/LoadedCode.h"
#include "tools/bench/Stopwatch.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

// Measures writing a save in which every released level has progress, and going into level 1 and
// back to the title. saveLateGame fills the state once, then times each MainStorage call by hand
// beside a write of one byte. enterAndLeaveLevel warms up, then reports how far resident memory
// has grown and how often level code was still loaded.
record::Object levelInProgress() {
  record::Object level{{"saved", "saved"}, {"labelname", "zoom12"}, {"timeCount", 754}};
  for (int number = 1; number <= 30; ++number) {
    level.set(fmt::format("puzzle{}", number), number % 4);
    level.set(fmt::format("inven{}", number), number % 7);
  }
  for (const char* key : {"arrShownHint", "invShownHint", "invFrameHint"}) {
    level.set(key, record::Array{1, 2, 3, 4, 5, 6});
  }
  return level;
}

// Every level has been completed with help, and is being played again.
void playEverything(shell::SharedState& state, shell::SaveStore& store) {
  for (int level = 1; level <= shell::kReleasedLevels; ++level) {
    state.ssst = level;
    state.arrWaitingRemove.add(level);
    store.storeData1(levelInProgress());
    state.completed.add(level);
    state.packageVersion(level) = 2;
    state.StarArray.set(level, 4);
    state.LevelBonusNo.add(level);
    state.DeleteCheckArray.add(level);
    // The empty first element puts videos 1 to 3 at the index that equals their id.
    record::Array videos{""};
    for (int id = 1; id <= 3; ++id) {
      videos.push(fmt::format("https://videos.example.org/{}-{}", level, id));
      state.SarrShownHint.push(shell::assistKey(level, id));
      // Adding 10 makes these ids 11 to 13, apart from the 1 to 3 above.
      state.ZSarrShownHint.push(shell::assistKey(level, id + 10));
    }
    state.arrskipvideoUrl.set(level, videos);
  }
}

// The sync itself is what it takes to replace a file of one byte.
void saveLateGame(benchmark::State& timing) {
  const support::TempFolder folder;
  platform::Storage storage(folder.path());
  shell::SharedState state;
  shell::SaveStore store(storage, state);
  playEverything(state, store);

  double saving = 0;
  double syncing = 0;
  for (auto _ : timing) {
    const double seconds = secondsOf([&] { store.MainStorage(); });
    timing.SetIterationTime(seconds);
    saving += seconds;
    syncing += secondsOf([&] { storage.write("probe", "x"); });
  }
  // The sums are in seconds and the flag divides by the iterations: 0.9 s of saving and 0.6 s of
  // syncing over 100 rounds give 3 ms.
  timing.counters["beyond_sync_ms"] = {(saving - syncing) * 1000,
                                       benchmark::Counter::kAvgIterations};
  timing.counters["file_KB"] = storage.size(shell::SaveStore::kMainFile) / 1024.0;
}
BENCHMARK(saveLateGame)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

double residentMegabytes() {
  double pages = 0;
  // The first number is the whole address space; reading again into the same variable keeps the
  // second, the resident pages. At 4096 bytes a page, 25600 pages are 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void enterAndLeaveLevel(benchmark::State& timing) {
  constexpr int kWarmUpVisits = 5;
  drive::Driver game;
  platform::Canvas canvas(stage::kStageRect.width, stage::kStageRect.height);
  stage::Renderer renderer(canvas);
  const auto visit = [&] {
    for (const char* command : {"level 1", "wait 2000", "title"}) {
      game.run(command);
      renderer.draw(game.stage().displayList());
    }
  };
  // The first visits may fill caches and grow the heap, which should not count as growth per
  // visit.
  for (int count = 0; count < kWarmUpVisits; ++count) visit();

  const double before = residentMegabytes();
  int modulesLeft = 0;
  for (auto _ : timing) {
    visit();
    // Asked once the title is back, so a visit adds to the count only if its code stayed loaded.
    modulesLeft += support::levelCodeIsLoaded();
  }
  timing.counters["growth_MB"] = residentMegabytes() - before;
  timing.counters["modules_left"] = modulesLeft;
}
BENCHMARK(enterAndLeaveLevel)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
