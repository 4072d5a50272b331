// The strip of the level map, which slides from page to page by arrows and page buttons.
#include "menus/PageStrip.h"

#include <algorithm>

#include "menus/LevelSets.h"

namespace menus {
namespace {

using stage::On;

constexpr double kPageWidth = 888;
constexpr stage::Millis kSlideTime{500};

}  // namespace

void PageStrip::attach(const stage::Clip& map) {
  map_ = map;
  lpan_ = map["levelpanel.lpan"];
  firstX_ = lpan_.position().x;
  map["levelpanel.nxt"].on(On::Click, "nxtfun", [this] { turn(1); });
  map["levelpanel.pre"].on(On::Click, "prefun", [this] { turn(-1); });
  for (int page = 1; page <= kPagesPerSet; ++page) {
    pageButton(page).on(On::Click, "Leveljumb", [this, page] { Leveljumb(page); });
  }
}

void PageStrip::addPage(int page, const stage::Clip& clip) const {
  clip.setName("page" + std::to_string(page));
  lpan_.addChild(clip).setPosition({kPageWidth * (page - 1), 0});
}

void PageStrip::jumpTo(int page) {
  page_ = page;
  lpan_.setPosition({stripX(page), lpan_.position().y});
  showArrows();
  markPage();
}

stage::Clip PageStrip::pageButton(int page) const {
  return map_["levelpanel.b" + std::to_string(page)];
}

double PageStrip::stripX(int page) const { return firstX_ - kPageWidth * (page - 1); }

void PageStrip::Leveljumb(int page) {
  slideTo(page);
  markPage();
}

// An arrow may be tapped during a page button's slide, so it counts from where that one would end.
void PageStrip::turn(int pages) {
  map_.setAllInputEnabled(false);
  slideTo(std::clamp(page_ + pages, 1, kPagesPerSet));
}

void PageStrip::slideTo(int page) {
  context_.sounds.btnSoundFun1();
  page_ = page;
  stage::Scope& scope = context_.screens.scope();
  scope.cancel(slide_);
  slide_ = scope.tween(lpan_, kSlideTime, {.x = stripX(page)}, [this] {
    map_.setAllInputEnabled(true);
    showArrows();
    markPage();
  });
}

void PageStrip::showArrows() const {
  map_["levelpanel.pre"].setVisible(page_ > 1);
  map_["levelpanel.nxt"].setVisible(page_ < kPagesPerSet);
}

void PageStrip::markPage() const {
  for (int page = 1; page <= kPagesPerSet; ++page) {
    pageButton(page).gotoAndStop(page == page_ ? "marked" : "plain");
  }
}

}  // namespace menus
