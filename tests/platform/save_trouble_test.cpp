// When the save folder cannot be made or written, the game plays on from memory, keeps the last
// good file as it was, says so once, and saves the whole state at the first write that works.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/save_note.h"
#include "platform/ini_store.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TestGame;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One way saving fails: `setUp` makes the save folder (given the folder the test may use) fail
// to be written and returns the save folder, or "" with `why` set when this machine cannot do
// it; `mend` makes writing work again. `faultHook` makes the failure through the store's fault
// hook instead of the disk.
struct Trouble {
  std::string name;
  std::string reason;  // as the note says it
  std::function<std::string(const std::string& room, std::string& why)> setUp;
  std::function<void(const std::string& room)> mend;
  int faultHook = 0;
};

void PrintTo(const Trouble& t, std::ostream* os) { *os << t.name; }

// A small tmpfs of its own at room/disk, where the machine lets the test mount one.
bool mountTmpfs(const std::string& dir, const std::string& size, std::string& why) {
  fs::create_directories(dir);
  if (geteuid() != 0) {
    why = "mounting a tmpfs needs root";
    return false;
  }
  if (!run("mount -t tmpfs -o size=" + size + ",mode=0755 tmpfs '" + dir + "'")) {
    why = "this machine does not allow mounting a tmpfs here";
    return false;
  }
  return true;
}

// Saves a first good state into the folder, as an earlier run did.
void saveGoodState(const std::string& folder) {
  IniStore s(folder);
  StoreGroup g(s);
  g->writeNumber("CurrentLevel", 7);
  g->writeNumber("LevelOpen7", 1);
}

std::vector<Trouble> troubles() {
  return {
      {"AFileGivenAsTheSaveFolder", "the save folder is not a folder",
       [](const std::string& room, std::string&) {
         std::ofstream(room + "/file") << "not a folder";
         return room + "/file";
       },
       [](const std::string& room) { fs::remove(room + "/file"); }},
      {"AFolderUnderAFile", "the save folder is not a folder",
       [](const std::string& room, std::string&) {
         std::ofstream(room + "/file") << "not a folder";
         return room + "/file/Korvane";
       },
       [](const std::string& room) { fs::remove(room + "/file"); }},
      {"AReadOnlyFolder", geteuid() == 0 ? "the disk is read-only" : "the save folder is not writable",
       [](const std::string& room, std::string& why) -> std::string {
         std::string dir = room + "/disk";
         if (geteuid() != 0) {
           fs::create_directories(dir);
           saveGoodState(dir);
           fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
           return dir;
         }
         // Root writes through any permission: a read-only file system it is.
         if (!mountTmpfs(dir, "1m", why)) return "";
         saveGoodState(dir);
         if (!run("mount -o remount,ro '" + dir + "'")) {
           why = "this machine does not allow remounting a tmpfs read-only";
           return "";
         }
         return dir;
       },
       [](const std::string& room) {
         std::string dir = room + "/disk";
         if (geteuid() != 0)
           fs::permissions(dir, fs::perms::owner_all);
         else
           run("mount -o remount,rw '" + dir + "'");
       }},
      {"AFullDisk", "the disk is full",
       [](const std::string& room, std::string& why) -> std::string {
         std::string dir = room + "/disk";
         if (!mountTmpfs(dir, "64k", why)) return "";
         saveGoodState(dir);
         // Fill what is left of the disk.
         std::ofstream filler(dir + "/filler", std::ios::binary);
         std::string block(4096, 'x');
         for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), static_cast<std::streamsize>(block.size())), filler.flush();
         return dir;
       },
       [](const std::string& room) { fs::remove(room + "/disk/filler"); }},
      {"AFullDiskByTheFaultHook", "the disk is full",
       [](const std::string& room, std::string&) {
         saveGoodState(room);
         return room;
       },
       [](const std::string&) {}, ENOSPC},
      {"AReadOnlyDiskByTheFaultHook", "the disk is read-only",
       [](const std::string& room, std::string&) {
         saveGoodState(room);
         return room;
       },
       [](const std::string&) {}, EROFS},
  };
}

class SaveTroubleTest : public ::testing::TestWithParam<Trouble> {
 protected:
  void TearDown() override {
    // Whatever the test mounted goes, so the folder can be removed.
    if (fs::exists(room_.path() + "/disk")) run("umount -l '" + room_.path() + "/disk'");
    std::error_code ec;
    fs::permissions(room_.path() + "/disk", fs::perms::owner_all, ec);
  }
  TempDir room_;
};

