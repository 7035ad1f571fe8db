// --help describes every option the game takes, one a line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace korvane {
namespace {

// Runs the game through the shell and gives its output and error text as one string, with the exit
// status in `code`. `args` goes into the command line as it is.
std::string outputOf(const std::string& args, int& code) {
  std::string out;
  FILE* p = popen((std::string(KORVANE_BINARY) + " " + args + " 2>&1").c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  code = WEXITSTATUS(pclose(p));
  return out;
}

TEST(CommandLine, HelpDescribesEveryOptionTheGameTakes) {
  // The options, as the command line reader spells them.
  std::ifstream in(std::string(KORVANE_TESTS_DIR) + "/../app/main.cpp");
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> options;
  // Finds option comparisons such as a == "--help". The backslash keeps the bracket and quote from
  // ending the raw string early.
  std::regex option(R"(a == "(-[-a-z]+)\")");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), option); it != std::sregex_iterator(); ++it)
    options.insert((*it)[1]);
  // Guards against a reader spelled differently, which would leave the loop below nothing to
  // check.
  ASSERT_GE(options.size(), 8u) << "the command line reader was not found";

  int code = 0;
  const std::string help = outputOf("--help", code);
  EXPECT_EQ(code, 0);
  for (const std::string& o : options) {
    // The option may follow a long form, as in "  --help, -h  text", and needs some lowercase
    // description after it on the same line.
    std::regex line("(^|\\n)  (--[a-z-]+, )?" + o + "[ ,][^\\n]*[a-z][^\\n]*");
    EXPECT_TRUE(std::regex_search(help, line)) << o << " has no line of its own in --help:\n" << help;
  }
  const std::string wrong = outputOf("--no-such-option", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(wrong.find("unknown option '--no-such-option'"), std::string::npos) << wrong;
  EXPECT_NE(wrong.find("--save-dir DIR"), std::string::npos) << "the help follows a wrong option";
}

}  // namespace
}  // namespace korvane
