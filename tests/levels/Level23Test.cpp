// Level 23 in the running game: the join-the-dots frame and its finished strokes, the study and the
// master's sheet that the box and the frame wait for, the ending and the hints of the cast room.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "levels/level23/Answers.h"
#include "levels/level23/Drawing.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

using level23::Drawing;
using Tap = Drawing::Tap;

const std::map<std::string, int> kSolidOf = {
    {"#stCube", level23::Cube},       {"#stSphere", level23::Sphere},
    {"#stCone", level23::Cone},       {"#stCylinder", level23::Cylinder},
    {"#stPyramid", level23::Pyramid}, {"#stEgg", level23::Egg}};

pugi::xml_node element(pugi::xml_document& art, const std::string& file, const std::string& id) {
  EXPECT_TRUE(art.load_file(file.c_str())) << file;
  return art.select_node(("//*[@id='" + id + "' or @name='" + id + "']").c_str()).node();
}

// The solids drawn in an element, in the order of the file.
std::vector<int> solidsIn(const pugi::xml_node& node) {
  std::vector<int> solids;
  for (const pugi::xpath_node& use : node.select_nodes(".//use")) {
    const std::string href = use.node().attribute("href").value();
    if (kSolidOf.contains(href)) solids.push_back(kSolidOf.at(href));
  }
  return solids;
}

struct Point {
  double x, y;
};

TEST(Level23Art, TheStudyTheHintAndTheSolutionGiveTheBoxsCode) {
  pugi::xml_document studio, hints;
  EXPECT_EQ(solidsIn(element(studio, "levels/level23/studio.svg", "stStudy")), level23::ansarr1);
  const pugi::xml_node panel = element(hints, "levels/level23/hints.svg", "mcHintContainer");
  EXPECT_TRUE(panel.select_node(".//*[@at='11']/use[@href='#stStudy']")) << "the code's hint";
  EXPECT_EQ(wheelsSetBySolution(23, "mc2", "n", level23::ansarr1.size()), level23::ansarr1);
  for (const int solid : level23::ansarr1) EXPECT_LT(solid, level23::kWheelFrames);
}

// Where a dot of the figure lies on the sheet of the frame's close-up (the frame at 585,390, its
// dots 8 lower at .98), and the ten dots of the figure in the order they are tapped.
Point onStage(const level23::Dot& dot) { return {585 + .98 * dot.x, 398 + .98 * dot.y}; }

std::vector<level23::Dot> figureDots() {
  std::vector<level23::Dot> dots;
  for (const level23::Stroke& stroke : level23::kFigure) {
    dots.push_back(stroke.start);
    dots.push_back(stroke.end);
  }
  return dots;
}

std::vector<level23::Dot> allDots() {
  std::vector<level23::Dot> dots = figureDots();
  for (const level23::Stroke& stroke : level23::kFigure) {
    dots.insert(dots.end(), stroke.decoys.begin(), stroke.decoys.end());
  }
  return dots;
}

double apart(const level23::Dot& a, const level23::Dot& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The painted dots of a pattern, as they stand in the file.
std::vector<level23::Dot> circlesIn(const pugi::xml_node& node) {
  std::vector<level23::Dot> dots;
  for (const pugi::xml_node circle : node.children("circle")) {
    dots.push_back({circle.attribute("cx").as_double(), circle.attribute("cy").as_double()});
  }
  return dots;
}

void expectSameDots(std::vector<level23::Dot> drawn, const std::string& what) {
  const std::vector<level23::Dot> wanted = allDots();
  ASSERT_EQ(drawn.size(), wanted.size()) << what;
  for (const level23::Dot& dot : wanted) {
    const auto found =
        std::ranges::find_if(drawn, [&](const auto& d) { return apart(d, dot) < .5; });
    EXPECT_NE(found, drawn.end()) << what << ": no dot at " << dot.x << "," << dot.y;
  }
}

// No two strokes share a dot, so each of the ten is tapped once; and no two dots of the pattern
// lie so close that their 60 px hot spots overlap.
TEST(Level23Art, TheFiguresTenDotsAreDistinctAndApart) {
  const std::vector<level23::Dot> dots = allDots();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(.98 * apart(dots[i], dots[j]), 60) << "dots " << j << " and " << i;
    }
  }
}

