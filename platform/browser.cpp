#include "platform/browser.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace korvane {

#ifdef __EMSCRIPTEN__
// In the browser the page opens in a new tab; the tap that asked for it is only a frame old, so
// the browser lets it through as the player's own action.
void SystemBrowser::openUrl(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}
#else
void SystemBrowser::openUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }
#endif

}  // namespace korvane
