#include "platform/browser.h"

#include <SDL.h>

namespace korvane {

bool SystemBrowser::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace korvane
