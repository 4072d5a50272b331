// The desktop's advert service, which shows the game's own card and needs no network.
#pragma once

#include <optional>

#include "platform/Adverts.h"

namespace platform {

class Storage;

// Draws for the service, which cannot.
class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;

  virtual void askConsent(std::function<void(bool allowed)> answered) = 0;
  // `watched` is called when the card has run to its end, `closed` when the player closes it.
  virtual void showCard(std::function<void()> watched, std::function<void()> closed) = 0;
};

// Adverts load only while the player allows them. The answer is kept in a file of its own: it
// belongs to the device, and does not travel with the saved game.
class DesktopAdverts final : public Adverts {
 public:
  static constexpr int kNotAllowed = 1;  // the error code of every failed load

  DesktopAdverts(Storage& storage, AdvertPresenter& presenter);

  void requestConsentUpdate(Answer answer) override;
  ConsentStatus consentStatus() const override;
  bool isConsentFormAvailable() const override { return true; }
  void loadConsentForm(Answer answer) override { answer(true); }
  void showConsentForm(std::function<void()> dismissed) override;
  std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId,
                                             RewardedAd::Listener& listener) override;

 private:
  class Unit;

  Storage& storage_;
  AdvertPresenter& presenter_;
  std::optional<bool> allowed_;
};

}  // namespace platform
