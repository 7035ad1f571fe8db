#pragma once
// Level 13's crossing rules: four people with their own crossing times, a cable car with two
// seats, a running total of the trips' times and the goal of all four across in under 140 s.
// Plain values only, so they can be tested alone.
#include <string>

namespace korvane::cablecar {

inline constexpr int kPeople = 4;
// Where a person is, and where the car stands.
inline constexpr int kStartSide = 0;
inline constexpr int kInCar = 2;
inline constexpr int kFarSide = 3;
// A crossing counts when its total is below this.
inline constexpr int kTimeLimit = 140;
// The best possible total with these four people.
inline constexpr int kBestTotal = 130;

// The game-wide values of the puzzle.
struct CableCarValues {
  int man1 = 0, man2 = 0, man3 = 0, man4 = 0;  // where each person is: kStartSide, kInCar or kFarSide
  int car = kStartSide;                        // where the car stands or last stood
  int car1 = 0, car2 = 0;                      // seats 1 and 2: 0 free, else the person
  bool carMoving = false;                      // the car is travelling: taps on people do nothing
  int totalTime = 0;                           // seconds of all finished trips
  int done = 0;                                // 1 once all four are across below the limit

  int& man(int k);
  int man(int k) const;
};

// Person 1 to 4's crossing time in seconds: 10, 20, 50, 60.
int crossingTime(int person);

// What a tap on a person did.
enum class Tap { Nothing, BoardedSeat1, BoardedSeat2, SteppedOutStart, SteppedOutFar };

// A tap on person k: board on the side where the car stands, or step out of it; nothing while
// the car travels or once solved. Afterwards, whatever happened, the puzzle counts as solved
// when all four are across with a total below the limit.
Tap tapPerson(CableCarValues& v, int k);

// A tap on Go: the car starts when it stands, the puzzle is not solved and a seat is taken.
bool pressGo(CableCarValues& v);

// The trip's time: the slowest crossing time aboard, 0 for an empty car.
int tripTime(const CableCarValues& v);

// The car has reached the other side: it stands there and the trip's time is added.
void arrive(CableCarValues& v);

// The display under the Go button and its colour.
enum class Ink { Black, Red, Blue };
std::string displayText(const CableCarValues& v, const std::string& code);
Ink displayInk(const CableCarValues& v);

}  // namespace korvane::cablecar
