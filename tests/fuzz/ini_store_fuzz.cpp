// Feeds the save-file reader arbitrary bytes, then checks that what it read survives being
// written out and read back, also after the game writes over it. Works on buffers only.
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. platform/ini_store.cpp
//       tests/fuzz/ini_store_fuzz.cpp -o /tmp/ini_fuzz
//   /tmp/ini_fuzz -max_len=20000 -max_total_time=60
//
// Built with -DKORVANE_FUZZ_SMOKE it is a plain program that runs a handful of fixed inputs, or
// the files named on its command line (to replay what the fuzzer found).
#include "platform/ini_store.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using korvane::IniDocument;

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "ini_store_fuzz: %s\n", what);
    std::abort();
  }
}

bool sameReal(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Writing the document out and reading it back gives the same keys, values and reads.
void checkRoundTrip(const IniDocument& doc) {
  const std::string text = doc.serialise();
  check(text.size() <= IniDocument::kMaxFileBytes, "wrote more than the file cap");
  check(text.find('\0') == std::string::npos, "wrote a NUL");
  check(text.compare(0, 11, "[GameData]\n") == 0, "file does not start with [GameData]");
  // A file beyond what parse keeps can only come from the game's own writes, far past its needs.
  if (text.size() > IniDocument::kMaxKeptFromFile) return;
  const IniDocument back = IniDocument::parse(text);
  check(back.lines() == doc.lines(), "lines differ after a round trip");
  check(back.serialise() == text, "second write differs from the first");
  for (const IniDocument::Line& line : doc.lines()) {
    if (line.section != "GameData") continue;
    check(back.readText(line.key, "?") == doc.readText(line.key, "?"), "text read differs");
    check(sameReal(back.readNumber(line.key, -1), doc.readNumber(line.key, -1)),
          "number read differs");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniDocument doc = IniDocument::parse(bytes);
  check(doc.serialise().size() <= IniDocument::kMaxKeptFromFile, "parse kept too much");
  checkRoundTrip(doc);

  // The game writes over what was read: a real from the first 8 bytes, a text and a key from
  // the rest (with whatever NULs, quotes and line breaks they hold).
  if (size < 9) return 0;
  double real = 0;
  std::memcpy(&real, data, sizeof real);
  const std::string_view rest = bytes.substr(9);
  const std::size_t split = rest.empty() ? 0 : data[8] % (rest.size() + 1);
  const std::string_view text = rest.substr(0, split);
  const std::string_view key = rest.substr(split, 40);

  doc.writeNumber("CurrentLevel", real);
  check(sameReal(doc.readNumber("CurrentLevel", -1), real), "written number reads back wrong");
  doc.writeText("CurrentCode", text);
  if (std::string_view("CurrentCode=\"\"").size() + text.size() <= IniDocument::kMaxLineBytes) {
    std::string stored(text);
    for (char& c : stored)
      if (c == '\0' || c == '\n' || c == '\r') c = ' ';
    check(doc.readText("CurrentCode", "?") == stored, "written text reads back wrong");
  }
  doc.writeText(key, text);
  doc.writeNumber(key, real);
  checkRoundTrip(doc);
  return 0;
}

#ifdef KORVANE_FUZZ_SMOKE
#include <fstream>
#include <iterator>

template <std::size_t N>
std::string bytesOf(const char (&literal)[N]) {  // keeps NULs inside the literal
  return std::string(literal, N - 1);
}

int main(int argc, char** argv) {
  int passed = 0;
  auto run = [&passed](const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ++passed;  // a failed check aborts
  };
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      run(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
  } else {
    const std::string inputs[] = {
        "",
        "\x01\x02\x03\x04\x05\x06\xf0\x3f\x05[GameData]\nCurrentLevel=12\nCurrentCode=\"  1234  \"\n",
        "\xEF\xBB\xBF[GameData]\r\nNewGame=1\r\nLevel7=1\rLevelOpen7=1",
        bytesOf("[GameData]\nCurrentLevel=1\0 2\nNewGame=0\n\0\0\0"),
        "[GameData]\nCurrentCode=\"" + std::string(5000, 'x') + "\"\nCurrentLevel=13\n",
        "[GameData]\nA=1\na=2\n[gamedata]\nA=3\n[Other]\nk=\"a\"b\" c\n[Other]\nK=v\n",
        "garbage\xff\xfe\n=\n[\n[]\n[=]\n;x=1\n#y=2\n  z = \" q \" \n",
        "[GameData]\nCurrentLevel=6\nCurrentCode=\"  12",
        bytesOf("\x00\x00\x00\x00\x00\x00\xf8\x7f\x03\"a\nb\"key\r\n"),
    };
    for (const std::string& input : inputs) run(input);
  }
  std::printf("ini_store_fuzz: %d passed, 0 failed\n", passed);
  return 0;
}
#endif
