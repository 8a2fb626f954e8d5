/*
 * Gives read access to a regular, non-empty file by mapping it, or by reading it into _copy when
 * mmap fails; _data points at whichever of the two holds the bytes.
 */
#include "engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<size_t>(info.st_size);
        // A mapping outlives its descriptor, so closing fd at the end leaves it usable until the
        // destructor unmaps it.
        void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            _data = static_cast<const char*>(at);
            _size = size;
            _mapped = true;
        } else {
            _copy.resize(size);
            size_t done = 0;
            while (done < size) {
                const ssize_t got = ::read(fd, _copy.data() + done, size - done);
                // A read interrupted by a signal is tried again; an early end or another error
                // stops the loop, and the partial content is dropped.
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) break;
                done += static_cast<size_t>(got);
            }
            if (done == size) {
                _data = _copy.data();
                _size = size;
            } else {
                _copy.clear();
            }
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (_mapped) ::munmap(const_cast<char*>(_data), _size);
}

}  // namespace engine
