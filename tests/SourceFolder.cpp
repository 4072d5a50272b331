// Every test program reads its fixtures (art, solutions, texts) by paths from the project's
// folder, so it moves there before its first test, wherever it was started from.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

const bool kInSourceFolder = [] {
  std::error_code error;
  std::filesystem::current_path(TESSIVAR_SOURCE_DIR, error);
  if (error) {
    std::fprintf(stderr, "the tests read their files from %s: %s\n", TESSIVAR_SOURCE_DIR,
                 error.message().c_str());
    std::exit(EXIT_FAILURE);
  }
  return true;
}();

}  // namespace
