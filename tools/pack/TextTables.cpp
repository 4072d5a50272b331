// Reads the tables and holds every key to all of the languages.
#include "tools/pack/TextTables.h"

#include <toml++/toml.h>

namespace pack {
namespace {

using stage::kLanguages;

// Loads translations when TextTables is built and holds back faults in their content until someone
// asks. `read` files each key with its texts or its mistake, after `toTranslations` has checked
// the languages, and `find` and `all` throw what was stored. A file that cannot be read at all
// fails at once, in Sources.
stage::Translations toTranslations(const toml::node& node) {
  const toml::table* table = node.as_table();
  if (!table) throw BadValue("is not a table of languages");
  for (const auto& [column, text] : *table) {
    if (std::ranges::count(kLanguages, column.str(), &stage::Language::column) == 0) {
      throw BadValue("has the unknown language '{}'", column.str());
    }
  }
  stage::Translations texts;
  std::string missing;
  for (std::size_t index = 0; index < kLanguages.size(); ++index) {
    // A value that is no string turns out empty here and so counts as missing, like an empty text.
    // Gaps are gathered to be named in one message.
    texts[index] = (*table)[kLanguages[index].column].value_or(std::string());
    if (texts[index].empty()) missing += fmt::format(" {}", kLanguages[index].column);
  }
  if (!missing.empty()) throw BadValue("lacks{}", missing);
  return texts;
}

}  // namespace

TextTables::TextTables(Sources& sources, const std::vector<Path>& folders) {
  // The list is sorted, so which of two equal keys counts as the first does not vary between runs.
  for (const Path& file : sources.list(folders, ".texts.toml")) read(file, sources.read(file));
}

std::optional<stage::Translations> TextTables::find(const std::string& key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    // The key may stand in the file that could not be parsed, so its absence proves nothing.
    if (malformed_) throw *malformed_;
    return std::nullopt;
  }
  if (found->second.mistake) throw *found->second.mistake;
  return found->second.texts;
}

std::map<std::string, stage::Translations, std::less<>> TextTables::all() const {
  if (malformed_) throw *malformed_;
  std::map<std::string, stage::Translations, std::less<>> texts;
  // `find` throws for a faulty entry and cannot come back empty here, as the key is from entries_.
  for (const auto& [key, entry] : entries_) texts[key] = *find(key);
  return texts;
}

void TextTables::read(const Path& file, const std::string& text) {
  const auto locate = [&](const toml::source_region& region) {
    return Location{file.string(), static_cast<int>(region.begin.line)};
  };
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error& error) {
    // The table stays empty, so the loop below adds nothing from this file. A later malformed file
    // replaces this mistake.
    malformed_ = Mistake(locate(error.source()), "{}", error.description());
  }
  for (const auto& [key, node] : table) {
    const Location where = locate(node.source());
    // A repeated key does not replace the first entry but marks it as faulty, so neither text can
    // be used. The mistake points at the repetition and names the first place.
    const auto [place, isNew] = entries_.insert({std::string(key.str()), {where}});
    Entry& entry = place->second;
    try {
      if (!isNew) throw BadValue("already stands at {}", entry.where.text());
      entry.texts = toTranslations(node);
    } catch (const BadValue& bad) {
      // The messages thrown above are written to follow the key, as in "the text 'play' is not a
      // table of languages".
      entry.mistake = Mistake(where, "the text '{}' {}", key.str(), bad.what());
    }
  }
}

}  // namespace pack