// The frame's dots, the master's sheet, the strokes drawn in the close-up and the drawn frame are
// all laid out from the figure: each arrow of the sheet starts on its stroke's start dot, with the
// stroke's number beside it, and points straight at its end dot.
TEST(Level23Art, TheSheetTheFrameAndTheDrawnFrameShowTheFigure) {
  pugi::xml_document studio, closeUp, dots, sheetDots, drawn;
  expectSameDots(circlesIn(element(dots, "levels/level23/studio.svg", "stDots")), "the frame");
  expectSameDots(circlesIn(element(sheetDots, "levels/level23/studio.svg", "stSheetDots")),
                 "the sheet");

  const pugi::xml_node clue = element(studio, "levels/level23/studio.svg", "stStrokeClue");
  int stroke = 0;
  for (const pugi::xml_node line : clue.children("line")) {
    ASSERT_LT(stroke, level23::kStrokes);
    const level23::Stroke& wanted = level23::kFigure[stroke++];
    const level23::Dot from{line.attribute("x1").as_double(), line.attribute("y1").as_double()};
    const level23::Dot to{line.attribute("x2").as_double(), line.attribute("y2").as_double()};
    const level23::Dot start = wanted.start, end = wanted.end;
    EXPECT_NEAR(apart(from, start), 0, 1) << "stroke " << stroke;
    const double across = (to.x - from.x) * (end.y - from.y) - (to.y - from.y) * (end.x - from.x);
    EXPECT_NEAR(across / apart(end, from), 0, 1) << "stroke " << stroke;
    EXPECT_GT(apart(end, from), apart(to, from)) << "stroke " << stroke;
  }
  EXPECT_EQ(stroke, level23::kStrokes);
  // Each number stands beside its stroke's start, nearer to it than to any other dot.
  const pugi::xml_node sheet = clue.parent();
  int numbers = 0;
  for (const pugi::xpath_node text : sheet.select_nodes("g[text]")) {
    const int number = text.node().child("text").text().as_int();
    ASSERT_GE(number, 1);
    ASSERT_LE(number, level23::kStrokes);
    ++numbers;
    double x = 0, y = 0;
    std::sscanf(text.node().attribute("transform").value(), "translate(%lf %lf)", &x, &y);
    const level23::Dot at{x, y};
    const std::vector<level23::Dot> all = allDots();
    const auto nearest =
        std::ranges::min_element(all, {}, [&](const level23::Dot& dot) { return apart(dot, at); });
    EXPECT_NEAR(apart(*nearest, level23::kFigure[number - 1].start), 0, .5) << number;
    EXPECT_LT(apart(at, level23::kFigure[number - 1].start), 45) << number;
  }
  EXPECT_EQ(numbers, level23::kStrokes);

  // The close-up's hot spots and start rings stand on the dots, and its finished strokes join them.
  const pugi::xml_node picture = element(closeUp, "levels/level23/iner1.svg", "imc1");
  const auto centreOf = [&](const std::string& name) {
    const pugi::xml_node rect = picture.find_child_by_attribute("rect", "name", name.c_str());
    return Point{rect.attribute("x").as_double() + rect.attribute("width").as_double() / 2,
                 rect.attribute("y").as_double() + rect.attribute("height").as_double() / 2};
  };
  const auto expectAt = [](Point shown, const level23::Dot& dot, const std::string& what) {
    const Point wanted = onStage(dot);
    EXPECT_LT(std::hypot(shown.x - wanted.x, shown.y - wanted.y), 1) << what;
  };
  for (int k = 1; k <= level23::kStrokes; ++k) {
    const level23::Stroke& wanted = level23::kFigure[k - 1];
    expectAt(centreOf(fmt::format("n{}", 2 * k - 1)), wanted.start, fmt::format("n{}", 2 * k - 1));
    expectAt(centreOf(fmt::format("n{}", 2 * k)), wanted.end, fmt::format("n{}", 2 * k));
    for (int d = 0; d < level23::kDecoys; ++d) {
      const std::string name = fmt::format("nn{}", level23::kDecoys * (k - 1) + d + 1);
      expectAt(centreOf(name), wanted.decoys[d], name);
    }
    const pugi::xml_node ring =
        picture.find_child_by_attribute("use", "name", fmt::format("na{}", 2 * k - 1).c_str());
    Point at{};
    std::sscanf(ring.attribute("transform").value(), "translate(%lf %lf)", &at.x, &at.y);
    expectAt(at, wanted.start, fmt::format("na{}", 2 * k - 1));
  }

  const pugi::xml_node frame = element(drawn, "levels/level23/studio.svg", "stDrawnFrame");
  const pugi::xml_node strokes = frame.select_node("g[path]").node();
  stroke = 0;
  for (const pugi::xml_node path : strokes.children("path")) {
    ASSERT_LT(stroke, level23::kStrokes);
    const level23::Stroke& wanted = level23::kFigure[stroke++];
    level23::Dot from{}, to{};
    ASSERT_EQ(std::sscanf(path.attribute("d").value(), "M%lf %lfL%lf %lf", &from.x, &from.y, &to.x,
                          &to.y),
              4);
    EXPECT_NEAR(apart(from, wanted.start) + apart(to, wanted.end), 0, 1) << "stroke " << stroke;
  }
  EXPECT_EQ(stroke, level23::kStrokes);
}

