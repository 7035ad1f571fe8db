#include "platform/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/sdl_painter.h"

namespace korvane {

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
  } else if (s == SDLK_ESCAPE || s == SDLK_AC_BACK) {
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

double frameClockMs() {
  static const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  return static_cast<double>(SDL_GetPerformanceCounter()) / perMs;
}

bool FramePacer::due(double nowMs) {
  constexpr double frameMs = 1000.0 / kFramesPerSecond;
  if (nowMs + 1.0 < next_) return false;  // a millisecond early still counts: timers are not exact
  next_ += frameMs;
  if (nowMs - next_ > 4 * frameMs) next_ = nowMs + frameMs;
  return true;
}

namespace {

// A left button (or a finger, which SDL also gives as the mouse) going down or up at a scene
// point. Touch arrives as mouse events too and fingers themselves are not read, so a tap counts
// once. A press in the bars is no tap; a release there still ends a press that began in the scene.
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

// Where SDL's logical size puts the scene in the output, in output pixels, worked out as SDL does
// (in floats), so that the bars meet the scene with no seam.
SDL_Rect sceneRect(int ow, int oh, int sw, int sh) {
  const double want = static_cast<double>(sw) / sh, have = static_cast<double>(ow) / oh;
  if (std::fabs(want - have) < 0.0001) return {0, 0, ow, oh};
  if (want > have) {
    const int h = static_cast<int>(std::floor(sh * (static_cast<float>(ow) / sw)));
    return {0, (oh - h) / 2, ow, h};
  }
  const int w = static_cast<int>(std::floor(sw * (static_cast<float>(oh) / sh)));
  return {(ow - w) / 2, 0, w, oh};
}

// The bars' shading: the game's ink, from nothing at the scene's edge to this much at the
// screen's edge.
constexpr SDL_Color kBarShade{0x2B, 0x2D, 0x42, 110};
// The scene's edge is read this many pixels deep and averaged in this many steps along it: the
// bars carry its colours, not its detail.
constexpr int kEdgeDepth = 4, kEdgeSteps = 24;

}  // namespace

FrameScreen::FrameScreen(SDL_Renderer* renderer, SdlPainter& painter, SDL_Window* window)
    : r_(renderer), painter_(painter), window_(window) {
  SDL_RendererInfo info{};
  partial_ = window_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

FrameScreen::~FrameScreen() { dropBars(); }

void FrameScreen::fit(const World& world) {
  if (world.sceneWidth() == sw_ && world.sceneHeight() == sh_ && !repaint_) return;
  sw_ = world.sceneWidth();
  sh_ = world.sceneHeight();
  SDL_RenderSetLogicalSize(r_, sw_, sh_);
}

bool FrameScreen::handle(World& world, const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: repaint_ = true; break;
        default: break;
      }
      return false;  // the window may want it too (its place is noted)
    case SDL_RENDER_TARGETS_RESET: repaint_ = true; return true;
    case SDL_RENDER_DEVICE_RESET:
      painter_.dropCaches();  // the textures went with the device
      edges_[0] = edges_[1] = nullptr;
      repaint_ = true;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: feedButton(world, ev.button, ev.type == SDL_MOUSEBUTTONDOWN, sw_, sh_); return true;
    case SDL_MOUSEMOTION: world.moveTo(ev.motion.x, ev.motion.y); return true;
    case SDL_KEYDOWN: world.keyPress(keyFor(ev.key.keysym)); return true;
    default: return false;
  }
}

