// The screen that fetches and loads the chosen level, and hands it its start.
#pragma once

#include <optional>
#include <string>

#include "shell/Context.h"

namespace shell {

class LevelPackages;
class Lifecycle;

class GamePage {
 public:
  GamePage(const Context& context, LevelPackages& packages, const Lifecycle& lifecycle);

  // The network monitor's report.
  void onConnection(bool available);
  // Whether a level is on its way, rather than started or waiting for a retry.
  bool isLoading() const;

 private:
  void enter();
  void CheckFileValidate();
  void DownloadFile();
  void loadSoon();
  void gameload();
  void fillBridge();
  void loadComple();
  void showFailure(bool shown);
  void showNotInThisVersion();
  void retry();
  void homefun();

  Context context_;
  LevelPackages& packages_;
  const Lifecycle& lifecycle_;
  stage::Clip page_;  // gone once the level has started
  record::Object record_;
  std::optional<std::string> downloaded_;  // verified bytes, loaded as they are
  bool hasDownloaded_ = false;             // a download was started in this run
  bool isNetworkFailed_ = false;
  // Until the package in the cache is played in place of a newer one.
  stage::TaskId patience_ = stage::TaskId::None;
};

}  // namespace shell
