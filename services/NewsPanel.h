// The news panel: the maker's other games, the newest one, the update notice and the contact row.
#pragma once

#include <span>

#include "platform/Settings.h"
#include "shell/Context.h"
#include "shell/Notices.h"

namespace services {

class Events;
class NewGamePromotion;
class Updates;

class NewsPanel {
 public:
  NewsPanel(const shell::Context& context, const platform::Settings& settings,
            shell::OutgoingLinks& links, Events& events, const NewGamePromotion& promotion,
            Updates& updates);

  void news_btnFun();

 private:
  // Shows one game of its list at a time, and stays on the last.
  struct Bar {
    const char* name;
    std::span<const platform::Settings::OtherGame> games;
    shell::Saved<int>& position;  // from 1

    int shown() const;
    bool isAtEnd() const { return position >= std::ssize(games); }
  };

  void setUp();
  void showBar(const Bar& bar);
  void showUpdateNotice();
  void showNewestGame();
  void arrange();
  void gamebarFun(const Bar& bar);
  void newgamenavigate();

  shell::Context context_;
  shell::OutgoingLinks& links_;
  Events& events_;
  const NewGamePromotion& promotion_;
  Updates& updates_;
  const Bar bar1_;
  const Bar bar2_;
  stage::Clip news_panel_;
};

}  // namespace services
