// AMF3 against bytes worked out by hand from the format's rules, and against hostile ones.
#include "record/Amf3.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "record/Budget.h"

namespace record {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares AMF3 encoding and decoding with bytes spelled out in hex, which this helper turns into
// a string. Tables of bytes and values drive the first two tests: one table is checked in both
// directions, the other only by reading. The rest cover lists that are shared, input that is cut
// off, short input that would expand enormously, and the depth that the writer must respect so
// that its output can be read back.
std::string bytes(const std::string& hex) {
  std::istringstream in(hex);
  std::string result;
  // Extraction into an int takes a whole token such as 7F, where a char would take one character.
  // The loop ends at the first token that is not hex.
  for (int byte = 0; in >> std::hex >> byte;) result += static_cast<char>(byte);
  return result;
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

Array listOf(const Value& item) { return Array::of(std::vector<Value>(1, item)); }

struct Vector {
  std::string hex;
  Value value;
};

TEST(Amf3, WritesAndReadsTheBytesThatTheFormatPrescribes) {
  // Integers carry seven bits a byte, and eight in the fourth, so 81 00 is 1 * 128 + 0; what does
  // not fit 29 signed bits becomes a double. A length is doubled plus one, so 05 announces two
  // bytes of text, while an even number is a reference. An empty key would end the list of dynamic
  // keys, so {"": true} is written with a sealed key (1B).
  const Vector vectors[] = {
      {"00", {}},
      {"01", nullptr},
      {"02", false},
      {"03", true},
      {"04 00", 0},
      {"04 7F", 127},
      {"04 81 00", 128},
      {"04 FF 7F", 16383},
      {"04 81 80 00", 16384},
      {"04 FF FF 7F", 2097151},
      {"04 80 C0 80 00", 2097152},
      {"04 BF FF FF FF", 268435455},
      {"04 FF FF FF FF", -1},
      {"04 C0 80 80 00", -268435456},
      {"05 41 B0 00 00 00 00 00 00", 268435456},
      {"05 C1 B0 00 00 01 00 00 00", -268435457},
      {"05 3F F8 00 00 00 00 00 00", 1.5},
      {"06 05 C3 A9", "é"},
      // The empty string takes no number in the table of strings.
      {"09 0B 01  06 01  06 03 61  06 03 62  06 02  06 01", Array{"", "a", "b", "b", ""}},
      // Keys and values share that table, and the second object refers to the first one's traits.
      {"0A 0B 01  03 61 06 00  03 62 0A 01 00 04 01 01  01",
       Object{{"a", "a"}, {"b", Object{{"a", 1}}}}},
      {"09 07 01  0A 1B 01 01 03 01  0A 0B 01 01  0A 05 01",
       Array{Object{{"", true}}, Object(), Object()}},
  };
  for (const auto& [hex, value] : vectors) {
    EXPECT_EQ(toAmf3(value), bytes(hex)) << hex;
    EXPECT_EQ(fromAmf3(bytes(hex)), value) << hex;
  }
}

TEST(Amf3, ReadsWhatOnlyOtherWritersProduce) {
  // 23 announces two sealed keys, and 1B one sealed key with dynamic ones after it; a dynamic x
  // then replaces the sealed x, hence 3. The key "3" stretches a list to four items, but "k" turns
  // the list into an object. In the row with the date, the list is object 0, the date 1 and the
  // bytes 2, so 0C 04 is "hi" again.
  const Vector vectors[] = {
      // Two instances of a sealed class P {x, y}; its name counts as a string.
      {"09 07 01  0A 23 03 50 03 78 03 79 04 01 04 02  0A 01 04 03 04 04  06 00",
       Array{Object{{"x", 1}, {"y", 2}}, Object{{"x", 3}, {"y", 4}}, "P"}},
      {"0A 1B 01 03 78 04 01  03 79 04 02  00 04 03  01", Object{{"x", 3}, {"y", 2}}},
      {"09 03  03 33 03 01  04 07", Array{7, {}, {}, true}},
      {"09 03  03 6B 03 01  04 07", Object{{"k", true}, {"0", 7}}},
      // A date and a byte array take numbers among the objects.
      {"09 09 01  08 01 40 8F 40 00 00 00 00 00  0C 05 68 69  0C 04  08 02",
       Array{1000, "hi", "hi", 1000}},
      {"0B 09 3C 61 2F 3E", "<a/>"},
      {"0D 05 00  FF FF FF FE  00 00 01 00", Array{-2, 256}},
      {"0E 03 01  FF FF FF FF", Array{4294967295.0}},
      {"0F 03 00  3F F8 00 00 00 00 00 00", Array{1.5}},
      {"10 05 00 03 2A  03  06 00", Array{true, "*"}},
      {"11 05 00  04 01 03  06 03 6B 02", Object{{"1", true}, {"k", false}}},
  };
  for (const auto& [hex, value] : vectors) EXPECT_EQ(fromAmf3(bytes(hex)), value) << hex;
}

TEST(Amf3, WhatWasSharedIsSharedAgain) {
  const Array list{7};
  const std::string encoded = bytes("09 07 01  09 03 01 04 07  09 03 01 04 07  09 04");
  // Identity counts, not equality: Array{7} equals `list` but is written in full, and only the
  // second `list` becomes a reference, 09 04 for object 2.
  EXPECT_EQ(toAmf3(Array{Array{7}, list, list}), encoded);

  const Value read = fromAmf3(encoded);
  read[1].asArray().push(8);
  EXPECT_EQ(toString(read), "[[7],[7,8],[7,8]]");
}

TEST(Amf3, EveryTruncationIsAnError) {
  const std::string whole =
      toAmf3(Object{{"tcoin", 300}, {"Game1", Object{{"items", Array{1.5, "key", "key"}}}}});
  // Starts at size 0, so empty input has to fail as well.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(fromAmf3(whole.substr(0, size)), FormatError) << size;
  }
}

TEST(Amf3, HostileBytesAreRefusedWithAReason) {
  std::string doubling = "09 51 01  09 01 01 ";  // each array holds the one before it twice
  std::string deepening = "09 7F 01  09 01 01 ";
  // Step i refers twice to object i, so 39 steps of seven bytes each stand for 2^39 empty lists.
  for (int i = 1; i < 40; ++i) doubling += fmt::format("09 05 01 09 {0:X} 09 {0:X} ", 2 * i);
  // Each step puts two more lists around the one before, reached as object 2i - 2. The bytes
  // themselves nest only three lists, so depth has to be counted through references.
  for (int i = 1; i < 40; ++i)
    deepening += fmt::format("09 03 01 09 03 01 09 {:X} ", i < 2 ? 2 : 4 * i - 4);

  // Small input can claim much: 63 lists with the key 65000 would grow to 63 * 65,001 items, and
  // 8,190 references to a text of 8,191 bytes to 67 MB. Setting the same key again counts towards
  // the limit on keys too.
  const std::pair<std::string, std::string> cases[] = {
      {"12", "unknown type"},
      {"01 01", "bytes follow"},
      {"06 FF FF FF FF 61", "ends too early"},
      {"06 00", "reference to nothing"},
      {"09 00", "reference to nothing"},
      {"0A 01", "reference to nothing"},
      {"0A 07 03 50", "externalizable"},
      {"09 03 01 09 00", "contains itself"},
      {"09 FF FF FF FF 01", "too many values"},
      {"0D FF FF FF FF 00", "too many values"},
      {"0A FF FF FF F3 01", "too many keys"},
      {"0A 0B 01 03 61 00 " + repeated("00 00 ", 5000), "too many keys"},
      {repeated("09 03 01 ", 100'000), "too deeply"},
      {deepening, "too deeply"},
      {doubling, "too many values"},
      {"09 7F 01 " + repeated("09 01 0B 36 35 30 30 30 01 01 ", 63), "too many values"},
      {"09 FF 7F 01  06 FF 7F " + repeated("61 ", 8191) + repeated("06 00 ", 8190), "much text"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { fromAmf3(bytes(hostile.first)); },
                ThrowsMessage<FormatError>(HasSubstr(hostile.second)))
        << hostile.first.substr(0, 40);
  }
}

TEST(Amf3, WritesNothingThatCouldNotBeRead) {
  Value nested = 1;
  // Exactly kMaxDepth lists around the 1 still make the round trip; one more is refused on
  // writing.
  for (int i = 0; i < Budget::kMaxDepth; ++i) nested = listOf(nested);
  EXPECT_EQ(fromAmf3(toAmf3(nested)), nested);
  EXPECT_THROW(toAmf3(listOf(nested)), FormatError);

  Object cycle;
  cycle.set("self", cycle);
  EXPECT_THROW(toAmf3(cycle), FormatError);
  // Takes the object out of itself again, since counted handles in a cycle would never be freed.
  cycle.clear();
}

}  // namespace
}  // namespace record
