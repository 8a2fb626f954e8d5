#pragma once
// The engine log: every line goes to stderr and to the log file, when one is open.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// Opens (appends to) the log file; lines before this go to stderr only.
void OpenFile(const std::string& path);
void CloseFile();
// Quiet mode keeps info lines off stderr (tests), the file still gets them.
void SetQuiet(bool quiet);
// Tests can watch the log: the sink receives each line after it is written.
using Sink = void (*)(LogLevel, std::string_view, void* user);
void SetSink(Sink sink, void* user);
}  // namespace Log

}  // namespace engine
