#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

// The browser build takes no screenshots and has no libpng.
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/world.h"
#include "platform/frame_loop.h"
#include "platform/icon.h"
#include "platform/sdl_painter.h"
#include "platform/window_place.h"

namespace korvane {

std::string saveDirIn(const std::string& folder) {
  auto hasSave = [](const std::string& dir) {
    std::error_code ec;
    return std::filesystem::exists(dir + "/Korvane.ini", ec) || std::filesystem::exists(dir + "/Korvane.ini.bak", ec);
  };
  std::string older = folder + "/Korvane";
  if (!hasSave(folder) && hasSave(older)) return older;
  return folder;
}

namespace {

// Where SDL keeps the per-user folder: $XDG_DATA_HOME/Korvane, else ~/.local/share/Korvane.
std::string usualSaveDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] != '\0') return std::string(xdg) + "/Korvane";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/Korvane";
  // No home at all: a folder that can never be made (not even by root), so the trouble is told.
  return "/dev/null/Korvane";
}

}  // namespace

std::string defaultSaveDir() {
  // No organisation: the folder is named once (~/.local/share/Korvane on Linux).
  char* p = SDL_GetPrefPath("", "Korvane");
  // SDL gives none when it cannot make the folder (a read-only home): the game still names the
  // usual folder, and the save record tells the player it cannot be saved there. The working
  // folder is never used in its place.
  std::string dir = p ? std::string(p) : usualSaveDir();
  SDL_free(p);
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return saveDirIn(dir);
}

std::string programFolder() {
  char* p = SDL_GetBasePath();
  if (!p) return {};
  std::string dir = p;
  SDL_free(p);
  return dir;
}

bool initSdl(bool headless) {
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // The window's class is the game's desktop name, so the desktop pairs it with its launcher.
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopName, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopName, 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "korvane: SDL could not start: " << SDL_GetError() << "\n";
    return false;
  }
  // A window needs a display. Finding none, SDL falls back to drawing offscreen, and the game
  // would run with no window to see or close: a display that refuses a connection for a moment
  // (a busy X server) gets a few tries over two seconds; with none, the game says so and ends.
  auto noDisplay = [] {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  };
  if (!headless && !std::getenv("SDL_VIDEODRIVER")) {
    for (int tries = 0; tries < 20 && noDisplay(); ++tries) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_Delay(100);
      SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (noDisplay()) {
      const char* display = std::getenv("DISPLAY");
      std::cerr << "korvane: no display to open the window on (DISPLAY is " << (display ? display : "not set") << ")\n";
      SDL_Quit();
      return false;
    }
  }
  IMG_Init(0);
  if (TTF_Init() != 0) {
    std::cerr << "korvane: fonts could not start: " << TTF_GetError() << "\n";
    return false;
  }
  return true;
}

void quitSdl() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

