/*
 * Runs the save record against a real temporary folder and judges it both by the bytes left on
 * disk and by what a newly opened store reads back. A StoreGroup brackets a run of reads and
 * writes whose changes are saved when its scope ends, so the inner braces in the tests decide when
 * a save happens. Reading back through a second store matters because the first one remembers the
 * record and could answer without looking at the disk. Damage is made by writing raw bytes before
 * a store opens, and interrupted or failing saves by hooks on the store or by killing a child
 * process.
 */
#include "platform/ini_store.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using korvane::IniDocument;
using korvane::IniStore;
using korvane::StoreGroup;

namespace {

// Passed as the fallback when reading, so that a missing or unusable value can be told from a
// stored one. This works only while no test stores these values itself.
constexpr double kNoNumber = -12345;
const std::string kNoText = "<none>";

// Binary mode keeps carriage returns and NULs as they are on disk. A file that cannot be opened
// gives an empty string, so a comparison fails instead of throwing.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The stream closes on return, so a store opened next sees all the bytes.
void spill(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Plain == is wrong at both ends here: NaN never equals itself, and -0.0 equals 0.0. This treats
// two NaNs as the same and tells the two zeros apart by their sign bit.
bool sameReal(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Gives each test a folder of its own, so no save, backup or temporary file carries over from one
// test to another.
class IniStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane_ini_XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the string's writable buffer, and
    // afterwards the pattern holds the real folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a failed removal cannot turn the clean-up
    // into a test failure.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string mainPath() const { return dir_ + "/Korvane.ini"; }
  std::string backupPath() const { return dir_ + "/Korvane.ini.bak"; }

  // One group that writes the level and the code, as the keypad and the level frame do.
  void saveState(double level, const std::string& code) {
    // The store is declared before the group, so the group is destroyed first and saves while its
    // store is still alive. Other tests rely on the same order.
    IniStore s(dir_);
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", level);
    g->writeText("CurrentCode", code);
  }
  // Opens a new store, so the answer comes from the files. That includes the backup when the main
  // file is damaged, which the backup test counts on.
  double levelOnDisk() {
    IniStore s(dir_);
    StoreGroup g(s);
    return g->readNumber("CurrentLevel", kNoNumber);
  }

  std::string dir_;
};

TEST_F(IniStoreTest, FirstRunReadsDefaultsAndWritesNothing) {
  // Two folder levels that do not exist yet: constructing the store has to create both, before any
  // group is opened.
  const std::string folder = dir_ + "/a/b";
  IniStore s(folder);
  EXPECT_EQ(s.path(), folder + "/Korvane.ini");
  EXPECT_TRUE(fs::is_directory(folder));
  {
    StoreGroup g(s);
    EXPECT_EQ(g->readNumber("CurrentLevel", 1), 1);
    EXPECT_EQ(g->readNumber("NewGame", 1), 1);
    EXPECT_EQ(g->readText("CurrentCode", "          "), "          ");
    EXPECT_EQ(g->readNumber("LevelOpen7", 0), 0);
    EXPECT_EQ(g->readNumber("Level7", 0), 0);
  }
  // Empty means no save, no backup and no leftover temporary file: falling back to defaults is not
  // a change worth saving.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(IniStoreTest, GroupReachesTheDiskAtCloseInTheFileLayout) {
  IniStore s(dir_);
  s.open();
  s.writeNumber("CurrentLevel", 12);
  s.writeText("CurrentCode", "  1234  ");
  s.writeNumber("NewGame", 0);
  s.writeNumber("Level2Light", 1);
  s.writeNumber("CurrentLevel", 6);  // the last write of a key is the one kept
  // Nothing is on disk while the group is open, so a crash in the middle of a group cannot leave
  // half of it behind.
  EXPECT_FALSE(fs::exists(mainPath()));
  s.close();
  // CurrentLevel was written first as 12 and last as 6: it keeps its first place in the file with
  // the later value. Texts are quoted to protect their outer blanks, numbers stand bare.
  EXPECT_EQ(slurp(mainPath()),
            "[GameData]\nCurrentLevel=6\nCurrentCode=\"  1234  \"\nNewGame=0\nLevel2Light=1\n");
}

TEST_F(IniStoreTest, TextsAndNumbersRoundTripThroughTheDisk) {
  // Texts that a careless reader would trim, unquote or cut: outer blanks and tabs, quotes inside
  // and at the ends, and the characters that mean something in an ini file.
  const std::vector<std::string> texts = {
      "", " ", "          ", "  1234  ", "C     123       C", "A         ", "C     123",
      "say \"hi\"", "\"", "\"\"", "\" padded \"", "a=b;c#d[e]", "\xc3\xa9 \xc3\xbc", "\t tab \t"};
  // The edges of a double: 2^53 and the next double after it, the smallest positive value,
  // negative zero, both infinities and NaN. The positions matter, since the spelling checks below
  // name Number3, 5, 6 and 11.
  const std::vector<double> numbers = {0,    1,      -7,     12,     90,      0.1,
                                       1.0 / 3, -2.5e-300, 1e300, 9007199254740992.0,
                                       9007199254740994.0, 123456789012345678.0, -0.0,
                                       4.9e-324, HUGE_VAL, -HUGE_VAL, std::nan("")};
  {
    IniStore s(dir_);
    StoreGroup g(s);
    for (std::size_t i = 0; i < texts.size(); ++i) g->writeText("Text" + std::to_string(i), texts[i]);
    for (std::size_t i = 0; i < numbers.size(); ++i)
      g->writeNumber("Number" + std::to_string(i), numbers[i]);
  }
  // The block above has closed its group and store, so everything read from here on has been
  // through the file.
  IniStore s(dir_);
  StoreGroup g(s);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(g->readText("Text" + std::to_string(i), kNoText), texts[i]) << i;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    double back = g->readNumber("Number" + std::to_string(i), kNoNumber);
    EXPECT_TRUE(sameReal(back, numbers[i])) << i << ": " << back;
  }
  // A number read as a text gives its spelling: whole numbers bare, other reals in few digits.
  EXPECT_EQ(g->readText("Number3", kNoText), "12");
  EXPECT_EQ(g->readText("Number5", kNoText), "0.1");
  EXPECT_EQ(g->readText("Number6", kNoText), "0.3333333333333333");
  // A whole number this large is spelled with an exponent. Its 17 digits are those needed to get
  // the same double back, not the digits in the source.
  EXPECT_EQ(g->readText("Number11", kNoText), "1.2345678901234568e+17");
}

TEST_F(IniStoreTest, LineBreaksAndNulsInATextAreStoredAsBlanks) {
  {
    IniStore s(dir_);
    StoreGroup g(s);
    // The length 6 is needed because the text holds a NUL, where a plain C string would end. Each
    // of the three bad characters becomes one blank, so "\r\0" gives two blanks; a real line break
    // would have split the entry into two lines.
    g->writeText("CurrentCode", std::string("a\nb\r\0c", 6));
    g->writeNumber("CurrentLevel", 3);
  }
  EXPECT_EQ(slurp(mainPath()), "[GameData]\nCurrentCode=\"a b  c\"\nCurrentLevel=3\n");
  IniStore s(dir_);
  StoreGroup g(s);
  EXPECT_EQ(g->readText("CurrentCode", kNoText), "a b  c");
}

TEST_F(IniStoreTest, KeysThatCannotBeWrittenAreIgnored) {
  IniStore s(dir_);
  {
    StoreGroup g(s);
    // None of these would read back as the same key: outer blanks are trimmed, "=" ends the key, a
    // line break ends the line, and a leading "[", ";" or "#" makes it a header or a comment.
    for (const char* key : {"", " Lead", "Trail ", "a=b", "[x", ";x", "#x", "a\nb"})
      g->writeNumber(key, 1);
    // The value alone fills the line limit, so with its key and quotes the line is too long to be
    // read back.
    g->writeText("Long", std::string(IniDocument::kMaxLineBytes, 'x'));
  }
  EXPECT_FALSE(fs::exists(mainPath()));
}

// Damaged and hand-edited files: what can be read is read, the rest reads as the fallback, and a
// later write keeps every value that could be read.
struct Expect {
  std::string key;
  double number;     // kNoNumber: not a number (or missing)
  std::string text;  // kNoText: missing
};
struct FileCase {
  // Also becomes the test's name, so it must be unique and made of letters, digits or underscores.
  std::string name;
  // A string with its own length, since some cases contain NUL bytes.
  std::string bytes;
  std::vector<Expect> expect;
};

// In these cases a line that cannot be used costs only itself: a NUL or an overlong line drops
// that entry and the next one still reads. Keys match in any letter case, the last duplicate wins,
// and entries before any header count as game data.
std::vector<FileCase> fileCases() {
  // Grows to twice the size limit, so CurrentLevel lies inside the part that is read and NewGame
  // far beyond it. The growing size in each Pad key keeps the keys distinct.
  std::string padded = "[GameData]\nCurrentLevel=15\n";
  while (padded.size() < 2 * IniDocument::kMaxFileBytes) padded += "Pad" + std::to_string(padded.size()) + "=" + std::string(80, 'x') + "\n";
  padded += "NewGame=0\n";
  return {
      {"HandEdits",
       "[GameData]\n  CurrentLevel = 7 \nCurrentCode=   abc   \nNewGame=\"1\"\nLevel3=\" 2 \"\n",
       {{"CurrentLevel", 7, "7"}, {"CurrentCode", kNoNumber, "abc"}, {"NewGame", 1, "1"},
        {"Level3", 2, " 2 "}}},
      {"Crlf", "[GameData]\r\nCurrentLevel=3\r\nCurrentCode=\"  12\"\r\n",
       {{"CurrentLevel", 3, "3"}, {"CurrentCode", 12, "  12"}}},
      {"LoneCrAndNoLastLineEnd", "[GameData]\rCurrentLevel=4\rNewGame=0",
       {{"CurrentLevel", 4, "4"}, {"NewGame", 0, "0"}}},
      {"Bom", "\xEF\xBB\xBF[GameData]\nCurrentLevel=5\n", {{"CurrentLevel", 5, "5"}}},
      {"DuplicatesLastWinsAnyCase",
       "[GameData]\nCurrentLevel=2\ncurrentlevel=8\n[gamedata]\nCURRENTLEVEL=9\n",
       {{"CurrentLevel", 9, "9"}}},
      {"TruncatedInAQuote", "[GameData]\nCurrentLevel=6\nCurrentCode=\"  12",
       {{"CurrentLevel", 6, "6"}, {"CurrentCode", kNoNumber, "\"  12"}}},
      {"TruncatedInAKey", "[GameData]\nCurrentLevel=6\nNewGa",
       {{"CurrentLevel", 6, "6"}, {"NewGame", kNoNumber, kNoText}}},
      {"GarbageAndComments",
       "[GameData]\nhello world\n\x01\x02\xff\xfe\n=5\n[\nCurrentLevel=11\n;NewGame=0\n#Level2=1\n",
       {{"CurrentLevel", 11, "11"}, {"NewGame", kNoNumber, kNoText}, {"Level2", kNoNumber, kNoText}}},
      {"NulInALine", std::string("[GameData]\nCurrentLevel=1\0 2\nNewGame=0\n", 38),
       {{"CurrentLevel", kNoNumber, kNoText}, {"NewGame", 0, "0"}}},
      {"AllNul", std::string(4096, '\0'), {{"CurrentLevel", kNoNumber, kNoText}}},
      {"OverlongLine",
       "[GameData]\nCurrentCode=\"" + std::string(5000, 'x') + "\"\nCurrentLevel=13\n",
       {{"CurrentCode", kNoNumber, kNoText}, {"CurrentLevel", 13, "13"}}},
      {"HeaderLost", "CurrentLevel=14\n[Other]\nNewGame=0\n",
       {{"CurrentLevel", 14, "14"}, {"NewGame", kNoNumber, kNoText}}},
      {"OtherSectionsAreNotGameData", "[Other]\nCurrentLevel=99\n[GameData]\nCurrentLevel=16\n",
       {{"CurrentLevel", 16, "16"}}},
      {"Enormous", padded, {{"CurrentLevel", 15, "15"}, {"NewGame", kNoNumber, kNoText}}},
      {"QuotesInsideAQuote", "[GameData]\nCurrentCode=\"a\"b\" trailing\n",
       {{"CurrentCode", kNoNumber, "a\"b"}}},
      {"NotDecimalNumbers",
       "[GameData]\nA=0x10\nB=1e1\nC=\"yes\"\nD=1,5\nE=.5\nF=-inf\nG=1e\nH=++1\n",
       {{"A", kNoNumber, "0x10"}, {"B", 10, "1e1"}, {"C", kNoNumber, "yes"},
        {"D", kNoNumber, "1,5"}, {"E", 0.5, ".5"}, {"F", -HUGE_VAL, "-inf"},
        {"G", kNoNumber, "1e"}, {"H", kNoNumber, "++1"}}},
  };
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedFileTest : public IniStoreTest, public ::testing::WithParamInterface<FileCase> {
 protected:
  // Each key is read both ways, because a value can be a good text and no number: "1,5" gives
  // kNoNumber but still reads as a text.
  void expectReads(const char* when) {
    IniStore s(dir_);
    StoreGroup g(s);
    for (const Expect& e : GetParam().expect) {
      EXPECT_TRUE(sameReal(g->readNumber(e.key, kNoNumber), e.number)) << when << " " << e.key;
      EXPECT_EQ(g->readText(e.key, kNoText), e.text) << when << " " << e.key;
    }
  }
};

TEST_P(DamagedFileTest, ReadsWhatCanBeReadAndKeepsItOnTheNextWrite) {
  // There is no backup yet, so what is read can only come from the damaged file itself.
  spill(mainPath(), GetParam().bytes);
  expectReads("as found");
  {
    IniStore s(dir_);
    StoreGroup g(s);
    // A new key forces a save, which rewrites the damaged file in the store's own layout; the same
    // expectations must then hold again.
    g->writeNumber("Marker", 1);
  }
  expectReads("after a write");
  IniStore s(dir_);
  StoreGroup g(s);
  EXPECT_EQ(g->readNumber("Marker", 0), 1);
  // Matters for the enormous file: it must come back within the limit, or the next reading would
  // cut it off again.
  EXPECT_LE(fs::file_size(mainPath()), IniDocument::kMaxFileBytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(fileCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(IniStoreTest, UnknownKeysAndOtherSectionsSurviveAWrite) {
  spill(mainPath(), "[Other]\nk = v  v\n[GameData]\nLevel2Light=1\nMod=\"x\"\n[Other]\nj=2\n");
  {
    IniStore s(dir_);
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 3);
    g->writeNumber("level2light", 0);
  }
  // GameData moves to the front and the two [Other] parts are joined, with the blanks around "="
  // gone but those inside the value kept. The key written as level2light replaces Level2Light
  // where it stood and takes the new spelling.
  EXPECT_EQ(slurp(mainPath()),
            "[GameData]\nlevel2light=0\nMod=\"x\"\nCurrentLevel=3\n\n[Other]\nk=v  v\nj=2\n");
}

TEST_F(IniStoreTest, BackupHoldsThePreviousFileAndStandsInForADamagedOne) {
  saveState(1, "one");
  saveState(2, "two");
  EXPECT_EQ(slurp(backupPath()), "[GameData]\nCurrentLevel=1\nCurrentCode=\"one\"\n");

  // Unlike the damaged files above, these have a backup beside them. A single NUL is then enough
  // to turn to the backup, although the other lines could still be read.
  const std::vector<std::pair<std::string, std::string>> damage = {
      {"missing", ""}, {"empty", ""}, {"zero-filled", std::string(4096, '\0')},
      {"holds a NUL", std::string("[GameData]\nCurrentLevel=2\0\n", 27)}};
  for (const auto& [what, bytes] : damage) {
    SCOPED_TRACE(what);
    const std::string good = slurp(backupPath());
    // The missing and the empty case carry the same empty bytes, so only the name tells them
    // apart.
    if (what == "missing") fs::remove(mainPath());
    else spill(mainPath(), bytes);
    EXPECT_EQ(levelOnDisk(), 1);
    // Writing over a damaged file replaces it and leaves the good backup alone.
    saveState(3, "three");
    EXPECT_EQ(levelOnDisk(), 3);
    // Had the damaged file been moved into the backup's place, the last good state would be gone.
    EXPECT_EQ(slurp(backupPath()), good);
    saveState(1, "one");  // back to a main file of 2 with a backup of 1
    // Each save makes the previous main file the backup: level 3 goes there with the save of 1,
    // and level 1 with this save of 2.
    saveState(2, "two");
  }
}

TEST_F(IniStoreTest, WriteStoppedAfterAnyStepLeavesAWholeOldOrNewState) {
  using Step = IniStore::WriteStep;
  // The number is the level a fresh store must find after the stop. The new state counts only from
  // NewInPlace on; before that the main file still holds 1.
  const std::vector<std::pair<Step, double>> cases = {
      {Step::TempSynced, 1}, {Step::OldKeptAsBackup, 1}, {Step::NewInPlace, 2}};
  for (const auto& [stopAfter, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(stopAfter));
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    // Two saves leave 1 in the main file and 0 in the backup, so falling back one state too far
    // would show as 0.
    saveState(0, "zero");
    saveState(1, "one");
    IniStore s(dir_);
    // Returning false stops the write right after that step, as a crash would. The copy in the
    // capture is needed because C++17 lambdas cannot capture a structured binding.
    s.setWriteStepHook([stop = stopAfter](Step step) { return step != stop; });
    {
      StoreGroup g(s);
      g->writeNumber("CurrentLevel", 2);
      g->writeText("CurrentCode", "two");
    }
    {
      // Plays the part of the game started again after the interruption, while the first store
      // still holds its unsaved change.
      IniStore after(dir_);
      StoreGroup g(after);
      EXPECT_EQ(g->readNumber("CurrentLevel", kNoNumber), expected);
      EXPECT_EQ(g->readText("CurrentCode", kNoText), expected == 1 ? "one" : "two");
    }
    // The store that was stopped tries again at its next close, even of a group that changes nothing.
    s.setWriteStepHook(nullptr);
    s.open();
    s.close();
    EXPECT_EQ(levelOnDisk(), 2);
    EXPECT_FALSE(fs::exists(dir_ + "/Korvane.ini.tmp"));
    saveState(3, "three");
    EXPECT_EQ(levelOnDisk(), 3);
  }
}

TEST_F(IniStoreTest, KilledWhileWritingLeavesAReadableWholeState) {
  // Seeded from the clock, so each run kills the child at different moments of a write.
  std::mt19937 rng(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // A first whole state on disk, so that a child killed before it wrote anything still leaves a file.
  {
    IniStore first(dir_);
    StoreGroup g(first);
    g->writeNumber("Counter", 1);
    // The child pads with n % 40 blanks and spells with to_string, so 1 becomes one blank and
    // "1.000000". The check after the kill builds the text the same way.
    g->writeText("CounterText", " " + std::to_string(1.0));  // the child's own spelling
    g->writeNumber("Mirror", 1);
  }
  double last = 1;
  for (int round = 0; round < 8; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      IniStore s(dir_);
      // The child never leaves this loop, so it never returns into the test framework or removes
      // the shared folder; only the signal ends it.
      for (;;) {
        StoreGroup g(s);
        double n = g->readNumber("Counter", 0) + 1;
        g->writeNumber("Counter", n);
        // The changing padding alters the file's length from one write to the next: 39 gives 39
        // blanks, 40 gives none. Bytes left over from a longer state would therefore show.
        g->writeText("CounterText", std::string(static_cast<std::size_t>(n) % 40, ' ') + std::to_string(n));
        g->writeNumber("Mirror", n);
      }
    }
    // Between 500 and 30499 microseconds, so the kill can fall before the first write or after
    // several.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing writes to the folder during the
    // checks.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    SCOPED_TRACE(round);
    ASSERT_TRUE(fs::exists(mainPath()) || fs::exists(backupPath()));
    if (fs::exists(mainPath())) {
      const std::string text = slurp(mainPath());
      EXPECT_EQ(text.find('\0'), std::string::npos);
      EXPECT_EQ(text.back(), '\n');
    }
    IniStore s(dir_);
    StoreGroup g(s);
    double n = g->readNumber("Counter", 0);
    // Equal is allowed, since the child may die before finishing a write, but the counter must
    // never fall behind a state seen in an earlier round.
    EXPECT_GE(n, last);
    // Counter and Mirror are written in one group, so different values would mean that parts of
    // two states were mixed.
    EXPECT_EQ(g->readNumber("Mirror", 0), n);
    EXPECT_EQ(g->readText("CounterText", kNoText),
              n == 0 ? kNoText : std::string(static_cast<std::size_t>(n) % 40, ' ') + std::to_string(n));
    last = n;
  }
  EXPECT_GT(last, 0);
}

TEST_F(IniStoreTest, GroupThatChangesNothingTouchesNoDisk) {
  IniStore s(dir_);
  auto markSolved = [&s] {  // the three writes a solved puzzle repeats every frame
    StoreGroup g(s);
    g->writeNumber("Level5", 1);
    g->writeText("CurrentCode", "        ");
    g->writeNumber("NewGame", 0);
    g->readNumber("CurrentLevel", 1);
  };
  // The first call does save, which gives the file whose times are compared below.
  markSolved();
  struct stat fileBefore {}, dirBefore {};
  ASSERT_EQ(stat(mainPath().c_str(), &fileBefore), 0);
  ASSERT_EQ(stat(dir_.c_str(), &dirBefore), 0);
  for (int i = 0; i < 100; ++i) markSolved();
  {
    StoreGroup g(s);
    g->writeNumber("NewGame", 0.0);  // the same value spelled another way is no change either
    g->writeNumber("Level5", 1.0);
  }
  struct stat fileAfter {}, dirAfter {};
  ASSERT_EQ(stat(mainPath().c_str(), &fileAfter), 0);
  ASSERT_EQ(stat(dir_.c_str(), &dirAfter), 0);
  // A file replaced by renaming another over it would have a new inode. The nanoseconds catch a
  // rewrite within the same second, and the folder's time changes when a temporary file comes or
  // goes.
  EXPECT_EQ(fileAfter.st_ino, fileBefore.st_ino);
  EXPECT_EQ(fileAfter.st_mtim.tv_sec, fileBefore.st_mtim.tv_sec);
  EXPECT_EQ(fileAfter.st_mtim.tv_nsec, fileBefore.st_mtim.tv_nsec);
  EXPECT_EQ(fileAfter.st_ctim.tv_nsec, fileBefore.st_ctim.tv_nsec);
  EXPECT_EQ(dirAfter.st_mtim.tv_nsec, dirBefore.st_mtim.tv_nsec);

  // With the whole folder gone, a group that changes nothing still does not look for it; the
  // next change puts back the folder and the whole record.
  fs::remove_all(dir_);
  markSolved();
  EXPECT_FALSE(fs::exists(dir_));
  {
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 6);
  }
  // All four keys return although only CurrentLevel was written, so the store saves from its own
  // full copy of the record.
  EXPECT_EQ(slurp(mainPath()),
            "[GameData]\nLevel5=1\nCurrentCode=\"        \"\nNewGame=0\nCurrentLevel=6\n");
}

TEST_F(IniStoreTest, PythonConfigparserReadsTheFile) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  spill(mainPath(), "[Other]\nk=v\n[GameData]\nHand=edited\n");
  {
    IniStore s(dir_);
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 12);
    g->writeText("CurrentCode", "  1234  ");
    g->writeText("Quote", "say \"hi\"");
    g->writeNumber("Real", 0.1);
    g->writeNumber("gamedataKey", 1);
  }
  // The script stands in single quotes for the shell and so uses only double quotes inside. Errors
  // are sent to the same output, to be shown if Python fails.
  const std::string command =
      "python3 -c 'import configparser, sys\n"
      "c = configparser.ConfigParser()\n"
      "c.read(sys.argv[1], encoding=\"utf-8\")\n"
      "for s in c.sections():\n"
      "  for k, v in c.items(s): print(s + \"|\" + k + \"|\" + v)' " + mainPath() + " 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  ASSERT_EQ(pclose(p), 0) << out;
  // configparser lowercases keys and keeps the quotes as part of the value, so they are expected
  // here. It also rejects a duplicate key or section by default, which would fail the exit check
  // above.
  EXPECT_EQ(out,
            "GameData|hand|edited\n"
            "GameData|currentlevel|12\n"
            "GameData|currentcode|\"  1234  \"\n"
            "GameData|quote|\"say \"hi\"\"\n"
            "GameData|real|0.1\n"
            "GameData|gamedatakey|1\n"
            "Other|k|v\n");
}

}  // namespace

