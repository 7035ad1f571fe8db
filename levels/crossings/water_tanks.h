#pragma once
// Level 39: two water tanks, five pumps and a gauge. objPump (pump = 1 to 5) fills, pours and
// empties; objBlue (tank = 5 or 3) draws a tank's water; objNeedle shows the large tank's amount
// on the gauge and opens the safe while it holds 4 units, closing it again otherwise.
namespace korvane {

class ActorTypes;
class LevelBook;

void registerWaterTanks(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
