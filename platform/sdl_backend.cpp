#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

// The browser build takes no screenshots and has no libpng.
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/world.h"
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

std::string defaultSaveDir() {
  // No organisation: the folder is named once (~/.local/share/Korvane on Linux).
  char* p = SDL_GetPrefPath("", "Korvane");
  if (!p) return ".";
  std::string dir = p;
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

// The game's key for an SDL key (the browser's frame loop uses it too).
// A left button (or a finger, which SDL also gives as the mouse) going down or up at a scene
// point; the window and the browser page both feed the world this way. Touch arrives as mouse
// events too and fingers themselves are not read, so a tap counts once. A press in the letterbox
// bars is no tap; a release there still ends a press that began in the scene.
void feedButton(World& world, const SDL_MouseButtonEvent& b, bool down, int sw, int sh) {
  if (b.button != SDL_BUTTON_LEFT) return;
  if (b.x < 0 || b.y < 0 || b.x >= sw || b.y >= sh) {
    if (!down && world.buttonDown()) world.releaseAt(b.x, b.y);
    return;
  }
  if (down)
    world.pressAt(b.x, b.y);
  else
    world.releaseAt(b.x, b.y);
}

KeyEvent keyFor(const SDL_Keysym& k) {
  KeyEvent e;
  SDL_Keycode s = k.sym;
  if (s >= SDLK_0 && s <= SDLK_9) {
    e.typed = std::string(1, static_cast<char>('0' + (s - SDLK_0)));
    e.code = '0' + (s - SDLK_0);
  } else if (s >= SDLK_KP_1 && s <= SDLK_KP_9) {
    e.typed = std::string(1, static_cast<char>('1' + (s - SDLK_KP_1)));
    e.code = e.typed[0];
  } else if (s == SDLK_KP_0) {
    e.typed = "0";
    e.code = '0';
  } else if (s == SDLK_BACKSPACE) {
    e.code = 8;
  } else if (s == SDLK_DELETE || s == SDLK_KP_PERIOD) {
    e.code = 46;
  } else if (s == SDLK_ESCAPE || s == SDLK_AC_BACK) {  // a phone's back key is Escape
    e.code = 27;
  } else if (s == SDLK_RETURN || s == SDLK_KP_ENTER) {
    e.code = 13;
  } else if (s >= SDLK_a && s <= SDLK_z) {
    e.typed = std::string(1, static_cast<char>(s));
    e.code = 'A' + (s - SDLK_a);
  } else if (s == SDLK_SPACE) {
    e.typed = " ";
    e.code = 32;
  } else {
    e.code = static_cast<int>(s & 0xFFFF);
  }
  return e;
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

// The window as it stands now, for the settings: while fullscreen, the windowed size and place
// it goes back to.
void noteWindowed(SDL_Window* window, WindowPlace& place) {
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  SDL_GetWindowSize(window, &place.width, &place.height);
  SDL_GetWindowPosition(window, &place.x, &place.y);
  place.placed = true;
}

void setIcon(SDL_Window* window, World& world) {
  const PictureInfo* p = world.picture(kIconPicture);
  if (!p) return;
  if (SDL_Surface* icon = iconSurface(p->file, 64)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

int runWindow(World& world, const std::string& fontDir, const std::function<bool(SdlPainter&)>& beforeFrame) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  int sw = world.sceneWidth(), sh = world.sceneHeight();
  // The window opens as the player left it, as far as that still fits the screens.
  WindowPlace place = fitWindow(readWindowPlace(world.settings()), screenAreas(), sw, sh);
  const int wx = place.placed ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(place.display));
  const int wy = place.placed ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(place.display));
  SDL_Window* window = SDL_CreateWindow("Korvane", wx, wy, place.width, place.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "korvane: no window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
  setIcon(window, world);
  noteWindowed(window, place);
  // Fullscreen as F11 makes it, so that leaving it brings back the window just made.
  if (place.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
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
  int code = 0;
  {
    SdlPainter painter(renderer, fontDir, 1.0);
    // Pictures turned into pixels once are read back from the user's cache folder on later
    // visits and runs, so entering a scene costs no more than a frame.
    painter.setDiskCache(defaultPictureCacheDir());
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double frameTicks = static_cast<double>(freq) / kFramesPerSecond;
    double next = static_cast<double>(SDL_GetPerformanceCounter());
    bool fullscreen = place.fullscreen;
    // A still screen is painted once: the window paints and presents only when the frame differs
    // from the last one painted, or the window asks for it (shown, exposed, resized).
    DisplayList painted;
    bool repaint = true;
    int unsettled = 0;
    while (!world.ended()) {
      if (world.sceneWidth() != sw || world.sceneHeight() != sh || repaint) {
        sw = world.sceneWidth();
        sh = world.sceneHeight();
        SDL_RenderSetLogicalSize(renderer, sw, sh);
      }
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
          case SDL_QUIT: world.endGame(); break;
          case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_MOVED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
              noteWindowed(window, place);
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                ev.window.event == SDL_WINDOWEVENT_MAXIMIZED)
              repaint = true;
            break;
          case SDL_RENDER_TARGETS_RESET: repaint = true; break;
          case SDL_RENDER_DEVICE_RESET:
            painter.dropCaches();  // the textures went with the device
            repaint = true;
            break;
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            feedButton(world, ev.button, ev.type == SDL_MOUSEBUTTONDOWN, sw, sh);
            break;
          case SDL_MOUSEMOTION: world.moveTo(ev.motion.x, ev.motion.y); break;
          case SDL_KEYDOWN:
            if (ev.key.keysym.sym == SDLK_F11) {
              fullscreen = !fullscreen;
              SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
              if (!fullscreen) {
                // Back to the window as it was before.
                SDL_SetWindowSize(window, place.width, place.height);
                if (place.placed) SDL_SetWindowPosition(window, place.x, place.y);
              }
              repaint = true;
            } else {
              world.keyPress(keyFor(ev.key.keysym));
            }
            break;
          case SDL_APP_WILLENTERBACKGROUND:
            // Every change of the save record is already on disk when its group closes.
            break;
          default: break;
        }
      }
      if (beforeFrame && !beforeFrame(painter)) break;
      world.frame();
      if (world.ended()) break;
      // Pictures are made anew at a new scale once the window has kept its size for a few frames
      // (not at every step of a drag); until then they are stretched.
      double raster = rasterScaleFor(renderer);
      unsettled = raster == painter.rasterScale() ? 0 : unsettled + 1;
      if (unsettled > 0 && (unsettled >= 8 || painted.commands.empty())) {
        painter.setRasterScale(raster);
        repaint = true;
      }
      if (repaint || !(world.lastFrame() == painted)) {
        paintWindow(window, renderer, painter, repaint ? nullptr : &painted, world.lastFrame());
        painted = world.lastFrame();
        repaint = false;
      }
      next += frameTicks;
      double now = static_cast<double>(SDL_GetPerformanceCounter());
      if (next > now)
        SDL_Delay(static_cast<Uint32>((next - now) * 1000.0 / static_cast<double>(freq)));
      else if (now - next > frameTicks * 5)
        next = now;  // far behind (the window was dragged): do not race to catch up
    }
  }
  // Remembered for the next run, in the game's settings.
  noteWindowed(window, place);
  place.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  writeWindowPlace(world.settings(), place);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return code;
}

}  // namespace korvane
