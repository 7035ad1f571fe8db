#pragma once
// Scripted play: one command per line drives the headless game (see README, "Scripted play").
#include <iosfwd>
#include <string>

namespace korvane {

class GameApp;

// Runs the script; returns 0, 1 after "script:LINE: expected ..., got ..." when an expect line
// does not hold, or 2 after "script:LINE: what is wrong" for a bad line.
int runScript(GameApp& app, std::istream& script, std::ostream& out, std::ostream& err);
// The same in the real window: each frame is the window's, painted and presented as a player
// sees it (the fonts in fontDir). Closing the window stops the script (exit code 2).
int runScriptInWindow(GameApp& app, std::istream& script, std::ostream& out, std::ostream& err,
                      const std::string& fontDir);
// Writes a PNG of every scene to the folder (used by `make shots`).
int writeAllShots(GameApp& app, const std::string& folder, std::ostream& err);

}  // namespace korvane
