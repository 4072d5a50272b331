// Reads each source once, when it is first needed.
#include "tools/pack/Sources.h"

#include <algorithm>

#include "platform/Files.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Loads art files and resolves references between them. `svg` parses a file on first use and keeps
// it, while `find` looks for an id in ever wider circles: the file itself, its folder, then the
// shared art. `list`, `read` and `siblings` note in consulted_ what they look at. SvgFile holds
// back its faults, so a broken or duplicated id matters only to a search that runs into it.
constexpr std::size_t kMaxFileSize = 64 << 20;

}  // namespace

// A failed parse is kept in parsed_ and not thrown. pugixml leaves the nodes it read before the
// error, so their ids are indexed all the same. Repeated ids gather in one list for `find` to
// complain about.
SvgFile::SvgFile(Path path, std::string text) : path_(std::move(path)), text_(std::move(text)) {
  for (std::ptrdiff_t at = 0; at < std::ssize(text_); ++at) {
    if (text_[at] == '\n') lineStarts_.push_back(at + 1);
  }
  parsed_ = document_.load_buffer(text_.data(), text_.size());
  for (const pugi::xpath_node& found : document_.select_nodes("//*[@id]")) {
    ids_[found.node().attribute("id").value()].push_back(found.node());
  }
}

pugi::xml_node SvgFile::root() const {
  checkWellFormed();
  return document_.document_element();
}

pugi::xml_node SvgFile::find(const std::string& id) const {
  // The wanted element may stand behind the error, so the file is reported if its text mentions
  // the id. Otherwise the answer is null and the search can go on elsewhere.
  if (!parsed_ && text_.find("id=\"" + id + '"') != text_.npos) checkWellFormed();
  const auto found = ids_.find(id);
  if (found == ids_.end()) return {};
  const auto& nodes = found->second;
  if (nodes.size() > 1) {
    throw Mistake(locate(nodes[1]), "the id '{}' is already taken on line {}", id,
                  locate(nodes[0]).line);
  }
  return nodes[0];
}

Location SvgFile::locate(std::ptrdiff_t offset) const {
  const auto line = std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin();
  return {path_.string(), static_cast<int>(line)};
}

void SvgFile::checkWellFormed() const {
  if (!parsed_) throw Mistake(locate(parsed_.offset), "malformed XML: {}", parsed_.description());
}

// `list` writes to consulted_, so that member must stay declared ahead of sharedFiles_.
Sources::Sources(const Path& sharedArt)
    : sharedArt_(sharedArt), sharedFiles_(list({sharedArt_}, ".svg")) {}

std::set<Path> Sources::list(const std::vector<Path>& folders, std::string_view ending) {
  std::set<Path> files;
  for (const Path& folder : folders) {
    // Normalised so that overlapping folders yield equal paths, which the set then merges.
    Path top = fs::absolute(folder).lexically_normal();
    if (fs::is_directory(top)) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        if (entry.is_directory()) consulted_.insert(entry);
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.insert(entry);
      }
    }
    // A folder that is yet to come will show as a change of the one around it.
    while (!fs::exists(top)) top = top.parent_path();
    consulted_.insert(top);
  }
  return files;
}

std::string Sources::read(const Path& file) {
  // Noted before reading, so that a file which cannot be read counts as consulted too.
  consulted_.insert(file);
  platform::FileContents contents = platform::readFile(file, kMaxFileSize);
  if (!contents) throw Mistake({file.string()}, "cannot be read: {}", contents.error);
  return std::move(contents.bytes);
}

const SvgFile& Sources::svg(const Path& file) {
  const Path path = fs::absolute(file).lexically_normal();
  // If reading throws, the empty entry stays and the next call tries again. Loaded files are not
  // removed, so references to them last as long as this object.
  auto& loaded = files_[path];
  if (!loaded) loaded = std::make_unique<SvgFile>(path, read(path));
  return *loaded;
}

SourceNode Sources::find(const SvgFile& from, std::string_view reference) {
  const auto [fileName, idText] = cut(reference, "#");
  const std::string id(idText);
  if (!fileName.empty()) {
    // A named file is sought beside the referring one, and there is no falling back to other
    // files.
    const Path path = from.path().parent_path() / fileName;
    if (!fs::is_regular_file(path)) return {};
    const SvgFile& file = svg(path);
    return {&file, id.empty() ? file.root() : file.find(id)};
  }
  // The nearest match wins, so an id in the file itself hides the same id in its folder or the
  // shared art. Ambiguity is judged within one circle.
  if (const pugi::xml_node own = from.find(id)) return {&from, own};
  if (const SourceNode near = findAmong(siblings(from.path()), id)) return near;
  return findAmong(sharedFiles_, id);
}

SourceNode Sources::findAmong(const std::set<Path>& files, const std::string& id) {
  SourceNode found;
  // Goes on after a match, since a second one has to be reported.
  for (const Path& path : files) {
    const SvgFile& file = svg(path);
    const SourceNode candidate{&file, file.find(id)};
    if (!candidate) continue;
    if (found) {
      throw BadValue("'{}' is ambiguous: {} and {}", id, found.where().text(),
                     candidate.where().text());
    }
    found = candidate;
  }
  return found;
}

// Scans a folder once, without its subfolders, and keeps the result in folders_. The file itself
// is among its siblings.
const std::set<Path>& Sources::siblings(const Path& file) {
  const Path folder = file.parent_path();
  const auto [entry, isNew] = folders_.try_emplace(folder);
  if (isNew) {
    consulted_.insert(folder);
    for (const fs::directory_entry& other : fs::directory_iterator(folder)) {
      if (other.path().extension() == ".svg" && other.is_regular_file()) {
        entry->second.insert(other);
      }
    }
  }
  return entry->second;
}

}  // namespace pack
