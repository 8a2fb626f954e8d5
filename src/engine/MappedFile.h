#pragma once
// A file's bytes, read-only, mapped into memory: only the pages something reads are loaded, and they are
// shared with the system's file cache. Where mapping fails the file is read into memory instead.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null when the file could not be read or is empty.
    const char* Data() const { return _data; }
    size_t Size() const { return _size; }

private:
    const char* _data = nullptr;
    size_t _size = 0;
    bool _mapped = false;
    std::vector<char> _copy;
};

}  // namespace engine
