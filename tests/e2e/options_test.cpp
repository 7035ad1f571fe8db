// Options and the folders they lead to: an empty value is a usage error, and a save folder that
// cannot be made is told as save trouble, never swapped for the working folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// One run of the game from the folder `room` (its working folder): `env` and `args` may name
// "ROOM", which stands for that folder. It plays one line that writes the save record.
struct GameRun {
  std::string name;
  std::string env, args;
  int code;
  std::string saysOnStderr;
  std::function<void(const std::string& room)> check = nullptr;
};

void PrintTo(const GameRun& r, std::ostream* os) { *os << r.name; }

std::string withRoom(std::string text, const std::string& room) {
  for (std::size_t at; (at = text.find("ROOM")) != std::string::npos;) text.replace(at, 4, room);
  return text;
}

class OptionsTest : public ::testing::TestWithParam<GameRun> {};

TEST_P(OptionsTest, RunsAsTheOptionsSay) {
  testing::TempDir room;
  const GameRun& r = GetParam();
  fs::create_directories(room.path() + "/home");
  std::ofstream(room.path() + "/script.txt") << "save CurrentLevel=5\n";
  const std::string cmd = "cd '" + room.path() + "' && env -u XDG_DATA_HOME HOME='" + room.path() + "/home' " +
                          withRoom(r.env, room.path()) + " timeout 20 '" + KORVANE_BINARY + "' " +
                          withRoom(r.args, room.path()) + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int code = WEXITSTATUS(pclose(p));
  EXPECT_EQ(code, r.code) << out;
  EXPECT_NE(out.find(withRoom(r.saysOnStderr, room.path())), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(room.path() + "/Korvane.ini")) << "saved in the working folder";
  if (r.check) r.check(room.path());
}

const GameRun kRuns[] = {
    {"empty_save_dir", "", "--save-dir '' --headless --script script.txt", 2, "--save-dir needs a value",
     [](const std::string& room) { EXPECT_FALSE(fs::exists(room + "/home/.local/share/Korvane/Korvane.ini")); }},
    {"empty_content", "", "--content '' --headless --script script.txt", 2, "--content needs a value"},
    {"empty_script", "", "--headless --script ''", 2, "--script needs a value"},
    {"usual_save_folder", "", "--headless --script script.txt", 0, "",
     [](const std::string& room) { EXPECT_TRUE(fs::exists(room + "/home/.local/share/Korvane/Korvane.ini")); }},
    {"home_where_the_save_folder_cannot_be_made", "XDG_DATA_HOME=ROOM/script.txt/share", "--headless --script script.txt", 0,
     "korvane: cannot save ROOM/script.txt/share/Korvane (Not a directory)"},
};

INSTANTIATE_TEST_SUITE_P(Runs, OptionsTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvane
