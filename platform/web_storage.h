#pragma once
// The save folder in the browser: Emscripten's IDBFS keeps it in IndexedDB, the page's lasting
// storage. Only the browser build has this file's functions.
#include <string>

namespace korvane::web {

// Mounts the folder on IndexedDB and starts reading back what an earlier visit stored there.
void mountSaveFolder(const std::string& folder);
// True once that read-back has finished (well or not): from then on the store may be opened.
bool saveFolderReady();
// A write group has closed: ok = the file was written in the folder, which now goes on to
// lasting storage; otherwise the page says once that progress cannot be kept.
void saveFolderWritten(bool ok);

}  // namespace korvane::web
