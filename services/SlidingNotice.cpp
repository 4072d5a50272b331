// The short notice that slides down from above the stage, and back.
#include "services/SlidingNotice.h"

namespace services {
namespace {

constexpr double kHiddenY = -200;
constexpr stage::Millis kSlide{500};
constexpr stage::Millis kStay{1800};

}  // namespace

void SlidingNotice::slideTo(double y, const std::string& label) {
  scope_.cancelAll();
  const stage::Clip RS_POP = screens_.place(shell::Layer::Notices, "RS_POP", "RS_POP");
  RS_POP.gotoAndStop(label);
  RS_POP.setPosition({0, kHiddenY});
  scope_.tween(RS_POP, kSlide, {.y = y});
  scope_.after(kSlide + kStay, [this, RS_POP] {
    scope_.tween(RS_POP, kSlide, {.y = kHiddenY}, [RS_POP] { RS_POP.remove(); });
  });
}

}  // namespace services
