#include "platform/ini_store.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef __EMSCRIPTEN__
#include "platform/web_storage.h"
#endif

// Disk access is kept to the few functions in namespace disk below, so that a platform without
// POSIX files (browser storage, say) only has to replace those.
#if !defined(KORVANE_INI_STDIO) && (defined(__unix__) || defined(__APPLE__))
#define KORVANE_INI_POSIX 1
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cerrno>
#include <filesystem>
#include <system_error>
#endif

namespace korvane {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A key that the line "key=value" reads back as the same key.
bool usableKey(std::string_view key) {
  if (key.empty() || isBlank(key.front()) || isBlank(key.back())) return false;
  if (key.front() == '[' || key.front() == ';' || key.front() == '#') return false;
  for (char c : key)
    if (c == '=' || c == '\n' || c == '\r' || c == '\0') return false;
  return true;
}

// The text a value stands for: what lies between the first and the last double quote when the
// value starts with one (so inner quotes need no escaping), else the value itself (already trimmed).
std::string_view textOf(std::string_view value) {
  if (!value.empty() && value.front() == '"') {
    std::size_t last = value.rfind('"');
    if (last > 0) return value.substr(1, last - 1);
  }
  return value;
}

// What a text is stored as: NUL, CR and LF cannot live in a line, so each becomes a blank (the
// text keeps its length, so the character positions the keypad reads stay where they were).
char storedChar(char c) { return (c == '\0' || c == '\n' || c == '\r') ? ' ' : c; }

bool sameStoredText(std::string_view held, std::string_view written) {
  if (held.size() != written.size()) return false;
  for (std::size_t i = 0; i < held.size(); ++i)
    if (held[i] != storedChar(written[i])) return false;
  return true;
}

// The C library spells and reads reals in the current locale; the file always uses ".".
char localePoint() {
  const char* p = std::localeconv()->decimal_point;
  return (p != nullptr && p[0] != '\0' && p[1] == '\0') ? p[0] : '.';
}

// A decimal number: [sign] digits [. digits] [e [sign] digits], or inf, infinity, nan.
// Hex floats and the other extras strtod knows are not numbers here.
bool parseNumber(std::string_view s, double& out) {
  s = trim(s);
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::string_view rest = s.substr(i);
  if (!(sameNoCase(rest, "inf") || sameNoCase(rest, "infinity") || sameNoCase(rest, "nan"))) {
    std::size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
      ++i;
      while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
      std::size_t expDigits = 0;
      while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
      if (expDigits == 0) return false;
    }
    if (i != n) return false;
  }
  char small[64];
  std::string big;
  char* text = small;
  if (n >= sizeof small) {
    big.assign(n + 1, '\0');
    text = big.data();
  }
  const char point = localePoint();
  for (std::size_t k = 0; k < n; ++k) text[k] = (s[k] == '.') ? point : s[k];
  text[n] = '\0';
  char* end = nullptr;
  double v = std::strtod(text, &end);
  if (end != text + n) return false;
  out = v;
  return true;
}

// Spells v into buf (at least 32 bytes) and gives the length. Whole numbers have no decimal
// point ("12"); other reals take the fewest of 15, 16 or 17 significant digits that read back
// as the same real.
std::size_t formatNumber(double v, char* buf) {
  auto put = [buf](const char* s) {
    std::size_t n = std::strlen(s);
    std::memcpy(buf, s, n + 1);
    return n;
  };
  if (std::isnan(v)) return put("nan");
  if (std::isinf(v)) return put(v < 0 ? "-inf" : "inf");
  if (std::fabs(v) < 9007199254740992.0 && v == std::floor(v)) {
    if (v == 0) return put(std::signbit(v) ? "-0" : "0");
    long long whole = static_cast<long long>(v);
    bool negative = whole < 0;
    unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(whole)
                                    : static_cast<unsigned long long>(whole);
    char digits[24];
    std::size_t d = 0;
    while (u != 0) {
      digits[d++] = static_cast<char>('0' + u % 10);
      u /= 10;
    }
    std::size_t n = 0;
    if (negative) buf[n++] = '-';
    while (d > 0) buf[n++] = digits[--d];
    buf[n] = '\0';
    return n;
  }
  const char point = localePoint();
  std::size_t n = 0;
  for (int precision = 15; precision <= 17; ++precision) {
    int len = std::snprintf(buf, 32, "%.*g", precision, v);
    n = len > 0 ? static_cast<std::size_t>(len) : 0;
    if (n > 31) n = 31;
    for (std::size_t k = 0; k < n; ++k)
      if (buf[k] == point) buf[k] = '.';
    double back = 0;
    if (parseNumber(std::string_view(buf, n), back) && back == v) break;
  }
  return n;
}

