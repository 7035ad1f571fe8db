#pragma once
// A panel of five switches (objSwitch1 ... objSwitch5) that light the scene when they stand
// off, off, on, on, off. Every switch turns over on a tap and then tests the panel: in the
// pattern the backdrop becomes the matching one, the scene's own backdrop's picture name with
// "Lit" after it (sprL44Back -> sprL44BackLit); out of it, the scene's own backdrop again.
// objPanelLabel is a placed text (as objLabel) that shows only while the matching backdrop does.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerSwitchPanel(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