bool FrameScreen::paint(const World& world) {
  const DisplayList& list = world.lastFrame();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  if (ow <= 0 || oh <= 0 || sw_ <= 0 || sh_ <= 0) return false;
  // Pictures are made at the renderer's own scale, so they are copied pixel for pixel; at a new
  // scale they are made anew once the window has kept its size for a few frames (not at every
  // step of a drag), until then stretched.
  const double raster = rasterScaleFor(r_);
  unsettled_ = raster == painter_.rasterScale() ? 0 : unsettled_ + 1;
  if (unsettled_ > 0 && (unsettled_ >= kSettleFrames || painted_.commands.empty())) {
    painter_.setRasterScale(raster);
    unsettled_ = 0;
    repaint_ = true;
  }
  if (!repaint_ && list == painted_) {  // a still screen is painted once
    painter_.keepReady();
    return false;
  }
  const bool newEdges = repaint_ || list.backdrop != painted_.backdrop || list.width != painted_.width ||
                        list.height != painted_.height || list.backdropXScale != painted_.backdropXScale ||
                        list.backdropYScale != painted_.backdropYScale;
  const SDL_Rect scene = sceneRect(ow, oh, sw_, sh_);
  const bool bars = scene.w < ow || scene.h < oh;
  auto paintTheBars = [&] {
    SDL_RenderSetLogicalSize(r_, 0, 0);  // the whole output, in its own pixels
    paintBars(scene, ow, oh, newEdges);
    SDL_RenderSetLogicalSize(r_, sw_, sh_);
  };
  if (partial_) {
    painter_.setPictureBudget(windowPictureBudget(painter_.rasterScale()));
    painter_.paintChanges(repaint_ ? nullptr : &painted_, list, areas_);
    // A whole paint clears the window: the bars are painted again and the whole window shown.
    bool whole = false;
    for (const SDL_Rect& a : areas_) whole = whole || (a.w >= ow && a.h >= oh);
    if (whole && bars) paintTheBars();
    SDL_RenderFlush(r_);
    if (whole) SDL_UpdateWindowSurface(window_);
    else if (!areas_.empty()) SDL_UpdateWindowSurfaceRects(window_, areas_.data(), static_cast<int>(areas_.size()));
  } else {
    painter_.paint(list);
    if (bars) paintTheBars();
    SDL_RenderPresent(r_);
  }
  painted_ = list;
  repaint_ = false;
  ++paints_;
  return true;
}

void FrameScreen::dropBars() {
  for (SDL_Texture*& t : edges_) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
}

void FrameScreen::paintBars(const SDL_Rect& s, int ow, int oh, bool readEdges) {
  const bool across = s.w < ow;  // bars left and right (else above and below)
  if (readEdges || edgeSteps_[0].empty() || edgeSteps_[1].empty() || across != edgesAcross_) {
    dropBars();
    edgesAcross_ = across;
    for (auto& steps : edgeSteps_) steps.clear();
    for (int side = 0; side < 2; ++side) {
      // One pixel in from the edge, past any rounding of the scene's place.
      SDL_Rect strip = across ? SDL_Rect{side ? s.x + s.w - 1 - kEdgeDepth : s.x + 1, s.y, kEdgeDepth, s.h}
                              : SDL_Rect{s.x, side ? s.y + s.h - 1 - kEdgeDepth : s.y + 1, s.w, kEdgeDepth};
      if (strip.w <= 0 || strip.h <= 0) return;
      std::vector<std::uint8_t> px(static_cast<std::size_t>(strip.w) * strip.h * 4);
      if (SDL_RenderReadPixels(r_, &strip, SDL_PIXELFORMAT_RGBA32, px.data(), strip.w * 4) != 0) return;
      const int along = across ? strip.h : strip.w;
      std::vector<std::uint8_t>& steps = edgeSteps_[side];
      steps.assign(kEdgeSteps * 4, 0);
      for (int k = 0; k < kEdgeSteps; ++k) {
        const int from = along * k / kEdgeSteps, to = std::max(from + 1, along * (k + 1) / kEdgeSteps);
        long sum[3] = {0, 0, 0}, n = 0;
        for (int a = from; a < to && a < along; ++a)
          for (int d = 0; d < kEdgeDepth; ++d) {
            const std::size_t i = across ? (static_cast<std::size_t>(a) * strip.w + d) * 4
                                         : (static_cast<std::size_t>(d) * strip.w + a) * 4;
            for (int c = 0; c < 3; ++c) sum[c] += px[i + c];
            ++n;
          }
        for (int c = 0; c < 3; ++c) steps[k * 4 + c] = static_cast<std::uint8_t>(n ? sum[c] / n : 0);
        steps[k * 4 + 3] = 255;
      }
    }
  }
  for (int side = 0; side < 2; ++side) {
    SDL_Rect bar = across ? (side ? SDL_Rect{s.x + s.w, 0, ow - (s.x + s.w), oh} : SDL_Rect{0, 0, s.x, oh})
                          : (side ? SDL_Rect{0, s.y + s.h, ow, oh - (s.y + s.h)} : SDL_Rect{0, 0, ow, s.y});
    if (bar.w <= 0 || bar.h <= 0) continue;
    // Which corners lie at the screen's edge (deep shade) and which at the scene's (none).
    const bool outerFirst = side == 0;
    if (partial_ && paintBarPixels(bar, across, outerFirst, edgeSteps_[side].data())) continue;
    if (!edges_[side]) {
      const int tw = across ? 1 : kEdgeSteps, th = across ? kEdgeSteps : 1;
      edges_[side] = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
      if (!edges_[side]) return;
      SDL_UpdateTexture(edges_[side], nullptr, edgeSteps_[side].data(), tw * 4);
    }
    SDL_RenderCopy(r_, edges_[side], nullptr, &bar);
    // The shade deepens away from the scene: the bars recede, the scene stays in front.
    const float x0 = static_cast<float>(bar.x), y0 = static_cast<float>(bar.y);
    const float x1 = static_cast<float>(bar.x + bar.w), y1 = static_cast<float>(bar.y + bar.h);
    const SDL_Color clear{kBarShade.r, kBarShade.g, kBarShade.b, 0};
    const SDL_Color a = outerFirst ? kBarShade : clear, b = outerFirst ? clear : kBarShade;
    SDL_Vertex v[4];
    if (across) {
      v[0] = {{x0, y0}, a, {0, 0}};
      v[1] = {{x1, y0}, b, {0, 0}};
      v[2] = {{x1, y1}, b, {0, 0}};
      v[3] = {{x0, y1}, a, {0, 0}};
    } else {
      v[0] = {{x0, y0}, a, {0, 0}};
      v[1] = {{x1, y0}, a, {0, 0}};
      v[2] = {{x1, y1}, b, {0, 0}};
      v[3] = {{x0, y1}, b, {0, 0}};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, v, 4, order, 6);
  }
}

