#include "platform/web_storage.h"

#include <emscripten.h>

// The work is done by the page's script (web/korvane_pre.js): IDBFS syncs are asynchronous, so a
// sync asked for while one runs is run again after it, and the last write always reaches storage.
namespace korvane::web {

void mountSaveFolder(const std::string& folder) {
  EM_ASM({ Module.korvaneMountSave(UTF8ToString($0)); }, folder.c_str());
}

bool saveFolderReady() { return EM_ASM_INT({ return Module.korvaneSaveReady() ? 1 : 0; }) != 0; }

void saveFolderWritten(bool ok) {
  EM_ASM({ Module.korvanePersistSave($0 != 0); }, ok ? 1 : 0);
}

}  // namespace korvane::web
