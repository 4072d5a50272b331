// The badge on the news button of the screen that is up.
#include "services/NewsBadge.h"

namespace services {

void setNewsBadge(const shell::Screens& screens, bool shown) {
  if (!screens.isOn(shell::Screen::Title) && !screens.isOn(shell::Screen::LevelMap)) return;
  for (const stage::Clip& panel : screens.layer(shell::Layer::Screen).children()) {
    panel.find("news_btn.exm").setVisible(shown);
  }
}

}  // namespace services
