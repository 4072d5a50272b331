// The consent flow. Adverts start only once it has nothing left to ask.
#include "economy/AdvertConsent.h"

#include "economy/RewardedAdverts.h"

namespace economy {

// Asks for the player's consent state whenever the Preloader screen is entered, and starts the
// adverts according to the answer. If consent is required and a form is available, the adverts
// wait until that form is dismissed; otherwise they start at once. ShowFun() brings the form back
// later through the same loading and dismissal steps.
AdvertConsent::AdvertConsent(const shell::Context& context, platform::Adverts& service,
                             RewardedAdverts& adverts)
    : context_(context), service_(service), adverts_(adverts) {
  context_.screens.onEnter(shell::Screen::Preloader, [this] { consentInformation_checked(); });
}

void AdvertConsent::consentInformation_checked() {
  using enum platform::ConsentStatus;
  service_.requestConsentUpdate([this](bool succeeded) {
    // A failed update counts as Unknown, which matches neither test below, so the adverts start
    // without a form.
    const platform::ConsentStatus status = succeeded ? service_.consentStatus() : Unknown;
    if (status == Required && service_.isConsentFormAvailable()) return loadAndShowForm();
    if (status == Obtained) context_.state.consent_showed = true;
    adverts_.adintialize();
  });
}

void AdvertConsent::ShowFun() {
  consentrtpopup_ =
      context_.screens.place(shell::Layer::Popups, "consentrtpopup", "consentrtpopup");
  consentrtpopup_["btnClose"].on(stage::On::Click, "close", [this] { consentrtpopup_.remove(); });
  loadAndShowForm();
}

void AdvertConsent::loadAndShowForm() {
  service_.loadConsentForm([this](bool loaded) {
    if (!loaded) return;
    consentrtpopup_.remove();
    service_.showConsentForm([this] { formDismissed(); });
  });
}

void AdvertConsent::formDismissed() {
  adverts_.adintialize();
  context_.state.consent_showed = true;
  adverts_.hideNoVideoPanel();
}

}  // namespace economy
