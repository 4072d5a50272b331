// The server addresses, links and ids that whoever publishes the game supplies.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

// settings.toml explains each value. An empty one means that its feature is off. Addresses and
// links are HTTPS, and those of folders end in a slash.
struct Settings {
  struct OtherGame {
    std::string tag;  // its name in analytics events
    std::string link;
  };

  struct Servers {
    std::string levels;      // level packages and their version document
    std::string levelsKey;   // the public key that signs that document, as platform::isPublicKey
    std::string promotions;  // holds "assets/" and "multipleoffers/"
    std::string newGame;     // the new-game promotion's document and package
    std::string networkProbe;
    std::filesystem::path caFile;
  } servers;

  struct Services {
    std::filesystem::path folder;  // account, leaderboard and saved game; empty: beside the saves
    std::string leaderboardId;
    std::string rewardedAdvertUnit = "coins";
  } services;

  struct Support {
    std::string address;
    std::vector<std::string> copies;
  } support;

  struct Pages {
    std::string store;
    std::string developer;
    std::string social;
    std::string shortMessages;
    std::string photos;
    std::string chat;
  } pages;

  struct Promotions {
    std::string newReleasePackage;      // a plain file name, on the server and in storage
    std::string fallbackLink;           // of the new-release buttons, until their document is in
    std::string fallbackName;           // the same game's tag, for the shell's button...
    std::string panelFallbackName;      // ...and for the level-complete panel's.
    std::vector<std::string> tiles;     // store links of the three promotion tiles
    std::vector<std::string> carousel;  // store links of the promotion clip, by frame
    std::vector<OtherGame> newsBar1;    // the games of the news panel's bars, by frame
    std::vector<OtherGame> newsBar2;
  } promotions;

  std::map<int, std::string> walkthroughs;  // video links by level number
};

// Reads the named file or, given no name, the one among the game's own files. Throws
// std::runtime_error with the file, the line and what is wrong.
Settings loadSettings(const std::filesystem::path& file = {});

}  // namespace platform
