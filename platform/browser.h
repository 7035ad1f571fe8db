#pragma once
#include <string>
#include <vector>

#include "engine/services.h"

namespace korvane {

// Opens a page in the system's browser (SDL_OpenURL; never through a shell).
class SystemBrowser : public Browser {
 public:
  bool openUrl(const std::string& url) override;
};

// Headless runs open nothing; they remember what was asked. With `works` false it stands for a
// machine where no browser can be opened.
class RecordingBrowser : public Browser {
 public:
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    return works;
  }
  std::vector<std::string> opened;
  bool works = true;
};

}  // namespace korvane
