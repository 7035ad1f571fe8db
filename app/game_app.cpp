#include "app/game_app.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/code_pictures.h"
#include "app/demo.h"
#include "flow/game_content.h"
#include "app/registry.h"
#include "core/level_book.h"
#include "core/save_keys.h"
#include "core/save_note.h"
#include "engine/content_error.h"
#include "platform/sdl_backend.h"
#include "settings.h"

namespace korvane {

namespace {
// The actor that makes a scene a level: its safe, its home button, its keys.
constexpr const char* kLevelFrameType = "objLevelDirector";
#ifdef __EMSCRIPTEN__
// Where the browser build packs its picture index (web/web.cmake).
constexpr const char* kWebPictureIndex = "/page/pictures.index";
#endif
}  // namespace

std::string resolveContentDir(const std::string& option) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("KORVANE_CONTENT"); env && *env) return env;
  // An installed game (also one staged under DESTDIR or moved as a whole) finds its content
  // beside the program; a game run from its build folder uses the source tree's.
  std::string program = programFolder();
  if (!program.empty()) {
    std::error_code ec;
    std::filesystem::path installed = std::filesystem::path(program) / settings::kInstalledContentDir;
    if (std::filesystem::is_directory(installed / "scenes", ec))
      return std::filesystem::weakly_canonical(installed, ec).string();
  }
  return settings::kContentDir;
}

std::string hintsUrl(const std::string& contentDir) {
  std::string url = settings::kHintsUrl;
  if (url.find("://") != std::string::npos) return url;
#ifdef __EMSCRIPTEN__
  (void)contentDir;
  return url;  // the page beside the game's own page
#endif
  std::error_code ec;
  auto abs = std::filesystem::absolute(std::filesystem::path(contentDir) / url, ec);
  return "file://" + (ec ? url : abs.string());
}

GameApp::GameApp(const AppOptions& options) : GameApp(options, ContentOnly{}) {
  readOtherScenes();
  openSave();
}

GameApp::GameApp(const AppOptions& options, ContentOnly) : headless_(options.headless) {
  contentDir_ = resolveContentDir(options.contentDir);
  saveDir_ = options.saveDir.empty() ? defaultSaveDir() : options.saveDir;
  registerGameTypes(types_, levels_);
  registerDemoTypes(types_);
#ifdef __EMSCRIPTEN__
  // The page reads the index its build wrote (and checked every picture for) in place of the
  // pictures' headers; a page without it reads the folder.
  if (std::error_code ec; std::filesystem::exists(kWebPictureIndex, ec))
    pictures_.loadIndex(kWebPictureIndex, contentDir_ + "/pictures");
  else
#endif
    pictures_.loadFolder(contentDir_ + "/pictures");
  scenes_.loadOne(contentDir_ + "/scenes", kFirstScene, types_, pictures_);
  checkPicturesNamed(pictures_, picturesNamedInCode(), contentDir_ + "/pictures");
}

void GameApp::readOtherScenes() {
  scenes_.loadFolder(contentDir_ + "/scenes", types_, pictures_);
  // Every scene the game can go to is there, or the game does not start.
  std::vector<std::string> needed = {kFirstScene, scene::kLevelSelect, scene::kKeyPad, scene::kInterLevel, scene::kEnding};
  for (int n = 1; n <= kLastLevel; ++n) needed.push_back(levelSceneName(n));
  for (const std::string& name : needed)
    if (!scenes_.find(name)) throw ContentError::at(contentDir_ + "/scenes/" + name + ".scene", 0, "the scene is missing");
  // A level scene without the level frame would have no safe, no home button and no way out.
  for (int n = 1; n <= kLastLevel; ++n) {
    const SceneDef& level = *scenes_.find(levelSceneName(n));
    if (std::none_of(level.actors.begin(), level.actors.end(), [](const Placement& p) { return p.type == kLevelFrameType; }))
      throw ContentError::at(level.file, 1, std::string("a level scene places the level frame: a line '") + kLevelFrameType + " 0 0'");
  }
}

void GameApp::openSave() {
  openSave(AnswersLater{});
  readAnswers();
}

void GameApp::openSave(AnswersLater) {
  store_ = std::make_unique<IniStore>(saveDir_);
  settings_ = std::make_unique<IniStore>(saveDir_, kSettingsFile, "Settings");
  if (headless_) {
    browser_ = std::make_unique<RecordingBrowser>();
    sound_ = std::make_unique<RecordingSound>();
  } else {
    browser_ = std::make_unique<SystemBrowser>();
    sound_ = std::make_unique<MixerSound>(contentDir_ + "/sounds");
  }
  WorldServices services;
  services.store = store_.get();
  services.settings = settings_.get();
  services.ads = &ads_;
  services.browser = browser_.get();
  services.sound = sound_.get();
  world_ = std::make_unique<World>(types_, pictures_, scenes_, services);
  if (headless_) world_->useFrameClock(true);
  // The player is told, in the game, while progress cannot be saved.
  store_->setTroubleHook([w = world_.get()](const std::string& trouble) { setSaveTrouble(*w, trouble); });
  installLevelBook(*world_, &levels_);
  installGameSettings(*world_, settings::kAdUnitId, hintsUrl(contentDir_));
}

void GameApp::readAnswers() {
  installGameContent(*world_, contentDir_);
  checkRunCodes(*world_->values<GameContent>().answers, levels_, contentDir_ + "/answers.txt");
}

GameApp::~GameApp() = default;

}  // namespace korvane
