#include "platform/browser.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#elif defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

namespace korvane {

#ifdef __EMSCRIPTEN__
// In the browser the page opens in a new tab; the tap that asked for it is only a frame old, so
// the browser lets it through as the player's own action. A blocked pop-up tells the game that
// no page could be opened.
bool SystemBrowser::openUrl(const std::string& url) {
  return EM_ASM_INT({
    var tab = window.open(UTF8ToString($0), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  }, url.c_str()) != 0;
}
#else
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
#endif

}  // namespace korvane