namespace disk {

enum class Read { Missing, Failed, Done };

#if defined(KORVANE_INI_POSIX)

Read readFile(const std::string& path, std::string& out, std::size_t limit) {
  out.clear();
  // O_NONBLOCK so that a pipe or device put in the file's place cannot hang the game.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // No file there at all (ENOTDIR: the folder it would be in is not a folder) is a first run.
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? Read::Missing : Read::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Read::Failed;
  }
  std::size_t want = limit;
  if (st.st_size >= 0 && static_cast<unsigned long long>(st.st_size) < want)
    want = static_cast<std::size_t>(st.st_size) + 1;  // one more, to notice a file that grew
  out.resize(want);
  std::size_t got = 0;
  Read result = Read::Done;
  while (got < out.size()) {
    ssize_t r = ::read(fd, out.data() + got, out.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      result = Read::Failed;
      break;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
    if (got == out.size() && out.size() < limit) out.resize(limit < 2 * out.size() ? limit : 2 * out.size());
  }
  out.resize(got);
  ::close(fd);
  return result;
}

bool fullSync(int fd) {
#if defined(__APPLE__) && defined(F_FULLFSYNC)
  if (::fcntl(fd, F_FULLFSYNC) == 0) return true;  // fsync alone does not reach the platter here
#endif
  return ::fsync(fd) == 0;
}

bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = fullSync(fd);
  ::close(fd);
  return ok;
}

// Makes the folder and any missing folders above it; on failure errno tells why (ENOTDIR when
// something that is not a folder stands in the way).
bool makeFolders(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) return true;
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0755) == 0) {
      std::size_t up = part.rfind('/');
      syncFolder(up == std::string::npos ? std::string(".") : part.substr(0, up == 0 ? 1 : up));
    } else if (errno != EEXIST) {
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (::stat(folder.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

// Writes the bytes to an open file, waits until they are on the disk and closes it.
bool writeAllSynced(int fd, std::string_view bytes) {
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) ok = false;
    else done += static_cast<std::size_t>(w);
  }
  ok = ok && fullSync(fd);
  int error = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok && errno == 0) errno = error;
  return ok;
}

// A file just made for writing is a plain file of our own: one that is anything else (a pipe, a
// device, a name shared with another file through a hard link) is never written.
bool isOwnFreshFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (S_ISREG(st.st_mode) && st.st_nlink == 1) return true;
  errno = EEXIST;
  return false;
}

// Writes the bytes to a file made new at `path` and waits until they are on the disk. Whatever
// stood at `path` before (an old temporary file, a link, a pipe) is removed first, never
// followed or written into: a link's target and a hard link's other names keep what they hold.
bool writeSynced(const std::string& path, std::string_view bytes) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (!isOwnFreshFile(fd)) {
    ::close(fd);
    return false;
  }
  return writeAllSynced(fd, bytes);
}

bool replace(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void removeFile(const std::string& path) { ::unlink(path.c_str()); }

// Writes the bytes to a fresh file named after `pattern` (its last six characters XXXXXX made
// unique) and syncs it; `made` is its name.
bool writeSyncedUnique(std::string pattern, std::string_view bytes, std::string& made) {
  int fd = ::mkstemp(pattern.data());  // O_CREAT | O_EXCL: always a new file
  if (fd < 0) return false;
  made = pattern;
  if (!isOwnFreshFile(fd)) ::close(fd);
  else if (writeAllSynced(fd, bytes)) return true;
  ::unlink(made.c_str());
  return false;
}

// Takes the advisory lock on the save folder itself for as long as the returned descriptor stays
// open (the folder, not a file in it: a first run that saves nothing leaves nothing behind):
// -1 when another program holds it, -2 when no lock can be had there (a system without them), in
// which case the game saves as it always has.
int lockFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -2;
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r == 0) return fd;
  int error = errno;
  ::close(fd);
  return error == EWOULDBLOCK ? -1 : -2;
}

