#pragma once
// The engine log: every line goes to stderr and to the log file, when one is open.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// An error that every lookup of the same thing would meet again: written the first time only, until
// the log file is opened anew (at the next start).
void ErrorOnce(std::string_view message);
// A line longer than this is cut, and says how long it was.
constexpr size_t MAX_LINE_CHARS = 2000;
// The log file stays under this size: past it, the file becomes "<name>.1" (replacing the older one)
// and a new file starts.
constexpr size_t FILE_BUDGET_BYTES = 1024 * 1024;
// Opens (appends to) the log file; lines before this go to stderr only.
void OpenFile(const std::string& path, size_t budgetBytes = FILE_BUDGET_BYTES);
// The name the older half of the log is kept under.
std::string RotatedPath(const std::string& path);
// A control character (a NUL, a line break) would cut or forge a line: it is written as \xNN.
std::string Printable(std::string_view message);
// The message as written: cut to MAX_LINE_CHARS (on a character boundary) with its full length.
std::string Shortened(std::string_view message);
void CloseFile();
// Quiet mode keeps info lines off stderr (tests), the file still gets them.
void SetQuiet(bool quiet);
// Tests can watch the log: the sink receives each line after it is written.
using Sink = void (*)(LogLevel, std::string_view, void* user);
void SetSink(Sink sink, void* user);
}  // namespace Log

}  // namespace engine