// The strokes go in order, each from its start to its end; a decoy is wrong only once its stroke
// has started, and the dots of a finished stroke answer nothing again.
TEST(Level23Drawing, OnlyTheStrokeUnderWayTakesTaps) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, int>> taps;  // s start, e end, d decoy, of a stroke
    std::vector<Tap> results;
    int drawn;
  };
  const std::vector<Case> cases = {
      {"in order",
       {{'s', 1}, {'e', 1}, {'s', 2}, {'e', 2}},
       {Tap::Starts, Tap::Draws, Tap::Starts, Tap::Draws},
       2},
      {"the end before the start",
       {{'e', 1}, {'d', 1}, {'s', 1}, {'e', 1}},
       {Tap::Nothing, Tap::Nothing, Tap::Starts, Tap::Draws},
       1},
      {"the start twice",
       {{'s', 1}, {'s', 1}, {'e', 1}},
       {Tap::Starts, Tap::Nothing, Tap::Draws},
       1},
      {"a decoy, then the end",
       {{'s', 1}, {'d', 1}, {'e', 1}},
       {Tap::Starts, Tap::Wrong, Tap::Draws},
       1},
      {"a later stroke",
       {{'s', 2}, {'s', 1}, {'d', 2}, {'e', 2}},
       {Tap::Nothing, Tap::Starts, Tap::Nothing, Tap::Nothing},
       0},
      {"a finished stroke's dots",
       {{'s', 1}, {'e', 1}, {'e', 1}, {'s', 1}, {'d', 1}},
       {Tap::Starts, Tap::Draws, Tap::Nothing, Tap::Nothing, Tap::Nothing},
       1},
  };
  for (const Case& each : cases) {
    Drawing drawing;
    std::vector<Tap> results;
    for (const auto& [kind, stroke] : each.taps) {
      results.push_back(kind == 's'   ? drawing.start(stroke)
                        : kind == 'e' ? drawing.end(stroke)
                                      : drawing.decoy(stroke));
    }
    EXPECT_EQ(results, each.results) << each.what;
    EXPECT_EQ(drawing.drawn(), each.drawn) << each.what;
  }

  Drawing drawing;
  for (int stroke = 1; stroke <= level23::kStrokes; ++stroke) {
    drawing.start(stroke);
    drawing.end(stroke);
  }
  EXPECT_TRUE(drawing.finished());
  for (int stroke = 1; stroke <= level23::kStrokes; ++stroke) {
    EXPECT_FALSE(drawing.takesStart(stroke) || drawing.takesEnd(stroke)) << stroke;
    EXPECT_EQ(drawing.end(stroke), Tap::Nothing) << stroke;
  }
  EXPECT_EQ(drawing.drawn(), level23::kStrokes);
}

class Level23 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 23\nexpect scene zoom45\ntap downbtn1"); }

  // The frame's close-up with the pencils laid and the master's sheet seen.
  void openDrawing() {
    playUntil("ipuzzle1", 1);
    driver.run("tap item:3\nsettle\nexpect scene iner1\nexpect label.imc1 a2");
  }
  void draw(int stroke) {
    driver.run(fmt::format("tap imc1.n{}\ntap imc1.n{}\nsettle", 2 * stroke - 1, 2 * stroke));
  }
  void askForHint() {
    driver.run("tap Bg_hint\nsettle");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
  }
  // Sets the box's wheels from their first solids, to its code or one step short of it on the
  // first wheel, and presses the hasp.
  void enterCode(bool right = true) {
    for (std::size_t wheel = 0; wheel < level23::ansarr1.size(); ++wheel) {
      const int taps = level23::ansarr1[wheel] - 1 - (!right && wheel == 0 ? 1 : 0);
      for (int tap = 0; tap < taps; ++tap) driver.run(fmt::format("tap mc2.n{}", wheel + 1));
    }
    driver.run("settle\ntap mc2.lock1\nsettle");
  }
  std::string at(const std::string& path) {
    const stage::Rect box = driver.shown(path).bounds();
    return fmt::format("{},{}", box.centre().x, box.centre().y);
  }
};

