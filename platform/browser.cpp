#include "platform/browser.h"

#include <SDL.h>

namespace korvane {

void SystemBrowser::openUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace korvane
