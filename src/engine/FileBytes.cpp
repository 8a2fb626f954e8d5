/*
 * Reads the file once, at construction: success fills only the bytes, and an empty file counts as
 * an error.
 */
#include "engine/FileBytes.h"

#include "engine/RegularFile.h"

namespace engine {

FileBytes::FileBytes(const std::string& path) {
    file::ReadText read = file::ReadRegular(path, MAX_BYTES);
    if (read.status != file::ReadStatus::Read)
        _error = std::move(read.error);
    else if (read.text.empty())
        _error = path + " is empty";
    else
        _bytes = std::move(read.text);
}

}  // namespace engine
