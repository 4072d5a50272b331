// The sparks that fly to the news button.
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

// The goal of the sparks must lie over the news button of the current screen, and after five
// seconds they are gone with their callback run exactly once.
TEST(Glitter, FliesToTheScreensNewsButtonOnceAndGoes) {
  drive::Driver driver;
  driver.run("title\ntap start_mc\nsettle\ntap game1\nsettle");
  int arrivals = 0;
  driver.stage().dispatch([&] { driver.shell().peers.economy->glitterFun([&] { ++arrivals; }); });
  EXPECT_TRUE(driver.shown("glitter.goal").overlaps(driver.shown("news_btn")));
  driver.run("expect shown.glitter true\nwait 5000\nexpect shown.glitter false");
  EXPECT_EQ(arrivals, 1);
}
