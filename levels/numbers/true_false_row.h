#pragma once
// True/false buttons (objTrue) that write a row of 0/1 digits after a 9 along the foot of the
// scene: each button writes 1 while it shows sprTrue and 0 otherwise, white, at the x that is its
// own y. Buttons stacked one above another thus write their digits side by side.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerTrueFalseRow(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