TEST_P(SaveTroubleTest, PlaysOnSaysSoOnceKeepsTheLastGoodFileAndSavesEverythingOnceItCan) {
  const Trouble& t = GetParam();
  std::string why;
  ::testing::internal::CaptureStderr();
  const std::string folder = t.setUp(room_.path(), why);
  if (folder.empty()) {
    ::testing::internal::GetCapturedStderr();
    GTEST_SKIP() << t.name << " is not tried here: " << why << " (the fault-hook cases stand in)";
  }
  const std::string file = folder + "/Korvane.ini";
  const bool hadFile = fs::exists(file);
  const std::string good = hadFile ? slurp(file) : "";

  IniStore s(folder);
  std::vector<std::string> told;
  s.setTroubleHook([&](const std::string& trouble) { told.push_back(trouble); });
  int fault = t.faultHook;
  s.setWriteFaultHook([&] { return fault; });
  {
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 8);
    g->writeNumber("LevelOpen8", 1);
  }
  for (int n = 0; n < 5; ++n) {  // a puzzle solved every frame, say
    StoreGroup g(s);
    g->writeNumber("NewGame", n % 2);
    g->writeText("CurrentCode", "        ");
  }
  {
    StoreGroup g(s);
    EXPECT_EQ(g->readNumber("CurrentLevel", 0), 8) << "the game plays on from memory";
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.saveTrouble(), t.reason);
  ASSERT_EQ(told, std::vector<std::string>{t.reason});
  EXPECT_EQ(countOf(err, "cannot save"), 1) << "said once: " << err;
  EXPECT_NE(err.find(folder), std::string::npos) << "with the path: " << err;
  if (hadFile) {
    EXPECT_EQ(slurp(file), good) << "the last good save file was touched";
  }

  t.mend(room_.path());
  fault = 0;
  ::testing::internal::CaptureStderr();
  {
    StoreGroup g(s);
    g->writeNumber("Level8", 1);
  }
  const std::string again = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.saveTrouble(), "");
  EXPECT_EQ(told.back(), "");
  EXPECT_NE(again.find("saving works again"), std::string::npos) << again;
  IniStore after(folder);
  StoreGroup g(after);
  EXPECT_EQ(g->readNumber("CurrentLevel", 0), 8) << "the writes made meanwhile were saved";
  EXPECT_EQ(g->readNumber("LevelOpen8", 0), 1);
  EXPECT_EQ(g->readNumber("NewGame", -1), 0);
  EXPECT_EQ(g->readNumber("Level8", 0), 1);
  if (hadFile) {
    EXPECT_EQ(g->readNumber("LevelOpen7", 0), 1) << "what the good file held is kept";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveTroubleTest, ::testing::ValuesIn(troubles()),
                         [](const auto& info) { return info.param.name; });

// A save folder removed while the game runs is made again at the next write, which saves the
// whole state; one that cannot be made again is trouble until it can.
TEST(SaveTrouble, AFolderRemovedWhileTheGameRuns) {
  TempDir room;
  const std::string folder = room.path() + "/save";
  IniStore s(folder);
  {
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 3);
  }
  fs::remove_all(folder);
  {
    StoreGroup g(s);
    g->writeNumber("LevelOpen3", 1);
  }
  EXPECT_EQ(s.saveTrouble(), "");
  EXPECT_EQ(slurp(folder + "/Korvane.ini"), "[GameData]\nCurrentLevel=3\nLevelOpen3=1\n");

  fs::remove_all(folder);
  std::ofstream(folder) << "a file where the folder was";
  ::testing::internal::CaptureStderr();
  {
    StoreGroup g(s);
    g->writeNumber("NewGame", 0);
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.saveTrouble(), "the save folder is not a folder");
  fs::remove(folder);
  ::testing::internal::CaptureStderr();
  {
    StoreGroup g(s);  // a group that changes nothing still saves what is owed
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.saveTrouble(), "");
  EXPECT_EQ(slurp(folder + "/Korvane.ini"), "[GameData]\nCurrentLevel=3\nLevelOpen3=1\nNewGame=0\n");
}

// In the game: a save folder that is a file is told once on standard error, and the player sees
// the note on the start screen and, for a few seconds, in the level; play goes on.
TEST(SaveTrouble, ThePlayerIsToldInTheGame) {
  TempDir room;
  const std::string folder = room.path() + "/file";
  std::ofstream(folder) << "not a folder";
  ::testing::internal::CaptureStderr();
  TestGame g(folder);
  g.play("frames 1\n");
  const std::string note = "Progress can't be saved: the save folder is not a folder";
  EXPECT_NE(g.findText(note), nullptr) << "no note on the start screen";
  g.play("tap objStartNewGame\nexpect scene rm01\nframes 2\n");
  EXPECT_NE(g.findText(note), nullptr) << "no note as the level starts";
  g.play("frames " + std::to_string(kSaveNoteFrames) + "\n");
  EXPECT_EQ(g.findText(note), nullptr) << "the note stays over the level's picture";
  g.play("tap objHome\nexpect scene rm000_Start_Screen\n");
  EXPECT_NE(g.findText(note), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(err, "cannot save"), 1) << err;
  EXPECT_NE(err.find(folder), std::string::npos) << err;
}

// While saving works there is no note.
TEST(SaveTrouble, NoNoteWhileSavingWorks) {
  TestGame g;
  g.play("frames 1\ntap objStartNewGame\nframes 1\n");
  for (const DrawCommand& c : g.textsDrawn()) EXPECT_EQ(c.text.find("Progress can't"), std::string::npos);
}

}  // namespace
}  // namespace korvane
