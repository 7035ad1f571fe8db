#pragma once
// Level 29: five right/wrong buttons beside five statements (objLevel29Button, set-up value
// `function` 1 to 5). A tap flips a button between right and wrong; each button writes its digit
// 100 pixels to its right, in the text style the scene's texts left in force. Marked
// truthfully, the five digits are the code.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerRightWrong(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
