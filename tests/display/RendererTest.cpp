// The pixels that the renderer makes of display lists, and the work that it saves.
#include "stage/Renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/display/PicturePackage.h"

namespace stage {
namespace {

using platform::Area;
using platform::Bitmap;
using platform::Canvas;

constexpr Bitmap::Pixel kBlack = 0xFF000000;
constexpr Bitmap::Pixel kRed = 0xFFFF0000;
constexpr Bitmap::Pixel kBlue = 0xFF0000FF;
constexpr Bitmap::Pixel kWhite = 0xFFFFFFFF;
constexpr Rect kTile{0, 0, 100, 100};

Matrix at(double x, double y) { return Matrix::translation({x, y}); }

int channel(Bitmap::Pixel pixel, int shift) { return pixel >> shift & 0xFF; }

// Both bitmaps must have the same size, as the index runs over the first one's pixels. Alpha is
// compared like the colours.
int largestDifference(const Bitmap& one, const Bitmap& other) {
  int largest = 0;
  for (std::size_t index = 0; index < one.pixels().size(); ++index) {
    const Bitmap::Pixel a = one.pixels()[index];
    const Bitmap::Pixel b = other.pixels()[index];
    if (a == b) continue;
    for (const int shift : {0, 8, 16, 24}) {
      largest = std::max(largest, std::abs(channel(a, shift) - channel(b, shift)));
    }
  }
  return largest;
}

class RendererTest : public testing::Test {
 protected:
  Bitmap::Pixel pixel(int x, int y) const { return canvas.bitmap().at(x, y); }
  int red(int x, int y) const { return channel(pixel(x, y), 16); }
  int green(int x, int y) const { return channel(pixel(x, y), 8); }

