#pragma once
// A file's bytes, read whole into memory. Fonts are read this way rather than mapped: a mapped file that
// something cuts short while the game runs takes the game down (SIGBUS) at the next glyph read from it.
#include <cstddef>
#include <string>

namespace engine {

class FileBytes {
public:
    explicit FileBytes(const std::string& path);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Null when the file could not be read, is not a regular file or is empty.
    const char* Data() const { return _bytes.empty() ? nullptr : _bytes.data(); }
    size_t Size() const { return _bytes.size(); }
    // Why there are no bytes, with the path; empty when there are.
    const std::string& Error() const { return _error; }

    // Larger than any font the game ships (the largest is 4 MB).
    static constexpr size_t MAX_BYTES = 64u << 20;

private:
    std::string _bytes;
    std::string _error;
};

}  // namespace engine
