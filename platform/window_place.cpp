#include "platform/window_place.h"

#include <algorithm>
#include <cmath>

#include "engine/store.h"

namespace korvane {

namespace {

long overlap(const WindowPlace& w, const ScreenArea& s) {
  long ox = std::min<long>(w.x + w.width, s.x + s.width) - std::max(w.x, s.x);
  long oy = std::min<long>(w.y + w.height, s.y + s.height) - std::max(w.y, s.y);
  return ox > 0 && oy > 0 ? ox * oy : 0;
}

// A whole number from the settings, or `fallback` for anything that is not a sensible one.
int whole(double v, int fallback) {
  if (!std::isfinite(v) || std::fabs(v) > 100000) return fallback;
  return static_cast<int>(std::lround(v));
}

}  // namespace

WindowPlace fitWindow(const WindowPlace& remembered, const std::vector<ScreenArea>& screens, int sceneWidth,
                      int sceneHeight) {
  WindowPlace out = remembered;
  const bool sized = remembered.width >= kMinWindowWidth && remembered.height >= kMinWindowHeight;
  if (!sized) {
    out.width = sceneWidth;
    out.height = sceneHeight;
  }
  if (screens.empty()) {
    out.placed = remembered.placed && sized;
    return out;
  }
  // The screen the window was on: the one it covers most, else the first.
  std::size_t on = 0;
  long best = 0;
  if (remembered.placed && sized)
    for (std::size_t i = 0; i < screens.size(); ++i)
      if (long o = overlap(remembered, screens[i]); o > best) best = o, on = i;
  const ScreenArea& s = screens[on];
  out.display = static_cast<int>(on);
  if (out.width > s.width || out.height > s.height) {
    out.width = sceneWidth;
    out.height = sceneHeight;
    if (out.width > s.width || out.height > s.height) {
      // The largest window of the scene's shape within nine tenths of the screen.
      double k = std::min(0.9 * s.width / sceneWidth, 0.9 * s.height / sceneHeight);
      out.width = std::max(1, static_cast<int>(sceneWidth * k));
      out.height = std::max(1, static_cast<int>(sceneHeight * k));
    }
  }
  if (!remembered.placed || !sized || best == 0) {
    out.placed = false;
    out.x = out.y = 0;
    return out;
  }
  out.x = std::clamp(remembered.x, s.x, s.x + s.width - out.width);
  out.y = std::clamp(remembered.y, s.y, s.y + s.height - out.height);
  out.placed = true;
  return out;
}

WindowPlace readWindowPlace(Store& settings) {
  StoreGroup s(settings);
  WindowPlace p;
  p.width = whole(s->readNumber("WindowWidth", 0), 0);
  p.height = whole(s->readNumber("WindowHeight", 0), 0);
  // A place is kept only when both numbers are there and sensible.
  const double none = std::nan("");
  double x = s->readNumber("WindowX", none), y = s->readNumber("WindowY", none);
  auto sensible = [](double v) { return std::isfinite(v) && std::fabs(v) <= 100000; };
  p.placed = sensible(x) && sensible(y);
  if (p.placed) {
    p.x = whole(x, 0);
    p.y = whole(y, 0);
  }
  p.fullscreen = s->readNumber("Fullscreen", 0) == 1;
  return p;
}

void writeWindowPlace(Store& settings, const WindowPlace& place) {
  StoreGroup s(settings);
  s->writeNumber("WindowWidth", place.width);
  s->writeNumber("WindowHeight", place.height);
  if (place.placed) {
    s->writeNumber("WindowX", place.x);
    s->writeNumber("WindowY", place.y);
  }
  s->writeNumber("Fullscreen", place.fullscreen ? 1 : 0);
}

}  // namespace korvane
