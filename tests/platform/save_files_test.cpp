// Whatever stands on the disk beside the save file (a pipe, a link, a damaged file, another copy
// of the game) never hangs a save, never writes anything but the save, and never loses progress.
#include <gtest/gtest.h>

#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/save_note.h"
#include "platform/ini_store.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
constexpr auto slurp = testing::fileBytes;
constexpr auto spill = testing::writeFileBytes;

// Runs `work` in a child process that is stopped after a few seconds; true when it finished.
bool finishesInTime(const std::function<void()>& work) {
  pid_t child = fork();
  if (child == 0) {
    alarm(5);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void saveLevel(const std::string& dir, double level, const std::string& file = "Korvane.ini") {
  IniStore s(dir, file);
  StoreGroup g(s);
  g->writeNumber("CurrentLevel", level);
}

double levelIn(const std::string& dir) {
  IniStore s(dir);
  StoreGroup g(s);
  return g->readNumber("CurrentLevel", -1);
}

bool isPlainFile(const std::string& path) { return fs::is_regular_file(fs::symlink_status(path)); }

// One thing found beside the save: `setUp` makes it in the save folder (the test's own folder is
// `room`, for files that are not the game's); `check` says what must hold after saves at levels
// 2 and then 3 (each run within a few seconds). `stderrHas` is told once on standard error.
struct Beside {
  std::string name;
  std::function<void(const std::string& dir, const std::string& room)> setUp;
  std::function<void(const std::string& dir, const std::string& room)> check;
  std::string stderrHas = "";
};

void PrintTo(const Beside& b, std::ostream* os) { *os << b.name; }

class SaveBesideTest : public ::testing::TestWithParam<Beside> {};

TEST_P(SaveBesideTest, SavesKeepProgressAndTouchNothingElse) {
  TempDir save, room;
  const std::string dir = save.path();
  saveLevel(dir, 1);
  GetParam().setUp(dir, room.path());
  ::testing::internal::CaptureStderr();
  for (double level : {2.0, 3.0}) {
    EXPECT_TRUE(finishesInTime([&] {
      saveLevel(dir, level);
      saveLevel(dir, level, "Korvane-settings.ini");
    })) << "a save hung";
  }
  std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(levelIn(dir), 3);
  EXPECT_EQ(slurp(dir + "/Korvane.ini.bak"), "[GameData]\nCurrentLevel=2\n");
  GetParam().check(dir, room.path());
  if (!GetParam().stderrHas.empty()) {
    std::size_t at = told.find(GetParam().stderrHas);
    EXPECT_NE(at, std::string::npos) << told;
    EXPECT_EQ(told.find(GetParam().stderrHas, at + 1), std::string::npos) << "told twice: " << told;
  }
}

const Beside kBeside[] = {
    {"pipe_at_the_temporary_file",
     [](const std::string& dir, const std::string&) {
       ASSERT_EQ(mkfifo((dir + "/Korvane.ini.tmp").c_str(), 0644), 0);
       ASSERT_EQ(mkfifo((dir + "/Korvane-settings.ini.tmp").c_str(), 0644), 0);
     },
     [](const std::string& dir, const std::string&) { EXPECT_TRUE(isPlainFile(dir + "/Korvane.ini")); }},
    {"link_at_the_temporary_file",
     [](const std::string& dir, const std::string& room) {
       spill(room + "/unrelated.txt", "not the game's\n");
       fs::create_symlink(room + "/unrelated.txt", dir + "/Korvane.ini.tmp");
       fs::create_symlink(dir + "/Korvane.ini", dir + "/Korvane-settings.ini.tmp");  // a link to the save itself
     },
     [](const std::string& dir, const std::string& room) {
       EXPECT_EQ(slurp(room + "/unrelated.txt"), "not the game's\n");
       EXPECT_TRUE(isPlainFile(dir + "/Korvane.ini"));
     }},
    {"hard_link_at_the_temporary_file",
     [](const std::string& dir, const std::string& room) {
       spill(room + "/unrelated.txt", "not the game's\n");
       fs::create_hard_link(room + "/unrelated.txt", dir + "/Korvane-settings.ini.tmp");
       fs::create_hard_link(dir + "/Korvane.ini", dir + "/Korvane.ini.tmp");  // one inode with the save
     },
     [](const std::string& dir, const std::string& room) {
       EXPECT_EQ(slurp(room + "/unrelated.txt"), "not the game's\n");
       EXPECT_EQ(fs::hard_link_count(dir + "/Korvane.ini"), 1u);
     }},
    {"the_save_file_is_a_link",
     [](const std::string& dir, const std::string& room) {
       fs::rename(dir + "/Korvane.ini", room + "/kept-elsewhere.ini");
       fs::create_symlink(room + "/kept-elsewhere.ini", dir + "/Korvane.ini");
     },
     [](const std::string& dir, const std::string& room) {
       EXPECT_TRUE(fs::is_symlink(dir + "/Korvane.ini"));
       EXPECT_EQ(slurp(room + "/kept-elsewhere.ini"), "[GameData]\nCurrentLevel=3\n");
       EXPECT_TRUE(isPlainFile(dir + "/Korvane.ini.bak"));
     }},
    {"nul_bytes_in_the_save_file",
     [](const std::string& dir, const std::string&) {
       fs::copy_file(dir + "/Korvane.ini", dir + "/Korvane.ini.bak");
       spill(dir + "/Korvane.ini", std::string("[GameData]\nCurrentLevel=1\0\0\0\n", 29));
     },
     [](const std::string& dir, const std::string&) {
       EXPECT_EQ(slurp(dir + "/Korvane.ini").find('\0'), std::string::npos);
     },
     "holds NUL bytes"},
};

INSTANTIATE_TEST_SUITE_P(Files, SaveBesideTest, ::testing::ValuesIn(kBeside),
                         [](const auto& info) { return info.param.name; });

// While the save file cannot be read, writing the same keys again and again (as a level does at
// every frame) holds no more memory; once it reads, the last value of each key lands.
TEST(SaveFilesTest, WritesWhileTheSaveIsUnreadableKeepOnlyTheLastOfEachKey) {
  TempDir save;
  saveLevel(save.path(), 84);
  bool readable = false;
  IniStore s(save.path());
  s.setReadFaultHook([&](const std::string&) { return readable; });
  ::testing::internal::CaptureStderr();
  auto writeMany = [&](int from, int to) {
    for (int n = from; n < to; ++n) {
      StoreGroup g(s);
      g->writeNumber("Level84", n % 2);
      g->writeText("CurrentCode", n % 2 ? "1234" : "4321");
    }
  };
  writeMany(0, 1000);
  std::size_t before = mallinfo2().uordblks;
  writeMany(1000, 101000);
  std::size_t after = mallinfo2().uordblks;
  ::testing::internal::GetCapturedStderr();
  EXPECT_LT(after, before + 64 * 1024) << "memory grew by " << (after - before) << " bytes";
  readable = true;
  {
    StoreGroup g(s);
    g->writeNumber("Level84", 7);
  }
  const std::string text = slurp(save.path() + "/Korvane.ini");
  EXPECT_NE(text.find("CurrentLevel=84"), std::string::npos) << text;
  EXPECT_NE(text.find("Level84=7"), std::string::npos) << text;
  EXPECT_NE(text.find("CurrentCode=\"1234\""), std::string::npos) << text;
}

// A second copy of the game on the same save folder says so, in the game and on standard error,
// plays on without saving, and never writes over the first copy's progress, not even after the
// first copy has ended.
TEST(SaveFilesTest, ASecondCopyOnTheSameFolderPlaysWithoutSaving) {
  TempDir save;
  const std::string dir = save.path();
  saveLevel(dir, 2);
  int toFirst[2], fromFirst[2];
  ASSERT_EQ(pipe(toFirst), 0);
  ASSERT_EQ(pipe(fromFirst), 0);
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {  // the first copy: reaches level 17, waits, then level 18 as it ends
    alarm(30);
    IniStore s(dir);
    {
      StoreGroup g(s);
      g->writeNumber("CurrentLevel", 17);
    }
    char c = 'r';
    if (write(fromFirst[1], &c, 1) != 1 || read(toFirst[0], &c, 1) != 1) _exit(1);
    {
      StoreGroup g(s);
      g->writeNumber("CurrentLevel", 18);
    }
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(fromFirst[0], &c, 1), 1);
  {
    ::testing::internal::CaptureStderr();
    testing::TestGame second(dir);
    std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("another copy of the game is using the save folder " + dir), std::string::npos) << told;
    EXPECT_EQ(saveNoteText(second.world()), std::string("Progress can't be saved: ") + IniStore::kOtherCopy);
    second.play("frames 2\ntap objContinue\nframes 2");
    EXPECT_EQ(second.world().sceneName(), "rm17");
    {
      StoreGroup g(second.world().store());
      EXPECT_EQ(g->readNumber("CurrentLevel", -1), 17);  // it plays from what the first copy saved
      g->writeNumber("CurrentLevel", 2);
    }
    EXPECT_EQ(slurp(dir + "/Korvane.ini"), "[GameData]\nCurrentLevel=17\n");
    ASSERT_EQ(write(toFirst[1], &c, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    {
      StoreGroup g(second.world().store());
      g->writeNumber("CurrentLevel", 3);
    }
    EXPECT_EQ(slurp(dir + "/Korvane.ini"), "[GameData]\nCurrentLevel=18\n");
  }
  // Once the second copy has gone too, the next game saves again, its stores sharing the
  // folder however its path is spelled.
  IniStore record(dir), settings(dir + "/", "Korvane-settings.ini", "Settings");
  EXPECT_EQ(settings.saveTrouble(), "");
  {
    StoreGroup g(record);
    g->writeNumber("CurrentLevel", 19);
  }
  EXPECT_EQ(levelIn(dir), 19);
}

}  // namespace
}  // namespace korvane
