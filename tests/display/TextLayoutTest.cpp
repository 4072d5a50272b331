// Text in its box, in the scripts of all the languages.
#include "stage/TextLayout.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

// Texts go through measure when only line count, chosen size or missing glyphs matter, and through
// render when placement, outline or letter shape has to be read from the finished bitmap. The
// language is looked up by name and passed on as an index, and render draws at a scale of one to
// one, so box coordinates can be compared with pixels directly.
constexpr LanguageIndex kEnglish = 0;

LanguageIndex language(std::string_view name) { return findLanguage(name).value(); }

Raster render(const TextStyle& style, std::string_view text, std::string_view in = "english") {
  return renderText(style, text, language(in), {1, 1});
}

// A box of 250 by 100 keeps size 40 by using two lines. At 250 by 40 the second line has no room,
// so the size drops to about 27, and at 20 by 20 the text is reported as not fitting.
TEST(TextLayout, WrapsThenShrinksThenGivesUp) {
  const auto inBox = [](double width, double height) {
    return measure({.box = {0, 0, width, height}, .size = 40}, "Find the hidden key", kEnglish);
  };
  EXPECT_EQ(inBox(500, 50).size, 40);
  EXPECT_EQ(inBox(250, 100).size, 40);
  EXPECT_EQ(inBox(250, 100).lines, 2);
  EXPECT_NEAR(inBox(250, 40).size, 27, 2);
  EXPECT_TRUE(inBox(250, 40).fits);
  EXPECT_EQ(inBox(60, 900).lines, 4) << "words stay whole";
  EXPECT_FALSE(inBox(20, 20).fits);
}

TEST(TextLayout, EveryScriptHasItsLettersAndBreaksIntoLines) {
  // The Thai, Chinese and Japanese samples contain no spaces, so breaking them cannot depend on
  // finding one.
  const std::pair<const char*, const char*> samples[] = {
      {"arabic", "ابحث عن المفتاح المخفي في الغرفة"},
      {"greek", "Βρες το κρυμμένο κλειδί στο δωμάτιο"},
      {"russian", "Найдите спрятанный в комнате ключ"},
      {"vietnamese", "Hãy tìm chiếc chìa khóa được giấu"},
      {"Hindi", "कमरे में छिपी हुई चाबी को ढूँढिए"},
      {"thai", "ค้นหากุญแจที่ซ่อนอยู่ในห้องนี้ให้เจอ"},
      {"chineses", "找到藏在房间里的钥匙"},
      {"japanese", "部屋に隠された鍵を見つけよう"},
      {"korean", "방에 숨겨진 열쇠를 찾으세요"},
  };
  for (const auto& [name, text] : samples) {
    for (const bool serif : {false, true}) {
      const TextMeasure set =
          measure({.box = {0, 0, 200, 400}, .size = 30, .serif = serif}, text, language(name));
      EXPECT_EQ(set.missingGlyphs, 0) << name;
      // The size must stay at 30, which proves that the extra lines come from breaking and not
      // from shrinking.
      EXPECT_EQ(set.size, 30) << name;
      EXPECT_GT(set.lines, 1) << name;
    }
  }
  // U+10FFF0 is a private-use code point, so just one of the two characters counts as missing.
  EXPECT_EQ(measure({.box = kStageRect}, "a\U0010FFF0", kEnglish).missingGlyphs, 1);
  EXPECT_EQ(measure({.box = {0, 0, 90, 400}}, "계속하기", language("korean")).lines, 1);
}

TEST(TextLayout, TheLanguageChoosesTheFormOfSharedCharacters) {
  const TextStyle style{.box = kStageRect};
  // Both sides have the same code points and style, so only the language can make the bitmaps
  // differ.
  EXPECT_NE(render(style, "骨直", "japanese").bitmap, render(style, "骨直", "chineses").bitmap);
  EXPECT_NE(render(style, "骨直", "chineseT").bitmap, render(style, "骨直", "chineses").bitmap);
}

TEST(TextLayout, StartsWhereItsReaderDoesAndIsCentredVertically) {
  // The box runs from 100 to 700 across and from 200 to 300 down, which puts its middle at 250.
  const TextStyle style{.box = {100, 200, 600, 100}};
  const platform::Area latin = render(style, "HEH").area();
  EXPECT_NEAR(latin.left, 100, 4);
  EXPECT_NEAR((latin.top + latin.bottom) / 2, 250, 1);
  // The text begins with Latin letters, yet the Arabic language still sets it against the right
  // edge.
  EXPECT_NEAR(render(style, "Ombrel لعبة", "arabic").area().right, 700, 4);
  EXPECT_NEAR(render(style, "120", "arabic").area().left, 100, 4) << "a counter stays in place";
}

TEST(TextLayout, IsOutlinedAndSetAtTheWindowsScale) {
  const TextStyle style{
      .box = kStageRect, .size = 60, .outlineColour = 0xFF0000, .outlineWidth = 8};
  const Raster plain = render(style, "H");
  // The two factors differ, so mixing up width and height would show.
  const Raster large = renderText(style, "H", kEnglish, {3, 2});
  EXPECT_NEAR(large.bitmap.width(), 3 * plain.bitmap.width(), 10);
  EXPECT_NEAR(large.bitmap.height(), 2 * plain.bitmap.height(), 6);
  // Pixels carry opaque alpha in the top byte. Exact matches count solid outline and solid fill,
  // not blended edges.
  EXPECT_GT(std::ranges::count(plain.bitmap.pixels(), 0xFFFF0000), 300);
  EXPECT_GT(std::ranges::count(plain.bitmap.pixels(), 0xFFFFFFFF), 300);
}

TEST(TextLayout, TakesEmptyAndMalformedText) {
  EXPECT_TRUE(render({.box = kStageRect}, "").bitmap.empty());
  // 0xFF never occurs in UTF-8 and 0xC3 opens a sequence that is cut short, but something must
  // still be drawn.
  EXPECT_FALSE(render({.box = kStageRect}, "a\xFF\xC3").bitmap.empty());
}

}  // namespace
}  // namespace stage
