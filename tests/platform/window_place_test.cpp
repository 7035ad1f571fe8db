// Where the window opens: as it was left, as far as it still fits the screens.
#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ini_store.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Sets `placed`, so the coordinates count; `display` stays at its default unless on() changes it.
WindowPlace at(int x, int y, int w, int h, bool fullscreen = false) {
  WindowPlace p;
  p.x = x, p.y = y, p.width = w, p.height = h, p.placed = true, p.fullscreen = fullscreen;
  return p;
}
// Leaves `placed` and the coordinates at their defaults, which is how the cases below ask for a
// window without a place of its own.
WindowPlace centred(int w, int h, int display = 0) {
  WindowPlace p;
  p.width = w, p.height = h, p.display = display;
  return p;
}
// Changes its own copy, so it can wrap at() inside the table.
WindowPlace on(WindowPlace p, int display) {
  p.display = display;
  return p;
}

struct FitCase {
  const char* what;
  WindowPlace remembered;
  std::vector<ScreenArea> screens;
  WindowPlace expected;
};

TEST(WindowPlace, FitsTheRememberedWindowToTheScreens) {
  const std::vector<ScreenArea> one = {{0, 0, 1920, 1050}};
  // The second screen begins where the first ends, at x = 1920, so a window at x = 2000 belongs to
  // screen 1.
  const std::vector<ScreenArea> two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  // At 560 high this is lower than the scene's 600. The expected 504 is nine tenths of 560, and
  // 504 * 4 / 3 gives the width of 672.
  const std::vector<ScreenArea> small = {{0, 0, 1024, 560}};
  // A window moved back keeps its size and ends flush with the screen's edges: 1920 - 800 = 1120
  // and 1050 - 600 = 450.
  const FitCase cases[] = {
      {"first run: the scene's size, centred", WindowPlace{}, one, centred(800, 600)},
      {"kept as it was", at(100, 80, 1000, 750), one, at(100, 80, 1000, 750)},
      {"fullscreen is kept with its window", at(100, 80, 1000, 750, true), one, at(100, 80, 1000, 750, true)},
      {"on the second screen", at(2000, 100, 1000, 750), two, on(at(2000, 100, 1000, 750), 1)},
      {"the second screen is gone: centred on the first", at(2000, 100, 1000, 750), one, centred(1000, 750)},
      {"too big for its screen: the scene's size", at(0, 0, 2500, 1400), one, at(0, 0, 800, 600)},
      {"a screen smaller than the scene: the scene's shape within it", at(0, 0, 1000, 750), small,
       at(0, 0, 672, 504)},
      {"partly off the screen: moved onto it", at(1500, 900, 800, 600), one, at(1120, 450, 800, 600)},
      {"too small to be worth keeping", at(100, 80, 50, 40), one, centred(800, 600)},
      {"a size without a place: centred", centred(1000, 750), one, centred(1000, 750)},
      {"no screens known: kept as it is", at(100, 80, 1000, 750), {}, at(100, 80, 1000, 750)},
  };
  for (const FitCase& c : cases) EXPECT_EQ(fitWindow(c.remembered, c.screens, 800, 600), c.expected) << c.what;
}

TEST(WindowPlace, IsKeptInTheSettingsFileNotTheSaveRecord) {
  testing::TempDir dir;
  {
    // This store's scope ends before the next one opens, so the values compared below have come
    // back through the file.
    IniStore settings(dir.path(), "Korvane-settings.ini", "Settings");
    writeWindowPlace(settings, at(-40, 30, 1024, 768, true));
  }
  IniStore settings(dir.path(), "Korvane-settings.ini", "Settings");
  EXPECT_EQ(readWindowPlace(settings), at(-40, 30, 1024, 768, true));
  std::ifstream in(dir.path() + "/Korvane-settings.ini");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole text is matched, so a renamed or reordered key fails here; the screen's number is
  // not among the keys.
  EXPECT_EQ(text, "[Settings]\nWindowWidth=1024\nWindowHeight=768\nWindowX=-40\nWindowY=30\nFullscreen=1\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/Korvane.ini"));
}

TEST(WindowPlace, DamagedSettingsReadAsAFirstRun) {
  testing::TempDir dir;
  // Only WindowY holds a usable number, and that alone must not make the window count as placed.
  std::ofstream(dir.path() + "/Korvane-settings.ini")
      << "[Settings]\nWindowWidth=wide\nWindowHeight=nan\nWindowX=1e300\nWindowY=5\nFullscreen=yes\n";
  IniStore settings(dir.path(), "Korvane-settings.ini", "Settings");
  WindowPlace p = readWindowPlace(settings);
  EXPECT_FALSE(p.placed);
  EXPECT_FALSE(p.fullscreen);
  EXPECT_EQ(fitWindow(p, {{0, 0, 1920, 1050}}, 800, 600), centred(800, 600));
}

}  // namespace
}  // namespace korvane