// A save file that exists but cannot be read is never written over: the game plays on from the
// backup, and once the file reads again the writes made meanwhile are laid over what it holds.
TEST_F(IniStoreTest, AnUnreadableSaveFileIsLeftAloneUntilItReadsAgain) {
  saveState(5, "older");  // becomes the backup
  {
    IniStore s(dir_);
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", 6);
    g->writeNumber("LevelOpen6", 1);
  }
  const std::string before = slurp(mainPath());
  IniStore s(dir_);
  bool readable = false;
  // Returning false makes the read fail. The flag is captured by reference, so setting it later
  // lets the same store, with its waiting writes, read the file again.
  s.setReadFaultHook([&](const std::string&) { return readable; });
  testing::internal::CaptureStderr();
  {
    StoreGroup g(s);
    EXPECT_EQ(g->readNumber("CurrentLevel", kNoNumber), 5);  // the backup stands in
    g->writeText("CurrentCode", "played");
  }
  { StoreGroup g(s); g->writeNumber("NewGame", 0); }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(slurp(mainPath()), before) << "the unreadable file was written over";
  EXPECT_NE(told.find("cannot read the save file " + mainPath()), std::string::npos) << told;
  // Searches again from just past the first match: two groups met the same fault, but the player
  // is told once.
  EXPECT_EQ(told.find("cannot read", told.find("cannot read") + 1), std::string::npos) << "said more than once: " << told;

  readable = true;
  { StoreGroup g(s); }
  IniStore after(dir_);
  StoreGroup g(after);
  EXPECT_EQ(g->readNumber("LevelOpen6", kNoNumber), 1) << "what the file held is kept";
  EXPECT_EQ(g->readNumber("CurrentLevel", kNoNumber), 6);
  EXPECT_EQ(g->readText("CurrentCode", kNoText), "played") << "the writes made meanwhile are kept";
  EXPECT_EQ(g->readNumber("NewGame", kNoNumber), 0);
}

