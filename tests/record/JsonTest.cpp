// Records as JSON text.
#include "record/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace record {
namespace {

// Writes records as JSON text and reads them back, with the losses that JSON forces on them.
// Writing is lenient and replaces what JSON cannot express, while reading refuses malformed text
// with a FormatError. Both directions are bounded, because a short text or a few shared lists can
// stand for a huge result.
TEST(Json, WritesKeysInOrderAndOnlyWhatJsonCanHold) {
  const Array shared{1, 2.0, 0.1};
  const Object record{{"z", shared},
                      {"gone", {}},
                      {"a", shared},
                      {"odd", Array{{}, nullptr, NAN, -INFINITY, false}},
                      {"\"é\n", "\xFF"}};
  // Undefined drops a key but holds its place in a list as null, as NaN and infinity do. The
  // invalid byte FF becomes U+FFFD.
  EXPECT_EQ(toJson(record), R"({"z":[1,2,0.1],"a":[1,2,0.1],"odd":[null,null,null,null,false],)"
                            R"("\"é\n":"�"})");
}

TEST(Json, ReadsEveryKindOfValue) {
  const Value read = fromJson(
      "\xEF\xBB\xBF"
      R"( {"b": 0, "list": [null, true, [], {"": "\u00e9\ud83d\udd11"}], "b": -3,
           "whole": 2.0, "big": 4294967296, "part": 1e-1} )");
  // The repeated key b keeps its first place and takes its last value.
  EXPECT_EQ(toString(read), "{b:-3,list:[null,true,[],{:é🔑}],whole:2,big:4294967296,part:0.1}");
  EXPECT_TRUE(read["b"].isInt());
  EXPECT_TRUE(read["whole"].isInt());
}

TEST(Json, RefusesMalformedAndOversizedText) {
  std::string manyValues = "[0";
  for (int i = 0; i < 500'000; ++i) manyValues += ",0";
  std::string manyKeys = R"({"":0)";
  for (int i = 0; i < 5000; ++i) manyKeys += ",\"" + std::to_string(i) + "\":0";

  // The length 4 keeps the text after the NUL, which a plain literal would lose. The last three
  // texts are well formed and fail by size alone.
  const std::string texts[] = {"",
                               R"({"tcoin":1)",
                               "{} {}",
                               std::string("{}\0x", 4),
                               "[1,]",
                               "1e999",
                               "\"\xFF\"",
                               std::string(100'000, '[') + std::string(100'000, ']'),
                               manyValues + "]",
                               manyKeys + "}"};
  for (const std::string& text : texts) {
    EXPECT_THROW(fromJson(text), FormatError) << text.substr(0, 20);
  }
}

TEST(Json, SharedValuesCannotBlowUpTheText) {
  Value doubling = "x";
  // Sixty small lists in memory, but 2^60 copies of "x" as text.
  for (int i = 0; i < 60; ++i) doubling = Array{doubling, doubling};
  EXPECT_THROW(toJson(doubling), FormatError);
}

}  // namespace
}  // namespace record
