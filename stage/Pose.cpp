// Easing curves and the arithmetic of poses.
#include "stage/Pose.h"

namespace stage {
namespace {

// A fall and three ever smaller hops, each a parabola that touches 1 at both ends.
double bounce(double time) {
  constexpr double kSpan = 2.75;
  const double t = time * kSpan;
  const auto hop = [t](double middle, double halfWidth) {
    return 1 + (t - middle) * (t - middle) - halfWidth * halfWidth;
  };
  if (t < 1) return t * t;
  if (t < 2) return hop(1.5, 0.5);
  if (t < 2.5) return hop(2.25, 0.25);
  return hop(2.625, 0.125);
}

}  // namespace

double eased(Ease ease, double time) {
  if (time >= 1) return 1;
  const double left = 1 - time;
  switch (ease) {
    case Ease::Linear: return time;
    case Ease::In: return time * time;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return time * time * (3 - 2 * time);
    case Ease::Back: return 1 - left * left * (2.7 * left - 1.7);
    case Ease::Bounce: return bounce(time);
    case Ease::Step: return 0;
  }
  return time;
}

Matrix Pose::matrix() const {
  const Matrix scaled = Matrix::scaling(scaleX, scaleY);
  return Matrix::translation({x, y}) *
         (rotation == 0 ? scaled : Matrix::rotation(rotation) * scaled);
}

Pose Pose::changedBy(const Pose& change) const {
  return {x + change.x,
          y + change.y,
          scaleX * change.scaleX,
          scaleY * change.scaleY,
          rotation + change.rotation,
          alpha * change.alpha};
}

Pose Pose::towards(const Pose& target, double share) const {
  const auto mix = [&](double Pose::*value) {
    return std::lerp(this->*value, target.*value, share);
  };
  return {mix(&Pose::x),      mix(&Pose::y),        mix(&Pose::scaleX),
          mix(&Pose::scaleY), mix(&Pose::rotation), mix(&Pose::alpha)};
}

}  // namespace stage
