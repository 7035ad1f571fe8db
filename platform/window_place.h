#pragma once
// Where the game's window opens: the size, place and fullscreen state it had when the player
// last closed it, kept in the game's settings, as far as they still fit the screens there are.
#include <vector>

namespace korvane {

class Store;

struct WindowPlace {
  int width = 0, height = 0;  // the window's inside, in screen units (0: not known)
  int x = 0, y = 0;
  bool placed = false;        // x and y are known; else the window is centred on `display`
  int display = 0;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// A screen's usable area (without panels and docks), in screen units.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The window's minimum size, where the scene's smallest targets can still be hit with a mouse; a
// smaller remembered size opens at the usual size.
inline constexpr int kMinWindowWidth = 400, kMinWindowHeight = 300;

// The place to open at. A remembered size that is missing, too small or too big for its screen
// gives the scene's own size, or the largest size of the scene's shape that fits the screen;
// a remembered place that leaves the window partly off its screen is moved onto it, and one on
// no screen at all is centred on the first. With no screens known the size is kept as it is.
WindowPlace fitWindow(const WindowPlace& remembered, const std::vector<ScreenArea>& screens, int sceneWidth,
                      int sceneHeight);

// The settings keys: WindowWidth, WindowHeight, WindowX, WindowY, Fullscreen.
WindowPlace readWindowPlace(Store& settings);
void writeWindowPlace(Store& settings, const WindowPlace& place);

}  // namespace korvane
