/*
 * Runs the real game without a display for tests and reads back what it drew and saved. Scripts
 * drive the current game object, and checks look at its last frame or at the save file on disk.
 * The save folder outlives each game object, so a test can write a save, restart and see it picked
 * up. Entering a level chains those steps: write the save, restart, tap Continue, check the scene.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/save_keys.h"
#include "platform/sdl_backend.h"

namespace korvane::testing {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in this buffer, so it must be writable; on failure the unfilled
  // pattern becomes the path.
  std::string tmpl = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

namespace {
void sdlOnce() {
  // A function-local static is initialised once, so later games in the same process skip the SDL
  // setup.
  static bool done = initSdl(true);
  (void)done;
}
}  // namespace

TestGame::TestGame(const std::string& saveDir) {
  sdlOnce();
  if (saveDir.empty()) {
    own_ = std::make_unique<TempDir>();
    saveDir_ = own_->path();
  } else {
    saveDir_ = saveDir;
  }
  restart();
}

void TestGame::restart() {
  AppOptions o;
  o.contentDir = KORVANE_CONTENT_DIR;
  o.saveDir = saveDir_;
  o.headless = true;
  // Destroys the old game first; assignment alone would build the new one while the old still held
  // the same folder.
  app_.reset();
  app_ = std::make_unique<GameApp>(o);
  app_->world().fixSeed(7);
  app_->world().start(kFirstScene);
}

std::vector<int> everyLevel() {
  std::vector<int> out;
  for (int n = 1; n <= kLastLevel; ++n) out.push_back(n);
  return out;
}

std::string TestGame::play(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  int code = runScript(*app_, in, out, err);
  EXPECT_EQ(code, 0) << err.str();
  return out.str();
}

void TestGame::enterLevel(int n, const std::string& save) {
  std::vector<std::pair<std::string, std::string>> keys = {
      {"CurrentLevel", std::to_string(n)}, {"LevelOpen" + std::to_string(n), "1"}, {"NewGame", "1"}};
  std::istringstream lines(save);
  std::string line;
  while (std::getline(lines, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    bool replaced = false;
    // An override keeps the key's place: "NewGame=0" changes the third entry, while an unknown key
    // goes to the end.
    for (auto& kv : keys)
      if (kv.first == key) {
        kv.second = value;
        replaced = true;
      }
    if (!replaced) keys.emplace_back(key, value);
  }
  std::string text = "[GameData]\n";
  for (const auto& [key, value] : keys) text += key + "=" + value + "\n";
  writeSave(text);
  restart();
  play("tap objContinue\n");
  EXPECT_EQ(world().sceneName(), levelSceneName(n)) << "entering level " << n;
}

std::vector<DrawCommand> TestGame::textsDrawn() const {
  std::vector<DrawCommand> out;
  for (const DrawCommand& c : app_->world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
  return out;
}

// The pointer refers into the game's own frame, so it must not be used after restart() or
// enterLevel().
const DrawCommand* TestGame::findText(const std::string& text) const {
  for (const DrawCommand& c : app_->world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == text) return &c;
  return nullptr;
}

std::map<std::string, std::string> TestGame::saveFile() const {
  std::map<std::string, std::string> kv;
  std::ifstream in(saveDir_ + "/Korvane.ini");
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    // Finding '=' proves the line isn't empty, so line[0] is valid.
    if (eq == std::string::npos || line[0] == '[') continue;
    kv[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return kv;
}

std::string TestGame::saveValue(const std::string& key) const {
  auto kv = saveFile();
  auto it = kv.find(key);
  return it == kv.end() ? "<missing>" : it->second;
}

void TestGame::writeSave(const std::string& text) const {
  std::ofstream out(saveDir_ + "/Korvane.ini", std::ios::binary);
  out << text;
}

}  // namespace korvane::testing
