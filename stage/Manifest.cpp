// Writes and reads the manifest: every field in a fixed order, little-endian, lists after a count.
#include "stage/Manifest.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <tuple>

#include "stage/ArtCheck.h"
#include "stage/Package.h"

namespace stage {
namespace {

// Turns art into bytes and back, with both directions walking the same fields tuples so that their
// layouts agree. Writer starts with the signature and recurses through its put overloads; Reader
// mirrors them with get, consuming its input from the front and throwing when it runs out. Scalars
// are copied in the machine's own byte order, which is why that order is asserted here.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kSignature = "Tessivar art 1\n";
constexpr double kMaxMagnitude = 1e6;

// Lets one fields function take a const record when writing and a mutable one when reading, so the
// tie holds references of the matching kind.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The stored fields of each record, for both directions. A change needs a new signature.
auto fields(Is<Point> auto& p) { return std::tie(p.x, p.y); }
auto fields(Is<Rect> auto& r) { return std::tie(r.x, r.y, r.width, r.height); }
auto fields(Is<Pose> auto& p) {
  return std::tie(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
}
auto fields(Is<Picture> auto& p) { return std::tie(p.file, p.area, p.solid, p.cells); }
auto fields(Is<TextStyle> auto& s) {
  return std::tie(s.box, s.size, s.colour, s.outlineColour, s.outlineWidth, s.align, s.bold,
                  s.serif);
}
auto fields(Is<TextField> auto& t) { return std::tie(t.style, t.key, t.content); }
auto fields(Is<FrameRange> auto& r) { return std::tie(r.first, r.last); }
auto fields(Is<Label> auto& l) { return std::tie(l.name, l.frame); }
auto fields(Is<KeyPose> auto& k) { return std::tie(k.frame, k.change, k.ease); }
auto fields(Is<Part> auto& p) {
  return std::tie(p.name, p.isClip, p.rest, p.visible, p.picture, p.text, p.children, p.crop,
                  p.frames, p.poses, p.posesFollowOwnTimeline, p.enter, p.frameCount, p.labels,
                  p.stops, p.roll, p.input, p.hitArea, p.hitsWholeBox);
}
auto fields(Is<Art> auto& a) { return std::tie(a.parts, a.classes, a.texts); }

template <class T>
using Table = std::map<std::string, T, std::less<>>;

class Writer {
 public:
  std::string bytes{kSignature};

  template <class T>
  void put(const T& value) {
    // Enums count as scalars too, so the size of an enum's underlying type is part of the format.
    if constexpr (std::is_scalar_v<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      std::apply([&](const auto&... field) { (put(field), ...); }, fields(value));
    }
  }
  template <class T>
  void put(const std::optional<T>& value) {
    put(value.has_value());
    if (value) put(*value);
  }
  template <class T>
  void put(const std::vector<T>& list) {
    putCount(list.size());
    for (const T& item : list) put(item);
  }
  template <class T>
  void put(const Table<T>& table) {
    putCount(table.size());
    for (const auto& [name, value] : table) {
      put(name);
      put(value);
    }
  }
  void put(const std::string& text) {
    putCount(text.size());
    bytes += text;
  }
  void put(const Translations& texts) {
    // No count is stored. The reader fills as many texts as a fresh Translations holds, so
    // changing that number changes the format.
    for (const std::string& text : texts) put(text);
  }

 private:
  // Counts take four bytes whatever the platform's size_t: "abc" is stored as 3, 0, 0, 0 and then
  // its three letters.
  void putCount(std::size_t count) { put(static_cast<std::uint32_t>(count)); }
};

// Lists grow only as their items are read, so a false count allocates nothing.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool done() const { return rest_.empty(); }

  template <class T>
  void get(T& value) {
    if constexpr (std::is_scalar_v<T>) {
      // Copied rather than cast, because a value may start at any offset and so be unaligned.
      std::memcpy(&value, take(sizeof value).data(), sizeof value);
    } else {
      std::apply([&](auto&... field) { (get(field), ...); }, fields(value));
    }
  }
  template <class T>
  void get(std::optional<T>& value) {
    if (next<bool>()) value = next<T>();
  }
  template <class T>
  void get(std::vector<T>& list) {
    for (auto left = next<std::uint32_t>(); left > 0; --left) list.push_back(next<T>());
  }
  template <class T>
  void get(Table<T>& table) {
    for (auto left = next<std::uint32_t>(); left > 0; --left) get(table[next<std::string>()]);
  }
  void get(std::string& text) { text = take(next<std::uint32_t>()); }
  void get(Translations& texts) {
    for (std::string& text : texts) get(text);
  }
  // Read through a byte, because copying anything but 0 or 1 straight into a bool would be
  // undefined.
  void get(bool& value) { value = next<std::uint8_t>() != 0; }
  void get(double& value) {
    // Goes through an integer of the same size, since next<double> would call this overload again
    // without end.
    value = std::bit_cast<double>(next<std::uint64_t>());
    // The negation also turns away NaN, for which every comparison is false; infinity fails the
    // limit itself.
    if (!(std::abs(value) <= kMaxMagnitude)) throw PackageError("a number is out of range");
  }

 private:
  template <class T>
  T next() {
    T value{};
    get(value);
    return value;
  }
  std::string_view take(std::size_t count) {
    if (count > rest_.size()) throw PackageError("the manifest is cut short");
    // A view into the caller's bytes, so whatever is to be kept must be copied out of it, as the
    // text overload does.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::string_view rest_;
};

}  // namespace

std::string writeManifest(const Art& art) {
  Writer writer;
  writer.put(art);
  // A member is not moved implicitly on return, so without the move the whole manifest would be
  // copied.
  return std::move(writer.bytes);
}

Art readManifest(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) throw PackageError("the manifest has an unknown format");
  Reader reader(bytes.substr(kSignature.size()));
  Art art;
  reader.get(art);
  if (!reader.done()) throw PackageError("the manifest goes on after its end");
  // Comes last because it needs the complete art. Node indexes parts by the stored child numbers
  // without checking them.
  checkArt(art);
  return art;
}

}  // namespace stage
