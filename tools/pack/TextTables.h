// The *.texts.toml files below some folders.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/Art.h"
#include "tools/pack/Sources.h"

namespace pack {

// A faulty entry is reported to those who ask for it, a malformed file to those who miss a key.
class TextTables {
 public:
  TextTables(Sources& sources, const std::vector<Path>& folders);

  std::optional<stage::Translations> find(const std::string& key) const;
  std::map<std::string, stage::Translations, std::less<>> all() const;

 private:
  struct Entry {
    Location where;
    stage::Translations texts;
    std::optional<Mistake> mistake;
  };

  void read(const Path& file, const std::string& text);

  std::map<std::string, Entry> entries_;
  std::optional<Mistake> malformed_;
};

}  // namespace pack
