// Points, rectangles and affine transforms in stage pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace stage {

// Supplies small value types whose operators return new values and leave their operands alone.
// Rect keeps a corner and a size, but combines with another by edges and goes back through
// between. Matrix carries points and boxes from one space to another, and products chain outwards,
// so parent * child takes the child's coordinates through the child first.
struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(Point low, Point high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  // Written as a negation so that a NaN size counts as empty, as does the negative one that
  // intersected can give.
  bool empty() const { return !(width > 0 && height > 0); }
  // The right and bottom edges are outside, so of two boxes that meet at x = 10 only the
  // right-hand one contains that edge.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  Rect grown(double dx, double dy) const {
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
  }
  // Boxes that lie apart give a negative size: 0 to 10 against 20 to 30 has x 20 and width -10.
  Rect intersected(const Rect& other) const {
    return between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  }
  Rect united(const Rect& other) const {
    // An empty box is skipped, or a default one would stretch the result to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageRect{0, 0, 1280, 720};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
  }

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounding box of the transformed rectangle.
  Rect operator()(const Rect& r) const {
    if (r.empty()) return {};
    const Point centre = (*this)(r.centre());
    // A quarter turn of a 100 by 20 box gives halves of 10 and 50; the absolute values keep
    // mirrored boxes positive.
    const Point half{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                     (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
    return Rect::between(centre - half, centre + half);
  }
  // First `inner`, then this.
  Matrix operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  std::optional<Matrix> inverse() const {
    const double det = a * d - b * c;
    // A scale of zero flattens everything onto a line or point, which cannot be undone.
    if (std::abs(det) < 1e-12) return std::nullopt;
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace stage
