// The popup for the maker's newest game, and that game's icon for the news panel.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/PromotionPackage.h"
#include "services/PromotionSchedule.h"
#include "shell/Context.h"
#include "shell/Notices.h"

namespace services {

class Events;

class NewGamePromotion {
 public:
  NewGamePromotion(const shell::Context& context, const shell::Host& host,
                   shell::OutgoingLinks& links, Events& events);

  // The check of the day, at every start and after the third level.
  void newgamepromotionHandler();
  // The check after quitting a level.
  void newGamePromotion();

  // As the last document has it.
  const Campaign& campaign() const { return campaign_; }
  // A new clip of the game's icon; false while there is none.
  stage::Clip makeIcon() const { return makeFrom(context_.stage, icon_, "newgame1"); }

  bool isPopupShown() const { return static_cast<bool>(popup_); }
  // Told when the player has answered the popup.
  void whenPopupClosed(std::function<void()> closed) { popupClosed_ = std::move(closed); }

 private:
  using Keep = PromotionPackage::Keep;

  void newGamePromotion1();
  platform::Http::Request fetchCampaign(std::function<void()> onRead);
  void applyRules(Day day);
  void downloadFullPromotionString();
  void loadIcon();
  platform::Http::Request fetchPackage(Keep keep, PromotionPackage::Listener onLoaded);

  void showPopup();
  bool isInPlay() const;
  void NewgameComplete();
  void remindFun();
  void newgamenavigate();
  void closePopup();
  void report(std::string_view outcome);

  shell::Context context_;
  const shell::Host& host_;
  shell::OutgoingLinks& links_;
  Events& events_;
  PromotionSchedule schedule_{context_.state};
  PromotionPackage package_;
  stage::Scope scope_{context_.stage};
  platform::Http::Request dayCheck_, quitCheck_, iconCheck_, download_, iconLoad_;
  Campaign campaign_;
  Day day_ = Day::First;
  stage::PackagePtr icon_;
  stage::Clip popup_;
  std::function<void()> popupClosed_ = [] {};
};

}  // namespace services
