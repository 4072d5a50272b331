// Packs the file as a class and shows it on the game's own stage.
#include "tools/pack/Preview.h"

#include "platform/Log.h"
#include "stage/Renderer.h"
#include "stage/Stage.h"
#include "tools/pack/Assembler.h"
#include "tools/pack/Expander.h"
#include "tools/pack/Timeline.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

constexpr const char* kClassName = "preview";
constexpr stage::Millis kTimeToSettle{1000};

// On the stage's own black, dark art could not be seen.
Element ground() {
  Element rect{"rect"};
  rect.set("name", "ground");
  rect.set("width", "100%");
  rect.set("height", "100%");
  rect.set("fill", "#606468");
  return rect;
}

// Names every clip so that it can be reached. Art is drawn before it is translated, so a keyed text
// shows what stands in its source.
void prepare(Draft& draft) {
  stage::Part& part = draft.part;
  if (part.isClip && part.name.empty()) part.name = "unnamed";
  if (part.text) {
    const std::string key = std::exchange(part.text->key, {});
    part.text->content = draft.placeholder.empty() ? key : draft.placeholder;
  }
  for (Draft& child : draft.children) prepare(child);
}

void stopAllOn(const stage::Clip& clip, std::string_view frame) {
  clip.gotoAndStop(Timeline(clip.totalFrames(), clip.labels()).frameForStill(frame));
  for (const stage::Clip& child : clip.children()) stopAllOn(child, frame);
}

stage::PackagePtr packAlone(Sources& sources, const Cache& cache, std::string_view file) {
  const auto [path, id] = cut(file, "#");
  const SvgFile& svg = sources.svg(path);
  const SourceNode source{&svg, id.empty() ? svg.root() : svg.find(std::string(id))};
  if (!source) throw Mistake({svg.path()}, "there is no id '{}'", id);

  Definitions definitions;
  Element root{"g", source.where()};
  root.children = Expander(sources, definitions).expand(source);
  root.children.insert(root.children.begin(), ground());
  Draft draft = splitIntoParts(std::move(root), definitions);
  prepare(draft);
  return stage::Package::open(assemble({{kClassName, draft}}, cache).toPackage());
}

}  // namespace

platform::Canvas preview(Sources& sources, const Cache& cache, const std::string& file,
                         const std::string& frame) {
  stage::Stage stage([](const std::string& fault) { platform::log("{}", fault); });
  stopAllOn(stage.root().addChild(stage.make(packAlone(sources, cache, file), kClassName)), frame);
  stage.advance(kTimeToSettle);
  platform::Canvas canvas(stage::kStageRect.width, stage::kStageRect.height);
  stage::Renderer(canvas).draw(stage.displayList());
  return canvas;
}

}  // namespace pack
