#pragma once
// Level 29's right/wrong buttons: each of the five writes one digit of a five-digit row,
// chosen by its number and by whether it is marked right.

namespace korvane::rightwrong {

// The digit button 1 to 5 writes while marked right, or otherwise; -1 for any other button.
int digit(int button, bool right);

}  // namespace korvane::rightwrong
