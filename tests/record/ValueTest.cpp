// Sharing, copying and the tolerance of the getters.
#include <gtest/gtest.h>

#include <cmath>

#include "record/Value.h"

namespace record {
namespace {

// Checks that handles share their contents, that getters answer with defaults instead of failing,
// and what equality compares.
TEST(Value, HandlesShareAndClonesDoNot) {
  Array stars{1, 2};
  const Value original = Object{{"stars", stars}, {"again", stars}};
  const Value copy = original.clone();

  stars.push(3);
  // The change shows under "again" too, so a clone keeps the sharing inside itself.
  copy["stars"].asArray().removeAt(0);

  EXPECT_EQ(toString(original), "{stars:[1,2,3],again:[1,2,3]}");
  EXPECT_EQ(toString(copy), "{stars:[2],again:[2]}");
}

TEST(Value, GettersFallBackOnAnythingUnexpected) {
  const Value value = Object{{"text", "7"}, {"huge", 1e30}, {"nan", NAN}, {"list", Array{2.9}}};
  for (const char* key : {"text", "huge", "nan", "list", "missing"}) {
    EXPECT_EQ(value[key].asInt(-1), -1) << key;
  }
  EXPECT_EQ(value["list"][0].asInt(), 2);
  // An undefined value can be indexed further and stays undefined.
  EXPECT_TRUE(value["list"][-1]["deeper"][4].isUndefined());
}

TEST(Value, EqualityIgnoresKeyOrderAndTheKindOfNumber) {
  EXPECT_TRUE(Value(Object{{"a", 1}, {"b", Array{2}}}) == Object({{"b", Array{2.0}}, {"a", 1}}));
  // Both values are undefined, so only the key's name tells the objects apart.
  EXPECT_FALSE(Value(Object{{"a", Value()}}) == Object({{"b", Value()}}));
  EXPECT_FALSE(Value(0) == Value(false));
}

}  // namespace
}  // namespace record