// Each stroke starts at a dot of its own: once a stroke is drawn, a tap where it ended only shakes
// that dot, and the next stroke's start dot, elsewhere, takes the tap. On the finished picture no
// old dot can be tapped, so the drawn frame is taken once, the empty frame leaves the bar as it
// comes, and no second drawn frame is to be had. Until then the empty frame's card stays empty,
// so that nobody takes it for the drawing.
TEST_F(Level23, AFinishedStrokesDotsAreDisarmed) {
  openDrawing();
  EXPECT_EQ(driver.get("items"), "3");
  const Point ended = onStage(level23::kFigure[0].end);
  const std::string end = fmt::format("{},{}", ended.x, ended.y);
  draw(1);
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
  EXPECT_NE(at("imc1.n3"), end);
  driver.run(fmt::format("tap {}", end));
  EXPECT_EQ(driver.get("label.imc1.refusal"), "shake") << "the old end dot shakes";
  driver.run("settle");
  EXPECT_EQ(driver.get("frame.imc1.na3"), "1") << "stroke 2 still waits for its start";
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
  driver.run("tap imc1.n3");
  EXPECT_EQ(driver.get("frame.imc1.na3"), "2") << "the tap started stroke 2";
  EXPECT_EQ(driver.get("label.imc1"), "a3");
  driver.run("tap imc1.n4\nsettle");
  for (int stroke = 3; stroke < level23::kStrokes; ++stroke) draw(stroke);
  driver.run("tap imc1.n9\ntap imc1.n10\nuntil label.imc1 a7");
  ASSERT_EQ(driver.get("level.ipuzzle1"), "6");
  EXPECT_EQ(driver.get("items"), "3") << "the drawing is still on the cushion";
  for (int dot = 1; dot <= 2 * level23::kStrokes; ++dot) {
    EXPECT_FALSE(driver.canReach(fmt::format("imc1.n{}", dot))) << dot;
  }
  driver.run("tap imc1.iobj1\nsettle");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "7");
  EXPECT_EQ(driver.get("items"), "1") << "the empty frame left as the drawn one came";
  EXPECT_EQ(driver.get("scene"), "main1");
}

// Nothing marks where the next stroke starts: every ring is unlit and the chalk lies by the frame
// until a start dot is tapped. Tapped, its ring lights under the chalk's point; no ring shows while
// the line is drawn, and the chalk goes back to the others.
TEST_F(Level23, NoRingWaitsWhereTheNextStrokeStarts) {
  openDrawing();
  const auto rings = [this] {
    std::string frames;
    for (int stroke = 1; stroke <= level23::kStrokes; ++stroke) {
      frames += driver.get(fmt::format("frame.imc1.na{}", 2 * stroke - 1));
    }
    return frames;
  };
  const std::string unlit(level23::kStrokes, '1');
  for (int stroke = 1; stroke <= level23::kStrokes; ++stroke) {
    std::string started = unlit;
    started[stroke - 1] = '2';
    EXPECT_EQ(rings(), unlit) << "stroke " << stroke;
    EXPECT_EQ(driver.get("frame.imc1.chalk"), "1") << "stroke " << stroke << ": the chalk rests";
    driver.run(fmt::format("tap imc1.n{}", 2 * stroke - 1));
    EXPECT_EQ(rings(), started) << "stroke " << stroke;
    EXPECT_EQ(driver.get("frame.imc1.chalk"), "2") << "stroke " << stroke << ": it is in hand";
    driver.run(fmt::format("tap imc1.n{}", 2 * stroke));
    EXPECT_EQ(rings(), unlit) << "stroke " << stroke;
    driver.run("settle");
  }
  EXPECT_EQ(driver.get("level.ipuzzle1"), "7") << "the drawing was finished and taken";
}

