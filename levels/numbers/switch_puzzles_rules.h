#pragma once
// The rules of the two switch puzzles, over plain switch states (0 open or off, 1 closed or on).
// Level 22: six switches that must stand in the pattern of the wiring card. Level 68: three
// switches that choose the colour of a lamp.
#include <array>
#include <string>

namespace korvane::switches {

// What the level-22 wiring card asks of one switch.
enum class Need { Open, Closed, Either };

// The wiring card of level 22, switch 1 first: switch 3 is not wired, so it may stand either way.
inline constexpr std::array<Need, 6> kLevel22Card = {Need::Closed, Need::Open, Need::Either,
                                                     Need::Closed, Need::Open, Need::Closed};

// Whether six switch states (switch 1 first) stand as the card asks. A state other than 0 or 1
// counts as neither open nor closed and satisfies only Either.
bool solved(const std::array<int, 6>& states, const std::array<Need, 6>& card = kLevel22Card);

// A switch's state after a flip: 0 becomes 1, anything else 0.
int flipped(int state);

enum class Lamp { White, Yellow, Green, Blue };

// The colour the level-68 lamp shows for switches 1, 2 and 3, first match winning: 1 1 0 blue,
// 0 1 1 green, 0 1 0 yellow, every other pattern white.
Lamp lampFor(int s1, int s2, int s3);

// The lamp's picture for a colour: spr68white, spr68yellow, spr68green, spr68blue.
const char* lampPicture(Lamp lamp);
// The colour a lamp picture stands for; any other picture is white.
Lamp lampOfPicture(const std::string& picture);

// The number etched on each coloured glass of the level-68 lamp ("" on the clear glass). Only
// the green one is the safe's code.
const char* lampNumber(Lamp lamp);

}  // namespace korvane::switches