void unlockFolder(int fd) {
  if (fd >= 0) ::close(fd);
}

// The folder as the system knows it, whatever the spelling of its path ("dir", "dir/", a link).
std::string folderIdentity(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return folder;
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The file a write of `path` goes to: `path` itself, or where it leads when it is a symbolic
// link (followed through further links, relative ones from the link's own folder), so that a
// save file kept elsewhere through a link stays there and the link stays a link.
std::string whereWritten(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 16; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string to(4096, '\0');
    ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return at;
    to.resize(static_cast<std::size_t>(n));
    std::size_t slash = at.rfind('/');
    at = (to.front() == '/' || slash == std::string::npos) ? to : at.substr(0, slash + 1) + to;
  }
  return at;
}

// Makes `to` a whole copy of `from` without `from` ever going missing: a hard link where the
// file system has them, else a synced copy of the bytes; either lands on `to` in one rename.
bool keepCopy(const std::string& from, const std::string& to) {
  const std::string temp = to + ".tmp";
  ::unlink(temp.c_str());
  if (::link(from.c_str(), temp.c_str()) != 0) {
    std::string bytes;
    if (readFile(from, bytes, IniDocument::kMaxFileBytes + 1) != Read::Done || !writeSynced(temp, bytes)) {
      ::unlink(temp.c_str());
      return false;
    }
  }
  if (::rename(temp.c_str(), to.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

#else  // plain C and C++ library: atomic only as far as rename is, and no syncing

Read readFile(const std::string& path, std::string& out, std::size_t limit) {
  out.clear();
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return (errno == ENOENT || errno == ENOTDIR) ? Read::Missing : Read::Failed;
  out.resize(limit);
  std::size_t got = std::fread(out.data(), 1, limit, f);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  out.resize(got);
  return failed ? Read::Failed : Read::Done;
}

bool syncFolder(const std::string&) { return true; }

bool makeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (std::filesystem::is_directory(folder, ec)) return true;
  errno = std::filesystem::exists(folder, ec) ? ENOTDIR : (ec ? ec.value() : ENOENT);
  return false;
}

bool writeSynced(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool replace(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  std::remove(to.c_str());  // some systems will not rename over an existing file
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void removeFile(const std::string& path) { std::remove(path.c_str()); }

bool writeSyncedUnique(std::string pattern, std::string_view bytes, std::string& made) {
  pattern.resize(pattern.size() - 6);
  for (int n = 0; n < 100; ++n) {
    std::string name = pattern + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) continue;
    made = name;
    if (writeSynced(made, bytes)) return true;
    std::remove(made.c_str());
  }
  return false;
}

std::string whereWritten(const std::string& path) { return path; }

int lockFolder(const std::string&) { return -2; }

std::string folderIdentity(const std::string& folder) { return folder; }

void unlockFolder(int) {}

bool keepCopy(const std::string& from, const std::string& to) {
  std::string bytes;
  const std::string temp = to + ".tmp";
  if (readFile(from, bytes, IniDocument::kMaxFileBytes + 1) != Read::Done || !writeSynced(temp, bytes)) {
    std::remove(temp.c_str());
    return false;
  }
  return replace(temp, to);
}

#endif

}  // namespace disk

// What stops the saving, in a few words for the player.
std::string troubleFor(int error) {
  switch (error) {
    case ENOSPC:
#if defined(EDQUOT) && EDQUOT != ENOSPC
    case EDQUOT:
#endif
      return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the save folder is not writable";
    case ENOTDIR:
    case EEXIST: return "the save folder is not a folder";
    case ENOENT: return "the save folder is gone";
    case EIO: return "the disk reports an error";
    default: break;
  }
  std::string why = std::strerror(error);
  if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] - 'A' + 'a');
  return why;
}

// The save record and the settings share a folder: a folder that cannot be made is told once
// for both.
std::vector<std::pair<std::string, int>>& foldersTold() {
  static std::vector<std::pair<std::string, int>> told;
  return told;
}

bool firstToTell(const std::string& folder, int error) {
  auto& told = foldersTold();
  for (const auto& t : told)
    if (t.first == folder && t.second == error) return false;
  told.emplace_back(folder, error);
  return true;
}

void forgetTold(const std::string& folder) {
  auto& told = foldersTold();
  for (std::size_t i = told.size(); i-- > 0;)
    if (told[i].first == folder) told.erase(told.begin() + static_cast<std::ptrdiff_t>(i));
}

