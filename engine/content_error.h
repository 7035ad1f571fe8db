#pragma once
// A fault in a content file (scene, picture list, answer table, praise list, ...).
// The message always starts with "file:line: ".
#include <stdexcept>
#include <string>

namespace korvane {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
  static ContentError at(const std::string& file, int line, const std::string& what) {
    return ContentError(file + ":" + std::to_string(line) + ": " + what);
  }
};

}  // namespace korvane
