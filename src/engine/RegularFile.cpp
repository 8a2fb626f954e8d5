/*
 * Opens and reads files without being held up by whatever sits at the path. OpenRegular opens
 * first and then examines the descriptor itself, so the type check and the later reads concern the
 * same file even if the path is replaced in between. ReadRegular builds on it, maps its status to
 * its own and gathers the content under a byte limit. Failures come back as a status with a
 * message, and Descriptor closes the file on each way out.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::file {

Descriptor::~Descriptor() {
    if (_fd >= 0) ::close(_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test, assigning an object to itself would close the descriptor it is meant to
    // keep.
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = other._fd;
        // Gives up ownership, so that the number is not closed twice.
        other._fd = -1;
    }
    return *this;
}

Opened OpenRegular(const std::string& path) {
    Opened result;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one, for ever.
    result.fd = Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!result.fd) {
        // Copied at once, since the string work below may change errno.
        const int error = errno;
        result.status = error == ENOENT ? OpenStatus::Missing : OpenStatus::Unreadable;
        result.error = path + " cannot be opened: " + std::strerror(error);
        return result;
    }
    struct stat info {};
    if (::fstat(result.fd.Get(), &info) != 0) {
        // The status stays at its default, Unreadable. The message is built before the descriptor
        // is dropped, because close may change errno.
        result.error = path + " cannot be read: " + std::strerror(errno);
        result.fd = Descriptor();
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = OpenStatus::NotRegular;
        result.error = path + " is not a regular file";
        result.fd = Descriptor();
        return result;
    }
    const int flags = ::fcntl(result.fd.Get(), F_GETFL);
    // F_SETFL replaces the whole set of status flags, so the current ones are read first and just
    // this one is taken out.
    if (flags >= 0) ::fcntl(result.fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    result.status = OpenStatus::Opened;
    result.size = static_cast<size_t>(info.st_size);
    return result;
}

ReadText ReadRegular(const std::string& path, size_t maxBytes) {
    ReadText result;
    Opened file = OpenRegular(path);
    switch (file.status) {
        case OpenStatus::Opened: break;
        case OpenStatus::Missing: result.status = ReadStatus::Missing; break;
        case OpenStatus::NotRegular: result.status = ReadStatus::NotRegular; break;
        case OpenStatus::Unreadable: result.status = ReadStatus::Unreadable; break;
    }
    if (file.status != OpenStatus::Opened) {
        result.error = std::move(file.error);
        return result;
    }
    if (file.size > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = path + " is " + std::to_string(file.size) + " bytes, more than the " + std::to_string(maxBytes) +
                       " it may have";
        return result;
    }
    // Read to the end, not to the size fstat gave: a file that grew since is refused, not cut.
    std::string text;
    // At most maxBytes, as larger sizes were turned away above.
    text.reserve(file.size);
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.fd.Get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = path + " cannot be read: " + std::strerror(errno);
            return result;
        }
        if (got == 0) break;
        // Tested before appending: with a limit of 20000, a first read of 16384 fits, and 4000
        // more would make 20384 and is refused. The partial text is local, so result.text stays
        // empty.
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            result.status = ReadStatus::TooLarge;
            result.error = path + " grew past the " + std::to_string(maxBytes) + " bytes it may have";
            return result;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    result.status = ReadStatus::Read;
    result.text = std::move(text);
    return result;
}

}  // namespace engine::file
