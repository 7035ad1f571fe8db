#pragma once
// The rules of level 62's timed buttons: how long a hold lasted, in whole milliseconds, and
// whether it was long enough and not too long for the button's number of seconds.
namespace korvane::timed_buttons {

// A clock reading in whole milliseconds (the nearest one).
long long wholeMillis(double ms);

// Whether a hold of `heldMs` milliseconds counts for a button of `seconds` seconds: more than
// 0.8 s less and less than 0.8 s more, both edges left out.
bool heldRight(long long heldMs, double seconds);

// Which flag a button of this many seconds sets: 4 s is t1, 2 s is t2, 6 s is t3; 0 for none.
int flagFor(double seconds);

// Solved: all three buttons were held right (t1, t2 and t3 are each 1 once their button was).
inline bool solved(int t1, int t2, int t3) {
  return t1 == 1 && t2 == 1 && t3 == 1;
}

// The hand of the level's stopwatch: degrees clockwise from the top after `ms` milliseconds,
// one turn every ten seconds.
double stopwatchTurn(double ms);

}  // namespace korvane::timed_buttons
