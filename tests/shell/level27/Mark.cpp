// Marks the process as soon as the module is opened, before the game calls anything in it.
#include <cstdlib>

namespace {

__attribute__((constructor)) void leaveMark() { ::setenv("TESSIVAR_PLANTED_CODE_RAN", "1", 1); }

}  // namespace
