/*
 * Keeps what level modules register in plain lists and searches them from front to back by level
 * number. The world holds just a pointer to the installed book, so the book must outlive its use
 * there.
 */
#include "core/level_book.h"

#include "engine/store.h"
#include "engine/world.h"

namespace korvane {

namespace {
struct InstalledBook {
  const LevelBook* book = nullptr;
};
}  // namespace

void LevelBook::onStart(int level, Hook hook) { starts_.push_back({level, std::move(hook)}); }
void LevelBook::onOpenedAtStart(int level, Hook hook) { opened_.push_back({level, std::move(hook)}); }
void LevelBook::keep(int level, std::string key, unsigned clearOn) {
  kept_.push_back({level, std::move(key), clearOn});
}
void LevelBook::runCode(int level, std::string name, Code code) {
  codes_.push_back({level, std::move(name), std::move(code)});
}

// Several hooks for one level all run, in the order they were registered.
void LevelBook::start(World& world, int level) const {
  for (const LevelHook& h : starts_)
    if (h.level == level) h.hook(world);
}

void LevelBook::openedAtStart(World& world, int level) const {
  for (const LevelHook& h : opened_)
    if (h.level == level) h.hook(world);
}

// The first match wins, so a second code under the same level and name is never reached.
std::optional<std::string> LevelBook::code(World& world, int level, std::string_view name) const {
  for (const RunCode& c : codes_)
    if (c.level == level && c.name == name) return c.code(world);
  return std::nullopt;
}

// Matches as code() does but without running the maker, so it needs no world.
bool LevelBook::makesCode(int level, std::string_view name) const {
  for (const RunCode& c : codes_)
    if (c.level == level && c.name == name) return true;
  return false;
}

const LevelBook& levelBook(World& world) {
  static const LevelBook empty;
  const LevelBook* b = world.values<InstalledBook>().book;
  return b ? *b : empty;
}

void installLevelBook(World& world, const LevelBook* book) { world.values<InstalledBook>().book = book; }

void clearKeptKeys(const LevelBook& book, Store& store, unsigned when, int level) {
  // With clearOn 5 (fresh start and new game), when 4 gives 5 & 4 = 4 and the key is cleared; when
  // 2 gives 0 and it stays.
  for (const KeptKey& k : book.kept())
    if ((k.clearOn & when) != 0 && (level == 0 || k.level == level)) store.writeNumber(k.key, 0);
}

}  // namespace korvane
