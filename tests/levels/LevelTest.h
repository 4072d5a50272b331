// The running game, for the tests of what is one level's own.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

// The whole of a file of the project, as text.
inline std::string fileText(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The numbers after `clip.prefix` in the taps of a level's solution file, in order, each as often
// as it is tapped ("3x tap" counts three).
inline std::vector<int> solutionTaps(int level, const std::string& clip,
                                     const std::string& prefix) {
  const std::string text = fileText(fmt::format("levels/level{:02}/solution.txt", level));
  const std::regex tap(fmt::format("(?:(\\d+)x )?tap {}\\.{}(\\d+)", clip, prefix));
  std::vector<int> numbers;
  for (std::sregex_iterator each(text.begin(), text.end(), tap), end; each != end; ++each) {
    const int times = (*each)[1].matched ? std::stoi((*each)[1]) : 1;
    numbers.insert(numbers.end(), times, std::stoi((*each)[2]));
  }
  return numbers;
}

// The frames that the solution's taps on the buttons `clip.prefix1`, `clip.prefix2`, ... leave a
// row of `wheels` wheels on, each turning one frame a tap from `first`.
inline std::vector<int> wheelsSetBySolution(int level, const std::string& clip,
                                            const std::string& prefix, std::size_t wheels,
                                            int first = 1) {
  std::vector<int> frames(wheels, first);
  for (const int button : solutionTaps(level, clip, prefix)) ++frames.at(button - 1);
  return frames;
}

// The faces that the solution's swaps ("tap clip.prefixA; tap clip.prefixB") leave on the tiles
// of a board that starts with `faces`.
inline std::vector<int> tilesSetBySolution(int level, const std::string& clip,
                                           const std::string& prefix, std::vector<int> faces) {
  const std::string text = fileText(fmt::format("levels/level{:02}/solution.txt", level));
  const std::regex swap(fmt::format("tap {0}\\.{1}(\\d); tap {0}\\.{1}(\\d)", clip, prefix));
  for (std::sregex_iterator each(text.begin(), text.end(), swap), end; each != end; ++each) {
    std::swap(faces.at(std::stoi((*each)[1]) - 1), faces.at(std::stoi((*each)[2]) - 1));
  }
  return faces;
}

// The numbers `<name>1` to `<name>count` (at most 9) that the element `id` of an art file is drawn
// with, as in with="f1=3 f2=7"; 0 for one it is not given.
inline std::vector<int> drawnWith(const std::string& file, const std::string& id, char name,
                                  int count) {
  pugi::xml_document art;
  art.load_file(file.c_str());
  const pugi::xml_node node = art.select_node(("//*[@id='" + id + "']").c_str()).node();
  std::istringstream values(node.attribute("with").value());
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (std::string value; values >> value;) {
    if (value.size() > 3 && value[0] == name && value[2] == '=') {
      numbers.at(static_cast<std::size_t>(value[1] - '1')) = std::stoi(value.substr(3));
    }
  }
  return numbers;
}

// A command of the driver, and the sounds that it starts, as its key `sounds` gives them: names
// joined by commas in the order they started, or "none".
struct Heard {
  std::string command;
  std::string sounds;
};

// The same, and what follows by itself once the game has settled after it.
struct HeardThenSettled {
  std::string command;
  std::string sounds;
  std::string settling = "none";
};

class LevelTest : public testing::Test {
 protected:
  // Runs the commands one after another, and checks what each of them was heard to start.
  void expectHeard(const std::vector<Heard>& way) {
    for (const auto& [command, sounds] : way) {
      driver.run(command);
      EXPECT_EQ(driver.get("sounds"), sounds) << command;
    }
  }
  // As `expectHeard`, settling after each command and checking what that was heard to start too.
  void expectHeardThenSettled(const std::vector<HeardThenSettled>& way) {
    for (const auto& [command, sounds, settling] : way) {
      driver.run(command);
      EXPECT_EQ(driver.get("sounds"), sounds) << command;
      driver.run("settle");
      EXPECT_EQ(driver.get("sounds"), settling) << command << ", then";
    }
  }

  // Follows the solution until the variable has that value, and goes back to the room.
  void playUntil(const std::string& variable, int value) {
    while (driver.get("level." + variable) != std::to_string(value)) {
      if (driver.get("scene") == "cong") throw drive::Failure(variable + " never had that value");
      driver.run("step");
    }
    driver.settle();
    for (const char* wayOut : {"closeBtn", "downbtn"}) {
      if (driver.canReach(wayOut)) driver.tap(wayOut);
    }
  }

  // How far the lightness of what the player sees runs apart down any one column of the area: a
  // glare that lies evenly leaves only its own soft change, a sign under it shows as a step.
  int spreadDownColumns(int left, int top, int right, int bottom) {
    const platform::Bitmap& seen = driver.look();
    int spread = 0;
    for (int x = left; x < right; ++x) {
      int lightest = 0;
      int darkest = 255 * 3;
      for (int y = top; y < bottom; ++y) {
        const platform::Bitmap::Pixel pixel = seen.at(x, y);
        const int light =
            static_cast<int>((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff));
        lightest = std::max(lightest, light);
        darkest = std::min(darkest, light);
      }
      spread = std::max(spread, lightest - darkest);
    }
    return spread / 3;
  }

  drive::Driver driver;
};
