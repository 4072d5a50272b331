// The privacy notice: with the language picker on the first start, in full from the settings.
#include "shell/PrivacyNotice.h"

#include "shell/LanguageButtons.h"
#include "shell/Notices.h"

namespace shell {
namespace {

using stage::On;

// One page turn shifts the pages by this much: left for the next page, right for the previous one.
constexpr double kPageWidth = 800;
constexpr stage::Millis kPageTurn{500};

}  // namespace

void PrivacyNotice::showFirstRun(stage::Action onAccepted) {
  privacy_ = context_.screens.place(Layer::Panels, "privacyFirstRun", "privacy");
  const stage::Clip langPop = privacy_["langPop"];
  AddListenersTolangBtn(context_, langPop, [this] { context_.sounds.btnSoundFun(); });
  langPop["cls"].on(On::Click, "ClsLangPop", [this, onAccepted = std::move(onAccepted)] {
    // Saves before going on, so `onAccepted` already finds `ReadPrivacy` set and the record
    // written.
    ClsLangPop();
    onAccepted();
  });
}

void PrivacyNotice::ClsLangPop() {
  SharedState& state = context_.state;
  privacy_.remove();
  // A first run that was cut short may have left another language in the record.
  state.Language.store();
  state.Langstr.store();
  state.ReadPrivacy = true;
  // Comes after the three values above, so that one write carries them all.
  context_.store.MainStorage();
}

void PrivacyNotice::ShowPrivacyPop() {
  privacy_ = context_.screens.place(Layer::Panels, "privacy", "privacy");
  privacy_["nxt"].on(On::Click, "NextPage", [this] { turnPage("nxt", "prev", -kPageWidth); });
  privacy_["prev"].on(On::Click, "PrevPage", [this] { turnPage("prev", "nxt", kPageWidth); });
  privacy_["cls"].on(On::Click, "ClsPopup", [this] { privacy_.remove(); });
  privacy_["pages.mc.ct"].on(On::Click, "PrivacyCtFun", [this] { links_.mailSupport("", ""); });
  links_.showIfUseful(privacy_["pages.mc.ct"], engine::ShellAction::EmailQuv1c);
}

void PrivacyNotice::turnPage(const char* pressed, const char* other, double distance) {
  const stage::Clip pages = privacy_["pages.mc"];
  // Hidden before the move starts, because the target is reckoned from the current position. A
  // second press halfway through the first turn, at -400 from a start of 0, would aim for -1200
  // instead of -800.
  privacy_[pressed].hide();
  // The other button appears only when the move has ended, so the way back also starts from a page
  // at rest. Its clip is looked up now and captured by value, so the callback does not depend on
  // what `privacy_` holds by then.
  context_.screens.scope().tween(pages, kPageTurn, {.x = pages.position().x + distance},
                                 [button = privacy_[other]] { button.show(); });
}

}  // namespace shell
