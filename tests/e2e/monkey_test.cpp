// Random play, with a fixed seed, through every scene: taps on actors and anywhere, holds, keys,
// waits, keypad visits and jumps to other scenes. Nothing may crash, hang, leave the player on an empty scene,
// let the frame keep a level other than the live one, or make the game warn about missing
// content. The sanitizer run plays it too.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "support/test_game.h"

namespace korvane {
namespace {

constexpr int kShards = 8;
constexpr int kEventsPerScene = 1100;  // about 100,000 events over all the scenes

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomPlayThroughEverySceneBreaksNothing) {
  const int shard = GetParam();
  testing::TestGame g;
  std::mt19937 rng(static_cast<unsigned>(9000 + shard));
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<std::string> names;
  for (const auto& [name, def] : g.app().scenes().all()) names.push_back(name);
  const char* keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Enter", "Escape", "Backspace", "Delete", "a"};

  for (std::size_t s = static_cast<std::size_t>(shard); s < names.size(); s += kShards) {
    World* w = &g.world();
    w->fixSeed(static_cast<std::uint64_t>(s));
    w->setWallClock(static_cast<int>(s % 24), static_cast<int>(s % 60));
    w->start(names[s]);
    for (int e = 0; e < kEventsPerScene; ++e) {
      const int kind = pick(100);
      std::vector<Actor*> live = w->actors();
      if (kind < 45 && !live.empty()) {
        double x, y;
        live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))]->pictureCentre(x, y);
        g.play("tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
      } else if (kind < 65) {
        g.play("tap " + std::to_string(pick(800)) + " " + std::to_string(pick(600)) + "\n");
      } else if (kind < 75) {
        const int x = pick(800), y = pick(600);
        g.play("press " + std::to_string(x) + " " + std::to_string(y) + "\nframes " + std::to_string(1 + pick(40)) +
               "\nrelease " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n");
      } else if (kind < 90) {
        g.play(std::string("key ") + keys[pick(15)] + "\n");
      } else if (kind < 94) {
        g.play("frames " + std::to_string(1 + pick(12)) + "\n");
      } else if (kind < 97) {
        // A visit to the keypad, where the level offers one: a few keys, then back by Escape or
        // Enter; the level comes back with the actors it had (a green Enter only opens the door).
        Actor* door = w->find("objSafeDoor");
        if (!door || door->pictureName() != "sprSafeDoorClose") continue;
        const std::string level = w->sceneName();
        const std::size_t actors = live.size();
        g.play("tap objSafeDoor\n");
        if (w->sceneName() != "rmKeyPad") continue;
        ASSERT_EQ(w->keptSceneName(), level) << "event " << e << " of " << names[s];
        for (int k = pick(4); k > 0; --k) g.play(std::string("key ") + keys[pick(10)] + "\n");
        if (pick(2)) g.play("key Enter\n");
        if (w->sceneName() == "rmKeyPad") g.play("key Escape\n");
        ASSERT_EQ(w->sceneName(), level) << "event " << e << " of " << names[s];
        ASSERT_EQ(w->actors().size(), actors) << "back in " << level << " after event " << e;
      } else {
        w->start(names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))]);
      }
      if (w->ended()) {  // the Exit button: a later run of the game goes on
        g.restart();
        w = &g.world();
        w->start(names[s]);
      }
      ASSERT_NE(w->scene(), nullptr) << names[s] << " event " << e;
      ASSERT_FALSE(w->actors().empty()) << "an empty scene " << w->sceneName() << " after event " << e << " of "
                                        << names[s];
      if (int live = levelOfScene(w->sceneName()); live != 0 && w->frameNumber() > 0) {
        ASSERT_EQ(w->values<GameValues>().level, live) << "in " << w->sceneName() << ", event " << e << " of " << names[s];
      }
    }
  }
  EXPECT_TRUE(g.world().warnings().empty()) << g.world().warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Shards, Monkey, ::testing::Range(0, kShards));

}  // namespace
}  // namespace korvane
