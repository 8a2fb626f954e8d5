#pragma once
// The commands of hexfit-save. Each writes its result to `out`, problems to stderr through the
// logger, and returns the process exit code.
#include <iosfwd>
#include <string>

#include "ToolLogger.h"

namespace SaveTool {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_UNAVAILABLE = 2;

// Saved text → the JSON of its save dictionary (compact as saved, or indented).
int Decode(const std::string& saveText, bool pretty, ToolLogger& logger, std::ostream& out);
// JSON of a save dictionary → the saved text.
int Encode(const std::string& json, ToolLogger& logger, std::ostream& out);
// Every stored preference of dataDir/prefs.db: key, type, value (texts as JSON strings).
int ListPreferences(const std::string& dataDir, std::ostream& out);
// Saved text → loaded into the game and saved again.
int Resave(const std::string& saveText, ToolLogger& logger, std::ostream& out);

}  // namespace SaveTool