// One game per save folder: the first copy holds the lock on the save folder for as long as any
// of its stores is open on it (the save record and the settings share it).
// A copy that finds the lock taken never writes that folder for the rest of its run, even once
// the other copy has ended, since what it holds in memory may be older than what the other saved.
struct FolderHold {
  std::string identity;
  int fd = -2;
  int users = 0;
};

std::vector<FolderHold>& folderHolds() {
  static std::vector<FolderHold> holds;
  return holds;
}

// True when this copy of the game may write the folder. `identity` is where the store keeps the
// folder's identity for releaseFolder.
bool holdFolder(const std::string& folder, std::string& identity) {
  const std::string path = folder.empty() ? std::string(".") : folder;
  identity = disk::folderIdentity(path);
  for (FolderHold& h : folderHolds())
    if (h.identity == identity) {
      ++h.users;
      return h.fd != -1;
    }
  FolderHold h{identity, disk::lockFolder(path), 1};
  if (h.fd == -1)
    std::fprintf(stderr,
                 "korvane: another copy of the game is using the save folder %s; this one plays on without "
                 "saving, so that the other copy's progress is kept\n",
                 folder.c_str());
  folderHolds().push_back(h);
  return h.fd != -1;
}

void releaseFolder(const std::string& identity) {
  auto& holds = folderHolds();
  for (std::size_t i = 0; i < holds.size(); ++i)
    if (holds[i].identity == identity && --holds[i].users == 0) {
      disk::unlockFolder(holds[i].fd);
      holds.erase(holds.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

}  // namespace

// ---- IniDocument -------------------------------------------------------------------------------

bool IniDocument::CaseLess::operator()(std::string_view a, std::string_view b) const {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(lower(a[i]));
    unsigned char y = static_cast<unsigned char>(lower(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

IniDocument::IniDocument(std::string_view mainSection) {
  sections_.push_back(Section{std::string(mainSection), {}, {}});
  bytes_ = mainSection.size() + 3;  // "[GameData]\n"
}

IniDocument IniDocument::parse(std::string_view bytes, std::string_view mainSection) {
  IniDocument doc(mainSection);
  if (bytes.size() > kMaxFileBytes) {
    // Only the start of an enormous file is read, up to its last whole line.
    bytes = bytes.substr(0, kMaxFileBytes);
    std::size_t cut = bytes.find_last_of("\r\n");
    bytes = bytes.substr(0, cut == std::string_view::npos ? 0 : cut);
  }
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());

  // Keys before any section header count as game data: a file whose header line was damaged
  // still gives its values. Other sections are made when their first key is read.
  std::map<std::string, std::size_t> others;
  std::size_t section = 0;
  std::string pending;  // name of a section header whose section holds no key yet
  bool isPending = false;

  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = pos;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++pos;

    if (line.size() > kMaxLineBytes || line.find('\0') != std::string_view::npos) continue;
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') continue;
    if (t.front() == '[') {
      std::size_t close = t.rfind(']');
      if (close == std::string_view::npos) continue;
      std::string_view name = trim(t.substr(1, close - 1));
      if (name.empty()) continue;
      if (sameNoCase(name, doc.sections_[0].name)) {
        section = 0;
        isPending = false;
      } else {
        auto it = others.find(std::string(name));
        if (it != others.end()) {
          section = it->second;
          isPending = false;
        } else {
          pending.assign(name);
          isPending = true;
        }
      }
      continue;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = trim(t.substr(0, eq));
    if (!usableKey(key)) continue;
    if (isPending) {
      section = doc.sections_.size();
      doc.sections_.push_back(Section{pending, {}, {}});
      others.emplace(pending, section);
      isPending = false;
    }
    doc.put(section, key, trim(t.substr(eq + 1)), kMaxKeptFromFile);
  }
  return doc;
}

std::string IniDocument::serialise() const {
  std::string out;
  out.reserve(bytes_);
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    if (s != 0) {
      if (sec.entries.empty()) continue;
      out += '\n';
    }
    out += '[';
    out += sec.name;
    out += "]\n";
    for (const Entry& e : sec.entries) {
      out += e.key;
      out += '=';
      out += e.value;
      out += '\n';
    }
  }
  return out;
}

// Sets key to value in a section (the key keeps its place if it is there already). Refuses a
// line or a file that would outgrow its cap, so that everything held can be read back.
bool IniDocument::put(std::size_t section, std::string_view key, std::string_view value,
                      std::size_t limit) {
  Section& sec = sections_[section];
  std::size_t line = key.size() + 1 + value.size();
  if (line > kMaxLineBytes) return false;
  auto it = sec.index.find(key);
  if (it != sec.index.end()) {
    Entry& e = sec.entries[it->second];
    std::size_t old = e.key.size() + 1 + e.value.size();
    if (bytes_ - old + line > limit) return false;
    bytes_ = bytes_ - old + line;
    e.key.assign(key);
    e.value.assign(value);
    return true;
  }
  std::size_t grow = line + 1;
  if (section != 0 && sec.entries.empty()) grow += sec.name.size() + 4;  // "\n[name]\n"
  if (bytes_ + grow > limit) return false;
  bytes_ += grow;
  sec.index.emplace(std::string(key), sec.entries.size());
  sec.entries.push_back(Entry{std::string(key), std::string(value)});
  return true;
}

const IniDocument::Entry* IniDocument::find(std::string_view key) const {
  const Section& sec = sections_[0];
  auto it = sec.index.find(key);
  return it == sec.index.end() ? nullptr : &sec.entries[it->second];
}

double IniDocument::readNumber(std::string_view key, double fallback) const {
  const Entry* e = find(key);
  double v = 0;
  return (e != nullptr && parseNumber(textOf(e->value), v)) ? v : fallback;
}

std::string IniDocument::readText(std::string_view key, std::string_view fallback) const {
  const Entry* e = find(key);
  return std::string(e != nullptr ? textOf(e->value) : fallback);
}

bool IniDocument::writeNumber(std::string_view key, double value) {
  if (!usableKey(key)) return false;
  char buf[32];
  std::string_view spelled(buf, formatNumber(value, buf));
  const Entry* e = find(key);
  if (e != nullptr && textOf(e->value) == spelled) return false;
  return put(0, key, spelled, kMaxFileBytes);
}

bool IniDocument::writeText(std::string_view key, std::string_view value) {
  if (!usableKey(key)) return false;
  const Entry* e = find(key);
  if (e != nullptr && sameStoredText(textOf(e->value), value)) return false;
  std::string quoted;
  quoted.reserve(value.size() + 2);
  quoted += '"';
  for (char c : value) quoted += storedChar(c);
  quoted += '"';
  return put(0, key, quoted, kMaxFileBytes);
}

std::vector<IniDocument::Line> IniDocument::lines() const {
  std::vector<Line> out;
  for (const Section& sec : sections_)
    for (const Entry& e : sec.entries) out.push_back(Line{sec.name, e.key, e.value});
  return out;
}

// ---- IniStore ----------------------------------------------------------------------------------

IniStore::IniStore(std::string folder, std::string fileName, std::string mainSection)
    : folder_(std::move(folder)), section_(std::move(mainSection)) {
  doc_ = IniDocument::parse({}, section_);
  path_ = folder_;
  if (!path_.empty() && path_.back() != '/') path_ += '/';
  path_ += fileName;
  if (!disk::makeFolders(folder_)) {
    troubled(errno, folder_);
    return;
  }
  hold();
}

IniStore::~IniStore() {
  if (holding_) releaseFolder(folderIdentity_);
}

// Counts this store among the users of its folder, once the folder is there.
void IniStore::hold() {
  holding_ = true;
  otherCopy_ = !holdFolder(folder_, folderIdentity_);
  if (otherCopy_) setTrouble(kOtherCopy);
}

void IniStore::setWriteFaultHook(std::function<int()> failWith) { writeFaultHook_ = std::move(failWith); }

void IniStore::setTroubleHook(std::function<void(const std::string&)> told) {
  troubleHook_ = std::move(told);
  if (troubleHook_ && !trouble_.empty()) troubleHook_(trouble_);
}

// Saving has stopped working: said once on standard error (naming `where`, the folder or the
// file that could not be written) until it works again.
void IniStore::troubled(int error, const std::string& where) {
  if (error == 0) error = EIO;
  std::string trouble = troubleFor(error);
  if (trouble_.empty() && (where != folder_ || firstToTell(folder_, error)))
    std::fprintf(stderr,
                 "korvane: cannot save %s (%s); playing on, and everything is saved as soon as it can be "
                 "written again\n",
                 where.c_str(), std::strerror(error));
  setTrouble(std::move(trouble));
}

void IniStore::untroubled() {
  if (trouble_.empty()) return;
  std::fprintf(stderr, "korvane: saving works again: %s\n", path_.c_str());
  forgetTold(folder_);
  setTrouble("");
}

void IniStore::setTrouble(std::string trouble) {
  if (trouble == trouble_) return;
  trouble_ = std::move(trouble);
  if (troubleHook_) troubleHook_(trouble_);
}

const std::string& IniStore::path() const { return path_; }

void IniStore::setWriteStepHook(std::function<bool(WriteStep)> carryOn) { hook_ = std::move(carryOn); }

// The file is read once; from then on memory is the truth, as this game is its only writer.
// A main file that is missing, empty, unreadable or holds NUL bytes (a crash between the steps of
// a write, a zero-filled block after a power loss) gives way to the backup; when the backup is no
// better either, whatever the main file (or else the backup) still holds is read.
//
// A main file that exists but cannot be read (no permission, an I/O error) is never written
// over: the game plays on from the backup (or the defaults), and every later close tries to read
// the file again; once it reads, the writes made meanwhile are laid over what it holds.
void IniStore::load() {
  loaded_ = true;
  auto usable = [](disk::Read r, const std::string& bytes) {
    return r == disk::Read::Done && !bytes.empty() && bytes.find('\0') == std::string::npos;
  };
  const std::size_t limit = IniDocument::kMaxFileBytes + 1;
  std::string main;
  MainRead m = readMain(main);
  disk::Read r = m == MainRead::Missing ? disk::Read::Missing : m == MainRead::Failed ? disk::Read::Failed : disk::Read::Done;
  if (usable(r, main)) {
    doc_ = IniDocument::parse(main, section_);
    mainGood_ = true;
    return;
  }
  mainGood_ = false;
  if (r == disk::Read::Failed) {
    unreadable_ = true;
    if (!toldUnreadable_) {
      toldUnreadable_ = true;
      std::fprintf(stderr,
                   "korvane: cannot read the save file %s (%s); playing on from its backup, and the file is "
                   "left as it is until it can be read\n",
                   path_.c_str(), readError_.c_str());
    }
    setTrouble("the save file can't be read");
  }
  std::string backup;
  disk::Read rb = disk::readFile(path_ + ".bak", backup, limit);
  // A file with NUL bytes in it was damaged on the disk, not left half-written by the game: the
  // player hears of it, since what the backup lacks is lost.
  if (r == disk::Read::Done && main.find('\0') != std::string::npos)
    std::fprintf(stderr, "korvane: the save file %s is damaged (it holds NUL bytes); %s\n", path_.c_str(),
                 usable(rb, backup) ? "playing on from its backup, which may be a little older"
                                    : "reading what is left of it");
  if (usable(rb, backup)) doc_ = IniDocument::parse(backup, section_);
  else if (r == disk::Read::Done) doc_ = IniDocument::parse(main, section_);
  else if (rb == disk::Read::Done) doc_ = IniDocument::parse(backup, section_);
}

IniStore::MainRead IniStore::readMain(std::string& bytes) {
  errno = 0;
  disk::Read r = disk::readFile(path_, bytes, IniDocument::kMaxFileBytes + 1);
  if (r == disk::Read::Failed) readError_ = errno ? std::strerror(errno) : "not a regular file";
  if (r != disk::Read::Missing && readHook_ && !readHook_(path_)) {
    readError_ = "read fault";
    r = disk::Read::Failed;
  }
  return r == disk::Read::Missing ? MainRead::Missing : r == disk::Read::Failed ? MainRead::Failed : MainRead::Done;
}

// A main file that could not be read is read again before anything is written over it.
bool IniStore::mainMayBeWritten() {
  if (!unreadable_) return true;
  std::string main;
  MainRead r = readMain(main);
  if (r == MainRead::Failed) return false;
  if (r == MainRead::Done && !main.empty() && main.find('\0') == std::string::npos) {
    IniDocument now = IniDocument::parse(main, section_);
    for (const Write& w : meanwhile_) {
      if (w.isNumber)
        now.writeNumber(w.key, w.number);
      else
        now.writeText(w.key, w.text);
    }
    doc_ = std::move(now);
    mainGood_ = true;
  }
  unreadable_ = false;
  meanwhile_.clear();
  return true;
}

// Writes the file so that a crash at any moment leaves a whole old or a whole new file, and the
// last good one as Korvane.ini.bak, and so that Korvane.ini is never missing once written:
//   1. the new text goes to Korvane.ini.tmp (or a fresh name beside it, should that name be
//      taken by something that is not a file), which is synced to the disk;
//   2. the current file, when it is a good one, is kept as Korvane.ini.bak: a hard link (or a
//      copy) put in place with one rename, so the current file stays where it is;
//   3. the temporary file is renamed over Korvane.ini in one step, and the folder synced.
bool IniStore::save() {
  if (otherCopy_) return false;
  if (!mainMayBeWritten()) return false;
  const std::string text = doc_.serialise();
  // A save file that is a link is written where it leads; its backup stays beside the link.
  const std::string target = disk::whereWritten(path_);
  std::string temp = target + ".tmp";
  auto carryOn = [this](WriteStep step) { return !hook_ || hook_(step); };

  // Nothing below touches the file in place until the new text is whole on the disk, so a
  // failure at any step leaves the last good file as it was.
  if (writeFaultHook_) {
    if (int error = writeFaultHook_()) {
      troubled(error, path_);
      return false;
    }
  }
  if (!disk::makeFolders(folder_)) {
    troubled(errno, folder_);
    return false;
  }
  if (!holding_) {  // the folder could not be made when the store was: it is there now
    hold();
    if (otherCopy_) return false;
  }
  if (!disk::writeSynced(temp, text)) {
    disk::removeFile(temp);
    errno = 0;
    if (!disk::writeSyncedUnique(target + ".tmp-XXXXXX", text, temp)) {
      troubled(errno, path_);
      return false;
    }
  }
  if (!carryOn(WriteStep::TempSynced)) return false;
  if (mainGood_) disk::keepCopy(target, path_ + ".bak");
  if (!carryOn(WriteStep::OldKeptAsBackup)) return false;
  if (!disk::replace(temp, target)) {
    int error = errno;
    disk::removeFile(temp);
    troubled(error, path_);
    return false;
  }
  mainGood_ = true;
  untroubled();
  if (!carryOn(WriteStep::NewInPlace)) return false;
  std::size_t slash = target.rfind('/');
  bool synced = disk::syncFolder(target == path_ ? folder_ : slash == std::string::npos ? "." : target.substr(0, slash + 1));
  if (target != path_) disk::syncFolder(folder_);  // the backup beside the link
  return synced;
}

void IniStore::open() {
  if (!loaded_) load();
}

double IniStore::readNumber(std::string_view key, double fallback) {
  if (!loaded_) load();
  return doc_.readNumber(key, fallback);
}

std::string IniStore::readText(std::string_view key, std::string_view fallback) {
  if (!loaded_) load();
  return doc_.readText(key, fallback);
}

void IniStore::writeNumber(std::string_view key, double value) {
  if (!loaded_) load();
  if (doc_.writeNumber(key, value)) dirty_ = true;
  if (unreadable_) remember({std::string(key), true, value, {}});
}

void IniStore::writeText(std::string_view key, std::string_view value) {
  if (!loaded_) load();
  if (doc_.writeText(key, value)) dirty_ = true;
  if (unreadable_) remember({std::string(key), false, 0, std::string(value)});
}

// Only the last write of each key is laid over the file once it reads again, so a key written
// at every frame is kept once however long the file stays unreadable.
void IniStore::remember(Write w) {
  for (Write& held : meanwhile_)
    if (sameNoCase(held.key, w.key)) {
      held = std::move(w);
      return;
    }
  meanwhile_.push_back(std::move(w));
}

void IniStore::setReadFaultHook(std::function<bool(const std::string&)> canRead) { readHook_ = std::move(canRead); }

// A group that changed nothing makes no system call at all. A write that failed (disk full, folder
// gone read-only) is tried again at every later close until it succeeds.
void IniStore::close() {
  if (!dirty_) return;
  bool ok = save();
  if (ok) dirty_ = false;
#ifdef __EMSCRIPTEN__
  web::saveFolderWritten(ok);  // the browser's copy of the folder is brought up to date
#endif
}

}  // namespace korvane
