// Bare SDL programs doing the same work as the game, for the benchmark report to set beside the
// game's figures. No game code: SDL, SDL_image and SDL_ttf only.
//   bare_sdl idle BACKDROP.svg              a window: paint the backdrop once, then poll and sleep
//   bare_sdl repaint BACKDROP.svg           a window: paint and present the whole frame 30 times a second
//   bare_sdl memory BACKDROP.svg W H [software]
//                                           a W x H window painted with one full texture for a second,
//                                           then its peak resident memory in KiB (SDL's own renderer,
//                                           or the software renderer on the window's pixels)
//   bare_sdl svg BACKDROP.svg               milliseconds to turn the SVG into a texture
//   bare_sdl startup BACKDROP.svg FONT OUT  the backdrop into pixels, one text, one PNG written
//   bare_sdl frame400 BACKDROP.svg SPRITE.svg FRAMES
//                                           milliseconds per frame of a backdrop and 400 sprites
//                                           on an 800 x 600 software renderer
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Texture* load(SDL_Renderer* r, const char* file) {
  SDL_Surface* s = IMG_Load(file);
  if (!s) {
    std::fprintf(stderr, "bare_sdl: %s: %s\n", file, IMG_GetError());
    std::exit(1);
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

// Every frame paints the whole window when `every` is set, else only when it is exposed.
int idle(const char* backdrop, bool every = false) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* back = load(r, backdrop);
  bool paint = true, running = true;
  while (running) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running = false;
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) paint = true;
    }
    if (paint || every) {
      SDL_RenderClear(r);
      SDL_RenderCopy(r, back, nullptr, nullptr);
      SDL_RenderPresent(r);
      paint = false;
    }
    SDL_Delay(33);
  }
  SDL_Quit();
  return 0;
}

int startup(const char* backdrop, const char* font, const char* out) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* back = load(r, backdrop);
  TTF_Font* f = TTF_OpenFont(font, 28);
  SDL_Surface* text = TTF_RenderUTF8_Blended(f, "Korvane", SDL_Color{43, 45, 66, 255});
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, text);
  SDL_Rect at{300, 40, text->w, text->h};
  SDL_RenderCopy(r, back, nullptr, nullptr);
  SDL_RenderCopy(r, t, nullptr, &at);
  SDL_RenderPresent(r);
  int rc = IMG_SavePNG(target, out);
  TTF_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}

long peakKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  char line[256];
  long kib = -1;
  while (f && std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
  if (f) std::fclose(f);
  return kib;
}

int memory(const char* backdrop, int w, int h, bool software) {
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* win = SDL_CreateWindow("bare", 0, 0, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = software ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE)
                             : SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  // One texture the size of the window: the backdrop drawn at that size.
  SDL_Surface* s = IMG_Load(backdrop);
  if (!s) return 1;
  SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_BlitScaled(s, nullptr, full, nullptr);
  SDL_Texture* back = SDL_CreateTextureFromSurface(r, full);
  SDL_FreeSurface(s);
  SDL_FreeSurface(full);
  for (int i = 0; i < 30; ++i) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {}
    SDL_RenderClear(r);
    SDL_RenderCopy(r, back, nullptr, nullptr);
    SDL_RenderPresent(r);
    SDL_Delay(33);
  }
  std::printf("%ld\n", peakKiB());
  SDL_Quit();
  return 0;
}

int svg(const char* backdrop) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  Uint64 start = SDL_GetPerformanceCounter();
  SDL_Texture* back = load(r, backdrop);
  double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
              static_cast<double>(SDL_GetPerformanceFrequency());
  std::printf("%.3f\n", back ? ms : -1.0);
  SDL_Quit();
  return 0;
}

int frame400(const char* backdrop, const char* sprite, int frames) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* back = load(r, backdrop);
  SDL_Texture* spr = load(r, sprite);
  SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);  // the backdrop covers the frame, as in the game
  SDL_SetTextureBlendMode(spr, SDL_BLENDMODE_BLEND);
  int sw = 0, sh = 0;
  SDL_QueryTexture(spr, nullptr, nullptr, &sw, &sh);
  Uint64 start = SDL_GetPerformanceCounter();
  for (int n = 0; n < frames; ++n) {
    SDL_RenderClear(r);
    SDL_RenderCopy(r, back, nullptr, nullptr);
    for (int i = 0; i < 400; ++i) {
      // The same places as the game's 400 actors, swaying by up to ten pixels.
      float sway = static_cast<float>((n % 40 < 20 ? n % 20 : 20 - n % 20) - 10) * 0.5f * (i % 2 ? 1.f : -1.f);
      SDL_FRect dst{20.f + static_cast<float>(i % 20) * 38.f + sway, 20.f + static_cast<float>(i / 20) * 28.f,
                    static_cast<float>(sw), static_cast<float>(sh)};
      SDL_RenderCopyF(r, spr, nullptr, &dst);
    }
    SDL_RenderPresent(r);
  }
  double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
              static_cast<double>(SDL_GetPerformanceFrequency()) / frames;
  std::printf("%.3f\n", ms);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "idle") == 0) return idle(argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "repaint") == 0) return idle(argv[2], true);
  if (argc >= 5 && std::strcmp(argv[1], "memory") == 0)
    return memory(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc >= 6 && std::strcmp(argv[5], "software") == 0);
  if (argc >= 3 && std::strcmp(argv[1], "svg") == 0) return svg(argv[2]);
  if (argc >= 5 && std::strcmp(argv[1], "startup") == 0) return startup(argv[2], argv[3], argv[4]);
  if (argc >= 5 && std::strcmp(argv[1], "frame400") == 0) return frame400(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(stderr, "usage: bare_sdl idle SVG | repaint SVG | memory SVG W H [software] | svg SVG | startup SVG FONT OUT | "
                       "frame400 SVG SPRITE FRAMES\n");
  return 2;
}
