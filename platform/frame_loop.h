#pragma once
// The frame work that the desktop window and the browser page share: SDL's events fed to the
// world, the game's frames paced at kFramesPerSecond, and each frame painted only when it differs
// from the one on screen, the scene letterboxed and the bars beside it continuing its edges.
// The window (sdl_backend.cpp) and the page (web_loop.cpp) add only what is their own: where the
// window opens, fullscreen and the loop's sleep; the page's animation frames and history.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/actor.h"
#include "engine/display_list.h"

namespace korvane {

class World;
class SdlPainter;

// The game's key for an SDL key; a phone's back key is Escape.
KeyEvent keyFor(const SDL_Keysym& k);

// Milliseconds on SDL's steady clock.
double frameClockMs();

// When the game's frames fall due: kFramesPerSecond of them a second, however often it is asked.
class FramePacer {
 public:
  explicit FramePacer(double nowMs) : next_(nowMs) {}
  // True when a frame is due by now; it then counts as run. Far behind (a tab back from the
  // background, a window that was dragged) the count starts again from now: the game pauses and
  // goes on rather than racing to catch up.
  bool due(double nowMs);
  // Milliseconds until the next frame falls due (0 when one is due).
  double wait(double nowMs) const { return next_ > nowMs ? next_ - nowMs : 0; }

 private:
  double next_;
};

// The world's frames on a renderer: input in scene points, and painting that skips still frames.
class FrameScreen {
 public:
  // With a window, a software renderer on the window's own pixels paints and presents only what
  // changed between two frames; any other renderer paints and presents the whole frame.
  FrameScreen(SDL_Renderer* renderer, SdlPainter& painter, SDL_Window* window = nullptr);
  ~FrameScreen();
  FrameScreen(const FrameScreen&) = delete;
  FrameScreen& operator=(const FrameScreen&) = delete;

  // Before the events of a frame are read: the renderer maps the pointer to the live scene.
  void fit(const World& world);
  // The events every screen shares: the window shown, exposed or resized, a lost render device,
  // the pointer and the keys. False for any other event, which the caller may take.
  bool handle(World& world, const SDL_Event& ev);
  // The next paint paints even a still frame (the window came back from fullscreen, ...).
  void repaint() { repaint_ = true; }
  // Paints the world's last frame unless it is the one on screen; true when it painted.
  bool paint(const World& world);
  long paints() const { return paints_; }

 private:
  // The bars beside (or above and below) the scene: its edge colours carried outwards, softly
  // shaded, so that a wide or tall screen shows no black.
  void paintBars(const SDL_Rect& scene, int outW, int outH, bool readEdges);
  // The same straight on the window's pixels (for the software renderer): the same colours and
  // shade as the renderer would blend, at a small part of its cost; false when the window's
  // pixels cannot be written so.
  bool paintBarPixels(const SDL_Rect& bar, bool across, bool outerFirst, const std::uint8_t* steps);
  void dropBars();

  SDL_Renderer* r_;
  SdlPainter& painter_;
  SDL_Window* window_;
  bool partial_ = false;  // the renderer paints into the window's own pixels
  int unsettled_ = 0;     // frames the window's scale has differed from the pictures' 
  int sw_ = 0, sh_ = 0;
  DisplayList painted_;
  bool repaint_ = true;
  long paints_ = 0;
  std::vector<SDL_Rect> areas_;  // what the last partial paint changed
  static constexpr int kSettleFrames = 8;
  SDL_Texture* edges_[2] = {nullptr, nullptr};  // left/top and right/bottom edge colours
  std::vector<std::uint8_t> edgeSteps_[2];        // the same, kEdgeSteps RGBA colours each
  bool edgesAcross_ = false;                     // the bars are beside the scene (else above and below)
};

}  // namespace korvane
