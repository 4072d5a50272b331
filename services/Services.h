// Makes the services' components, and passes the other folders' calls on to them.
#pragma once

#include "platform/Settings.h"
#include "services/Events.h"
#include "services/LinkConfirmation.h"

namespace services {

class Services final : public shell::Services {
 public:
  Services(const shell::Context& context, const shell::Host& host, shell::OutgoingLinks& links,
           platform::Analytics& analytics)
      : host_(host), events_(analytics), confirmation_(context, links) {}

  void askFun1(const std::string& url) override { confirmation_.askFun1(url); }
  void ShowMoreGamesPromotion() override { askFun1(host_.settings.pages.developer); }

  void logLevelStartEvent(int level) override { events_.logLevelStartEvent(level); }
  void logLevelEndEvent(int level) override { events_.logLevelEndEvent(level); }
  void logRewardVideoSuccessEvent() override { events_.logRewardVideoSuccessEvent(); }

 private:
  const shell::Host& host_;
  Events events_;
  LinkConfirmation confirmation_;
};

}  // namespace services