// Once a first save exists, Korvane.ini is there at every step of every later write.
TEST_F(IniStoreTest, TheSaveFileIsNeverMissingDuringAWrite) {
  using Step = IniStore::WriteStep;
  saveState(1, "one");
  saveState(2, "two");
  IniStore s(dir_);
  std::vector<std::string> missing;
  // Returning true lets each write go on; the steps are only noted, so all three saves run to the
  // end before the check.
  s.setWriteStepHook([&](Step step) {
    if (!fs::exists(mainPath())) missing.push_back(std::to_string(static_cast<int>(step)));
    return true;
  });
  for (int n = 3; n < 6; ++n) {
    StoreGroup g(s);
    g->writeNumber("CurrentLevel", n);
  }
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << "missing after step " << missing.front();
  EXPECT_EQ(levelOnDisk(), 5);
  std::string bak = slurp(backupPath());
  // The saves wrote 3, 4 and 5, so the backup must be one behind the main file.
  EXPECT_NE(bak.find("CurrentLevel=4"), std::string::npos) << bak;
}

// Something that is not a file standing where the write in progress goes does not stop saving.
TEST_F(IniStoreTest, AFolderNamedLikeTheTemporaryFileDoesNotBlockSaving) {
  // The folder is not empty, so neither a plain remove nor renaming a file over it would clear the
  // way.
  fs::create_directories(dir_ + "/Korvane.ini.tmp/inside");
  saveState(7, "seven");
  EXPECT_EQ(levelOnDisk(), 7);
  saveState(8, "eight");
  EXPECT_EQ(levelOnDisk(), 8);
  // The blocking folder may stay or go, but a temporary file under any other name must not be
  // left.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_TRUE(e.path().filename() == "Korvane.ini" || e.path().filename() == "Korvane.ini.bak" ||
                e.path().filename() == "Korvane.ini.tmp")
        << "left behind: " << e.path();
}
