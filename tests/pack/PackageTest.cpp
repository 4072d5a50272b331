// Damaged and hostile packages, and the code inside a sound one.
#include "stage/Package.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/Files.h"
#include "platform/Module.h"
#include "stage/Manifest.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Zip.h"

namespace stage {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds the smallest art that opens, one picture inside one clip, and then damages it in one way
// at a time to see that opening it fails with the fitting complaint. Damage is done at three
// depths: in the art before it is written, in the manifest's text and in the bytes of the zip. The
// later tests read a package from its file and load the code of a sound package as a module. Each
// case starts from a fresh copy, so one fault cannot hide another.
Art soundArt() {
  const Rect area{0, 0, 16, 8};
  return {.parts = {{.picture = Picture{"p.webp", area, area, {true, false}}},
                    {.isClip = true, .children = {0}, .frameCount = 5}},
          .classes = {{"scene", 1}}};
}

// The only picture stored is p.webp, so art that names another file is refused as missing.
std::string packageOf(const std::string& manifest) {
  return pack::toZip({{std::string(kManifestEntry), manifest}, {"p.webp", "the pixels"}});
}

// Each new part has the latest part as its child, childrenEach times over. With one child this
// makes a chain as deep as levels; with two, 40 parts would unfold into 2^40 clips, so a limit on
// depth alone would not do.
void nest(Art& art, int levels, std::size_t childrenEach) {
  while (levels-- > 0) {
    art.parts.push_back({.children = std::vector<PartIndex>(childrenEach, art.parts.size() - 1)});
  }
}

TEST(Package, RefusesHostileArt) {
  const std::pair<const char*, void (*)(Art&)> cases[] = {
      {"does not come before", [](Art& art) { art.parts[1].children = {1}; }},
      {"too deeply", [](Art& art) { nest(art, 100, 1); }},
      {"too many", [](Art& art) { nest(art, 40, 2); }},
      {"not a clip", [](Art& art) { art.classes["scene"] = 2; }},
      {"not a clip", [](Art& art) { art.classes["scene"] = 0; }},
      {"out of range", [](Art& art) { art.parts[1].rest.x = NAN; }},
      {"cells", [](Art& art) { art.parts[0].picture->cells.pop_back(); }},
      {"impossible size", [](Art& art) { art.parts[0].picture->area.width = -8; }},
      {"missing", [](Art& art) { art.parts[0].picture->file = "other.webp"; }},
      {"length", [](Art& art) { art.parts[1].frameCount = 0; }},
      {"label",
       [](Art& art) {
         // The clip has 5 frames, so a label on frame 6 lies past its end.
         art.parts[1].labels = {{"a", 6}};
       }},
      {"off their timeline",
       [](Art& art) {
         // The span runs backwards, from 3 to 2.
         art.parts[0].frames = {{3, 2}};
       }},
      {"pose",
       [](Art& art) {
         // Two poses on the same frame: each has to come after the one before.
         art.parts[0].poses = {{2}, {2}};
       }},
      {"impossible size",
       [](Art& art) {
         // The box is fine; it is the letter size of 100000 that is refused.
         art.parts[0].text = {{{0, 0, 9, 9}, 1e5}};
       }},
      {"unknown key",
       [](Art& art) {
         // The art has no texts at all, so a text that names a key cannot find it.
         art.parts[0].text = {{{0, 0, 9, 9}}, "key"};
       }},
  };
  for (const auto& [complaint, spoil] : cases) {
    Art art = soundArt();
    spoil(art);
    EXPECT_THAT([&] { Package::open(packageOf(writeManifest(art))); },
                ThrowsMessage<PackageError>(HasSubstr(complaint)));
  }
}

TEST(Package, RefusesWhatIsCutShortOrSwollen) {
  const std::string manifest = writeManifest(soundArt());
  const std::string whole = packageOf(manifest);
  // The uncut package must open, or the failures below would prove nothing.
  ASSERT_NO_THROW(Package::open(whole));
  // Stops short of the full size, which is sound. Size 0, the empty package, is among the cases.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Package::open(whole.substr(0, size)), PackageError) << size;
  }
  for (std::size_t size = 0; size < manifest.size(); ++size) {
    // Cuts the manifest by itself, since a cut zip is refused before its manifest is read through.
    EXPECT_THROW(readManifest(manifest.substr(0, size)), PackageError) << size;
  }
  // 20 << 20 bytes, 20 MiB of zeros: the size alone must bring the refusal, before the content is
  // looked at.
  EXPECT_THAT([] { Package::open(packageOf(std::string(20 << 20, 0))); },
              ThrowsMessage<PackageError>(HasSubstr("too large")));
}

