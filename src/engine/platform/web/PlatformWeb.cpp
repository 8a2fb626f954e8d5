#include <emscripten.h>

#include "engine/Platform.h"

namespace engine::platform {

// The page's script (web/pre.js) copies the stored-data folder into IndexedDB, one copy at a time.
void PersistStoredData() {
    EM_ASM({
        if (Module.hexfitPersist) Module.hexfitPersist();
    });
}

// Set by the page's script from the browser store's last answer.
bool StoredDataKept() { return EM_ASM_INT({ return Module.hexfitStorageKept ? 1 : 0; }) != 0; }

bool HostPacesFrames() { return true; }
// A page can send no UDP.
bool HasNetworkTime() { return false; }
// Every file beside the stored data is copied to IndexedDB at each save; the log goes to the console.
bool WritesLogFile() { return false; }

bool FileOnItsWay(const std::string& path) {
    return EM_ASM_INT({ return Module.hexfitComing && Module.hexfitComing[UTF8ToString($0)] ? 1 : 0; },
                      path.c_str()) != 0;
}

}  // namespace engine::platform