struct Screenshooter::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  ~Impl() {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

Screenshooter::Screenshooter(const std::string& fontDir, int width, int height) : fontDir_(fontDir) {
  resize(width, height);
}

Screenshooter::~Screenshooter() = default;

void Screenshooter::resize(int width, int height) {
  if (impl_ && width == w_ && height == h_) return;
  impl_ = std::make_unique<Impl>();
  w_ = width;
  h_ = height;
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  impl_->painter = std::make_unique<SdlPainter>(impl_->renderer, fontDir_, 1.0);
}

void Screenshooter::prepare(const std::vector<const PictureInfo*>& pictures, int threads) {
  impl_->painter->prepareAll(pictures, threads);
}

void Screenshooter::paintOnly(const DisplayList& list) {
  resize(list.width, list.height);
  impl_->painter->paint(list);
  SDL_RenderPresent(impl_->renderer);
}

#ifndef __EMSCRIPTEN__
namespace {

// libpng reports through a long jump; the message is kept for the caller.
void pngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// An opaque frame as an 8-bit RGB PNG, compressed at zlib's fastest level: the flat art still
// packs well, and a screenshot takes a fraction of the default level's time.
bool writePng(SDL_Surface* s, const std::string& file, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(s->pixels) + y * s->pitch;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info) {
    if (setjmp(png_jmpbuf(png)) == 0) {
      png_init_io(png, f);
      png_set_compression_level(png, 1);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
      png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB,
                   PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
      png_write_info(png, info);
      png_set_filler(png, 0, PNG_FILLER_AFTER);  // the surface's fourth byte, always opaque, is left out
      png_write_image(png, rows.data());
      png_write_end(png, nullptr);
      ok = true;
    }
  } else {
    error = "out of memory";
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(f) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace
#endif

bool Screenshooter::save(const DisplayList& list, const std::string& file, std::string& error) {
  paintOnly(list);
  SDL_Surface* s = impl_->surface;
  if (s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(s)) {
    if (IMG_SavePNG(s, file.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
  }
#ifdef __EMSCRIPTEN__
  error = "the browser build takes no screenshots";
  return false;
#else
  return writePng(s, file, error);
#endif
}

namespace {

std::vector<ScreenArea> screenAreas() {
  std::vector<ScreenArea> out;
  int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
    out.push_back(ScreenArea{r.x, r.y, r.w, r.h});
  }
  return out;
}

// On X11 a new window's place is where the window manager puts its frame, while SDL tells the
// place of the window's inside: the kept place is the frame's, so that a window opens where it
// was left, its frame's offset counted once. Elsewhere SDL opens the inside where it is asked.
bool placesFrames() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "x11") == 0;
}

// The window as it stands now, for the settings: while fullscreen, the windowed size and place
// it goes back to.
void noteWindowed(SDL_Window* window, WindowPlace& place) {
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  SDL_GetWindowSize(window, &place.width, &place.height);
  SDL_GetWindowPosition(window, &place.x, &place.y);
  int top = 0, left = 0;
  if (placesFrames() && SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
    place.x -= left;
    place.y -= top;
  }
  place.placed = true;
}

// Puts a window back at a kept place (SDL moves the window's inside).
void moveTo(SDL_Window* window, const WindowPlace& place) {
  int top = 0, left = 0;
  if (placesFrames()) SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
  SDL_SetWindowPosition(window, place.x + left, place.y + top);
}

// The window manager is told the minimum size, but not every one holds a program's own resize
// to it: a window made smaller grows back to the minimum.
void keepMinimum(SDL_Window* window) {
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w < kMinWindowWidth || h < kMinWindowHeight)
    SDL_SetWindowSize(window, std::max(w, kMinWindowWidth), std::max(h, kMinWindowHeight));
}

void setIcon(SDL_Window* window, World& world) {
  const PictureInfo* p = world.picture(kIconPicture);
  if (!p) return;
  if (SDL_Surface* icon = iconSurface(p->file, 64)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

// The window opens as the player left it, as far as that still fits the screens.
SDL_Window* openWindow(World& world, WindowPlace& place) {
  place = fitWindow(readWindowPlace(world.settings()), screenAreas(), world.sceneWidth(), world.sceneHeight());
  const int wx = place.placed ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(place.display));
  const int wy = place.placed ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(place.display));
  SDL_Window* window = SDL_CreateWindow("Korvane", wx, wy, place.width, place.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "korvane: no window: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
  setIcon(window, world);
  noteWindowed(window, place);
  // Fullscreen as F11 makes it, so that leaving it brings back the window just made.
  if (place.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return window;
}

// Remembered for the next run, in the game's settings.
void closeWindow(World& world, SDL_Window* window, WindowPlace& place) {
  noteWindowed(window, place);
  place.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  writeWindowPlace(world.settings(), place);
  SDL_DestroyWindow(window);
}

// The window's own events: closing, its place and size, F11. False for the others.
bool windowEvent(World& world, SDL_Window* window, WindowPlace& place, FrameScreen& screen, const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT: world.endGame(); return true;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keepMinimum(window);
      if (ev.window.event == SDL_WINDOWEVENT_MOVED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        noteWindowed(window, place);
      return false;  // the screen repaints on some of them
    case SDL_KEYDOWN: {
      if (ev.key.keysym.sym != SDLK_F11) return false;
      const bool fullscreen = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
      SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!fullscreen) {
        // Back to the window as it was before.
        SDL_SetWindowSize(window, place.width, place.height);
        if (place.placed) moveTo(window, place);
      }
      screen.repaint();
      return true;
    }
    default: return false;  // every change of the save record is on disk when its group closes
  }
}

}  // namespace

int runWindow(World& world, const std::string& fontDir, const std::function<bool(SdlPainter&)>& beforeFrame) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  WindowPlace place;
  SDL_Window* window = openWindow(world, place);
  if (!window) return 1;
  // The software renderer on the window's own pixels (no GPU texture in between, no GPU driver
  // in memory): a frame paints and presents only what changed.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    std::cerr << "korvane: no renderer: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window);
    return 1;
  }
  {
    SdlPainter painter(renderer, fontDir, 1.0);
    // Pictures turned into pixels once are read back from the user's cache folder on later
    // visits and runs, so entering a scene costs no more than a frame.
    painter.setDiskCache(defaultPictureCacheDir());
    FrameScreen screen(renderer, painter, window);
    FramePacer pacer(frameClockMs());
    while (!world.ended()) {
      screen.fit(world);
      SDL_Event ev;
      while (SDL_PollEvent(&ev))
        if (!windowEvent(world, window, place, screen, ev)) screen.handle(world, ev);
      if (beforeFrame && !beforeFrame(painter)) break;
      world.frame();
      if (world.ended()) break;
      screen.paint(world);
      // Asleep until the next frame is due.
      while (!pacer.due(frameClockMs())) SDL_Delay(static_cast<Uint32>(std::ceil(pacer.wait(frameClockMs()))));
    }
  }
  SDL_DestroyRenderer(renderer);
  closeWindow(world, window, place);
  return 0;
}

}  // namespace korvane
