// Numbers, lists, transforms and colours as SVG writes them.
#include "tools/pack/Values.h"

#include <pango/pango.h>

#include <charconv>

namespace pack {
namespace {

using stage::Matrix;

// Turns attribute text into numbers, points, rectangles, matrices and colours, and writes matrices
// back as text. The number readers all end in takeNumber, which takes one number off the front of
// a view; toNumbers repeats that over the words from split, and its callers check how many came
// out. The views that trimmed, split and cut return point into the caller's text, which must
// outlive them. The limit below also keeps toInteger's cast within an int.
constexpr double kMaxMagnitude = 1e6;

std::vector<double> toNumbers(std::string_view text) {
  std::vector<double> numbers;
  // "10-5 .5.5" splits into two words and yields 10, -5, 0.5 and 0.5. The inner loop ends because
  // takeNumber either shortens the word or throws.
  for (std::string_view word : split(text, kSpacesAndCommas)) {
    // A sign or a second point starts the next number.
    while (!word.empty()) numbers.push_back(takeNumber(word));
  }
  return numbers;
}

std::vector<double> toNumbers(std::string_view text, std::size_t count) {
  std::vector<double> numbers = toNumbers(text);
  if (numbers.size() != count) throw BadValue("expected {} number{}", count, count > 1 ? "s" : "");
  return numbers;
}

// The name and the count must both match before a branch indexes n. That is why slope is a lambda:
// it reads n[0] only once a skew with one number is certain.
Matrix toStep(std::string_view name, const std::vector<double>& n) {
  const auto is = [&](std::string_view wanted, std::size_t count) {
    return name == wanted && n.size() == count;
  };
  const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
  if (is("translate", 1)) return Matrix::translation({n[0], 0});
  if (is("translate", 2)) return Matrix::translation({n[0], n[1]});
  if (is("scale", 1)) return Matrix::scaling(n[0], n[0]);
  if (is("scale", 2)) return Matrix::scaling(n[0], n[1]);
  if (is("rotate", 1)) return Matrix::rotation(n[0]);
  if (is("rotate", 3)) {
    // Moves the centre to the origin, turns, and moves it back, so the point (n[1], n[2]) stays
    // where it is.
    return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) *
           Matrix::translation({-n[1], -n[2]});
  }
  if (is("skewX", 1)) return {1, 0, slope(), 1, 0, 0};
  if (is("skewY", 1)) return {1, slope(), 0, 1, 0, 0};
  if (is("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  throw BadValue("there is no transform '{}' of {} numbers", name, n.size());
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  // At the last word, end is text.size() and start goes one past it, which the loop condition
  // allows for.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view word = trimmed(text.substr(start, end - start));
    if (!word.empty()) words.push_back(word);
    start = end + 1;
  }
  return words;
}

std::pair<std::string_view, std::string_view> cut(std::string_view text,
                                                  std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == text.npos) return {trimmed(text), {}};
  return {trimmed(text.substr(0, at)), trimmed(text.substr(at + separator.size()))};
}

double takeNumber(std::string_view& text) {
  // from_chars takes no leading plus, so it is stepped over.
  const char* start = text.data() + text.starts_with('+');
  double number = 0;
  const auto [end, error] = std::from_chars(start, text.data() + text.size(), number);
  // Written as a negated <= so that "nan", which from_chars accepts, fails too. The text is
  // shortened only after this check.
  if (error != std::errc{} || !(std::abs(number) <= kMaxMagnitude)) {
    throw BadValue("expected a number at '{}'", text);
  }
  text.remove_prefix(end - text.data());
  return number;
}

double toNumber(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  return toNumbers(text, 1)[0];
}

double toPositive(std::string_view text) {
  const double number = toNumber(text);
  if (number <= 0) throw BadValue("expected a number above 0");
  return number;
}

int toInteger(std::string_view text) {
  const double number = toNumber(text);
  if (number != std::floor(number)) throw BadValue("'{}' is not a whole number", text);
  return static_cast<int>(number);
}

stage::Point toPoint(std::string_view text) {
  const auto n = toNumbers(text, 2);
  return {n[0], n[1]};
}

stage::Rect toRect(std::string_view text) {
  const auto n = toNumbers(text, 4);
  if (n[2] <= 0 || n[3] <= 0) throw BadValue("the rectangle is empty");
  return {n[0], n[1], n[2], n[3]};
}

Matrix toMatrix(std::string_view transform) {
  // Splitting at ")" drops the closing brackets, so "scale(2" would otherwise pass as a complete
  // step.
  if (std::ranges::count(transform, '(') != std::ranges::count(transform, ')')) {
    throw BadValue("the brackets do not pair up");
  }
  Matrix matrix;
  for (std::string_view step : split(transform, ")")) {
    // In "scale(2),rotate(9)" the second step arrives as ",rotate(9".
    if (step.starts_with(',')) step.remove_prefix(1);
    const auto [name, numbers] = cut(step, "(");
    // Steps multiply from left to right, as SVG lists them. A step without "(" has no numbers, and
    // toStep rejects it.
    matrix = matrix * toStep(name, toNumbers(numbers));
  }
  return matrix;
}

std::uint32_t toColour(std::string_view text) {
  PangoColor colour;
  if (!pango_color_parse(&colour, std::string(text).c_str())) {
    throw BadValue("'{}' is not a plain colour", text);
  }
  // Pango gives 16 bits a channel; the upper 8 of each are packed as 0xRRGGBB.
  return (colour.red >> 8) << 16 | (colour.green >> 8) << 8 | colour.blue >> 8;
}

// Adding 0 turns a negative zero into the plain one.
double rounded(double value) { return std::round(value * 1e6) / 1e6 + 0.0; }

stage::Point rounded(stage::Point point) { return {rounded(point.x), rounded(point.y)}; }

stage::Rect rounded(const stage::Rect& rect) {
  return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

std::string toTransform(const Matrix& m) {
  return fmt::format("matrix({} {} {} {} {} {})", rounded(m.a), rounded(m.b), rounded(m.c),
                     rounded(m.d), rounded(m.tx), rounded(m.ty));
}

}  // namespace pack
