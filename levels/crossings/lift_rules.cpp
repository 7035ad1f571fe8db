/*
 * Carries six pieces between two banks in a two-seat lift, with the whole state in the LiftValues
 * passed in. Taps board or unload pieces while the lift stands, pressGo sets it travelling, and
 * arrive ends the trip and judges both banks. A piece's place and the lift's seats record the same
 * boarding, so they change together.
 */
#include "levels/crossings/lift_rules.h"

namespace korvane::lift {

namespace {
// What a seat number outside 1 to 6 reads and writes: always 0 when read.
int nobody = 0;

bool aboard(const LiftValues& v, int seat) {
  return v.car1 == seat || v.car2 == seat;
}

Tap board(LiftValues& v, int seat) {
  if (v.car1 == 0) {
    v.car1 = seat;
    v.piece(seat) = kInLift;
    return Tap::BoardedSeat1;
  }
  if (v.car2 == 0) {
    v.car2 = seat;
    v.piece(seat) = kInLift;
    return Tap::BoardedSeat2;
  }
  return Tap::Nothing;
}

void leave(LiftValues& v, int seat, int bank) {
  if (v.car1 == seat) v.car1 = 0;
  if (v.car2 == seat) v.car2 = 0;
  v.piece(seat) = bank;
}

// If two officers leave a full start bank, 1 officer faces 3 gangsters and the bank is lost; if
// one of each leaves, 2 face 2 and it holds.
bool judge(const LiftValues& v, int bank, bool withPassengers) {
  int police = 0, gangsters = 0;
  for (int s = 1; s <= kPieces; ++s) {
    bool here = v.piece(s) == bank || (withPassengers && v.piece(s) == kInLift);
    if (!here) continue;
    (isPolice(s) ? police : gangsters) += 1;
  }
  return bankLost(police, gangsters);
}
}  // namespace

int& LiftValues::piece(int seat) {
  switch (seat) {
    case 1: return pol1;
    case 2: return pol2;
    case 3: return pol3;
    case 4: return maf1;
    case 5: return maf2;
    case 6: return maf3;
    // Zeroed on each call, so a value written through a stray seat number is never read back.
    default: return nobody = 0;
  }
}

int LiftValues::piece(int seat) const {
  return const_cast<LiftValues*>(this)->piece(seat);
}

Tap tapPiece(LiftValues& v, int seat) {
  if (seat < 1 || seat > kPieces) return Tap::Nothing;
  int s = v.piece(seat);
  // While the lift travels, car matches neither bank, so no tap boards or unloads.
  if ((s == kStartBank && v.car == kAtStart) || (s == kFarBank && v.car == kAtFar)) return board(v, seat);
  if (s == kInLift && v.car == kAtStart) {
    leave(v, seat, kStartBank);
    return Tap::SteppedOutStart;
  }
  if (s == kInLift && v.car == kAtFar) {
    leave(v, seat, kFarBank);
    bool all = true;
    // This must follow leave, which puts the tapped piece on the far bank; otherwise the sixth
    // would never count.
    for (int p = 1; p <= kPieces; ++p) all = all && v.piece(p) == kFarBank;
    if (all) v.done = 1;
    return Tap::SteppedOutFar;
  }
  return Tap::Nothing;
}

bool pressGo(LiftValues& v, Driver driver) {
  if (v.fail != 0 || v.done != 0) return false;
  if (v.car != kAtStart && v.car != kAtFar) return false;
  bool canGo = driver == Driver::Anyone ? (v.car1 != 0 || v.car2 != 0) : (aboard(v, 3) || aboard(v, 6));
  if (!canGo) return false;
  v.car = v.car == kAtStart ? kToFar : kToStart;
  return true;
}

Judgement arrive(LiftValues& v) {
  Judgement j;
  if (v.car == kToFar) {
    v.car = kAtFar;
    j.startLost = judge(v, kStartBank, false);
    j.farLost = judge(v, kFarBank, true);
  } else if (v.car == kToStart) {
    v.car = kAtStart;
    j.startLost = judge(v, kStartBank, true);
    j.farLost = judge(v, kFarBank, false);
  } else {
    return j;  // standing: nothing arrives
  }
  if (j.startLost || j.farLost) v.fail = 1;
  return j;
}

}  // namespace korvane::lift
