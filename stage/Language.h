// The 25 languages, in the order that every per-language table follows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace stage {

struct Language {
  std::string_view name;    // frame label and saved name
  std::string_view column;  // key in the text tables
  std::string_view tag;     // for shaping and the choice of fonts
};

inline constexpr std::array<Language, 25> kLanguages{{
    {"english", "en", "en"},    {"arabic", "ar", "ar"},      {"french", "fr", "fr"},
    {"german", "de", "de"},     {"greek", "el", "el"},       {"italian", "it", "it"},
    {"polish", "pl", "pl"},     {"portuguese", "pt", "pt"},  {"russian", "ru", "ru"},
    {"turkish", "tr", "tr"},    {"chineses", "zh", "zh-cn"}, {"chineseT", "zt", "zh-tw"},
    {"danish", "da", "da"},     {"japanese", "ja", "ja"},    {"korean", "ko", "ko"},
    {"malay", "ms", "ms"},      {"spanish", "es", "es"},     {"swedish", "sv", "sv"},
    {"vietnamese", "vi", "vi"}, {"dutch", "nl", "nl"},       {"czech", "cs", "cs"},
    {"Hindi", "hi", "hi"},      {"indonesia", "id", "id"},   {"thai", "th", "th"},
    {"hungarian", "hu", "hu"},
}};

// A position in kLanguages; 0 is English.
using LanguageIndex = std::size_t;

constexpr std::optional<LanguageIndex> findLanguage(std::string_view name) {
  for (LanguageIndex index = 0; index < kLanguages.size(); ++index) {
    if (kLanguages[index].name == name) return index;
  }
  return std::nullopt;
}

}  // namespace stage
