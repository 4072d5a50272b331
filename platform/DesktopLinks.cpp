// Opens links with xdg-open and shares through the clipboard.
#include "platform/DesktopLinks.h"

#include <SDL_clipboard.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/Log.h"

namespace platform {
namespace {

// The browser shares neither the game's open files nor its terminal's Ctrl+C. Returns an errno.
int spawnDetached(pid_t& child, char* const* arguments) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  sigset_t noSignals;
  sigemptyset(&noSignals);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

  const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

void reap(pid_t child) {
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool DesktopLinks::share(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool DesktopLinks::launch(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = spawnDetached(child, arguments.data())) {
    log("cannot run {}: {}", program, std::strerror(error));
    return false;
  }
  // It may live as long as the browser that it starts.
  std::thread(reap, child).detach();
  return true;
}

}  // namespace platform
