/*
 * Keeps the map as fixed tables and the walk as reached flags plus the current island. A walk made
 * by start advances through step, which asks joined for a bridge and changes both fields or
 * neither. Nothing here clears a flag, so a walk can get stuck and then needs a new start.
 */
#include "levels/crossings/islands_rules.h"

namespace korvane::islands {

const std::array<Centre, kIslands + 1> kCentres = {{{0, 0},
                                                    {52, 50},
                                                    {92, 160},
                                                    {262, 90},
                                                    {470, 120},
                                                    {640, 52},
                                                    {92, 290},
                                                    {252, 215},
                                                    {440, 282},
                                                    {572, 192},
                                                    {722, 152},
                                                    {190, 405},
                                                    {556, 305},
                                                    {372, 420},
                                                    {522, 415},
                                                    {282, 330}}};

const std::array<Bridge, kBridges> kBridgeList = {{{1, 2},  {2, 3},   {2, 6},   {3, 4},   {3, 5},   {4, 10}, {5, 10},
                                                   {6, 11}, {7, 9},   {7, 11},  {7, 15},  {8, 9},   {8, 13}, {8, 14},
                                                   {9, 12}, {10, 12}, {11, 13}, {12, 14}, {13, 14}, {13, 15}}};

bool joined(int a, int b) {
  // Each bridge is listed once, smaller number first, so both directions are compared: joined(6,
  // 2) matches {2, 6}.
  for (const Bridge& br : kBridgeList)
    if ((br.a == a && br.b == b) || (br.a == b && br.b == a)) return true;
  return false;
}

Walk Walk::start() {
  Walk w;
  w.visited[1] = true;
  return w;
}

bool Walk::complete() const {
  for (int i = 1; i <= kIslands; ++i)
    if (!visited[static_cast<std::size_t>(i)]) return false;
  return true;
}

bool step(Walk& w, int t) {
  if (t < 1 || t > kIslands) return false;
  auto& seen = w.visited[static_cast<std::size_t>(t)];
  // The current island is already reached, so tapping it again fails too. The route 1, 2, 3, 4,
  // 10, 5 is a dead end, because island 5 has bridges only to 3 and 10.
  if (seen || !joined(w.currentIsland, t)) return false;
  seen = true;
  w.currentIsland = t;
  return true;
}

}  // namespace korvane::islands
