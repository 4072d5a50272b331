// Whole files on a POSIX system.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Without O_NONBLOCK, opening a pipe would wait for its other end.
Descriptor openFile(const fs::path& file, int flags) {
  // The mode matters only with O_CREAT: a new file is for its owner alone. O_CLOEXEC keeps the
  // descriptor out of programs that the game starts.
  return Descriptor(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR));
}

FileContents unreadable(std::string why) {
  return {.status = FileContents::Status::Unreadable, .error = std::move(why)};
}

bool writeAll(const Descriptor& output, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only a part: if 60 of 100 bytes go out, the loop goes on with the other
    // 40.
    const ssize_t count = ::write(output.get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

void logWriteFailure(const fs::path& file) {
  log("cannot write {}: {}", file.native(), std::strerror(errno));
}

// A rename survives a power cut only once its folder is on the disk.
void syncFolderOf(const fs::path& file) {
  // A bare file name has no parent path until it is made absolute.
  if (const Descriptor folder = openFile(fs::absolute(file).parent_path(), O_RDONLY)) {
    ::fsync(folder.get());
  }
}

}  // namespace

FileContents readFile(const fs::path& file, std::size_t maxSize) {
  const Descriptor input = openFile(file, O_RDONLY);
  // The status is Missing by default. Any other failure to open gives Unreadable, so that callers
  // can tell the two apart.
  if (!input && errno == ENOENT) return {.error = "no such file"};
  struct stat status {};
  if (!input || ::fstat(input.get(), &status) != 0) return unreadable(std::strerror(errno));
  // Opening a folder for reading succeeds, so the kind is checked here, on the very file that was
  // opened.
  if (!S_ISREG(status.st_mode)) return unreadable("not a plain file");
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > maxSize) return unreadable(fmt::format("larger than {} bytes", maxSize));

  std::string bytes(size, '\0');
  // Reads no further than the size found above, even if the file grows meanwhile. An empty file
  // skips the loop and counts as Read.
  for (std::size_t done = 0; done < size;) {
    const ssize_t count = ::read(input.get(), bytes.data() + done, size - done);
    if (count == 0) return unreadable("shortened while it was read");
    if (count < 0 && errno != EINTR) return unreadable(std::strerror(errno));
    if (count > 0) done += count;
  }
  return {.status = FileContents::Status::Read, .bytes = std::move(bytes)};
}

bool writeFile(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = file.native() + ".tmp";
  ::unlink(temporary.c_str());  // left by a run that was killed
  const Descriptor output = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL);
  // The bytes must be on the disk before the rename, or a power cut could leave the file's name on
  // incomplete content.
  if (!output || !writeAll(output, bytes) || ::fsync(output.get()) != 0 ||
      std::rename(temporary.c_str(), file.c_str()) != 0) {
    // Logged first, since unlink() may change errno.
    logWriteFailure(file);
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolderOf(file);
  return true;
}

bool appendToFile(const fs::path& file, std::string_view bytes) {
  const Descriptor output = openFile(file, O_WRONLY | O_CREAT | O_APPEND);
  // The size to return to if writing fails halfway: a file of 900 bytes that got 50 of 80 new ones
  // is cut back to 900.
  const off_t oldSize = output ? ::lseek(output.get(), 0, SEEK_END) : -1;
  if (oldSize >= 0 && writeAll(output, bytes)) return true;
  logWriteFailure(file);
  if (oldSize >= 0 && ::ftruncate(output.get(), oldSize) != 0) logWriteFailure(file);
  return false;
}

fs::path gameFolder() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  // For a program in /usr/bin this is /usr, so the second candidate below is /usr/share/tessivar.
  // The first folder that exists wins.
  const fs::path above = programs.parent_path();
  // As seen from the build folder, from an installed bin/, and from the test programs.
  for (const fs::path& folder :
       {programs / "packages", above / "share/tessivar", above / "packages"}) {
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return folder;
  }
  return programs / "packages";
}

}  // namespace platform
