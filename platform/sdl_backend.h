#pragma once
// The SDL side of the game: the real window with its frame loop, and headless screenshots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_list.h"

namespace korvane {

class World;
class SdlPainter;
struct PictureInfo;

// The folder for the save file: SDL's per-user preference folder (created if missing), named
// after the game once.
std::string defaultSaveDir();
// Earlier versions kept the save one folder deeper (the game's name twice, FOLDER/Korvane):
// while FOLDER holds no save and that one does, the game goes on using it, so no progress is lost.
std::string saveDirIn(const std::string& folder);

// The name the desktop knows the game by (its launcher entry, icon and window class).
inline constexpr const char* kDesktopName = "net.korvane.Korvane";

// The folder the running program is in ("" when it cannot be told).
std::string programFolder();

// Starts SDL's video for offscreen work (the dummy driver when no display is wanted).
bool initSdl(bool headless);
void quitSdl();

// Renders display lists to an offscreen surface with SDL's software renderer.
class Screenshooter {
 public:
  Screenshooter(const std::string& fontDir, int width, int height);
  ~Screenshooter();
  Screenshooter(const Screenshooter&) = delete;
  Screenshooter& operator=(const Screenshooter&) = delete;
  // Paints the list; returns false (with SDL's message in error) when the PNG cannot be written.
  bool save(const DisplayList& list, const std::string& file, std::string& error);
  void paintOnly(const DisplayList& list);
  // Turns the pictures into pixels ahead, on several threads, before the scenes are painted.
  void prepare(const std::vector<const PictureInfo*>& pictures, int threads);

 private:
  void resize(int width, int height);
  std::string fontDir_;
  int w_ = 0, h_ = 0;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the game in a resizable window at 30 frames a second until it ends or the window closes
// (its frame body is platform/frame_loop.h, shared with the browser page). The window opens where
// it was left, at least kMinWindowWidth x kMinWindowHeight; the scene is scaled into it, the bars
// beside it carrying its edges; F11 toggles fullscreen.
// With a hook, the hook runs before each frame with the window's painter (to prepare pictures
// ahead, or to play a script) and ends the loop by returning false.
int runWindow(World& world, const std::string& fontDir, const std::function<bool(SdlPainter&)>& beforeFrame = {});

}  // namespace korvane
