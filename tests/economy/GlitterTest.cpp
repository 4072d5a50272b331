// The sparks that fly to the news button.
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

TEST(Glitter, RunsOnceAndGoes) {
  drive::Driver driver;
  driver.run("title");
  int arrivals = 0;
  driver.stage().dispatch([&] { driver.shell().peers.economy->glitterFun([&] { ++arrivals; }); });
  driver.run("expect shown.glitter true\nwait 5000\nexpect shown.glitter false");
  EXPECT_EQ(arrivals, 1);
}
