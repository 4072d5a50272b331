// Reads and checks the settings file.
#include "platform/Settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Signature.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// 262,144 bytes, the limit that loadSettings hands to readFile.
constexpr std::size_t kMaxFileSize = 256 << 10;
// The parser bounds nested brackets, but recurses without limit over a key like a.a.a.a...
constexpr int kMaxDots = 4000;

// Gives each complaint the form file:line: message. A region without a path is reported under
// "settings".
[[noreturn]] void fail(const toml::source_region& where, std::string_view what) {
  throw std::runtime_error(
      fmt::format("{}:{}: {}", where.path ? *where.path : "settings", where.begin.line, what));
}

// What a text must look like, unless it is empty.
struct Form {
  // Completes the sentence "'key' must be ..., in quotes" in textOf, so it needs its article.
  std::string_view description;
  // Called only for text that is not empty, which kFileName relies on when it takes front(). As a
  // plain function pointer it admits no lambda with captures.
  bool (*matches)(std::string_view);
};

constexpr Form kText{"a text", [](std::string_view) { return true; }};
constexpr Form kLink{"an https:// address", isHttpsUrl};
constexpr Form kPublicKey{"the one line of an Ed25519 public key between its PEM armour lines",
                          isPublicKey};
// Refusing commas and blanks keeps one entry to one address.
constexpr Form kMailAddress{"one mail address", [](std::string_view text) {
                              return std::ranges::count(text, '@') == 1 &&
                                     text.find_first_of(" ,\r\n") == text.npos;
                            }};
// Without a slash or a leading dot, the name can neither lead to another folder nor be "." or
// "..".
constexpr Form kFileName{"a plain file name", [](std::string_view text) {
                           return text.front() != '.' && text.find('/') == text.npos;
                         }};

// Only a real TOML string will do: value_exact does not convert a number such as 5. An empty
// string passes every form, and a NUL is refused because it would end the text early wherever it
// is used as a C string.
std::string textOf(const toml::node& node, std::string_view key, const Form& form) {
  const auto text = node.value_exact<std::string>();
  if (!text || text->find('\0') != text->npos || !(text->empty() || form.matches(*text))) {
    fail(node.source(), fmt::format("'{}' must be {}, in quotes", key, form.description));
  }
  return *text;
}

// One table of the file. It notes the keys that are asked for, so that the rest are known to be
// misspelt.
class Section {
 public:
  // Fills `target` from the table by means of `read`.
  template <typename Target, typename Read>
  static void readInto(Target& target, const toml::node& node, std::string_view key, Read read) {
    if (!node.is_table()) fail(node.source(), fmt::format("'{}' must be a table", key));
    // The section only refers to the table, so it must not outlive this call. The constructor is
    // private, and this is the one place that uses it, so no table escapes the check for unknown
    // keys.
    Section section(*node.as_table());
    target = read(section);
    // Has to come after read, which records the known keys by asking for them. A reader that asks
    // for a key only in some cases would have it refused in the others.
    section.refuseUnknownKeys();
  }

  // A missing table is no error: the value keeps its defaults. The decltype only names the result
  // type of read and does not call it.
  template <typename Read>
  auto table(std::string_view key, Read read) {
    decltype(read(*this)) value{};
    if (const toml::node* node = find(key)) readInto(value, *node, key, read);
    return value;
  }

  // Each element of the list must itself be a table and is checked for unknown keys on its own.
  // The order of the file is kept.
  template <typename Read>
  auto tables(std::string_view key, Read read) {
    std::vector<decltype(read(*this))> values;
    for (const toml::node* node : list(key)) readInto(values.emplace_back(), *node, key, read);
    return values;
  }

  // The fallback is for a missing key only. A key that is present but empty yields the empty text.
  std::string text(std::string_view key, const Form& form, const std::string& ifAbsent = "") {
    const toml::node* node = find(key);
    return node ? textOf(*node, key, form) : ifAbsent;
  }

  std::vector<std::string> texts(std::string_view key, const Form& form) {
    std::vector<std::string> values;
    for (const toml::node* node : list(key)) values.push_back(textOf(*node, key, form));
    return values;
  }

  std::string folderUrl(std::string_view key) {
    const std::string url = text(key, kLink);
    return url.empty() || url.ends_with('/') ? url : url + '/';
  }

  // A relative path starts at the settings file.
  fs::path path(std::string_view key) {
    const std::string name = text(key, kText);
    if (name.empty()) return {};
    // A name that is not empty proves that the key exists, so find cannot return null here. With
    // the settings in /opt/game/settings.toml, "ca.pem" becomes /opt/game/ca.pem, while an
    // absolute name replaces the folder altogether.
    return fs::absolute(*find(key)->source().path).parent_path() / name;
  }

  // Here the keys themselves are data, so they are taken from the table instead of being asked for
  // by name.
  std::map<int, std::string> linksByNumber() {
    std::map<int, std::string> links;
    for (const auto& [key, node] : table_) {
      int number = 0;
      std::from_chars(key.begin(), key.end(), number);
      // Writing the number out again must give back the key: "12" passes, but "012" and "12a" do
      // not, and neither does a number too large for int, which leaves 0. Such keys are never
      // passed to text, so they remain unknown and readInto refuses them.
      if (number > 0 && std::to_string(number) == key.str()) links[number] = text(key, kLink);
    }
    return links;
  }

