#pragma once
// The lift crossing of levels 43 and 54: three police officers and three gangsters cross from
// the start bank to the far bank by a lift that holds two. On a bank with at least one officer,
// the gangsters must never be more; the banks are judged when the lift arrives. Plain values
// only, so they can be tested alone.
namespace korvane::lift {

// Where a piece is.
inline constexpr int kStartBank = 0;
inline constexpr int kInLift = 1;
inline constexpr int kFarBank = 2;
// Where the lift is.
inline constexpr int kAtStart = 0;
inline constexpr int kToFar = 1;
inline constexpr int kAtFar = 2;
inline constexpr int kToStart = 3;

// Seat numbers: officer k is k (1 to 3), gangster k is k + 3 (4 to 6).
inline constexpr int kPieces = 6;
inline int policeSeat(int k) {
  return k;
}
inline int gangsterSeat(int k) {
  return k + 3;
}
inline bool isPolice(int seat) {
  return seat >= 1 && seat <= 3;
}

// The game-wide values of the puzzle.
struct LiftValues {
  int pol1 = 0, pol2 = 0, pol3 = 0;  // where officers 1 to 3 are: kStartBank, kInLift or kFarBank
  int maf1 = 0, maf2 = 0, maf3 = 0;  // where gangsters 1 to 3 are, the same way
  int car = kAtStart;                // where the lift is: kAtStart, kToFar, kAtFar or kToStart
  int car1 = 0, car2 = 0;            // the seat numbers in the lift's two seats, 0 = free
  int fail = 0;                      // 1 once a bank was lost: the attempt is over
  int done = 0;                      // 1 once all six stepped out on the far bank

  // The state value of the piece with this seat number (1 to 6).
  int& piece(int seat);
  int piece(int seat) const;
};

// Who may send the lift: level 43 lets anyone aboard; level 54 only officer 3 or gangster 3.
enum class Driver { Anyone, NumberThree };

enum class Tap { Nothing, BoardedSeat1, BoardedSeat2, SteppedOutStart, SteppedOutFar };

// A tap on the piece with this seat number: board at the bank where the lift stands, or step
// out there. Stepping out on the far bank as the last of six sets done.
Tap tapPiece(LiftValues& v, int seat);

// A tap on Go: the lift leaves for the other bank, unless the attempt is over (fail or done),
// it is travelling, it is empty, or (level 54) neither number three is aboard.
bool pressGo(LiftValues& v, Driver driver);

// A bank is lost when it has at least one officer and more gangsters than officers.
inline bool bankLost(int police, int gangsters) {
  return police > 0 && gangsters > police;
}

struct Judgement {
  bool startLost = false;
  bool farLost = false;
};
// The lift reaches the bank it travels to: it stands there, and both banks are judged with the
// passengers counted on the bank of arrival. A lost bank sets fail.
Judgement arrive(LiftValues& v);

}  // namespace korvane::lift
