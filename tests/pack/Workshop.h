// A folder of sources for a test to fill and pack, and a stage to show the result on.
#pragma once

#include <gmock/gmock.h>

#include "stage/Renderer.h"
#include "stage/Stage.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Packer.h"

namespace pack {

class Workshop {
 public:
  // The root's opening tag stands on line 1, and `body` starts there too.
  void svg(const std::string& file, const std::string& body, const std::string& root = "") const {
    folder.write(file, "<svg xmlns='http://www.w3.org/2000/svg' " + root + ">" + body + "</svg>");
  }

  // Each text is the key and the language's column.
  static std::string table(std::string_view key) {
    std::string text = fmt::format("[{}]\n", key);
    for (const auto& language : stage::kLanguages) {
      text += fmt::format("{0} = '{1} {0}'\n", language.column, key);
    }
    return text;
  }

  std::string packed() const {
    Sources sources(folder / "art");
    return makePackage(sources, Cache(folder / "cache"), {folder / "level"});
  }

  // Packs `body` as a scene and puts that on the stage.
  stage::Clip show(const std::string& body, const std::string& root = "") {
    svg("level/scene.svg", body, "export='scene' " + root);
    package = stage::Package::open(packed());
    stage.root().removeChildren();
    return stage.root().addChild(stage.make(package, "scene"));
  }

  platform::Bitmap picture() const {
    platform::Canvas canvas(1280, 720);
    stage::Renderer(canvas).draw(stage.displayList());
    return std::move(canvas).takeBitmap();
  }

  support::TempFolder folder;
  stage::PackagePtr package;
  stage::Stage stage{[](const std::string& fault) { ADD_FAILURE() << fault; }};
};

}  // namespace pack
