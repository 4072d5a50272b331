// The small XML documents of the promotion servers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Http.h"
#include "stage/Stage.h"

namespace services {

// How a document's `PromoID` names this game.
inline constexpr std::string_view kApplicationId = "tessivar";

// Every value is an attribute of a child of the root.
class RemoteDocument {
 public:
  // Nothing unless the text is well-formed.
  static std::optional<RemoteDocument> parse(std::string_view xml);

  // Empty if the element or the attribute is missing, or the value is over 2 KB.
  std::string text(const std::string& element, const std::string& attribute = "id") const;
  // 0 if it is no number.
  int integer(const std::string& element) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// Nothing unless all of the text is one finite decimal number.
std::optional<double> readNumber(std::string_view text);
// False unless both are numbers.
bool isBelow(std::string_view left, std::string_view right);

// Asks for `file` in the folder `base`, past any cache. `onRead` is called only with a document,
// and nothing is asked of an empty `base`.
platform::Http::Request fetchDocument(const stage::Stage& stage, platform::Http& http,
                                      const std::string& base, std::string_view file,
                                      std::function<void(RemoteDocument)> onRead,
                                      std::string errorTrace = "cannot fetch");

}  // namespace services