 private:
  explicit Section(const toml::table& table) : table_(table) {}

  const toml::node* find(std::string_view key) {
    // Noted even if the key is absent. The set holds views, so a key must outlive the section, as
    // literals and the table's own keys do.
    known_.insert(key);
    return table_.get(key);
  }

  // The pointers lead into the parsed tree and are good only while it exists. A missing key counts
  // as an empty list.
  std::vector<const toml::node*> list(std::string_view key) {
    const toml::node* node = find(key);
    if (!node) return {};
    if (!node->is_array()) fail(node->source(), fmt::format("'{}' must be a list", key));
    std::vector<const toml::node*> elements;
    for (const toml::node& element : *node->as_array()) elements.push_back(&element);
    return elements;
  }

  // Stops at the first key that nobody asked for and reports the line of that key.
  void refuseUnknownKeys() const {
    for (const auto& [key, node] : table_) {
      if (!known_.contains(key)) fail(key.source(), fmt::format("unknown key '{}'", key.str()));
    }
  }

  const toml::table& table_;
  std::set<std::string_view> known_;
};

// The keys read through folderUrl get their closing slash here; network_probe goes through text
// and stays as written.
Settings::Servers readServers(Section& in) {
  return {.levels = in.folderUrl("levels"),
          .levelsKey = in.text("levels_key", kPublicKey),
          .promotions = in.folderUrl("promotions"),
          .newGame = in.folderUrl("new_game"),
          .networkProbe = in.text("network_probe", kLink),
          .caFile = in.path("ca_file")};
}

// The result replaces the whole struct, so the default advert unit has to be passed on by hand. It
// comes from a fresh Services, which keeps it defined in one place.
Settings::Services readServices(Section& in) {
  return {.folder = in.path("folder"),
          .leaderboardId = in.text("leaderboard_id", kFileName),
          .rewardedAdvertUnit =
              in.text("rewarded_advert_unit", kText, Settings::Services().rewardedAdvertUnit)};
}

Settings::Support readSupport(Section& in) {
  return {.address = in.text("address", kMailAddress), .copies = in.texts("copies", kMailAddress)};
}

Settings::Pages readPages(Section& in) {
  return {.store = in.text("store", kLink),
          .developer = in.text("developer", kLink),
          .social = in.text("social", kLink),
          .shortMessages = in.text("short_messages", kLink),
          .photos = in.text("photos", kLink),
          .chat = in.text("chat", kLink)};
}

Settings::OtherGame readOtherGame(Section& in) {
  return {.tag = in.text("tag", kText), .link = in.text("link", kLink)};
}

Settings::Promotions readPromotions(Section& in) {
  return {.newReleasePackage = in.text("new_release_package", kFileName),
          .fallbackLink = in.text("fallback_link", kLink),
          .fallbackName = in.text("fallback_name", kText),
          .panelFallbackName = in.text("panel_fallback_name", kText),
          .tiles = in.texts("tiles", kLink),
          .carousel = in.texts("carousel", kLink),
          .newsBar1 = in.tables("news_bar_1", readOtherGame),
          .newsBar2 = in.tables("news_bar_2", readOtherGame)};
}

std::map<int, std::string> readWalkthroughs(Section& in) { return in.linksByNumber(); }

Settings readSettings(Section& in) {
  return {.servers = in.table("servers", readServers),
          .services = in.table("services", readServices),
          .support = in.table("support", readSupport),
          .pages = in.table("pages", readPages),
          .promotions = in.table("promotions", readPromotions),
          .walkthroughs = in.table("walkthroughs", readWalkthroughs)};
}

// The dots are counted before parsing, since the parser would already have recursed too deeply by
// the time it could complain. Every dot in the file counts, those in links and comments too;
// exactly 4000 still pass.
toml::table parse(std::string_view text, const std::string& fileName) {
  if (std::ranges::count(text, '.') > kMaxDots) {
    throw std::runtime_error(fmt::format("{}: more than {} dots", fileName, kMaxDots));
  }
  // Syntax errors leave in the same form, with file and line, as the errors found by Section.
  try {
    return toml::parse(text, fileName);
  } catch (const toml::parse_error& error) {
    fail(error.source(), error.description());
  }
}

}  // namespace

Settings loadSettings(const fs::path& file) {
  const fs::path source = file.empty() ? gameFolder() / "settings.toml" : file;
  const FileContents contents = readFile(source, kMaxFileSize);
  // Only the default file may be missing, which leaves all settings at their defaults. A file that
  // was named must exist.
  if (file.empty() && contents.missing()) return {};
  if (!contents) throw std::runtime_error(fmt::format("{}: {}", source.native(), contents.error));
  Settings settings;
  // The parsed tree is a temporary that lasts until the end of this statement, long enough because
  // the readers copy what they keep. The source path given to parse is the one that Section::path
  // later starts from.
  Section::readInto(settings, parse(contents.bytes, source.native()), "", readSettings);
  return settings;
}

}  // namespace platform
