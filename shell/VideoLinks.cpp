// The links of the walkthrough and puzzle videos.
#include "shell/VideoLinks.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/Files.h"
#include "platform/Settings.h"

namespace shell {

VideoLinks::VideoLinks(const Context& context, const Host& host)
    : state_(context.state), host_(host) {
  context.screens.onEnter(Screen::Preloader, [this] { readPuzzleLinks(); });
}

std::string VideoLinks::walkthrough(int level) const {
  const auto& links = host_.settings.walkthroughs;
  return links.contains(level) ? links.at(level) : "";
}

std::string VideoLinks::puzzleVideo(int level, int puzzle) const {
  return state_.arrskipvideoUrl.items()[level][puzzle].asText();
}

void VideoLinks::readPuzzleLinks() {
  constexpr std::size_t kMaxSize = 1 << 20;
  const auto file = platform::readFile(host_.gameFolder / "puzzlelink.xml", kMaxSize);
  if (file) fillPuzzleLinks(state_.arrskipvideoUrl, file.bytes);
}

void fillPuzzleLinks(SavedList& table, const std::string& document) {
  pugi::xml_document xml;
  if (!xml.load_buffer(document.data(), document.size())) return;
  for (const pugi::xml_node release : xml.document_element().children("Release")) {
    const int level = release.attribute("id").as_int();
    if (!isLevel(level)) continue;
    record::Array links = record::Array::of(table.items()[level].asArray());
    // With a comma after it an empty last item counts too: that is how a link is withdrawn.
    std::istringstream items(std::string(release.text().get()) + ',');
    std::string link;
    std::getline(items, link, ',');  // a placeholder, so that puzzles count from 1
    for (int puzzle = 1; std::getline(items, link, ','); ++puzzle) links.set(puzzle, link);
    table.set(level, links);
  }
}

}  // namespace shell
