#pragma once
// The lasting key-value store the game keeps its progress in. Every use is one group:
// open(), any number of reads and writes, close(). Writes reach the disk at close().
#include <string>
#include <string_view>

namespace korvane {

class Store {
 public:
  virtual ~Store() = default;
  virtual void open() = 0;
  virtual double readNumber(std::string_view key, double fallback) = 0;
  virtual std::string readText(std::string_view key, std::string_view fallback) = 0;
  virtual void writeNumber(std::string_view key, double value) = 0;
  virtual void writeText(std::string_view key, std::string_view value) = 0;
  virtual void close() = 0;
};

// One group as a scope: opens on construction, closes on destruction.
class StoreGroup {
 public:
  explicit StoreGroup(Store& s) : store_(s) { store_.open(); }
  ~StoreGroup() { store_.close(); }
  StoreGroup(const StoreGroup&) = delete;
  StoreGroup& operator=(const StoreGroup&) = delete;
  Store* operator->() { return &store_; }

 private:
  Store& store_;
};

}  // namespace korvane
