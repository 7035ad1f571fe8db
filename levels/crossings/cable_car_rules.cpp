/*
 * Runs the crossing as a small state machine on CableCarValues, with no clock of its own. Taps
 * fill or free the seats through tapPerson, pressGo sets carMoving, and arrive, called once the
 * car has reached the other side, clears it and adds the trip. A rider is recorded both by the
 * person's place and by a seat, so board and step change the two together.
 */
#include "levels/crossings/cable_car_rules.h"

#include <algorithm>

namespace korvane::cablecar {

namespace {
// What a person number outside 1 to 4 reads and writes: always 0 when read.
int nobody = 0;

void freeSeatsOf(CableCarValues& v, int k) {
  if (v.car1 == k) v.car1 = 0;
  if (v.car2 == k) v.car2 = 0;
}

Tap board(CableCarValues& v, int k) {
  if (v.car1 == 0) {
    v.car1 = k;
    v.man(k) = kInCar;
    return Tap::BoardedSeat1;
  }
  if (v.car2 == 0) {
    v.car2 = k;
    v.man(k) = kInCar;
    return Tap::BoardedSeat2;
  }
  return Tap::Nothing;
}

Tap step(CableCarValues& v, int k) {
  if (v.carMoving || v.done == 1) return Tap::Nothing;
  int& where = v.man(k);
  if (where == kStartSide) return v.car == kStartSide ? board(v, k) : Tap::Nothing;
  if (where == kInCar && v.car == kStartSide) {
    where = kStartSide;
    freeSeatsOf(v, k);
    return Tap::SteppedOutStart;
  }
  if (where == kInCar && v.car == kFarSide) {
    where = kFarSide;
    freeSeatsOf(v, k);
    return Tap::SteppedOutFar;
  }
  if (where == kFarSide) return v.car == kFarSide ? board(v, k) : Tap::Nothing;
  return Tap::Nothing;
}
}  // namespace

int& CableCarValues::man(int k) {
  switch (k) {
    case 1: return man1;
    case 2: return man2;
    case 3: return man3;
    case 4: return man4;
    // Set to 0 again on every such call, so a value written through an earlier reference is not
    // seen by a later one.
    default: return nobody = 0;
  }
}

int CableCarValues::man(int k) const {
  return const_cast<CableCarValues*>(this)->man(k);
}

int crossingTime(int person) {
  static constexpr int kTimes[kPeople + 1] = {0, 10, 20, 50, 60};
  return person >= 1 && person <= kPeople ? kTimes[person] : 0;
}

Tap tapPerson(CableCarValues& v, int k) {
  if (k < 1 || k > kPeople) return Tap::Nothing;
  Tap t = step(v, k);
  bool allAcross = true;
  for (int p = 1; p <= kPeople; ++p) allAcross = allAcross && v.man(p) == kFarSide;
  // A rider still counts as kInCar at the far side, so the last one must step out before this can
  // hold. Totals grow in tens, so the highest that passes is 130, for example 20 + 10 + 60 + 20 +
  // 20.
  if (allAcross && v.totalTime < kTimeLimit) v.done = 1;
  return t;
}

bool pressGo(CableCarValues& v) {
  if (v.carMoving || v.done == 1 || (v.car1 == 0 && v.car2 == 0)) return false;
  v.carMoving = true;
  return true;
}

int tripTime(const CableCarValues& v) {
  return std::max(crossingTime(v.car1), crossingTime(v.car2));
}

void arrive(CableCarValues& v) {
  v.car = v.car == kStartSide ? kFarSide : kStartSide;
  v.carMoving = false;
  // The riders keep their seats on arrival, so tripTime still sees them here: persons 1 and 4
  // together add 60, not 70.
  v.totalTime += tripTime(v);
}

std::string displayText(const CableCarValues& v, const std::string& code) {
  if (v.done == 1) return "Well done in  " + std::to_string(v.totalTime) + " sec.#Code = " + code;
  return "Total Time = " + std::to_string(v.totalTime) + " sec.";
}

Ink displayInk(const CableCarValues& v) {
  if (v.done == 1) return Ink::Blue;
  return v.totalTime > kBestTotal ? Ink::Red : Ink::Black;
}

}  // namespace korvane::cablecar
