// The settings file: its shipped model, and mistakes in it.
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Loads settings from text and compares the values or the error message. The first test turns the
// shipped model into a live file by uncommenting its examples, so the model cannot drift away from
// what the loader accepts. The others write small files of their own, and each mistake must
// surface as a runtime_error whose text helps the user find it.
TEST(Settings, EveryExampleOfTheModelWorks) {
  // The path is relative, so the test has to run in the folder that holds the model.
  std::ifstream model("settings.toml");
  std::string text;
  for (std::string line; std::getline(model, line);) {
    // Only a leading "# " is removed. A line that starts with "#" and something else stays a
    // comment, and a live line is kept as it is.
    text += line.substr(line.starts_with("# ") ? 2 : 0) + '\n';
  }
  const support::TempFolder temp;
  const Settings settings = loadSettings(temp.write("settings.toml", text));
  EXPECT_EQ(settings.servers.levels, "https://levels.example.org/assets2/");
  EXPECT_EQ(settings.servers.levelsKey,
            "MCowBQYDK2VwAyEA365OL083bCzScsMgDAf30wDz9wVVBEF7zfOMxAtZL4o=");
  // The folder is expected beside the temporary settings file, so a relative path counts from that
  // file and not from the working directory.
  EXPECT_EQ(settings.services.folder, temp / "cloud");
  EXPECT_EQ(settings.support.copies.at(1), "privacy@example.org");
  EXPECT_EQ(settings.promotions.newsBar2.at(0).tag, "Orchard");
  // The key is the level's number, not a position in a list.
  EXPECT_EQ(settings.walkthroughs.at(2), "https://videos.example.org/level-2");
}

TEST(Settings, WhatIsNotSetStaysEmptyAndFoldersEndInASlash) {
  const support::TempFolder temp;
  const Settings settings = loadSettings(temp.write(
      "s.toml", "[servers]\nlevels = 'https://a.example/x'\nnew_game = ''\nca_file = ''"));
  // Later parts of an address can simply be appended, because the loader adds the missing slash.
  EXPECT_EQ(settings.servers.levels, "https://a.example/x/");
  EXPECT_EQ(settings.servers.newGame, "");
  EXPECT_EQ(settings.servers.promotions, "");
  EXPECT_EQ(settings.servers.caFile, "");
}

TEST(Settings, MistakesAndHostileFilesAreNamed) {
  std::string dottedKey = "a";
  // Makes a key of 100,001 parts. Nesting this deep must end in an error message and not exhaust
  // the stack.
  for (int i = 0; i < 100'000; ++i) dottedKey += ".a";
  const std::pair<std::string, std::string> cases[] = {
      {"[servers]\nlevles = ''", "s.toml:2: unknown key 'levles'"},
      {"[server]", "s.toml:1: unknown key 'server'"},
      {"[walkthroughs]\n1x = ''", "unknown key '1x'"},
      {"[promotions]\nnews_bar_1 = [{name = ''}]", "unknown key 'name'"},
      {"servers = 1", "'servers' must be a table"},
      {"servers.levels = 'http://a.example'", "'levels' must be an https:// address"},
      {"servers.levels_key = 'MCowBQYDK2VwAyEA365OL083bCzScsMgDAf30wDz9wVVBEF7zfOMxAt'",
       "'levels_key' must be the one line of an Ed25519 public key"},
      {"servers.levels_key = "
       "'MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEKOgCF1u1MRsbCje4UlKcCVHRi8EtHCsgT+"
       "BKIHd9o1NEdmZVQGtQv/iiuunYfhTneTSeH3f7vH3N83TeUnpwQA=='",
       "'levels_key' must be the one line of an Ed25519 public key"},
      {"promotions.tiles = [7]", "'tiles' must be an https:// address"},
      {"support.copies = 'a@x.example'", "'copies' must be a list"},
      {"support.address = 'a@x.example, b'", "must be one mail address"},
      {"promotions.new_release_package = '../save'", "must be a plain file name"},
      {"\n\n[pages]\nstore = 'https://cut", "s.toml:4: "},
      {"a = " + std::string(100'000, '['), "s.toml:1: "},
      {dottedKey + " = 1", "dots"},
      {std::string(1 << 20, '#'), "larger than"},
  };
  const support::TempFolder temp;
  for (const auto& mistake : cases) {
    // The call is wrapped in a lambda because ThrowsMessage has to make it itself to catch the
    // exception.
    EXPECT_THAT([&] { loadSettings(temp.write("s.toml", mistake.first)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
  // A missing file is an error too and does not quietly give default settings.
  EXPECT_THAT([&] { loadSettings(temp / "none.toml"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("none.toml: no such file")));
}

}  // namespace
}  // namespace platform
