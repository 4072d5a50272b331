// The private folder on a Linux desktop.
#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isPlainName(std::string_view name) {
  const bool plain = !name.empty() && name.front() != '.' && name.find('/') == name.npos &&
                     name.find('\0') == name.npos;
  if (!plain) log("\"{}\" is not a name for a stored file", name);
  return plain;
}

// The kernel lets go of the lock when the process ends, so a crash leaves nothing to clear up.
Descriptor lockFolder(const fs::path& folder) {
  std::error_code error;
  // Only a folder made just now is closed to other users; one that already existed keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  Descriptor lock(
      ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // With LOCK_NB a second game fails at once instead of waiting for the first to end. The lock
  // lasts as long as the returned descriptor stays open.
  if (lock && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("The game is already running with the data folder {}.", folder.native()));
  }
  // An error from preparing the folder is preferred, as it lies closer to the cause than the
  // failure to open the lock file.
  throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", folder.native(),
                                       error ? error.message() : std::strerror(errno)));
}

}  // namespace

fs::path Storage::defaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and HOME decides: /home/player gives
  // /home/player/.local/share/tessivar.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "tessivar";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/tessivar";
  throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

// The path is made absolute once, so a later change of the working directory does not move the
// storage. The lock is taken on folder_, which must therefore be declared before lock_.
Storage::Storage(const fs::path& folder)
    : folder_(fs::absolute(folder)), lock_(lockFolder(folder_)) {}

bool Storage::exists(std::string_view name) const {
  std::error_code ignored;
  return isPlainName(name) && fs::exists(folder_ / name, ignored);
}

std::size_t Storage::size(std::string_view name) const {
  std::error_code error;
  const std::size_t bytes = isPlainName(name) ? fs::file_size(folder_ / name, error) : 0;
  // On failure file_size returns the largest possible number, which must not reach the caller as a
  // size.
  return error ? 0 : bytes;
}

FileContents Storage::read(std::string_view name, std::size_t maxSize) const {
  if (!isPlainName(name)) return {.error = "not a plain name"};
  FileContents contents = readFile(folder_ / name, maxSize);
  // A missing file is an ordinary answer and is not logged; the caller can still tell by
  // missing().
  if (!contents && !contents.missing()) log("cannot read {}: {}", name, contents.error);
  return contents;
}

bool Storage::write(std::string_view name, std::string_view bytes) {
  return isPlainName(name) && writeFile(folder_ / name, bytes);
}

bool Storage::append(std::string_view name, std::string_view bytes) {
  return isPlainName(name) && appendToFile(folder_ / name, bytes);
}

bool Storage::remove(std::string_view name) {
  if (!isPlainName(name)) return false;
  std::error_code error;
  // Removing a file that is not there sets no error, so it counts as success.
  fs::remove(folder_ / name, error);
  if (error) log("cannot remove {}: {}", name, error.message());
  return !error;
}

bool Storage::setAside(std::string_view name) {
  if (!isPlainName(name)) return false;
  std::string newName;
  int number = 0;
  // Looks for the first free number, save.damaged-1, then save.damaged-2 and so on, because rename
  // would silently replace an earlier damaged copy.
  do {
    newName = fmt::format("{}.damaged-{}", name, ++number);
  } while (exists(newName));

  std::error_code error;
  fs::rename(folder_ / name, folder_ / newName, error);
  log("setting {} aside as {}: {}", name, newName, error ? error.message() : "done");
  return !error;
}

}  // namespace platform
