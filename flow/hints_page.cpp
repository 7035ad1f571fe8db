/*
 * Builds the whole page as one string: a fixed head, one pass over the level numbers from 1 to
 * AnswerTable::kLastLevel, and a fixed tail. A level whose entry is ready gets a section of its
 * own; a run of levels that are not is held back until its end is known and then written as a
 * single notice. Texts from the table pass through escape on their way in, while the fixed pieces
 * are markup already and go in as they stand.
 */
#include "flow/hints_page.h"

namespace korvane {

namespace {

// Each character is replaced once and the result is not scanned again, so a text must come here
// raw: one escaped before would have its ampersands escaped a second time. The bytes of a UTF-8
// character match none of the cases and pass unchanged.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#x27;"; break;
      default: out += c;
    }
  }
  return out;
}

// Pads but never cuts: 7 gives "07", 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Leaves the main element open for the sections; kTail closes it.
const char* const kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Korvane: hints</title>
<style>
  body { background: #F4EBD9; color: #2B2D42; font-family: "DejaVu Sans", Verdana, sans-serif; margin: 0; }
  header { background: #264653; color: #F4EBD9; padding: 1.2em 1.5em; border-bottom: 6px solid #C9A227; }
  header h1 { margin: 0; letter-spacing: 0.08em; }
  main { max-width: 46em; margin: 0 auto; padding: 1em 1.5em 3em; }
  section { background: #FFFFFF; border: 3px solid #2B2D42; border-radius: 12px; margin: 1em 0; padding: 0.6em 1.1em;
             box-shadow: 4px 4px 0 #D9D2C3; }
  h2 { color: #2A9D8F; margin: 0.3em 0; font-size: 1.15em; }
  summary { cursor: pointer; color: #E76F51; font-weight: bold; margin: 0.3em 0; }
  summary h2 { display: inline; }
  details details { margin-left: 0.4em; }
  .how { background: #E9C46A; }
  .coming { background: #F4EBD9; border-style: dashed; }
</style>
</head>
<body>
<header><h1>KORVANE</h1><p>Hints for every safe, each level folded so that nothing shows before you ask. Open a
level for its nudge, &ldquo;A stronger hint&rdquo; if you need more, and &ldquo;Show the way&rdquo; only if you are
stuck. In the game, the bulb button beside the safe shows the same hints.</p></header>
<main>
  <section class="how">
    <h2>How a level works</h2>
    <p>Every room hides the code of its safe. Tap the closed safe door to open the keypad, type the code and press the
    green tick (or Enter). The star beside the display shows a cross while the digits are wrong, a wave while you are on
    the right track, and a tick when the code is right. Some rooms are puzzles that open the safe by themselves when
    solved. The round arrow starts a room afresh.</p>
  </section>
)";

const char* const kTail = R"(</main>
</body>
</html>
)";

// Both ends belong to the run.
void coming(std::string& out, int first, int last) {
  out += "  <section class=\"coming\">\n";
  if (first == last)
    out += "    <h2>Level " + twoDigits(first) + "</h2>\n    <p>Coming soon: its hints arrive with its room.</p>\n";
  else
    out += "    <h2>Levels " + twoDigits(first) + " to " + twoDigits(last) +
           "</h2>\n    <p>Coming soon: their hints arrive with their rooms.</p>\n";
  out += "  </section>\n";
}

}  // namespace

std::string hintsPage(const AnswerTable& table) {
  std::string out = kHead;
  // First level of the run being held back; 0 means no run is open, which works because levels
  // count from 1.
  int comingFrom = 0;
  for (int n = 1; n <= AnswerTable::kLastLevel; ++n) {
    const AnswerEntry* e = table.find(n);
    // Exactly two hints are required because both are read by index below.
    if (!e || !e->finished() || e->hints.size() != 2) {
      if (comingFrom == 0) comingFrom = n;
      continue;
    }
    // With 5 to 7 unready and 8 ready, this writes 5 to 7 just before level 8.
    if (comingFrom != 0) coming(out, comingFrom, n - 1);
    comingFrom = 0;
    out += "  <section id=\"level" + std::to_string(n) + "\"><details>\n";
    out += "    <summary><h2>Level " + twoDigits(n) + "</h2></summary>\n";
    out += "    <p>" + escape(e->hints[0]) + "</p>\n";
    out += "    <details><summary>A stronger hint</summary><p>" + escape(e->hints[1]) + "</p></details>\n";
    out += "    <details><summary>Show the way</summary><p>" + escape(e->way) + "</p></details>\n";
    out += "  </details></section>\n";
  }
  // A run that reaches the last level has no ready level after it to write it out.
  if (comingFrom != 0) coming(out, comingFrom, AnswerTable::kLastLevel);
  return out + kTail;
}

}  // namespace korvane
