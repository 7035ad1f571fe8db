#pragma once
// A headless game with its own save folder, for tests that play the real scenes.
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"

namespace korvane::testing {

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Every level's number, 1 to the last, for tests run once per level.
std::vector<int> everyLevel();

class TestGame {
 public:
  explicit TestGame(const std::string& saveDir = "");
  World& world() { return app_->world(); }
  GameApp& app() { return *app_; }
  const std::string& saveDir() const { return saveDir_; }
  // Runs script lines; fails the test on a script error. Returns what `state` lines printed.
  std::string play(const std::string& script);
  // The save file as key -> raw value text (quotes kept), read straight from the disk.
  std::map<std::string, std::string> saveFile() const;
  std::string saveValue(const std::string& key) const;
  // Writes a save file before the game reads it.
  void writeSave(const std::string& text) const;
  // Starts a new game object over the same save folder (a later run of the game).
  void restart();
  // Enters level n as a returning player does: the save record is written with CurrentLevel=n,
  // LevelOpen<n>=1 and NewGame=1, then `save` (lines KEY=VALUE, which may replace those three);
  // the game starts anew and Continue is tapped. Fails the test unless the level's scene is live.
  void enterLevel(int n, const std::string& save = "");
  // The texts drawn in the last frame, and the first one drawn with exactly this text (or null).
  std::vector<DrawCommand> textsDrawn() const;
  const DrawCommand* findText(const std::string& text) const;

 private:
  std::unique_ptr<TempDir> own_;
  std::string saveDir_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace korvane::testing