// A dot that takes no tap shakes where it lies and says no word: before the start, the stroke's end
// and decoys and a later stroke's dots; after it, a later stroke's dots, while a decoy of the
// stroke is wrong and its lit start answers nothing.
TEST_F(Level23, ADotThatTakesNoTapShakes) {
  openDrawing();
  const auto expectRefused = [this](const std::string& dot, const std::string& when) {
    driver.run(fmt::format("tap imc1.{}\nwait 100", dot));
    const std::string what = dot + " " + when;
    EXPECT_EQ(driver.get("label.imc1.refusal"), "shake") << what;
    const stage::Point shake = driver.shown("imc1.refusal").position();
    const stage::Point at = driver.shown("imc1." + dot).bounds().centre();
    EXPECT_LT(std::hypot(shake.x - at.x, shake.y - at.y), 1) << what;
    EXPECT_EQ(driver.get("shown.Mtxt"), "false") << what;
    driver.run("wait 600");
    EXPECT_EQ(driver.get("frame.imc1.refusal"), "1") << what << ": it comes to rest";
  };
  for (const char* dot : {"n2", "nn1", "n3", "n4", "nn7"}) expectRefused(dot, "before the start");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1");
  EXPECT_EQ(driver.get("frame.imc1.na1"), "1");

  driver.run("tap imc1.n1");
  for (const char* dot : {"n3", "nn4"}) expectRefused(dot, "after the start");
  driver.run("tap imc1.n1\nwait 100");
  EXPECT_EQ(driver.get("frame.imc1.refusal"), "1") << "the lit start holds still";
  EXPECT_EQ(driver.get("frame.imc1.na1"), "2");
  driver.run("tap imc1.nn1\nexpect frame.Mtxt 4\nexpect shown.Mtxt true");
  EXPECT_EQ(driver.get("frame.imc1.refusal"), "1") << "a decoy is wrong, not refused";
  driver.run("tap imc1.n2\nsettle");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
}

// A drag from a stroke's start dot to its end draws it as the two taps do; one that ends on another
// dot draws nothing and answers as a tap there would, and a finger put down beside the frame and
// lifted over an end dot draws nothing either. A tap still answers once: a start lights its ring at
// the press and stays silent at the lift, and an end tapped after a start draws one stroke.
TEST_F(Level23, ADragFromTheStartToTheEndDrawsTheStroke) {
  openDrawing();
  driver.run("drag imc1.n1 imc1.n4\nwait 100");
  EXPECT_EQ(driver.get("label.imc1.refusal"), "shake") << "another stroke's end shakes";
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1");
  driver.run("settle\ndrag imc1.n1 imc1.nn1\nexpect frame.Mtxt 4\nexpect shown.Mtxt true");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1") << "a decoy is wrong";
  EXPECT_EQ(driver.get("frame.imc1.na1"), "2") << "the stroke is still under way";
  driver.run("settle\ndrag 900,650 imc1.n2\nsettle");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1") << "the press was not on a dot";

  driver.run("drag imc1.n1 imc1.n2\nsettle");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
  EXPECT_EQ(driver.get("label.imc1"), "a3");
  driver.run("press imc1.n3");
  EXPECT_EQ(driver.get("frame.imc1.na3"), "2") << "the press lights the start";
  driver.run("release\nwait 100");
  EXPECT_EQ(driver.get("frame.imc1.na3"), "2");
  EXPECT_EQ(driver.get("frame.imc1.refusal"), "1") << "the lift on the lit start is silent";
  driver.run("tap imc1.n4\nsettle");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "3");
  EXPECT_EQ(driver.get("label.imc1"), "a4");
  for (int stroke = 3; stroke <= level23::kStrokes; ++stroke) {
    driver.run(fmt::format("drag imc1.n{} imc1.n{}\nsettle", 2 * stroke - 1, 2 * stroke));
  }
  EXPECT_EQ(driver.get("level.ipuzzle1"), "7") << "the finished drawing went to the bar";
}

// The bed pressed into the velvet beside the frame, shaped for the pencils, takes them too.
TEST_F(Level23, ThePencilsGoIntoTheirBedBesideTheFrame) {
  playUntil("puzzle2", 3);
  driver.run("tap item:3\nsettle\nexpect label.imc1 a1\ndrag item:2 890,420\nsettle");
  EXPECT_EQ(driver.get("label.imc1"), "a2");
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1");
}

