// The strip of the level map, which slides from page to page by arrows and page buttons.
#pragma once

#include "shell/Context.h"

namespace menus {

class PageStrip {
 public:
  explicit PageStrip(const shell::Context& context) : context_(context) {}

  // Takes over the strip and the buttons of a new map.
  void attach(const stage::Clip& map);
  // Puts a clip on the strip as that page.
  void addPage(int page, const stage::Clip& clip) const;
  // Shows the page at once.
  void jumpTo(int page);

 private:
  stage::Clip pageButton(int page) const;
  double stripX(int page) const;
  void Leveljumb(int page);
  void turn(int pages);
  void slideTo(int page);
  void showArrows() const;
  void markPage() const;

  shell::Context context_;
  stage::Clip map_;
  stage::Clip lpan_;   // the strip
  double firstX_ = 0;  // where the strip stands on its first page
  int page_ = 1;       // on show, or being slid to
  stage::TaskId slide_ = stage::TaskId::None;
};

}  // namespace menus
