#pragma once
// What differs between the platforms the engine runs on (the desktop, the browser); each platform has
// its own implementation file, chosen by the build.

#include <string>

namespace engine::platform {

// Stored data was just written: the browser copies its in-memory files into its persistent store.
void PersistStoredData();
// Whether what is stored lasts beyond this run (a browser may refuse, lose or fill its store).
bool StoredDataKept();
// The host calls each frame at its own pace (the browser's frame callback): never sleep between frames.
bool HostPacesFrames();
// Whether the network time protocol (UDP) can be spoken here at all.
bool HasNetworkTime();
// Whether the process may write a log file beside the stored data (a browser persists every file there).
bool WritesLogFile();
// Whether a file of the game's data that is not there yet is on its way (a browser's page brings some after
// the start): a caller may ask again later instead of reporting it missing.
bool FileOnItsWay(const std::string& path);

}  // namespace engine::platform
