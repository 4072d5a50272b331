// Runs the benchmarks under the conditions that the game runs in.
#include <benchmark/benchmark.h>

#include "platform/Heap.h"

int main(int argc, char** argv) {
  platform::reuseLargeBlocks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
