// Keeps definitions as text and finds references to them by the look of their ids.
#include "tools/pack/Definitions.h"

#include "platform/Sha256.h"

namespace pack {
namespace {

// Stores each definition once under an id made from the digest of its SVG, and later collects the
// ones a text refers to by searching it for such ids.
constexpr std::string_view kReferenceStart = "#def-";
constexpr std::size_t kDigits = 16;

}  // namespace

std::string Definitions::add(Element definition) {
  std::string id(kReferenceStart.substr(1));
  id += platform::sha256(definition.svg()).substr(0, kDigits);
  // The digest is taken before the id is set, so equal definitions get equal ids.
  if (!svgById_.contains(id)) {
    definition.set("id", id);
    svgById_[id] = definition.svg();
  }
  return id;
}

std::string Definitions::neededBy(std::string_view svg) const {
  std::map<std::string_view, std::string_view> needed;
  collect(svg, needed);
  std::string result;
  for (const auto& [id, definition] : needed) result += definition;
  return result;
}

void Definitions::collect(std::string_view svg,
                          std::map<std::string_view, std::string_view>& needed) const {
  for (std::size_t at = 0; (at = svg.find(kReferenceStart, at)) != svg.npos; ++at) {
    // Skips the '#' and takes "def-" and 16 digits, 20 characters in all.
    const auto found = svgById_.find(svg.substr(at + 1, kReferenceStart.size() - 1 + kDigits));
    // A definition already collected is not entered again, which ends the recursion.
    if (found != svgById_.end() && needed.insert(*found).second) collect(found->second, needed);
  }
}

}  // namespace pack
