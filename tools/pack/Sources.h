// The files that art is made from, and the search for an id among them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/pack/Mistake.h"

namespace pack {

using Path = std::filesystem::path;

// One SVG file. It reports being malformed only to those who need something from it.
class SvgFile {
 public:
  SvgFile(Path path, std::string text);

  const Path& path() const { return path_; }
  pugi::xml_node root() const;
  // Null when no element has this id.
  pugi::xml_node find(const std::string& id) const;
  Location locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

 private:
  Location locate(std::ptrdiff_t offset) const;
  void checkWellFormed() const;

  Path path_;
  std::string text_;
  std::vector<std::ptrdiff_t> lineStarts_{0};
  pugi::xml_document document_;
  pugi::xml_parse_result parsed_;
  std::map<std::string, std::vector<pugi::xml_node>> ids_;
};

struct SourceNode {
  const SvgFile* file = nullptr;
  pugi::xml_node node;

  explicit operator bool() const { return !node.empty(); }
  Location where() const { return file->locate(node); }
};

class Sources {
 public:
  explicit Sources(const Path& sharedArt);

  const Path& sharedArt() const { return sharedArt_; }
  // The files below the folders whose names end so. A folder need not exist.
  std::set<Path> list(const std::vector<Path>& folders, std::string_view ending);
  std::string read(const Path& file);
  const SvgFile& svg(const Path& file);

  // What "#id", "file.svg" or "file.svg#id" means in a file; null if nothing. Throws BadValue if
  // it could mean several things.
  SourceNode find(const SvgFile& from, std::string_view reference);

  // Every file and folder that was looked at.
  const std::set<Path>& consulted() const { return consulted_; }

 private:
  SourceNode findAmong(const std::set<Path>& files, const std::string& id);
  const std::set<Path>& siblings(const Path& file);

  Path sharedArt_;
  std::set<Path> consulted_;
  std::set<Path> sharedFiles_;
  std::map<Path, std::set<Path>> folders_;
  std::map<Path, std::unique_ptr<SvgFile>> files_;
};

}  // namespace pack
