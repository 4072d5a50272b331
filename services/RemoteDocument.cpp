// The small XML documents of the promotion servers.
#include "services/RemoteDocument.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "platform/Log.h"
#include "record/Value.h"

namespace services {
namespace {

// 256 KiB, the limit for a download.
constexpr std::size_t kMaxSize = 256 << 10;
// Values are laid out as text, saved and logged, which a long one would make slow.
constexpr std::size_t kMaxValueSize = 2 << 10;
constexpr std::chrono::seconds kTimeout{30};

}  // namespace

// Reads only the root's direct children; anything nested deeper is ignored. If an element and
// attribute occur twice, try_emplace keeps the first. A value that is too long is skipped, so
// text() treats it as missing.
std::optional<RemoteDocument> RemoteDocument::parse(std::string_view xml) {
  pugi::xml_document tree;
  if (!tree.load_buffer(xml.data(), xml.size())) return std::nullopt;
  RemoteDocument document;
  for (const pugi::xml_node element : tree.document_element().children()) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (std::string_view(attribute.value()).size() > kMaxValueSize) continue;
      document.values_.try_emplace({element.name(), attribute.name()}, attribute.value());
    }
  }
  return document;
}

std::string RemoteDocument::text(const std::string& element, const std::string& attribute) const {
  const auto found = values_.find({element, attribute});
  return found == values_.end() ? "" : found->second;
}

// Missing text is no number either, so it also gives 0. The number is read as a double and then
// converted by record::Value.
int RemoteDocument::integer(const std::string& element) const {
  return record::Value(readNumber(text(element)).value_or(0)).asInt();
}

std::optional<double> readNumber(std::string_view text) {
  double number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be used up, so "12 " and "12a" are refused. from_chars also accepts "inf"
  // and "nan", which the last test turns away.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool isBelow(std::string_view left, std::string_view right) {
  // A comparison with NAN is false, so one unreadable side is enough for the answer to be false.
  // Read as numbers, 9 is below 10, which it would not be as text.
  return readNumber(left).value_or(NAN) < readNumber(right).value_or(NAN);
}

platform::Http::Request fetchDocument(const stage::Stage& stage, platform::Http& http,
                                      const std::string& base, std::string_view file,
                                      std::function<void(RemoteDocument)> onRead,
                                      std::string errorTrace) {
  if (base.empty()) return {};
  // The current time as the query makes the address differ from one request to the next.
  const std::string url = fmt::format("{}{}?{}", base, file, stage.now().count());
  // Captures copies, since the answer comes after the arguments are gone. A failed request and a
  // malformed document are both logged and end here, so a caller that needs to react to failure
  // gets no signal.
  const auto onAnswer = [=](const platform::Http::Response& response) {
    if (!response.ok()) return platform::log("{}: {}: {}", errorTrace, url, response.error);
    std::optional<RemoteDocument> document = RemoteDocument::parse(response.body);
    if (!document) return platform::log("{} is not XML", url);
    onRead(std::move(*document));
  };
  return http.get(url, {.maxSize = kMaxSize, .timeout = kTimeout}, onAnswer);
}

}  // namespace services
