#pragma once
// Everything one run of the game needs, wired together: content, the store, the services and
// the world. Used by main() and by tests that play the real scenes.
#include <memory>
#include <string>

#include "core/game_values.h"
#include "core/level_book.h"
#include "engine/actor.h"
#include "engine/picture.h"
#include "engine/scene_file.h"
#include "engine/world.h"
#include "platform/browser.h"
#include "platform/house_banner.h"
#include "platform/ini_store.h"
#include "platform/sound.h"

namespace korvane {

struct AppOptions {
  std::string contentDir;  // "" = the built-in default
  std::string saveDir;     // "" = SDL's per-user preference folder
  bool headless = false;
};

// The content folder: the option, else $KORVANE_CONTENT, else the installed content beside the
// program, else the source tree's content/.
std::string resolveContentDir(const std::string& option);
// The hints page: a name without a scheme is a page in the content folder.
std::string hintsUrl(const std::string& contentDir);

class GameApp {
 public:
  // Loads and checks all content; a fault throws ContentError naming file:line.
  explicit GameApp(const AppOptions& options);
  // Only the content the first frame needs (the pictures and the first scene), for a start that
  // reads it while the save folder is still on its way (the browser's); openSave() then opens the
  // save folder and makes the world, and readOtherScenes() reads and checks every other scene
  // (the browser, whose page build has checked them all, reads them after its first frame).
  struct ContentOnly {};
  GameApp(const AppOptions& options, ContentOnly);
  void openSave();
  // openSave() without the answer table and praise list, which readAnswers() then reads (the
  // browser reads them after its first frame: the start screen needs neither before the
  // player's first input).
  struct AnswersLater {};
  void openSave(AnswersLater);
  void readAnswers();
  void readOtherScenes();
  ~GameApp();

  World& world() { return *world_; }
  HouseBanner& ads() { return ads_; }
  IniStore& store() { return *store_; }
  IniStore& settings() { return *settings_; }
  Browser& browser() { return *browser_; }
  RecordingBrowser* recordingBrowser() { return dynamic_cast<RecordingBrowser*>(browser_.get()); }
  SoundService& sound() { return *sound_; }
  // Headless runs: the sounds asked for so far; null in the window.
  RecordingSound* recordingSound() { return dynamic_cast<RecordingSound*>(sound_.get()); }
  const std::string& contentDir() const { return contentDir_; }
  const std::string& saveDir() const { return saveDir_; }
  const SceneBook& scenes() const { return scenes_; }
  const PictureBook& pictures() const { return pictures_; }
  const ActorTypes& types() const { return types_; }
  bool typeRegistered(const std::string& type) const { return types_.find(type) != nullptr; }

 private:
  std::string contentDir_, saveDir_;
  bool headless_ = false;
  ActorTypes types_;
  LevelBook levels_;
  PictureBook pictures_;
  SceneBook scenes_;
  std::unique_ptr<IniStore> store_;
  std::unique_ptr<IniStore> settings_;
  HouseBanner ads_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<SoundService> sound_;
  std::unique_ptr<World> world_;
};

// The game's own settings (sound, window), beside the save record in the save folder.
inline constexpr const char* kSettingsFile = "Korvane-settings.ini";

// The first scene of every run.
inline constexpr const char* kFirstScene = scene::kStartScreen;

}  // namespace korvane
