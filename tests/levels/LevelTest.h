// The running game, for the tests of what is one level's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/drive/Driver.h"

class LevelTest : public testing::Test {
 protected:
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

  drive::Driver driver;
};