// A decoy says so and leaves the stroke to be finished; a close-up left before the last stroke
// starts again from the first, and the first stroke drawn then is what the record keeps.
TEST_F(Level23, ADecoyIsWrongAndLeavingStartsTheDrawingAgain) {
  openDrawing();
  draw(1);
  driver.run("tap imc1.n3\ntap imc1.nn4\nexpect shown.Mtxt true\nexpect frame.Mtxt 4");
  driver.run("tap imc1.n4\nsettle\nexpect label.imc1 a4");
  draw(3);
  ASSERT_EQ(driver.get("level.ipuzzle1"), "4");
  driver.run("tap closeBtn\nsettle\ntap item:3\nsettle\nexpect label.imc1 a2");
  driver.run("tap imc1.n5\nexpect label.imc1.refusal shake\nsettle");
  EXPECT_EQ(driver.get("frame.imc1.na5"), "1") << "the third stroke is not under way";
  EXPECT_EQ(driver.get("label.imc1"), "a2");
  draw(1);
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
}

// The frame takes no stroke before the master's sheet has been seen, and the box's code does
// nothing before the study: both say that something still has to be seen. By the frame, a scrap
// with a question comes with the first tap on a dot and rocks at each; once the sheet has been
// seen it carries a copy of the easel instead and holds still.
TEST_F(Level23, TheBoxAndTheFrameWaitForTheirClues) {
  driver.run("tap zoom3\ntap obj3\nsettle\ntap downbtn\nsettle");
  driver.run("tap zoom2\ntap mc2\nwait 500\nexpect frame.Mtxt 2\nexpect shown.Mtxt true");
  enterCode();
  EXPECT_EQ(driver.get("shown.Mtxt"), "false");
  EXPECT_EQ(driver.get("level.puzzle2"), "1");
  driver.run("tap downbtn\nsettle\ntap zoom1\ntap downbtn\nsettle\ntap zoom2\nsettle");
  enterCode();
  driver.run("expect label.mc2 a3\ntap mc2.obj2\nsettle\ntap downbtn\nsettle");

  driver.run("tap item:3\nsettle\ndrag item:2 imc1\nwait 100\nexpect label.imc1 a2");
  driver.run("expect frame.Mtxt 2\nexpect shown.Mtxt true\nsettle");
  EXPECT_EQ(driver.get("shown.sketch"), "false") << "nothing asks before a dot is refused";
  for (const char* dot : {"n1", "n2", "nn1", "n3"}) {
    driver.run(fmt::format("tap imc1.{}\nwait 100", dot));
    EXPECT_EQ(driver.get("label.sketch"), "wobble") << dot;
    EXPECT_EQ(driver.get("frame.imc1.refusal"), "1") << dot << ": the scrap answers, not the dot";
    driver.run("settle");
    EXPECT_EQ(driver.get("label.sketch"), "askew") << dot << ": the scrap is left hanging askew";
    EXPECT_EQ(driver.get("shown.sketch.sheetAsk"), "true");
    EXPECT_EQ(driver.get("shown.sketch.sheetCopy"), "false");
  }
  EXPECT_EQ(driver.get("level.ipuzzle1"), "1");
  EXPECT_EQ(driver.get("frame.imc1.na1"), "1") << "no stroke started";
  EXPECT_EQ(driver.get("frame.imc1.chalk"), "1") << "the chalk lies with the pencils";
  driver.run("tap closeBtn\nsettle\ntap zoom4\ntap downbtn\nsettle\ntap item:3\nsettle");
  EXPECT_EQ(driver.get("shown.sketch.sheetAsk"), "false");
  EXPECT_EQ(driver.get("shown.sketch.sheetCopy"), "true");
  draw(1);
  EXPECT_EQ(driver.get("label.sketch"), "askew") << "it holds still";
  EXPECT_EQ(driver.get("level.ipuzzle1"), "2");
}

// The right solids pressed home before the study was looked at bring a little card by the box's
// wheels, up close and in the room, which rocks on its clip at each press and is left askew, and
// stays until the box opens; a wrong code brings nothing, so nothing points at the easel before the
// first refusal. Once the study has been seen, the card shows its copy and the right code opens the
// box.
TEST_F(Level23, TheBoxsRefusalClipsACardThatAsksAfterTheEasel) {
  driver.run("expect shown.easelCard false");
  driver.run("tap zoom2\ntap mc2\nsettle\nexpect shown.mc2.card false");
  enterCode(false);
  driver.run("expect shown.mc2.card false\ntap downbtn\ntap zoom2\nsettle");
  enterCode();
  driver.run("expect level.puzzle2 1\nexpect shown.mc2.card true\nexpect label.mc2.card askew");
  driver.run("tap mc2.lock1\nwait 100\nexpect label.mc2.card wobble\nsettle");
  driver.run("expect shown.mc2.card.ask true\nexpect shown.mc2.card.copy false");
  driver.run("restart\nlevel 23\nsettle\nexpect scene zoom2\nexpect label.mc2.card askew");
  driver.run("tap downbtn\nsettle\nexpect shown.easelCard true\nexpect shown.easelCard.ask true");
  driver.run("tap zoom1\ntap downbtn\nsettle\nexpect shown.easelCard.copy true\ntap zoom2\nsettle");
  driver.run("expect shown.mc2.card.ask false\nexpect shown.mc2.card.copy true");
  enterCode();
  driver.run("expect level.puzzle2 2\nexpect label.mc2 a3\nexpect label.mc2.card askew");
  driver.run("tap downbtn\nsettle\nexpect shown.easelCard false");
}

