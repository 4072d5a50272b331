// The advert service: the player's consent, and rewarded adverts.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// A unit that holds one rewarded advert at a time.
class RewardedAd {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void adLoaded() = 0;
    virtual void adFailedToLoad(int errorCode) = 0;
    virtual void adShown() = 0;
    // The advert was watched to its end. Comes before `adDismissed`, or not at all.
    virtual void adRewarded() = 0;
    virtual void adDismissed() = 0;
  };

  virtual ~RewardedAd() = default;

  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  // Covers the screen with the loaded advert, which uses it up.
  virtual void show() = 0;
};

// Answers and events come on the game's thread, possibly before the call has returned.
class Adverts {
 public:
  using Answer = std::function<void(bool succeeded)>;

  virtual ~Adverts() = default;

  virtual void requestConsentUpdate(Answer answer) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool isConsentFormAvailable() const = 0;
  virtual void loadConsentForm(Answer answer) = 0;
  virtual void showConsentForm(std::function<void()> dismissed) = 0;

  // Starts the service and makes a unit. Null where rewarded adverts are not supported.
  virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId,
                                                     RewardedAd::Listener& listener) = 0;
};

}  // namespace platform
