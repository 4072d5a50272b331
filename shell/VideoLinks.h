// The links of the walkthrough and puzzle videos.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {

class VideoLinks {
 public:
  VideoLinks(const Context& context, const Host& host);

  // Each is empty where there is no video.
  std::string walkthrough(int level) const;
  std::string puzzleVideo(int level, int puzzle) const;

 private:
  void readPuzzleLinks();

  SharedState& state_;
  const Host& host_;
};

// Copies the links of a "puzzlelink.xml" into the table. What it does not list stays as it was.
void fillPuzzleLinks(SavedList& table, const std::string& document);

}  // namespace shell
