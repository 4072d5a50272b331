// What is written in SVG is what the stage shows and lets be touched.
#include "tests/pack/Workshop.h"
#include "tools/pack/Preview.h"

namespace stage {
// Writes small SVG scenes with the packer's extra attributes, packs them and checks the result on
// a stage: clip positions, frames, hit tests, texts and pixels. The tests use show to pack and
// open a scene and picture to render the stage as it stands at that moment, so a frame has to be
// set before the pixels are taken. Expected numbers are worked out from the SVG by hand. The
// printers make failed comparisons of points and rectangles readable.
void PrintTo(const Point& p, std::ostream* out) { *out << p.x << ',' << p.y; }
// googletest finds these printers through the namespace of their argument, so they have to stand
// in stage beside the types.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
}
}  // namespace stage

namespace pack {
namespace {

using stage::Clip;
using stage::Millis;
using stage::Point;
using stage::Rect;

// The colours are written with alpha in the top byte, so an equal pixel is also fully opaque.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kLime = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

struct Notation : testing::Test, Workshop {
  // Several parts may name the same file, so a set is used to count distinct pictures and not
  // uses.
  std::size_t pictureCount() const {
    std::set<std::string> files;
    for (const stage::Part& part : package->art().parts) {
      if (part.picture) files.insert(part.picture->file);
    }
    return files.size();
  }
};

TEST_F(Notation, ADoorSwingsAboutItsHinge) {
  const Clip door = show(R"(
      <g name="door" labels="a1 a2:24" stop="labels" pivot="900 300" poses="a2 sx=.1">
        <rect x="900" y="100" width="200" height="400" fill="red"/>
        <circle name="spark" at="a2-1.." r="5" cx="910" cy="300"/>
      </g>)")["door"];
  // The clip's position is its pivot, while its bounds are still those of the painted door.
  EXPECT_EQ(door.position(), (Point{900, 300}));
  EXPECT_EQ(door.bounds(), (Rect{900, 100, 200, 400}));
  EXPECT_EQ(stage.hitTest({1090, 110}), door);
  EXPECT_FALSE(door.isPlaying());

  // Label a2 lies on frame 24 and the spark starts one frame earlier, on 23. Frame 22 is therefore
  // the last without it.
  door.gotoAndStop(22);
  EXPECT_FALSE(door.find("spark"));
  door.play();
  stage.advance(Millis{2000});
  EXPECT_EQ(door.currentFrame(), 24);
  EXPECT_TRUE(door.find("spark"));
  // At a2 the door is a tenth as wide, measured from the hinge at 900: 200 becomes 20. It ends at
  // 920, so 915 is painted and 925 is not.
  EXPECT_NE(picture().at(915, 110), kBlack);
  EXPECT_EQ(picture().at(925, 110), kBlack);
}

TEST_F(Notation, ARowOfWheelsSharesItsPictures) {
  const Clip scene = show(R"(
      <defs>
        <rect id="sign" x="-20" y="-20" width="40" height="80"/>
        <g id="wheel" flip="hold" roll="0 70" crop="-40 -50 80 100">
          <use href="#sign" fill="red"/><use href="#sign" fill="lime"/><g/>
        </g>
      </defs>
      <use href="#wheel" name="a{n}" x="340" y="360" repeat="3x2 110,120"/>)");
  EXPECT_EQ(scene.children().size(), 6);
  // Counted row by row, a5 is the second wheel of the second row: 340 + 110 across and 360 + 120
  // down.
  EXPECT_EQ(scene["a5"].position(), (Point{450, 480}));
  EXPECT_EQ(scene["a5"].totalFrames(), 3);
  // One picture for the red sign and one for the lime, whatever the number of wheels; the third,
  // empty child needs none.
  EXPECT_EQ(pictureCount(), 2);

  scene["a2"].gotoAndStop(2);
  scene["a3"].gotoAndStop(3);
  // Time passes, yet each wheel must stay on the frame it was put on.
  stage.advance(Millis{1000});
  const auto pixels = picture();
  EXPECT_EQ(pixels.at(340, 405), kRed);
  // The sign would reach down to 360 + 60 = 420, but the crop ends at 360 + 50 = 410.
  EXPECT_EQ(pixels.at(340, 415), kBlack) << "cropped";
  EXPECT_EQ(pixels.at(450, 360), kLime);
  EXPECT_EQ(pixels.at(560, 360), kBlack);
}

TEST_F(Notation, APanelFollowsTheLanguage) {
  folder.write("level/own.texts.toml", table("pause") + table("forCode"));
  // A text in the level's own table is kept even if no drawing uses it. One in the shared table is
  // packed only when used, and an unused one may even lack languages.
  folder.write("art/shared.texts.toml",
               table("pause") + table("ok") + table("unused") + "[unfinished]\nen = 'x'");
  const Clip panel = show(R"svg(
      <g transform="scale(2)" fill="#fc0" font-size="22" text-anchor="middle">
        <text name="title" key="pause" x="320" y="100" box="260 35">Paused</text>
      </g>
      <text name="ok" key="ok" box="90 40"/>
      <text name="score" box="90 40" with="coins=7">{coins*2} of {0}</text>)svg");
  stage.setLanguage(*stage::findLanguage("thai"));
  EXPECT_EQ(panel["title"].text(), "pause th");
  EXPECT_EQ(panel["title"].currentLabel(), "thai");
  EXPECT_EQ(panel["ok"].text(), "ok th");
  // The packer works out what it can, 7 * 2 = 14, and leaves {0} in place for the code to fill.
  EXPECT_EQ(panel["score"].text(), "14 of {0}");
  EXPECT_NE(stage.hitTest({640, 200}), panel["title"]);

  const stage::TextStyle style = *stage.displayList().at(0).style;
  // The scale of 2 is already in the box: 260 by 35 becomes 520 by 70, centred on (640, 200), so
  // its corner is 640 - 260 = 380 and 200 - 35 = 165.
  EXPECT_EQ(style.box, (Rect{380, 165, 520, 70}));
  EXPECT_EQ(style.size, 44);
  EXPECT_EQ(style.colour, 0xFFCC00);
  EXPECT_TRUE(package->art().texts.contains("forCode"));
  EXPECT_FALSE(package->art().texts.contains("unused"));
}

TEST_F(Notation, TransformsAreBakedAndPosesFollowThem) {
  const Clip scene = show(R"svg(
      <g transform="translate(600 300) scale(-2 2)">
        <rect name="arm" x="10" width="30" height="10" pivot="10 0" poses="5; 9 x=20 r=30"/>
      </g>)svg",
                          "stop='1'");
  // The pivot (10, 0) goes through the group's transform: 600 - 2 * 10 = 580. The mirrored arm
  // then reaches left from 580 to 520.
  EXPECT_EQ(scene["arm"].pose(), (stage::Pose{.x = 580, .y = 300}));
  EXPECT_EQ(scene["arm"].bounds(), (Rect{520, 300, 60, 20}));
  EXPECT_EQ(scene.totalFrames(), 9);
  // The first pose names frame 5 without any change, so the arm still rests there.
  scene.gotoAndStop(5);
  EXPECT_EQ(scene["arm"].position(), (Point{580, 300}));
  scene.gotoAndStop(9);
  // A pose is written in the group's own coordinates: x=20 becomes -40 and gives 540, and the
  // mirroring turns 30 degrees into -30. The last pose also sets the length, 9 frames.
  EXPECT_EQ(scene["arm"].pose(), (stage::Pose{.x = 540, .y = 300, .rotation = -30}));
}

TEST_F(Notation, OnlySolidPaintAndHotSpotsAreTouched) {
  const Clip scene = show(R"(
      <rect name="spot" x="100" y="100" width="80" height="60" fill="none"/>
      <circle name="ring" cx="400" cy="200" r="80" fill="none" stroke="red" stroke-width="20"/>
      <circle name="boxed" cx="700" cy="200" r="80" input="button"/>
      <rect name="haze" x="900" width="80" height="60" fill-opacity=".2"/>)");
  EXPECT_EQ(scene["spot"].bounds(), (Rect{100, 100, 80, 60}));
  // Nothing is painted here, but a shape without fill or stroke still serves as a hot spot.
  EXPECT_EQ(stage.hitTest({110, 150}), scene["spot"]);
  // The stroke covers radii 70 to 90, so a point 80 from the centre hits it while the centre
  // itself does not.
  EXPECT_EQ(stage.hitTest({480, 200}), scene["ring"]);
  EXPECT_NE(stage.hitTest({400, 200}), scene["ring"]);
  // This point is 75 left of and 75 above the centre, about 106 away and so outside the circle. As
  // a button the clip takes touches in its whole box.
  EXPECT_EQ(stage.hitTest({625, 125}), scene["boxed"]);
  // Paint at a fifth of full opacity is too faint to be touched.
  EXPECT_NE(stage.hitTest({940, 30}), scene["haze"]);
}

TEST_F(Notation, IdsAreSoughtNearFirstAndStayWithTheirFile) {
  const auto paint = [](std::string id, std::string colour) {
    return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
  };
  svg("art/props.svg", paint("paint", "red") + paint("near", "red") + R"svg(
      <rect id="tile" with="w=20 coat=url(#paint)" width="{w}" height="{(w+20)/2}" fill="{coat}"/>)svg");
  svg("level/other.svg", paint("near", "blue"));
  // Malformed on purpose: packing must still succeed, since nothing in the scene needs this file.
  folder.write("art/broken.svg", "<svg><g id='unrelated'></svg>");
  show(paint("paint", "lime") + R"svg(
      <use href="#tile"/>
      <use href="#tile" x="100" with="w=60 coat=url(#paint)"/>
      <use href="../art/props.svg#tile" x="200" fill="url(#near)"/>)svg");
  const auto pixels = picture();
  // The default coat is written in props.svg, so its paint is sought there first and is red.
  EXPECT_EQ(pixels.at(10, 10), kRed);
  EXPECT_EQ(pixels.at(30, 10), kBlack);
  // The coat given by the caller is sought in the caller's file and is lime. With w=60 the tile is
  // 60 wide and (60 + 20) / 2 = 40 high, so this point lies near its far corner.
  EXPECT_EQ(pixels.at(155, 35), kLime);
  // The scene has no such id itself. The file beside it in the level folder is asked before the
  // shared art, so blue wins over red.
  EXPECT_EQ(pixels.at(210, 10), kBlue);
}

// Flattened, the scene is one picture; live, it is cut into pieces that must carry their share of
// what is around them. Both must look the same.
TEST_F(Notation, AStillLooksLikeTheLiveScene) {
  svg("level/room.svg", R"svg(
      <clipPath id="window"><rect width="150" height="200"/></clipPath>
      <rect width="1280" height="720" fill="#444"/>
      <g transform="translate(301 200) scale(-1.5 1.5)" fill="red" clip-path="url(#window)">
        <rect width="300" height="40"/>
        <g name="lid" labels="shut open:9" pivot="20 80" poses="open r=25 x=10 a=.5">
          <rect x="20" y="80" width="80" height="40"/>
          <circle at="shut" cx="40" cy="170" r="20"/>
        </g>
      </g>
      <g name="lamp" labels="shut open" flip="hold" crop="600 100 50 50" fill="lime">
        <g/><circle cx="600" cy="100" r="80"/>
      </g>
      <rect name="secret" x="800" width="90" height="90" visibility="hidden"/>)svg");
  Sources sources(folder / "art");
  const auto live =
      preview(sources, Cache(folder / "cache"), folder / "level/room.svg", "open").takeBitmap();
  // Shows that the preview really stands at open: the lamp is lit there and is empty when shut.
  EXPECT_EQ(live.at(620, 120), kLime);

  // The still leaves no clips behind and everything is in one picture, so the comparison below is
  // not of two live scenes.
  EXPECT_TRUE(show("<use href='room.svg' still='open'/>").children().empty());
  EXPECT_EQ(pictureCount(), 1);
  const auto still = picture();
  int differing = 0;
  for (std::size_t at = 0; at < live.pixels().size(); ++at) {
    const auto channel = [at](const auto& bitmap, int shift) {
      return static_cast<int>(bitmap.pixels()[at] >> shift & 255);
    };
    // Red and green are enough to tell this scene's grey, red and lime apart. Small differences
    // pass, as edges are smoothed differently in pieces than in one picture, and a few pixels may
    // differ more.
    differing += std::abs(channel(live, 16) - channel(still, 16)) > 60 ||
                 std::abs(channel(live, 8) - channel(still, 8)) > 60;
  }
  EXPECT_LT(differing, 100);
}

TEST_F(Notation, PicturesHoldNoMoreThanCanBeSeen) {
  const Clip scene = show(R"svg(
      <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="9"/></filter>
      <rect name="backdrop" x="-900" y="-900" width="4000" height="3000"/>
      <g name="corners"><rect width="20" height="20"/><rect x="1201" y="601" width="20" height="20"/></g>
      <g crop="0 0 1280 720"><rect name="strip" width="5000" height="20"/></g>
      <rect name="blurred" x="500" y="300" width="40" height="40" filter="url(#soft)"/>)svg");
  std::vector<Rect> areas;
  for (const stage::Sprite& sprite : stage.displayList()) areas.push_back(sprite.picture->area);
  ASSERT_EQ(areas.size(), 5);
  // The backdrop is far larger than the stage and is cut down to it.
  EXPECT_EQ(areas[0], stage::kStageRect);
  EXPECT_EQ(areas[1], (Rect{0, 0, 20, 20}));
  // The two far corners become two small pictures instead of one mostly empty one. This one is
  // widened to even coordinates: 1201 to 1221 becomes 1200 to 1222.
  EXPECT_EQ(areas[2], (Rect{1200, 600, 22, 22}));
  // Inside a cropped group the strip keeps its whole width, although only 1280 of it lies in the
  // crop.
  EXPECT_EQ(areas[3], (Rect{0, 0, 5000, 20}));
  // The blur spreads past the 40 wide square, so a picture cut to the plain shape would lose its
  // soft edge.
  EXPECT_GT(areas[4].width, 70);
}

}  // namespace
}  // namespace pack
