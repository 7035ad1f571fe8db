#pragma once
// Level 2: the room starts dark with the safe hidden until the player finds the light switch.
// The light is kept in the save record (Level2Light: 0 dark, 1 lit).
//
//   objLightSwitch2  the switch. On tap it turns the light over and writes it back; at scene start
//                    it shows the room as the record has it, leaving its own picture as made.
//   objLitLabel2     a placed text that can only be seen while the room is lit (what is written
//                    on things in the room). Set-up values as objLabel: text, font, colour, align,
//                    scale, depth.
namespace korvane {
class ActorTypes;
class LevelBook;

// Cleared by every fresh start of a level scene, by level 2's reset button and by New game.
inline constexpr const char* kLevel2Light = "Level2Light";

inline constexpr const char* kLevel2DarkRoom = "sprL02Dark";
inline constexpr const char* kLevel2LitRoom = "sprL02Lit";

void registerLightSwitch(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
