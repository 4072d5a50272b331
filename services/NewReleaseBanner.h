// The banner for the maker's newer games, on the loading screen and the level-complete panel.
#pragma once

#include <string>

#include "services/PromotionPackage.h"
#include "services/RemoteDocument.h"
#include "shell/Context.h"

namespace services {

class Events;
class LinkConfirmation;

// It shows one of six slots, and moves on at each start and each completion.
class NewReleaseBanner {
 public:
  NewReleaseBanner(const shell::Context& context, const shell::Host& host,
                   LinkConfirmation& confirmation, Events& events);

  // Puts the next slot on the level-complete panel.
  void xmlfun();

 private:
  void PromoteGame();
  void PromoteXML_Complete(RemoteDocument document);
  void load_Promotion();
  void Promo_READ_Complete(stage::PackagePtr package);
  void CheckPromoNum();
  void ChangeOrder();
  std::string ofSlot(const std::string& element) const;

  void showOnLoadingScreen();
  void fill(const stage::Clip& place, const std::string& fallbackName);
  void ReleasedGame(const std::string& fallbackName);
  bool isXmlComplete() const { return art_ != nullptr; }
  bool hasSomethingToOffer() const;

  shell::Context context_;
  const shell::Host& host_;
  LinkConfirmation& confirmation_;
  Events& events_;
  PromotionPackage package_;
  platform::Http::Request request_;
  RemoteDocument PromoteXML_;
  stage::PackagePtr art_;  // null until the banner is ready
  int slot_ = 0;  // `LastShownPromo`, except that a new campaign's return to 1 is not saved
  stage::Millis declaredAt_{};  // ends the package's address, to get past any cache
};

}  // namespace services
