// The frame body the window and the browser page share: frames paced at 30 a second however
// often they are asked for, a pause rather than a race after a long gap, a still screen painted
// once, and bars beside a letterboxed scene that carry its edges instead of black.
#include "platform/frame_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl_painter.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// How many frames fall due in `ms` milliseconds when asked every `stepMs`.
int dueIn(FramePacer& pacer, double& now, double ms, double stepMs) {
  int n = 0;
  for (const double end = now + ms; now < end; now += stepMs) n += pacer.due(now);
  return n;
}

TEST(FramePacer, ThirtyFramesASecondAtAnyRateOfAsking) {
  struct Case { const char* what; double stepMs; };
  for (Case c : {Case{"a 60 Hz display", 1000.0 / 60}, Case{"a 144 Hz display", 1000.0 / 144},
                 Case{"a 50 Hz display", 20}, Case{"a loop that asks every millisecond", 1}}) {
    double now = 5000;
    FramePacer pacer(now);
    dueIn(pacer, now, 500, c.stepMs);  // settled
    EXPECT_NEAR(dueIn(pacer, now, 2000, c.stepMs), 60, 1) << c.what;
  }
}

TEST(FramePacer, AfterALongGapTheGamePausesAndGoesOnWithoutRacing) {
  double now = 0;
  FramePacer pacer(now);
  dueIn(pacer, now, 1000, 1000.0 / 60);
  now += 60000;  // a tab in the background for a minute gets no animation frames
  EXPECT_TRUE(pacer.due(now)) << "the first frame back runs at once";
  EXPECT_FALSE(pacer.due(now + 1000.0 / 60)) << "and no frames are run to catch up";
  EXPECT_NEAR(pacer.wait(now), 1000.0 / 30, 0.01);
  EXPECT_NEAR(dueIn(pacer, now, 1000, 1000.0 / 60), 30, 1);
}

// The start screen painted by the shared body into a software-rendered output of a given size.
class Screen : public ::testing::Test {
 protected:
  void paintAt(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    painter_ = std::make_unique<SdlPainter>(renderer_, std::string(KORVANE_CONTENT_DIR) + "/fonts");
    screen_ = std::make_unique<FrameScreen>(renderer_, *painter_);
    game_.play("frames 2\n");
    screen_->fit(game_.world());
    ASSERT_TRUE(screen_->paint(game_.world()));
  }
  void TearDown() override {
    screen_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  const std::uint8_t* at(int x, int y) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }
  // The mean colour of a column (or row) of the output.
  double meanOf(int x0, int y0, int dx, int dy, int n) const {
    double sum = 0;
    for (int k = 0; k < n; ++k) {
      const std::uint8_t* p = at(x0 + k * dx, y0 + k * dy);
      sum += (p[0] + p[1] + p[2]) / 3.0;
    }
    return sum / n;
  }
  bool black(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return p[0] + p[1] + p[2] < 48;
  }

  testing::TestGame game_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<FrameScreen> screen_;
};

TEST_F(Screen, AStillScreenIsPaintedOnce) {
  paintAt(800, 600);
  EXPECT_FALSE(screen_->paint(game_.world()));
  screen_->repaint();
  EXPECT_TRUE(screen_->paint(game_.world())) << "a window that asks for it gets the frame again";
  EXPECT_EQ(screen_->paints(), 2);
}

TEST_F(Screen, BarsBesideAWideSceneCarryItsEdges) {
  paintAt(1000, 600);  // the 800 x 600 scene with 100 pixels on either side
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  EXPECT_EQ(w, 800) << "the pointer still maps to scene points";
  EXPECT_EQ(h, 600);
  for (int x : {0, 50, 99, 900, 950, 999}) {
    int dark = 0;
    for (int y = 0; y < 600; ++y) dark += black(x, y);
    EXPECT_LT(dark, 60) << "column " << x << " of the bars is black";
  }
  // Next to the scene the bar is the scene's edge, only averaged along it.
  EXPECT_NEAR(meanOf(99, 0, 0, 1, 600), meanOf(101, 0, 0, 1, 600), 24);
  EXPECT_NEAR(meanOf(900, 0, 0, 1, 600), meanOf(898, 0, 0, 1, 600), 24);
}

TEST_F(Screen, BarsAboveAndBelowATallScene) {
  paintAt(800, 900);  // 150 pixels above and below
  for (int y : {0, 149, 750, 899}) {
    int dark = 0;
    for (int x = 0; x < 800; ++x) dark += black(x, y);
    EXPECT_LT(dark, 80) << "row " << y << " of the bars is black";
  }
  EXPECT_NEAR(meanOf(0, 149, 1, 0, 800), meanOf(0, 151, 1, 0, 800), 24);
}

// A window painted by the software renderer gets its bars written straight on its pixels: they
// look as the renderer's own bars do, beside a wide scene and above and below a tall one: the
// same shade across a bar, the same edge colours along it (smoothed a little more), the channels
// in the window's own order.
TEST(WindowBars, LookAsTheRenderersBarsDo) {
  testing::TestGame game;
  game.play("frames 2\n");
  auto channel = [](SDL_Surface* s, int x, int y, int k) {
    Uint32 px = 0;
    std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 c[3];
    SDL_GetRGB(px, s->format, &c[0], &c[1], &c[2]);
    return static_cast<int>(c[k]);
  };
  struct Case { int w, h; bool across; std::vector<int> inBars; };  // columns (or rows) in the bars
  for (const Case& c : {Case{1000, 600, true, {0, 50, 99, 900, 950, 999}}, Case{800, 900, false, {0, 75, 149, 750, 820, 899}}}) {
    // The renderer's bars, on a surface of their own.
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r1 = SDL_CreateSoftwareRenderer(plain);
    ASSERT_TRUE(r1) << SDL_GetError();
    {
      SdlPainter painter(r1, std::string(KORVANE_CONTENT_DIR) + "/fonts");
      FrameScreen screen(r1, painter);
      screen.fit(game.world());
      ASSERT_TRUE(screen.paint(game.world()));
    }
    // The window's.
    SDL_Window* window = SDL_CreateWindow("bars", 0, 0, c.w, c.h, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* r2 = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(r2) << SDL_GetError();
    {
      SdlPainter painter(r2, std::string(KORVANE_CONTENT_DIR) + "/fonts");
      FrameScreen screen(r2, painter, window);
      screen.fit(game.world());
      ASSERT_TRUE(screen.paint(game.world()));
    }
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_TRUE(shown && shown->format->BytesPerPixel == 4);
    const int along = c.across ? c.h : c.w;
    for (int at : c.inBars)
      for (int k = 0; k < 3; ++k) {
        double want = 0, got = 0;
        int worst = 0;
        for (int a = 0; a < along; ++a) {
          const int x = c.across ? at : a, y = c.across ? a : at;
          const int w = channel(plain, x, y, k), g = channel(shown, x, y, k);
          want += w, got += g, worst = std::max(worst, std::abs(w - g));
        }
        EXPECT_NEAR(got / along, want / along, 3) << c.w << " x " << c.h << " at " << at << ", channel " << k;
        EXPECT_LE(worst, 48) << c.w << " x " << c.h << " at " << at << ", channel " << k;
      }
    SDL_DestroyRenderer(r2);
    SDL_DestroyWindow(window);
    SDL_DestroyRenderer(r1);
    SDL_FreeSurface(plain);
  }
}

}  // namespace
}  // namespace korvane
