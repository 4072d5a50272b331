// The screen that fetches and loads the chosen level, and hands it its start.
#include "shell/GamePage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Log.h"
#include "shell/LevelPackages.h"
#include "shell/Lifecycle.h"

namespace shell {
namespace {

using stage::On;

constexpr stage::Millis kHomeButtonDelay{1600};
// How long a player waits for a newer package before the one in the cache is played.
constexpr stage::Millis kStandingPatience{4000};
constexpr int kLoaderBarEnd = 40;
constexpr int kFullBar = 100;

}  // namespace

GamePage::GamePage(const Context& context, LevelPackages& packages, const Lifecycle& lifecycle)
    : context_(context), packages_(packages), lifecycle_(lifecycle) {
  context_.screens.onEnter(Screen::GamePage, [this] { enter(); });
}

void GamePage::onConnection(bool available) {
  isNetworkFailed_ = !available;
  if (!available) return;
  page_["internetPopup"].hide();
  page_["txtInfo1"].hide();
}

bool GamePage::isLoading() const { return page_ && page_["loadtxt"].visible(); }

void GamePage::enter() {
  if (context_.level) return;
  downloaded_.reset();
  SharedState& state = context_.state;
  page_ = context_.screens.place(Layer::Screen, "gamePage", "gamePage");
  page_["levelnum"].setText(std::to_string(state.ssst.get()));
  page_["refresBtn"].on(On::Click, "retry", [this] { retry(); });
  page_["homebtn"].on(On::Click, "homefun", [this] { homefun(); });
  context_.screens.scope().after(kHomeButtonDelay, [this] { page_["homebtn"].show(); });

  // A level that has a record has been entered before, also when the flag that says so went with
  // a main file that had to be set aside: the range file's record is kept.
  record_ = context_.store.levelRecord(state.ssst);
  if (!state.GameEntered2) {
    state.GameEntered2 = true;
    context_.store.MainStorage();
  }
  CheckFileValidate();
}

void GamePage::CheckFileValidate() {
  const int level = context_.state.ssst;
  context_.state.adsshow = true;
  page_["LoaderBar"].setVisible(isShipped(level));
  page_["LoaderBar1"].setVisible(!isShipped(level));
  if (isShipped(level)) {
    page_["LoaderBar"].setScript(kLoaderBarEnd, [this] { loadSoon(); });
    page_["LoaderBar"].gotoAndPlay(2);
  } else if (packages_.isCached(level)) {
    page_["LoaderBar1"].gotoAndStop(kFullBar);
    loadSoon();
  } else {
    DownloadFile();
  }
}

void GamePage::DownloadFile() {
  const auto onProgress = [this](int percent) {
    page_["LoaderBar1"].gotoAndStop(std::clamp(percent, 1, kFullBar));
  };
  const auto onDone = [this](std::optional<std::string> package) {
    if (!package) return showFailure(true);
    // What was checked is what runs: the copy in the cache is not read back.
    downloaded_ = std::move(package);
    page_["LoaderBar1"].gotoAndStop(kFullBar);
    loadSoon();
  };
  hasDownloaded_ = true;
  page_["internetPopup"].setVisible(isNetworkFailed_);
  onProgress(0);
  const int level = context_.state.ssst;
  packages_.DownloadFile(level, {onProgress, onDone});
  context_.screens.scope().cancel(patience_);
  if (packages_.isStanding(level)) {
    patience_ = context_.screens.scope().after(kStandingPatience, [this] {
      std::optional<std::string> standing = packages_.playStanding();
      if (!standing) return;
      downloaded_ = std::move(standing);
      page_["LoaderBar1"].gotoAndStop(kFullBar);
      loadSoon();
    });
  }
}

// The level that was just left is still in memory until this event has been handled. And inside a
// frame script the new level's start would only be queued, and so undo a pause.
void GamePage::loadSoon() {
  context_.screens.scope().after(stage::Millis(1), [this] { gameload(); });
}

void GamePage::gameload() {
  context_.sounds.soundOff();
  fillBridge();
  try {
    const int level = context_.state.ssst;
    stage::PackagePtr package;
    if (downloaded_) {
      package = stage::Package::open(*std::exchange(downloaded_, std::nullopt));
    } else if (isShipped(level)) {
      package = packages_.openShipped(level);
      if (!package) return showNotInThisVersion();
    } else {
      platform::FileContents cached = packages_.read(level);
      if (!cached) throw std::runtime_error(cached.error);
      package = stage::Package::open(std::move(cached.bytes));
    }
    context_.level.load(std::move(package));
  } catch (const std::runtime_error& error) {
    platform::log("cannot load level {}: {}", context_.state.ssst.get(), error.what());
    return showFailure(true);
  }
  loadComple();
}

void GamePage::fillBridge() {
  const SharedState& state = context_.state;
  engine::CommonCode& bridge = context_.level.commonObj;
  bridge.pausevar = false;
  bridge.effctsound = state.effctsound;
  bridge.bgsoundon = state.bgsoundon;
  bridge.Language = state.Language;
  bridge.Langstr = state.Langstr;
  bridge.current_Level = state.ssst;
}

void GamePage::loadComple() {
  SharedState& state = context_.state;
  // The page goes, and its home button with it: a started level is left through `MainMenu`.
  context_.screens.scope().cancelAll();
  page_.remove();
  state.arrWaitingRemove.add(state.ssst.get());
  context_.store.MainStorage();
  state.walkNO = state.ssst;

  context_.level->getAccess(record_);
  context_.peers.services->logLevelStartEvent(state.ssst);
  context_.level->start();
  if (lifecycle_.isPaused()) context_.level->pause();
}

void GamePage::showFailure(bool shown) {
  for (const char* name : {"refresBtn", "weak", "txtInfo1"}) page_[name].setVisible(shown);
  page_["loadtxt"].setVisible(!shown);
  if (!shown) return;
  page_["LoaderBar"].hide();
  page_["LoaderBar1"].hide();
}

// No retry could bring a package that should have come with the game, so the only way is back.
void GamePage::showNotInThisVersion() {
  context_.screens.scope().cancelAll();
  for (const char* name : {"loadtxt", "LoaderBar", "homebtn"}) page_[name].hide();
  page_["notYet"].show();
  page_["notYet.homebtn"].on(On::Click, "homefun", [this] { homefun(); });
}

// What failed once would fail again: the cached file may be damaged, the digests out of date.
void GamePage::retry() {
  const int level = context_.state.ssst;
  showFailure(false);
  if (!isShipped(level)) {
    packages_.DeleteFile(level);
    packages_.levelVersionCheckFun();
  }
  CheckFileValidate();
}

void GamePage::homefun() {
  context_.sounds.btnSoundFun();
  packages_.cancelDownload();
  // One that stands for its successor stays until that has come.
  const int level = context_.state.ssst;
  if (hasDownloaded_ && !packages_.isStanding(level)) packages_.DeleteFile(level);
  context_.sounds.mainplaysound();
  context_.screens.go(Screen::LevelMap);
}

}  // namespace shell
