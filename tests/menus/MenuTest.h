// The running game with its links set up, and with services that note what the menus ask of them.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tests/support/SigningKey.h"
#include "tools/drive/Driver.h"

namespace menus {

// Gives the menu tests a running game on its title screen, with example links set and a mock in
// place of the platform services. The fixture builds the game from withLinks, runs it to the title
// and then hands it the mock, so a test can set answers or expectations before its next tap. The
// helpers read or drive that one game.
class MockServices : public shell::Services {
 public:
  MOCK_METHOD(void, AutoSave, (), (override));
  MOCK_METHOD(void, newgamepromotionHandler, (), (override));
  MOCK_METHOD(bool, isNewGameLaunched, (), (const, override));
  MOCK_METHOD(void, askFun1, (const std::string&), (override));
  MOCK_METHOD(bool, isSignedIn, (), (const, override));
  MOCK_METHOD(void, submitScore, (), (override));
  MOCK_METHOD(void, logLevelEndEvent, (int), (override));
};

// The key that the tests' levels from the server are signed with.
inline const support::SigningKey& levelsKey() {
  // Made at the first call and kept for the whole process, so the public key in the options
  // belongs to the same pair that a test signs with.
  static const support::SigningKey key;
  return key;
}

inline drive::Options withLinks() {
  drive::Options options;
  options.settings.servers.levelsKey = levelsKey().publicKey();
  options.settings.support = {"help@example.org", {"copy@example.org"}};
  options.settings.pages = {"https://example.org/store",  "https://example.org/maker",
                            "https://example.org/social", "https://example.org/short",
                            "https://example.org/photos", "https://example.org/chat"};
  // Two links for three sets: the third set stays without a promotion tile, which a map test
  // relies on.
  options.settings.promotions.tiles = {"https://example.org/1", "https://example.org/2"};
  options.settings.promotions.carousel = {"https://example.org/a", "https://example.org/b"};
  return options;
}

class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    game.run("title");
    // Attached only after the title has been run, so calls made before this point do not reach the
    // mock.
    game.shell().peers.services = &services;
  }

  shell::SharedState& state() { return game.shell().state; }

  // Goes by way of the title, so it works from whichever screen the test has reached.
  void showMap(int set) { game.run(fmt::format("title\ntap start_mc\nsettle\ntap game{}", set)); }

  std::vector<std::string> music() {
    std::vector<std::string> names;
    for (const auto& loop : game.audio().loops()) names.push_back(loop.name);
    return names;
  }

  // Declared before the game, which holds a pointer to it, and therefore destroyed after the game.
  // Calls without an expectation pass quietly, and the bool ones answer false.
  testing::NiceMock<MockServices> services;
  drive::Driver game{withLinks()};
};

}  // namespace menus