  // Must come before the renderer, which is built on it. Tests that assign a new canvas replace it
  // underneath the same renderer.
  Canvas canvas{1280, 720};
  Renderer renderer{canvas};
};

TEST_F(RendererTest, PlacesCropsFadesAndShades) {
  DisplayList list(4, spritesOf({plainPicture(kTile, kRed)})[0]);
  // Mirrored about x = 50 and twice as tall, the tile still covers columns 0 to 99 but now reaches
  // down to row 199.
  list[0].toStage = at(100, 0) * Matrix::scaling(-1, 2);
  list[1].toStage = at(200, 0);
  // The crop is in stage coordinates: it cuts the tile, which spans 200 to 300, at 250.
  list[1].crop = {0, 0, 250, 720};
  list[2].toStage = at(400, 0);
  list[2].alpha = .5;
  list[3].toStage = at(600, 0);
  // .8 of 255 is 204, the 0xCC expected below.
  list[3].brightness = .8;
  renderer.draw(list);

  EXPECT_EQ(pixel(0, 199), kRed);
  EXPECT_EQ(pixel(100, 0), kBlack);
  EXPECT_EQ(pixel(249, 50), kRed);
  EXPECT_EQ(pixel(250, 50), kBlack);
  EXPECT_NEAR(red(450, 50), 128, 1);
  EXPECT_EQ(pixel(650, 50), 0xFFCC0000);
}

TEST_F(RendererTest, FillsAnyCanvasWithoutSeams) {
  // The halves meet at stage x = 640, which need not fall between two pixels on a canvas of odd
  // width. If both faded out there, black would show through and the exact count of red would fall
  // short.
  const DisplayList halves =
      spritesOf({plainPicture({0, 0, 640, 720}, kRed), plainPicture({640, 0, 640, 720}, kRed)});
  for (const auto& [width, height] : {std::pair{1280, 720}, {333, 901}, {2561, 300}}) {
    // The list stays the same, yet draw must return true, because the new canvas has nothing on
    // it.
    canvas = Canvas(width, height);
    EXPECT_TRUE(renderer.draw(halves));
    EXPECT_EQ(std::ranges::count(canvas.bitmap().pixels(), kRed), width * height);
  }
}

TEST_F(RendererTest, TurnedEdgesAreSmoothAndShrunkDetailAveragesOut) {
  DisplayList list = spritesOf({plainPicture(kTile, kRed), stripedPicture({0, 0, 640, 64}, 4)});
  // An edge tilted by ten degrees moves one row in about 5.7 columns, so where it crosses row 308
  // several pixels are partly covered.
  list[0].toStage = at(300, 300) * Matrix::rotation(10);
  // Some 13.6 picture columns shrink into each pixel. One in four is white, so the average is
  // about 255 / 4 = 64; picking single columns would give flicker between black and white instead.
  list[1].toStage = Matrix::scaling(.11, 1);
  renderer.draw(list);

  int shaded = 0;
  for (int x = 300; x < 390; ++x) shaded += red(x, 308) > 20 && red(x, 308) < 235;
  EXPECT_GE(shaded, 2);
  for (int x = 1; x < 69; ++x) EXPECT_NEAR(green(x, 30), 64, 4) << x;
}

TEST_F(RendererTest, GlowsFadeOutwardsOrInwards) {
  DisplayList list(2, spritesOf({plainPicture(kTile, kRed)})[0]);
  list[0].toStage = at(100, 100);
  // The tile begins at column 100, so the outer glow is strong at 99, weaker at 93 and gone at 86,
  // while the tile itself stays red.
  list[0].glow = Glow{.colour = 0x00FF00, .blur = 12};
  list[1].toStage = at(400, 100);
  // The inner glow leaves column 399 black and fades from the edge at 400 towards the middle,
  // which stays red.
  list[1].glow = Glow{.colour = 0x00FF00, .blur = 12, .inner = true};
  renderer.draw(list);

  EXPECT_EQ(pixel(100, 150), kRed);
  EXPECT_GT(green(99, 150), 200);
  EXPECT_NEAR(green(93, 150), 60, 50);
  EXPECT_EQ(pixel(86, 150), kBlack);

  EXPECT_EQ(pixel(399, 150), kBlack);
  EXPECT_GT(green(400, 150), 200);
  EXPECT_NEAR(green(406, 150), 60, 50);
  EXPECT_EQ(pixel(450, 150), kRed);
}

TEST_F(RendererTest, RepaintsOnlyWhatChanged) {
  DisplayList list = spritesOf({plainPicture(kStageRect, kBlue), plainPicture(kTile, kRed)});
  EXPECT_TRUE(renderer.draw(list));
  // Discards the record of the first drawing, so that the next check sees only what the second one
  // adds.
  canvas.takeChanged();
  EXPECT_FALSE(renderer.draw(list));
  EXPECT_TRUE(canvas.takeChanged().empty());

  list[1].toStage = at(30, 20);
  EXPECT_TRUE(renderer.draw(list));
  // Spans both the place the tile left, 0 to 100 each way, and the one it took, 30 to 130 by 20 to
  // 120.
  EXPECT_EQ(canvas.takeChanged(), (Area{0, 0, 130, 120}));
}

// On a screen of the packer's resolution a picture lands pixel for pixel, and serves as its own
// stamp: a copy would crowd the pictures of the scene out of the cache.
TEST_F(RendererTest, KeepsNoSecondCopyOfAPictureThatLandsPixelForPixel) {
  canvas = Canvas(1920, 1080);
  DisplayList list = spritesOf({stripedPicture(kStageRect, 3), plainPicture(kTile, kRed)});
  list[1].toStage = at(100, 100);
  renderer.draw(list);
  // The decoded cover takes as many bytes as the canvas and the tile very little, so one and a
  // half canvases leave no room for a second cover.
  EXPECT_LT(renderer.cachedBytes(), canvas.bitmap().bytes() * 3 / 2);

  // At 1.5 pixels to the stage pixel the tile moves from column 150 to 450.75. The stripes must
  // come back exactly where it was, and column 451 is the first it covers completely.
  list[1].toStage = at(300.5, 100);
  renderer.draw(list);
  for (int x = 150; x < 162; ++x) EXPECT_EQ(pixel(x, 200), x % 3 == 0 ? kWhite : kBlack) << x;
  EXPECT_EQ(pixel(451, 200), kRed);
}

TEST_F(RendererTest, AnyRunOfChangesLooksAsIfDrawnAfresh) {
  const TextStyle style{.box = {0, 0, 300, 60}, .outlineWidth = 4};
  DisplayList kinds = spritesOf({plainPicture({-90, -60, 400, 300}, 0x8000FF00),
                                 stripedPicture(kTile, 9), plainPicture(kStageRect, kBlue)});
  kinds.push_back({.style = &style, .text = "Ombrel"});
  DisplayList list;
  for (std::size_t index = 0; index < 14; ++index) list.push_back(kinds[index % kinds.size()]);

  canvas = Canvas(500, 300);
  // The default seed is fixed, so a step that fails does so again on the next run.
  std::minstd_rand random;
  const auto upTo = [&](double most) { return std::uniform_real_distribution(0., most)(random); };
  for (int step = 0; step < 150; ++step) {
    Sprite& sprite = list[random() % list.size()];
    switch (random() % 7) {
      case 0: sprite.toStage = at(upTo(1200), upTo(700)); break;
      // Turns and scalings build on the sprite's earlier placement, so shapes grow ever more
      // skewed until case 0 resets them.
      case 1: sprite.toStage = sprite.toStage * Matrix::rotation(upTo(360)); break;
      case 2: sprite.toStage = sprite.toStage * Matrix::scaling(upTo(2), upTo(2)); break;
      case 3: sprite.alpha = upTo(1); break;
      case 4: sprite.glow = Glow{.blur = upTo(30), .inner = upTo(1) < .5}; break;
      case 5: sprite.crop = {upTo(300), upTo(200), upTo(1200), upTo(700)}; break;
      case 6: std::swap(sprite, list[random() % list.size()]); break;
    }
    renderer.draw(list);
    // The long-lived renderer draws at every step and is compared at every fifth. Whatever an
    // earlier step failed to repaint still shows then, unless something has since been painted
    // over it.
    if (step % 5 != 0) continue;
    Canvas fresh(500, 300);
    Renderer(fresh).draw(list);
    // A stamp and a moving layer round their sample positions apart.
    ASSERT_LE(largestDifference(canvas.bitmap(), fresh.bitmap()), 6) << "step " << step;
  }
}

TEST_F(RendererTest, DecodesNothingBehindAnOpaqueCover) {
  DisplayList list = spritesOf({plainPicture(kTile, kRed), plainPicture(kStageRect, kBlue)});
  // Puts the cover alone in the cache first, so any growth afterwards comes from the tile behind
  // it.
  renderer.draw({list[1]});
  const std::size_t coverAlone = renderer.cachedBytes();
  EXPECT_FALSE(renderer.draw(list));
  EXPECT_EQ(renderer.cachedBytes(), coverAlone);

  // Once the cover lets light through, the tile has to be decoded after all, and half of its red
  // shows.
  list[1].alpha = .5;
  renderer.draw(list);
  EXPECT_NEAR(red(50, 50), 128, 1);
}

TEST_F(RendererTest, HoldsBoundedMemoryAndNoPackage) {
  std::weak_ptr<const Package> package;
  {
    // Each scene decodes to 1920 by 1080 pixels of four bytes, about 8.3 MB. Twelve come to almost
    // 100 MB, so staying below 64 MiB means that earlier ones were dropped. The block ends the
    // list's own hold on the package before expired is checked.
    const DisplayList scenes = spritesOf(std::vector(12, plainPicture(kStageRect, kBlue)));
    package = scenes[0].package;
    for (const Sprite& scene : scenes) renderer.draw({scene});
  }
  EXPECT_LT(renderer.cachedBytes(), 64u << 20);
  EXPECT_TRUE(package.expired());

  // A cache that went by entry names alone would find "0.webp" and its fellows there and paint
  // blue.
  renderer.draw(spritesOf(std::vector(12, plainPicture(kStageRect, kRed))));
  EXPECT_EQ(pixel(0, 0), kRed) << "a new package's entries have the old one's names";
}

TEST_F(RendererTest, LeavesOutDamagedAndHugePicturesAndAbsurdSprites) {
  EncodedPicture truncated = stripedPicture(kStageRect, 7);
  truncated.webp.resize(truncated.webp.size() / 2);
  EncodedPicture huge = plainPicture(kTile, kRed);
  // The header now claims far more pixels than the 150 by 150 that were encoded, while the file
  // stays small.
  huge.webp.replace(21, 3, "\xFF\xFF\xFF");  // the bits of its width and height
  DisplayList list =
      spritesOf({plainPicture(kStageRect, kBlue), {"no picture", kTile}, huge, truncated});
  // The size is capped when the text is set, but the outline still makes the ink far larger than a
  // raster may be, so renderText returns an empty one.
  const TextStyle endless{.box = {0, 0, 1e9, 1e9}, .size = 1e9, .outlineWidth = 1e9};
  list.push_back({.style = &endless, .text = "x"});
  for (const double scale : {0., 1e-30, -1e30, std::nan("")}) {
    Sprite absurd = list[0];
    absurd.toStage = Matrix::scaling(scale, scale);
    // These are copies of the blue background placed directly above it, so whether a scale covers
    // the stage or misses it, the expected colour is the same.
    list.insert(list.begin() + 1, absurd);
  }
  renderer.draw(list);
  EXPECT_EQ(std::ranges::count(canvas.bitmap().pixels(), kBlue), 1280 * 720);
}

// A large composition is shared by threads, band by band, and must not show where the bands meet.
TEST(Canvas, ComposesTheVeryPixelsOfItsStepsTakenOneByOne) {
  std::mt19937 random(7);
  Bitmap source(301, 187);
  for (Bitmap::Pixel& pixel : source.pixels()) {
    // Pixels hold colours already multiplied by alpha, so no channel may exceed it; hence the
    // remainders by alpha + 1.
    const Bitmap::Pixel alpha = random() % 256;
    pixel = alpha << 24 | (random() % (alpha + 1)) << 16 | (random() % (alpha + 1)) << 8 |
            random() % (alpha + 1);
  }
  // Mixes fills with enlarged, turned, half-transparent and merely shifted pictures under uneven
  // clips. They overlap, so a band that took its steps out of order would differ.
  const std::vector<Canvas::Step> steps = {
      {.clip = {3, 5, 1270, 717}, .colour = kBlack},
      {&source, {.a = 4.3, .d = 3.7, .tx = -11.3, .ty = 6.6}, {0, 7, 1280, 701}},
      {&source, {.a = .9, .b = .8, .c = -.8, .d = .9, .tx = 600, .ty = -40}, {100, 33, 1200, 719}},
      {&source, {.a = 2, .d = 2, .tx = 40, .ty = 90}, {40, 91, 900, 480}, .4},
      {&source, {.tx = 500, .ty = 301}, {0, 0, 1280, 720}},
      {.clip = {640, 350, 700, 370}, .colour = kBlue},
  };
  Canvas oneByOne(1280, 720);
  for (const Canvas::Step& step : steps) {
    if (step.source) {
      oneByOne.draw(*step.source, step.toCanvas, step.clip, step.alpha);
    } else {
      oneByOne.fill(step.clip, step.colour);
    }
  }
  Canvas composed(1280, 720);
  composed.compose(steps);
  // No tolerance here: both ways must round alike, including in the rows where two bands meet.
  EXPECT_EQ(largestDifference(composed.bitmap(), oneByOne.bitmap()), 0);
  EXPECT_EQ(composed.takeChanged(), oneByOne.takeChanged());
}

}  // namespace
}  // namespace stage
