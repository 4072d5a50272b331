// Random walks through the whole game; tools/drive/Wander.cpp says what must hold on the way.
#include "tests/menus/MenuTest.h"

namespace menus {
namespace {

TEST(Wander, WithNothingSetUp) { drive::Driver().run("wander 1 1000"); }

TEST(Wander, WithLinksAndPromotions) { drive::Driver(withLinks()).run("wander 2 1000"); }

}  // namespace
}  // namespace menus
