#pragma once
namespace korvane {
class ActorTypes;
class LevelBook;
// Level 6: the dustbin and the papers it gives out.
//
// objDustbin6 (picture sprDustbin6): every tap makes one more sheet, an objPaper6, at the
// dustbin's own position and just behind it, so the sheet seems to stick out of the bin. The
// dustbin hands each sheet the note it carries: its set-up values `note` (a small line of writing)
// and `code` (written large below it); either may be missing. Set-up value `depth` (default 0).
//
// objPaper6 (picture sprPaper6): on tap, every sheet moves to x = 1, y = scene height / 4 and is
// drawn at depth -8, in front of the room. A sheet draws its picture, then its note on it.
void registerDustbin(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
