// Places the consent form and the advert card above everything else.
#include "economy/AdvertScreens.h"

namespace economy {

using shell::Layer;
using stage::Clip;

// The form is removed before the answer is passed on, so whatever the answer leads to does not
// find it still in place.
void AdvertScreens::askConsent(std::function<void(bool)> answered) {
  const Clip form = context_.screens.place(Layer::Advert, "consentForm", "consentForm");
  for (const bool allowed : {true, false}) {
    form[allowed ? "btnAllow" : "btnDecline"].on(stage::On::Click, "answer", [=, this] {
      context_.sounds.btnSoundFun();
      form.remove();
      answered(allowed);
    });
  }
}

// The card's own timeline is the five seconds.
void AdvertScreens::showCard(std::function<void()> watched, std::function<void()> closed) {
  const Clip card = context_.screens.place(Layer::Advert, "advertCard", "advertCard");
  // Shared by both buttons. Closing early runs only `closed`; `watched` is left to the card's
  // script.
  const auto close = [card, closed = std::move(closed)] {
    card.remove();
    closed();
  };
  card["btnClose"].on(stage::On::Click, "close", close);
  runningCard_ = card;
  card.setScript("watched", [this, card, close, watched = std::move(watched)] {
    // From here on the card no longer follows setInView(), and the continue button begins to work.
    runningCard_ = {};
    card["btnContinue"].on(stage::On::Click, "close", close);
    watched();
  });
}

void AdvertScreens::setInView(bool inView) { inView ? runningCard_.play() : runningCard_.stop(); }

}  // namespace economy
