// Measures all distinct pieces, then paints them, then builds the parts from the leaves up.
#include "tools/pack/Assembler.h"

#include <tuple>

#include "stage/ArtCheck.h"
#include "stage/Manifest.h"
#include "tools/pack/Painter.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/Values.h"
#include "tools/pack/Zip.h"

namespace pack {
namespace {

using stage::PartIndex;
using stage::Rect;

// Turns drafts into an Assembly in passes whose order matters. The shapes come first, because
// windowOf reads them and the keys of the paintings depend on the windows; then each distinct
// painting is made; then finished builds the parts and store gives equal ones the same index. The
// first two passes work in parallel on maps that are filled beforehand, each job writing only its
// own result. The jobs point into the drafts, so these must outlive the Assembler.
template <class Result>
struct Job {
  const Piece* piece = nullptr;
  const Location* where = nullptr;
  Result result;
};

// A BadValue does not know its place, so it becomes a Mistake at the draft that first asked for
// the job.
template <class Jobs, class Work>
void run(Jobs& jobs, Work work) {
  inParallel(jobs, [&](auto& entry) {
    auto& job = entry.second;
    try {
      job.result = work(*job.piece);
    } catch (const BadValue& bad) {
      throw Mistake(*job.where, "{}", bad.what());
    }
  });
}

Rect inPart(const Rect& rect, const Piece& piece) {
  return rounded(stage::Matrix::translation(piece.anchor)(rect));
}

class Assembler {
 public:
  Assembler(const std::map<std::string, Draft>& classes, const Cache& cache) {
    const auto forAll = [&](const auto& visit) {
      for (const auto& [name, draft] : classes) forEachDraft(draft, visit);
    };
    const Painter painter(cache);
    forAll([&](const Draft& draft) {
      const auto& piece = draft.piece ? draft.piece : draft.hotSpot;
      // Pieces with equal SVG share one job, as insert keeps the entry that is already there.
      if (piece) shapes_.insert({piece->svg, {&*piece, &draft.where}});
    });
    run(shapes_, [&](const Piece& piece) { return painter.shapesOf(piece.svg); });
    forAll([&](const Draft& draft) {
      if (draft.piece) paintings_.insert({keyOf(*draft.piece), {&*draft.piece, &draft.where}});
    });
    run(paintings_,
        [&](const Piece& piece) { return painter.paint(piece.svg, windowOf(piece), piece.res); });
    for (const auto& [name, draft] : classes) result.art.classes[name] = store(finished(draft));
  }

  Assembly result;

 private:
  // Begins with the negated size, so that the longest jobs start first.
  using PaintingKey = std::tuple<double, double, double, double, double, std::string_view>;

  Rect windowOf(const Piece& piece) const {
    return Painter::windowFor(piece, shapes_.at(piece.svg).result);
  }

  // A window of 200 by 100 gives -20000 and so sorts before one of 30 by 20 with -600.
  PaintingKey keyOf(const Piece& piece) const {
    const Rect window = windowOf(piece);
    return {-window.width * window.height, window.width, window.x, window.y, piece.res, piece.svg};
  }

  stage::Part finished(const Draft& draft) {
    stage::Part part = draft.part;
    if (draft.hotSpot) part.hitArea = inPart(shapes_.at(draft.hotSpot->svg).result, *draft.hotSpot);
    for (const Draft& child : draft.children) {
      if (child.piece) {
        addPictures(*child.piece, part);
      } else if (const stage::Part inner = finished(child);
                 inner.isClip || inner.picture || inner.text || !inner.children.empty()) {
        part.children.push_back(store(inner));
      }
    }
    return part;
  }

  void addPictures(const Piece& piece, stage::Part& part) {
    for (const Painting& painting : paintings_.at(keyOf(piece)).result) {
      stage::Picture picture = painting.picture;
      picture.area = inPart(picture.area, piece);
      picture.solid = inPart(picture.solid, piece);
      result.entries.try_emplace(picture.file, painting.webp);
      // The part itself can hold one picture, and only while nothing has been added before it.
      // Picture, clip, picture thus becomes the part's own picture and two children, which keeps
      // the order of the pieces.
      if (part.picture || !part.children.empty()) {
        part.children.push_back(store({.picture = std::move(picture)}));
      } else {
        part.picture = std::move(picture);
      }
    }
  }

  // Children are stored before their parent, so equal subtrees already have equal indices and the
  // written forms of their parents match too. For a new part the size before the push is its
  // index.
  PartIndex store(const stage::Part& part) {
    auto& parts = result.art.parts;
    const auto [entry, isNew] =
        indices_.try_emplace(stage::writeManifest({.parts = {part}}), parts.size());
    if (isNew) parts.push_back(part);
    return entry->second;
  }

  std::map<std::string_view, Job<Rect>> shapes_;
  std::map<PaintingKey, Job<std::vector<Painting>>> paintings_;
  std::map<std::string, PartIndex> indices_;  // by the part's stored form
};

}  // namespace

std::string Assembly::toPackage() && {
  stage::checkArt(art);
  entries[std::string(stage::kManifestEntry)] = stage::writeManifest(art);
  return toZip(entries);
}

Assembly assemble(const std::map<std::string, Draft>& classes, const Cache& cache) {
  return std::move(Assembler(classes, cache).result);
}

}  // namespace pack
