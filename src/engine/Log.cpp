/*
 * Sends each message through Write, which escapes and cuts it, then under one mutex passes it to
 * stderr, the open file and the sink. The file's size is kept as a running byte count, and a file
 * that the next line would take past the budget is moved aside first. The shared state is one
 * function-local static that closes the file when the process exits normally.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace engine::Log {
namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string path;
    size_t budget = FILE_BUDGET_BYTES;
    size_t fileBytes = 0;
    bool quiet = false;
    Sink sink = nullptr;
    void* sinkUser = nullptr;
    std::unordered_set<std::string> writtenOnce;  // since the file was opened
    ~LogState() {
        if (file) std::fclose(file);
    }
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

// Keeps the current file under the budget by moving it aside when the next line would pass it.
void RotateIfFull(LogState& s, size_t nextLineBytes) {
    // An empty file is not moved, so a line larger than the whole budget is still written. With a
    // budget of 100 and 90 bytes held, 10 more fit and 11 rotate.
    if (!s.file || s.fileBytes + nextLineBytes <= s.budget || s.fileBytes == 0) return;
    std::fclose(s.file);
    std::rename(s.path.c_str(), RotatedPath(s.path).c_str());
    s.file = std::fopen(s.path.c_str(), "w");
    s.fileBytes = 0;
}

void OpenLocked(LogState& s) {
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileBytes = 0;
    if (!s.file) return;
    std::fseek(s.file, 0, SEEK_END);
    const long size = std::ftell(s.file);
    s.fileBytes = size > 0 ? static_cast<size_t>(size) : 0;
    // Asking room for one byte moves aside a file that is already at or over the budget when it is
    // opened.
    RotateIfFull(s, 1);
}
}  // namespace

std::string RotatedPath(const std::string& path) { return path + ".1"; }

std::string Printable(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (const char ch : message) {
        const auto byte = static_cast<unsigned char>(ch);
        // Compared as unsigned, UTF-8 bytes from 0x80 up pass unchanged; a plain char may be
        // signed and would make them negative. A line feed becomes \x0a.
        if (byte >= 0x20 || ch == '\t') {
            text += ch;
        } else {
            static constexpr char HEX[] = "0123456789abcdef";
            text += "\\x";
            text += HEX[byte >> 4];
            text += HEX[byte & 15];
        }
    }
    return text;
}

std::string Shortened(std::string_view message) {
    if (message.size() <= MAX_LINE_CHARS) return std::string(message);
    // message[cut] is the first byte left out. If a three-byte character starts at 1999, byte 2000
    // is a continuation byte, so cut steps back to 1999 and the whole character goes.
    size_t cut = MAX_LINE_CHARS;
    // Never end inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    std::string text(message.substr(0, cut));
    text += "... (cut; ";
    text += std::to_string(message.size());
    text += " characters in all)";
    return text;
}

void Write(LogLevel level, std::string_view message) {
    // Escaping comes before cutting, so the limit and the reported length count the escaped text:
    // 600 NULs become 2400 characters and are cut.
    const std::string line = Shortened(Printable(message));
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.quiet || level != LogLevel::Info) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    }
    if (s.file) {
        // The 4 stands for two brackets, a space and the newline: "[info] ab" takes 2 + 4 + 4 = 10
        // bytes.
        const size_t bytes = line.size() + std::char_traits<char>::length(LevelName(level)) + 4;
        RotateIfFull(s, bytes);
        // Checked again because the rotation may have failed to open the new file.
        if (s.file) {
            std::fprintf(s.file, "[%s] %s\n", LevelName(level), line.c_str());
            std::fflush(s.file);
            s.fileBytes += bytes;
        }
    }
    // The sink runs with the mutex held, so it must not log or call SetSink itself.
    if (s.sink) s.sink(level, line, s.sinkUser);
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void ErrorOnce(std::string_view message) {
    {
        // The block frees the mutex before Write locks it again; std::mutex is not recursive.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.writtenOnce.emplace(message).second) return;
    }
    Write(LogLevel::Error, message);
}

void OpenFile(const std::string& path, size_t budgetBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.budget = budgetBytes;
    s.writtenOnce.clear();
    OpenLocked(s);
}

void CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Null tells Write to skip the file and keeps the destructor from closing it twice.
    s.file = nullptr;
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void SetSink(Sink sink, void* user) {
    std::lock_guard lock(State().mutex);
    State().sink = sink;
    State().sinkUser = user;
}

}  // namespace engine::Log
