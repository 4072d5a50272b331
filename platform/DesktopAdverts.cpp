// The kept consent answer, and the unit that shows the game's own card.
#include "platform/DesktopAdverts.h"

#include "platform/Storage.h"

namespace platform {
namespace {

// Keeps the player's consent in memory and in a file, and makes adverts that consult it whenever
// they are asked. requestConsentUpdate() reads the kept answer and showConsentForm() takes a new
// one; until either has given a yes, no Unit counts as loaded. A Unit refers to the service and to
// its listener, so both must outlive it.
constexpr std::string_view kConsentFile = "AdvertConsent.txt";
constexpr std::string_view kAllowed = "allowed\n";
constexpr std::string_view kDeclined = "declined\n";

}  // namespace

class DesktopAdverts::Unit final : public RewardedAd {
 public:
  Unit(const DesktopAdverts& service, Listener& listener)
      : service_(service), listener_(listener) {}

  void load() override {
    loaded_ = true;
    if (!isLoaded()) return listener_.adFailedToLoad(kNotAllowed);
    listener_.adLoaded();
  }

  // Withdrawing consent also takes back an advert that was ready.
  bool isLoaded() const override { return loaded_ && service_.allowed_ == true; }

  void show() override {
    if (!isLoaded()) return;
    // Cleared before the listener is told, so that one load gives one show and a load() made from
    // a callback is not undone.
    loaded_ = false;
    listener_.adShown();
    service_.presenter_.showCard([this] { listener_.adRewarded(); },
                                 [this] { listener_.adDismissed(); });
  }

 private:
  const DesktopAdverts& service_;
  Listener& listener_;
  bool loaded_ = false;
};

DesktopAdverts::DesktopAdverts(Storage& storage, AdvertPresenter& presenter)
    : storage_(storage), presenter_(presenter) {}

void DesktopAdverts::requestConsentUpdate(Answer answer) {
  const std::string kept = storage_.exists(kConsentFile) ? storage_.read(kConsentFile).bytes : "";
  // Only an exact match counts, newline included. Anything else leaves allowed_ as it was, which
  // at first means Required.
  if (kept == kAllowed || kept == kDeclined) allowed_ = kept == kAllowed;
  answer(true);
}

ConsentStatus DesktopAdverts::consentStatus() const {
  // A refusal is an answer too: with allowed_ holding false, the status is Obtained.
  return allowed_.has_value() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void DesktopAdverts::showConsentForm(std::function<void()> dismissed) {
  presenter_.askConsent([this, dismissed = std::move(dismissed)](bool allowed) {
    allowed_ = allowed;
    storage_.write(kConsentFile, allowed ? kAllowed : kDeclined);
    // Called last, so that the callback already sees the new status.
    dismissed();
  });
}

std::unique_ptr<RewardedAd> DesktopAdverts::createRewarded(const std::string& unitId,
                                                           RewardedAd::Listener& listener) {
  if (unitId.empty()) return nullptr;
  return std::make_unique<Unit>(*this, listener);
}

}  // namespace platform
