#pragma once
// The browser's frame loop: the game in the page's canvas. Only the browser build has it.
#include <functional>
#include <string>

namespace korvane {

class World;

// Runs the game in the page's canvas, which fills the browser window with the scene letterboxed.
// Frames follow the browser's animation frames, at most kFramesPerSecond of them a second; a tab in
// the background gets no animation frames and so costs nothing. `start` is called once, when the
// save folder has been read back from the browser's storage, and gives the world to run (null when
// the game cannot start). `afterFirstFrame` is called once, in the frame after the first one was
// shown, before any input is taken: what the first frame did not need is read then (false when the
// game cannot go on). Returns at once; the page runs the loop.
void runInBrowser(std::function<World*()> start, std::function<bool()> afterFirstFrame, const std::string& fontDir);

}  // namespace korvane