bool FrameScreen::paintBarPixels(const SDL_Rect& bar, bool across, bool outerFirst, const std::uint8_t* steps) {
  SDL_Surface* out = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!out || out->format->BytesPerPixel != 4 || bar.x < 0 || bar.y < 0 || bar.x + bar.w > out->w ||
      bar.y + bar.h > out->h)
    return false;
  SDL_RenderFlush(r_);  // what the renderer still holds (the frame's clear) lands first
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
  const SDL_PixelFormat& f = *out->format;
  // Along the bar, the edge's steps stretched with linear smoothing, as a texture would be.
  const int along = across ? bar.h : bar.w, deep = across ? bar.w : bar.h;
  std::vector<int> colour(static_cast<std::size_t>(along) * 3);
  for (int a = 0; a < along; ++a) {
    double u = std::clamp((a + 0.5) * kEdgeSteps / along - 0.5, 0.0, static_cast<double>(kEdgeSteps - 1));
    const int i = std::min(static_cast<int>(u), kEdgeSteps - 2);
    const double t = u - i;
    for (int c = 0; c < 3; ++c)
      colour[static_cast<std::size_t>(a) * 3 + c] =
          static_cast<int>(std::lround(steps[i * 4 + c] * (1 - t) + steps[(i + 1) * 4 + c] * t));
  }
  // Across it, the shade from its full strength at the screen's edge to none at the scene's, in
  // 256ths.
  std::vector<int> shade(static_cast<std::size_t>(deep));
  for (int d = 0; d < deep; ++d) {
    const double fromOuter = (outerFirst ? d + 0.5 : deep - d - 0.5) / deep;
    shade[static_cast<std::size_t>(d)] = static_cast<int>(std::lround((1 - fromOuter) * kBarShade.a * 256.0 / 255));
  }
  const int ink[3] = {kBarShade.r, kBarShade.g, kBarShade.b};
  auto pixel = [&](const int* c, int s) {
    const Uint32 r = static_cast<Uint32>(c[0] + (((ink[0] - c[0]) * s) >> 8));
    const Uint32 g = static_cast<Uint32>(c[1] + (((ink[1] - c[1]) * s) >> 8));
    const Uint32 b = static_cast<Uint32>(c[2] + (((ink[2] - c[2]) * s) >> 8));
    return (r << f.Rshift) | (g << f.Gshift) | (b << f.Bshift) | f.Amask;
  };
  for (int y = 0; y < bar.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(out->pixels) +
                                          static_cast<std::size_t>(bar.y + y) * out->pitch) + bar.x;
    for (int x = 0; x < bar.w; ++x)
      row[x] = across ? pixel(&colour[static_cast<std::size_t>(y) * 3], shade[static_cast<std::size_t>(x)])
                      : pixel(&colour[static_cast<std::size_t>(x) * 3], shade[static_cast<std::size_t>(y)]);
  }
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  return true;
}

}  // namespace korvane
