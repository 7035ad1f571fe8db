#include "platform/browser.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

namespace korvane {

namespace {

// On a Linux desktop SDL hands the page to xdg-open and cannot tell when that program is
// missing; look for it first so the game can say where the page is instead.
bool canOpenPages() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace

bool SystemBrowser::openUrl(const std::string& url) { return canOpenPages() && SDL_OpenURL(url.c_str()) == 0; }

}  // namespace korvane