TEST(Package, RefusesADamagedEntryBeforeItIsNeeded) {
  std::string bytes = packageOf(writeManifest(soundArt()));
  const Picture picture = *soundArt().parts[0].picture;
  EXPECT_EQ(Package::open(bytes)->pictureBytes(picture), "the pixels");
  // The picture's bytes stand unpacked in the zip, so they can be found and one of them changed
  // there. The sizes stay right, and only a check of the content can notice.
  ++bytes[bytes.find("the pixels")];
  EXPECT_THAT([&] { Package::open(bytes); }, ThrowsMessage<PackageError>(HasSubstr("damaged")));
}

// The file is checked whole when it is opened, and later read entry by entry.
TEST(Package, ReadFromItsFileKeepsReadingTheFileItOpened) {
  const support::TempFolder folder;
  const std::string bytes = packageOf(writeManifest(soundArt()));
  const Picture picture = *soundArt().parts[0].picture;
  const PackagePtr package = Package::openFile(folder.write("p.zip", bytes));
  // Removing the file and writing a new one gives the name to another file. The package must go on
  // reading the one it holds open.
  std::filesystem::remove(folder / "p.zip");
  folder.write("p.zip", "replaced");
  EXPECT_EQ(package->pictureBytes(picture), "the pixels");
  // An absent sound is an ordinary answer and not an error.
  EXPECT_EQ(package->soundBytes("none"), std::nullopt);

  std::string damaged = bytes;
  ++damaged[damaged.find("the pixels")];
  // The folder stands for a path that exists but cannot be read as a file.
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {folder.write("cut.zip", bytes.substr(0, bytes.size() / 2)), "not a whole zip file"},
      {folder.write("damaged.zip", damaged), "damaged"},
      {folder / "missing.zip", "No such file"},
      {folder.path(), "not a plain file"},
  };
  for (const auto& [file, complaint] : cases) {
    EXPECT_THAT([&] { Package::openFile(file); }, ThrowsMessage<PackageError>(HasSubstr(complaint)))
        << file;
  }
}

std::string counterCode() {
  // At most 1 << 24 bytes, 16 MiB, are read. Each call opens the package anew and returns a copy
  // of the code.
  return Package::open(platform::readFile(COUNTER_PACKAGE, 1 << 24).bytes)->moduleBytes().value();
}

bool aModuleIsInMemory() {
  std::string map;
  // The map is text without zero bytes, so reading up to a zero takes the whole of it at once.
  // Code loaded from memory shows up there under a memfd name.
  std::getline(std::ifstream("/proc/self/maps"), map, '\0');
  return map.find("memfd:") != map.npos;
}

TEST(Module, IsLoadedAfreshAndReallyUnloaded) {
  const auto count = [](const platform::Module& module) {
    return module.function<int (*)()>("countCall")();
  };
  // The second round would count on from 3 if anything of the first had stayed loaded.
  for (int round = 0; round < 2; ++round) {
    const platform::Module one(counterCode());
    // Both modules are loaded at the same time from the same code, yet each must have its own
    // counter: calls to one leave the other at its first.
    const platform::Module other(counterCode());
    EXPECT_EQ(count(one), 1);
    EXPECT_EQ(count(one), 2);
    EXPECT_EQ(count(other), 1);
    EXPECT_TRUE(aModuleIsInMemory());
  }
  // Both modules ended with the round's scope, so none of their memory may still be mapped.
  EXPECT_FALSE(aModuleIsInMemory());
}

TEST(Module, ReportsWhatCannotBeLoaded) {
  const std::string code = counterCode();
  EXPECT_THROW(platform::Module("not code"), platform::ModuleError);
  // The beginning is real code, so this fails for being cut and not for being of a wrong kind.
  EXPECT_THROW(platform::Module(code.substr(0, 2000)), platform::ModuleError);
  // Here the module itself loads, and the error comes from the function that it lacks.
  EXPECT_THROW(platform::Module(code).function<int (*)()>("absent"), platform::ModuleError);
}

}  // namespace
}  // namespace stage
