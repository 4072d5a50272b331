// Chooses what to render of a piece, cuts the result to its ink and finds where it is solid.
#include "tools/pack/Painter.h"

#include "platform/Sha256.h"
#include "stage/Manifest.h"
#include "tools/pack/Pixels.h"
#include "tools/pack/Raster.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

using stage::Picture;
using stage::Rect;

constexpr double kPixelsPerStagePixel = 1.5;
constexpr int kSolidAlpha = 102;  // 40%
// A drawing that hides this much of the stage is a backdrop, of which no more will ever be seen.
constexpr double kBackdropShare = 0.9;

// How far filters can paint beyond the shapes, or draw on what lies outside a window. Scaled blurs
// and offsets reach further than their numbers say, so this errs on the wide side.
double filterReach(std::string_view svg, const Rect& shapes) {
  if (svg.find("filter") == svg.npos) return 0;
  return std::clamp(std::max(shapes.width, shapes.height), 96.0, 200.0);
}

Rect onGrid(const Rect& rect, double grid) {
  if (rect.empty()) return {};
  const auto down = [grid](double at) { return std::floor(rounded(at) / grid) * grid; };
  return rounded(
      Rect::between({down(rect.x), down(rect.y)}, {-down(-rect.right()), -down(-rect.bottom())}));
}

Rect toStage(const Area& box, const Rect& window, double scale) {
  return rounded(Rect{window.x + box.left / scale, window.y + box.top / scale, box.width() / scale,
                      box.height() / scale});
}

Picture describe(const Bitmap& bitmap, const Rect& area, double scale) {
  const Area solid = ink(bitmap, bitmap.area(), kSolidAlpha);
  Picture picture{.area = area, .solid = solid.empty() ? area : toStage(solid, area, scale)};
  const auto edge = [scale](std::size_t cell, int limit) {
    return std::min(static_cast<int>(cell * Picture::kCellSize * scale), limit);
  };
  for (std::size_t row = 0; row < picture.rows(); ++row) {
    for (std::size_t column = 0; column < picture.columns(); ++column) {
      const Area cell{edge(column, bitmap.width()), edge(row, bitmap.height()),
                      edge(column + 1, bitmap.width()), edge(row + 1, bitmap.height())};
      picture.cells.push_back(!ink(bitmap, cell, kSolidAlpha).empty());
    }
  }
  return picture;
}

// The pictures as a manifest, in which each has its bytes in place of its file's name.
std::string render(const std::string& svg, const Rect& window, double res) {
  constexpr double kBlurMargin = 48;  // lets a blur at the window's edge see what lies outside
  const double grid = Piece::gridFor(res);
  const int block = std::max(1, static_cast<int>(std::lround(kPixelsPerStagePixel * res * grid)));
  const double scale = block / grid;
  const double margin = filterReach(svg, window) > 0 ? kBlurMargin : 0;
  const Rect canvas = window.grown(margin, margin);
  const Bitmap all = rasterise(svg, canvas, scale);
  const int inset = static_cast<int>(margin * scale);

  stage::Art art;
  for (const Area& box : islands(all, all.area().grown(-inset), block)) {
    const Bitmap island = cropped(all, box);
    Picture picture = describe(island, toStage(box, canvas, scale), scale);
    picture.file = toWebp(island);
    art.parts.push_back({.picture = std::move(picture)});
  }
  return stage::writeManifest(art);
}

std::string toText(const Rect& r) {
  return fmt::format("{} {} {} {}", r.x, r.y, r.width, r.height);
}

}  // namespace

Rect Painter::shapesOf(const std::string& svg) const {
  const std::string box = cache_.get(fmt::format("box {} {}", TESSIVAR_PICTURE_RECIPE, svg), [&] {
    const Rect shapes = measure(svg);
    return shapes.empty() ? std::string() : toText(shapes);
  });
  return box.empty() ? Rect{} : toRect(box);
}

Rect Painter::windowFor(const Piece& piece, const Rect& shapes) {
  if (shapes.empty()) return {};
  const Rect covered = shapes.intersected(piece.stage);
  const bool isBackdrop =
      !piece.travels && !covered.empty() &&
      covered.width * covered.height >= kBackdropShare * piece.stage.width * piece.stage.height;
  const double spill = filterReach(piece.svg, shapes) + 1;
  const Rect window = shapes.grown(spill, spill).intersected(piece.reach);
  return onGrid(isBackdrop ? window.intersected(piece.stage) : window, Piece::gridFor(piece.res));
}

std::vector<Painting> Painter::paint(const std::string& svg, const Rect& window, double res) const {
  if (window.empty()) return {};
  const std::string ingredients =
      fmt::format("pictures {} {} {} {}", TESSIVAR_PICTURE_RECIPE, toText(window), res, svg);
  stage::Art art =
      stage::readManifest(cache_.get(ingredients, [&] { return render(svg, window, res); }));
  std::vector<Painting> paintings;
  for (stage::Part& part : art.parts) {
    std::string webp = std::move(part.picture->file);
    part.picture->file = "pictures/" + platform::sha256(webp).substr(0, 20) + ".webp";
    paintings.push_back({std::move(*part.picture), std::move(webp)});
  }
  return paintings;
}

}  // namespace pack