// Back in the room with the door open, the level is complete at once, without the final film.
TEST_F(Level23, TheRoomWithTheDoorOpenCompletesTheLevel) {
  playUntil("puzzle5", 2);
  driver.run("tap zoom6\ndrag item:4 mc6\nuntil scene zoom45");
  EXPECT_EQ(driver.get("level.puzzle45"), "2");
  driver.run("restart\nlevel 23\nsettle\nexpect scene zoom6\nexpect label.mc6 a2");
  EXPECT_NE(driver.get("level.puzzle31"), "1");
  driver.run("tap downbtn\nsettle\nexpect scene cong");
}

// The finished drawing shows lifted off its cushion, goes to the bar, and then the close-up
// closes on the view that it was opened from, which is left with no hint glowing.
TEST_F(Level23, TheFinishedDrawingGoesToTheBarAndItsCloseUpCloses) {
  playUntil("ipuzzle1", 1);
  driver.run("tap zoom5\nsettle\ntap item:3\nsettle\nexpect scene iner1");
  for (int stroke = 1; stroke < level23::kStrokes; ++stroke) draw(stroke);
  driver.run("tap imc1.n9\ntap imc1.n10\nuntil label.imc1 a7\ntap Bg_hint\nwait 100");
  driver.run("expect shown.FreeZoomHintpath_mc true\nwait 1000\nexpect scene iner1");
  driver.run("until level.ipuzzle1 7\nexpect scene iner1\nexpect items 1\nsettle");
  driver.run("expect scene zoom5\nexpect items 1\nexpect shown.FreeZoomHintpath_mc false");
  EXPECT_FALSE(driver.canReach("closeBtn"));
}

// The opened box shows the code that opened it and its hasp pushed home on every return: from the
// room, when the drawing opened over it closes, and after a restart.
TEST_F(Level23, TheOpenBoxKeepsItsCodeOnEveryReturn) {
  const auto expectOpen = [this](const char* when) {
    EXPECT_EQ(driver.get("label.mc2"), "a3") << when;
    for (std::size_t wheel = 0; wheel < level23::ansarr1.size(); ++wheel) {
      EXPECT_EQ(driver.get(fmt::format("frame.mc2.a{}", wheel + 1)),
                std::to_string(level23::ansarr1[wheel]))
          << when << ", wheel " << wheel + 1;
    }
    EXPECT_EQ(driver.get("frame.mc2.lock1"), "2") << when;
  };
  playUntil("puzzle2", 2);
  driver.run("tap zoom2\nsettle\nexpect scene zoom2");
  expectOpen("from the room");
  driver.run("tap mc2.obj2\nsettle\ntap item:3\nsettle\ndrag item:2 imc1\nsettle");
  for (int stroke = 1; stroke <= level23::kStrokes; ++stroke) draw(stroke);
  driver.run("until level.ipuzzle1 7\nsettle\nexpect scene zoom2");
  expectOpen("when the drawing closes");
  driver.run("restart\nlevel 23\nsettle\nexpect scene zoom2");
  expectOpen("after a restart");
}

