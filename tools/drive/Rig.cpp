// The virtual clock, and the life of the game under it.
#include "tools/drive/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr stage::Millis kStep = 20ms;
constexpr stage::Millis kLongestWait = 120s;
// The network runs on the real clock, so time spent on it is bounded on its own.
constexpr auto kLongestDownload = 30s;
// A cloud folder that takes longer than this is slow in the game's time too.
constexpr stage::Millis kCloudPatience = 2s;

}  // namespace

Rig::Rig(Options options)
    : settings_(std::move(options.settings)),
      gameFolder_(std::move(options.gameFolder)),
      adverts_(options.adverts),
      storage_(options.dataDir.empty() ? scratch_.path() : options.dataDir),
      canvas_(stage::kStageRect.width, stage::kStageRect.height),
      renderer_(canvas_) {
  start();
}

void Rig::start() {
  http_.emplace(settings_.servers.caFile);
  game_.emplace(app::Platform{settings_, storage_, *http_, links_, audio_, gameFolder_, adverts_},
                [this](const std::string& message) { faults_.push_back(message); });
}

void Rig::restart() {
  game_->quit();
  game_.reset();
  audio_.stopAll();
  start();
}

void Rig::wait(stage::Millis duration) {
  for (; duration > 0ms && !game_->hasEnded(); duration -= kStep) {
    if (isDownloading()) std::this_thread::sleep_for(1ms);
    game_->hearGameServices(kCloudPatience);
    game_->advance(std::min(duration, kStep));
  }
}

void Rig::waitUntil(const std::string& what, const std::function<bool()>& done) {
  const auto downloadsEnd = std::chrono::steady_clock::now() + kLongestDownload;
  for (stage::Millis waited = 0ms; !done(); wait(kStep)) {
    checkFaults();
    if (game_->hasEnded()) throw Failure("the game has ended");
    if (!isDownloading() || std::chrono::steady_clock::now() > downloadsEnd) waited += kStep;
    if (waited > kLongestWait) throw Failure("waited in vain for " + what);
  }
}

void Rig::shot(const std::filesystem::path& file) {
  look();
  canvas_.savePng(file);
}

const platform::Bitmap& Rig::look() {
  renderer_.draw(stage().displayList());
  return canvas_.bitmap();
}

void Rig::checkFaults() {
  if (faults_.empty()) return;
  throw Failure(fmt::format("{}", fmt::join(std::exchange(faults_, {}), "; ")));
}

}  // namespace drive
