#pragma once
// What each level's own module brings to the frame, besides its actor types: the starting
// game-wide values of its puzzle, the save keys it keeps and when they go back to 0, work for a
// return start that shows the door open, and codes it makes while it runs for the answer rules.
// The frame, reset and new game walk what is registered here and name no level.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class World;

// When a kept save key is written back to 0.
enum ClearOn : unsigned {
  kClearOnFreshStart = 1u,  // at the fresh start of every level scene
  kClearOnReset = 2u,       // when the reset button of the key's own level is tapped
  kClearOnNewGame = 4u,     // when New game is tapped
};

struct KeptKey {
  int level = 0;
  std::string key;
  unsigned clearOn = 0;
};

class LevelBook {
 public:
  using Hook = std::function<void(World&)>;
  // A run-time code as decimal text; a text that is not digits matches no typed code.
  using Code = std::function<std::string(World&)>;

  // Starting values of the level's puzzle, set at every start of its scene (fresh or return),
  // after the frame's own work and before the scene-start work of the level's actors.
  void onStart(int level, Hook hook);
  // Runs when a return start of the level has just shown the door open.
  void onOpenedAtStart(int level, Hook hook);
  // A save key the level keeps between visits, and when it is cleared (ClearOn flags).
  void keep(int level, std::string key, unsigned clearOn);
  // A code the level makes at run time, under the name the answer table uses (=NAME).
  void runCode(int level, std::string name, Code code);

  // --- used by the frame, the start screen and the keypad ------------------------
  void start(World& world, int level) const;
  void openedAtStart(World& world, int level) const;
  const std::vector<KeptKey>& kept() const { return kept_; }
  // The code named `name` of `level`, or nothing when no module makes it.
  std::optional<std::string> code(World& world, int level, std::string_view name) const;
  bool makesCode(int level, std::string_view name) const;

 private:
  struct LevelHook {
    int level;
    Hook hook;
  };
  struct RunCode {
    int level;
    std::string name;
    Code code;
  };
  std::vector<LevelHook> starts_, opened_;
  std::vector<KeptKey> kept_;
  std::vector<RunCode> codes_;
};

// The book of the running game (an empty book until the game installs one).
const LevelBook& levelBook(World& world);
void installLevelBook(World& world, const LevelBook* book);

// Writes 0 to every kept key with one of the `when` flags, limited to `level` when it is not 0.
// For use inside an open save-record group.
class Store;
void clearKeptKeys(const LevelBook& book, Store& store, unsigned when, int level = 0);

}  // namespace korvane