// The room's hint, once it has shown the drawing horse, moves on to the plan chest while the
// pencils wait in it; with the pencils laid on the frame there is nothing else to do, and the horse
// is shown again.
TEST_F(Level23, TheRoomsHintMovesOnFromTheHorseOnlyWhileThePencilsWait) {
  playUntil("puzzle1", 1);
  askForHint();  // the one-time hint on the empty frame
  askForHint();
  driver.run("expect shown.BGHintpath_mc true\nexpect frame.BGHintpath_mc 3");
  askForHint();
  driver.run("expect frame.BGHintpath_mc 4\ntap zoom2\ntap mc2\nsettle");
  for (const auto& [button, taps] : {std::pair{1, 2}, {3, 1}, {4, 4}, {5, 3}}) {
    for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("mc2.n{}", button));
  }
  driver.run("tap mc2.lock1\nsettle\ntap mc2.obj2\nsettle\ntap downbtn\nsettle");
  driver.run("tap item:3\nsettle\ndrag item:2 imc1\nsettle\ntap closeBtn\nsettle");
  driver.run("expect level.ipuzzle1 1");
  ASSERT_NE(driver.get("level.puzzle4"), "1") << "the master's sheet is still unseen";
  askForHint();
  driver.run("expect frame.BGHintpath_mc 3");
}

// The one-time hint on the empty frame is spent when it is offered, even if it is declined; the
// room's spot hints follow until the pencils are held too.
TEST_F(Level23, DecliningTheOneTimeHintUsesItUp) {
  driver.run("tap zoom3\ntap obj3\nsettle\ntap downbtn\nsettle\ntap Bg_hint\nsettle");
  EXPECT_EQ(driver.get("level.puzzle26"), "1");
  if (driver.canReach("btnClose1")) driver.run("tap btnClose1\nsettle");
  driver.run("tap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
  EXPECT_EQ(driver.get("scene"), "main1");
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "2") << "the easel's spot";
}

// The text hints of the box and of the frame are sold under one key: the second is free.
TEST_F(Level23, TheBoxsTextHintPaysForTheFramesToo) {
  playUntil("puzzle2", 1);
  const int coins = driver.shell().state.totalCoins;
  driver.run("tap zoom2\nsettle\ntap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
  driver.run("expect shown.mcHintContainer true\nexpect frame.mcHintContainer 11");
  EXPECT_EQ(driver.shell().state.totalCoins, coins - 1);
  driver.run("tap mcHintContainer.but\nsettle\ntap downbtn\nsettle");
  playUntil("ipuzzle1", 1);
  driver.run("tap item:3\nsettle\ntap Bg_hint\nsettle");
  EXPECT_FALSE(driver.canReach("btnConfirm"));
  driver.run("expect shown.mcHintContainer true\nexpect frame.mcHintContainer 12");
  EXPECT_EQ(driver.shell().state.totalCoins, coins - 1);
}

// Every event whose sound the room names makes that sound, and the rest are silent: opening a
// view, a start dot, a decoy and laying down the pencils or the drawn frame make none.
TEST_F(Level23, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom3", "none"},
      {"tap obj3", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew"},  // the flap lifts off the wheels
      {"settle", "none"},       // and the study is unseen: a message, no sound
      {"tap mc2.n1", "clicknew"},
      {"tap mc2.lock1", "none"},  // a wrong code
      {"tap Bg_hint", "hintsnd"},
  });
  driver.run("dismiss");  // the shell's panel that sells the hint
  expectHeard({
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"settle", "none"},
      {"tap mc2.n3", "clicknew"},
  });
  for (const char* wheel :
       {"mc2.n1", "mc2.n1", "mc2.n4", "mc2.n4", "mc2.n4", "mc2.n4", "mc2.n5", "mc2.n5", "mc2.n5"}) {
    driver.tap(wheel);
  }
  expectHeard({
      {"tap mc2.lock1", "boxopen"},
      {"settle", "none"},
      {"tap mc2.obj2", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap item:3", "none"},  // the empty frame's close-up
      {"settle", "none"},
      {"drag item:2 imc1", "none"},
      {"settle", "none"},
      {"tap imc1.n1", "none"},   // a start dot
      {"tap imc1.nn1", "none"},  // a decoy: a message
      {"tap imc1.n2", "pen"},
      {"settle", "none"},
  });
  for (int dot = 3; dot < 2 * level23::kStrokes - 1; dot += 2) {
    driver.run(fmt::format("tap imc1.n{}\ntap imc1.n{}\nsettle", dot, dot + 1));
  }
  driver.run("tap imc1.n9\ntap imc1.n10\nuntil label.imc1 a7");
  expectHeard({
      {"tap imc1.iobj1", "collect"},
      {"settle", "none"},  // the close-up closes
      {"tap zoom5", "none"},
      {"drag item:1 mc5", "none"},
      {"settle", "none"},
      {"tap mc5.obj5", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom6", "none"},
      {"drag item:4 mc6", "door"},
      {"settle", "door,objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

}  // namespace
