#include "engine/Platform.h"

namespace engine::platform {

// The disk keeps what SQLite wrote; nothing to copy.
void PersistStoredData() {}
bool StoredDataKept() { return true; }
bool HostPacesFrames() { return false; }
bool HasNetworkTime() { return true; }
bool WritesLogFile() { return true; }
// Every file of the game's data is installed with it.
bool FileOnItsWay(const std::string&) { return false; }

}  // namespace engine::platform
