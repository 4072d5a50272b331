// The private folder keeps the old file or the new one, whatever happens.
#include "platform/Storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::KilledBySignal;
using testing::ThrowsMessage;

// Tests a folder of files under interrupted writes, a full disk, odd names and a second user.
// Failures are made real by a limit on file size, set in the child process of a death test, so
// that the limit and the signal handling never touch the test program. The child works on the same
// folder, and the parent then reads what it left behind. This room of 4096 bytes is half of what
// `tooMuch` needs, so such a write breaks off midway.
constexpr std::size_t kRoomOnDisk = 4096;

// From here on a write stops short at the end of the room, as on a full disk, and `whenFull` runs.
void limitDisk(void (*whenFull)(int)) {
  const rlimit limit{kRoomOnDisk, kRoomOnDisk};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Passing the limit raises SIGXFSZ, which by default ends the process. When it is ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, whenFull);
}

// The folder "new/data" does not exist beforehand, so Storage has to create both levels. `storage`
// is declared after `temp` and so is destroyed first, while its folder is still there.
class StorageTest : public testing::Test {
 protected:
  support::TempFolder temp;
  Storage storage{temp / "new/data"};
  const std::string tooMuch = std::string(2 * kRoomOnDisk, 'n');
};

TEST_F(StorageTest, KeepsFilesAndTellsMissingFromEmptyAndUnreadable) {
  EXPECT_TRUE(storage.read("save").missing());
  ASSERT_TRUE(storage.write("save", ""));
  // The result is true for a file that was read, even one without any bytes. Only its status tells
  // missing from unreadable.
  EXPECT_TRUE(storage.read("save"));

  // The length is given because the zero byte would otherwise end the text after "a".
  ASSERT_TRUE(storage.write("save", std::string("a\0", 2)));
  ASSERT_TRUE(storage.append("save", "b"));
  EXPECT_EQ(storage.size("save"), 3U);
  EXPECT_EQ(storage.read("save", 3).bytes, std::string("a\0b", 3));
  // A file of three bytes over a limit of two is refused as a whole, not cut short.
  EXPECT_EQ(storage.read("save", 2).status, FileContents::Status::Unreadable);

  // Opening a pipe that nobody writes to would normally block, so read() has to turn it down
  // without waiting.
  ASSERT_EQ(::mkfifo((storage.folder() / "pipe").c_str(), S_IRWXU), 0);
  EXPECT_EQ(storage.read("pipe").status, FileContents::Status::Unreadable);

  EXPECT_TRUE(storage.remove("save"));
  EXPECT_FALSE(storage.exists("save"));
}

TEST_F(StorageTest, AKillInMidWriteLeavesTheOldFile) {
  storage.write("save", "old");
  EXPECT_EXIT(
      {
        limitDisk([](int) { std::raise(SIGKILL); });
        storage.write("save", tooMuch);
      },
      KilledBySignal(SIGKILL), "");
  EXPECT_EQ(storage.read("save").bytes, "old");

  // Whatever the killed write left behind must not stand in the way of the next one.
  EXPECT_TRUE(storage.write("save", "new"));
  EXPECT_EQ(storage.read("save").bytes, "new");
}

TEST_F(StorageTest, AFullDiskIsReportedAndChangesNothing) {
  storage.write("save", "old");
  // The exit code is 0 only if both write() and append() return false. The append may get part of
  // its bytes onto the disk, so it has to undo them for "old" to remain.
  EXPECT_EXIT(
      {
        limitDisk(SIG_IGN);
        std::_Exit(storage.write("save", tooMuch) || storage.append("save", tooMuch));
      },
      ExitedWithCode(0), "cannot write");
  EXPECT_EQ(storage.read("save").bytes, "old");
  EXPECT_FALSE(storage.exists("save.tmp"));
}

TEST_F(StorageTest, EveryDamagedFileIsKept) {
  for (const char* bytes : {"first", "second"}) {
    storage.write("save", bytes);
    EXPECT_TRUE(storage.setAside("save"));
  }
  // Setting a file aside moves it away, so by now there is nothing left under the name.
  EXPECT_FALSE(storage.setAside("save"));
  EXPECT_EQ(storage.read("save.damaged-1").bytes, "first");
  EXPECT_EQ(storage.read("save.damaged-2").bytes, "second");
}

TEST_F(StorageTest, NoNameLeadsOutOfTheFolder) {
  const std::string outside = temp.write("new/outside", "mine");
  // The names are an absolute path, ways to the parent folder, the folder's own lock file, an
  // empty name and one with a zero byte, which a C path would cut to "a".
  for (const std::string& name : {outside, {"../outside"}, {".."}, {".lock"}, {""}, {"a\0b", 3}}) {
    EXPECT_FALSE(storage.exists(name) || storage.read(name) || storage.write(name, "x") ||
                 storage.append(name, "x") || storage.setAside(name) || storage.remove(name))
        << name;
  }
  EXPECT_EQ(temp.read("new/outside"), "mine");
}

TEST_F(StorageTest, OneGameAtATimeHoldsAFolder) {
  // The fixture's own storage holds the folder, so the lock has to work within one process too.
  EXPECT_THAT([&] { Storage second(storage.folder()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_THAT([&] { Storage inFile(temp.write("file", "") / "data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot be used")));
  // The temporary is gone at the end of each round. The second round succeeds only if that
  // released the folder.
  for (int run = 0; run < 2; ++run) EXPECT_NO_THROW(Storage(temp / "other"));
}

}  // namespace
}  // namespace platform
