#pragma once
// The save file Korvane.ini: an INI text file with one section, [GameData].
//
// IniDocument is the file's contents in memory (parse and serialise work on a buffer and never
// touch the disk). IniStore is the Store the game uses: it loads the file once, answers reads from
// memory and writes the file back atomically at the close of a group that changed something.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store.h"

namespace korvane {

class IniDocument {
 public:
  // Never read more of a file than this, and never write a file bigger than this.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
  // Of what a file holds, parse keeps at most this much (as serialise would spell it): the rest
  // of the cap stays free for the game's own keys even when a file is padded with junk.
  static constexpr std::size_t kMaxKeptFromFile = kMaxFileBytes - 64 * 1024;
  // Lines longer than this (line break not counted) are skipped when reading, refused when writing.
  static constexpr std::size_t kMaxLineBytes = 4096;

  // Reads whatever can be read from the bytes of a file; damaged parts are skipped.
  // `mainSection` is the section the reads and writes use, written first ([GameData] for the
  // save record).
  static IniDocument parse(std::string_view bytes, std::string_view mainSection = "GameData");
  // The file's text: [GameData] first, then any other sections that were read; LF line ends.
  std::string serialise() const;

  // Reads and writes of keys in [GameData]; keys match case-insensitively. The writes return
  // true when the document changed: writing what a key already reads as is no change, and a
  // write with an unusable key or one that would overflow a cap is ignored.
  double readNumber(std::string_view key, double fallback) const;
  std::string readText(std::string_view key, std::string_view fallback) const;
  bool writeNumber(std::string_view key, double value);
  bool writeText(std::string_view key, std::string_view value);

  // Every key held, in file order, with its value as spelled in the file (after the "=", trimmed).
  struct Line {
    std::string section, key, value;
    bool operator==(const Line&) const = default;
  };
  std::vector<Line> lines() const;

 private:
  struct CaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Entry {
    std::string key, value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, CaseLess> index;
  };

  explicit IniDocument(std::string_view mainSection);
  const Entry* find(std::string_view key) const;
  bool put(std::size_t section, std::string_view key, std::string_view value, std::size_t limit);

  std::vector<Section> sections_;  // sections_[0] is always GameData
  std::size_t bytes_ = 0;          // length of serialise()
};

class IniStore : public Store {
 public:
  // The file is folder + "/" + fileName, its keys in section mainSection; folder is created if
  // missing. The save record is the default; the game's own settings use another file.
  //
  // One copy of the game writes a folder at a time: the first store opened on it takes an
  // advisory lock on the folder. A store of a second copy finds it taken, says so once on
  // standard error, and never writes the folder for the rest of its run; its saveTrouble tells
  // the player that this copy is not saving.
  explicit IniStore(std::string folder, std::string fileName = "Korvane.ini", std::string mainSection = "GameData");
  ~IniStore() override;
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;
  const std::string& path() const;
  // The save trouble of a copy that found another copy of the game on its save folder.
  static constexpr const char* kOtherCopy = "another copy of the game is open";

  void open() override;
  double readNumber(std::string_view key, double fallback) override;
  std::string readText(std::string_view key, std::string_view fallback) override;
  void writeNumber(std::string_view key, double value) override;
  void writeText(std::string_view key, std::string_view value) override;
  void close() override;

  // The steps of writing the file, in order. A test hook is told after each one and may stop the
  // write there, which leaves the disk as a crash at that moment would.
  enum class WriteStep { TempSynced, OldKeptAsBackup, NewInPlace };
  void setWriteStepHook(std::function<bool(WriteStep)> carryOn);
  // A test hook asked before the main file is taken as read: false makes the read fail as an
  // I/O error would.
  void setReadFaultHook(std::function<bool(const std::string& path)> canRead);
  // A test hook asked before each write of the file: a non-zero errno makes the write fail as
  // the system would with that error (ENOSPC for a full disk, EROFS for a read-only one).
  void setWriteFaultHook(std::function<int()> failWith);

  // Why the file cannot be saved just now, in a few words for the player ("the disk is full"),
  // or "" while saving works. When trouble begins it is told once on standard error with the
  // path and the system's reason; the game plays on from memory, the last good file stays as it
  // is, and every later close tries again: the first write that works saves the whole state.
  const std::string& saveTrouble() const { return trouble_; }
  // Told each time saveTrouble changes; told at once when there is trouble already.
  void setTroubleHook(std::function<void(const std::string& trouble)> told);

 private:
  struct Write {
    std::string key;
    bool isNumber;
    double number;
    std::string text;
  };
  void load();
  bool save();
  enum class MainRead { Missing, Failed, Done };
  MainRead readMain(std::string& bytes);
  bool mainMayBeWritten();
  void troubled(int error, const std::string& where);
  void untroubled();
  void setTrouble(std::string trouble);

  std::string folder_, section_, path_;
  IniDocument doc_ = IniDocument::parse({});
  bool loaded_ = false;
  bool dirty_ = false;     // memory holds changes the disk lacks
  bool mainGood_ = false;  // the file at path_ is a good copy, worth keeping as the backup
  bool unreadable_ = false;       // the main file exists but could not be read: nothing is written over it
  bool toldUnreadable_ = false;
  std::string readError_;
  std::vector<Write> meanwhile_;  // writes made while the main file could not be read, the last one of each key
  void remember(Write w);
  bool otherCopy_ = false;        // another copy of the game holds the folder: nothing is written
  bool holding_ = false;          // this store counts among the folder's users
  std::string folderIdentity_;
  void hold();
  std::function<bool(WriteStep)> hook_;
  std::function<bool(const std::string&)> readHook_;
  std::function<int()> writeFaultHook_;
  std::string trouble_;
  std::function<void(const std::string&)> troubleHook_;
};

}  // namespace korvane
