#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

std::string LockPath(const std::string& folder) {
    return (std::filesystem::path(folder.empty() ? "." : folder) / DataFolderLock::FILE_NAME).string();
}

// A lock of the open file description (not of the process): closing another descriptor of the same
// file elsewhere in the process does not drop it, and a second open in this process conflicts too.
struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A page has its own storage and no second process to share it with.
DataFolderLock::DataFolderLock(const std::string&) : _state(State::Held) {}
DataFolderLock::~DataFolderLock() = default;
bool DataFolderLock::IsHeldElsewhere(const std::string&) { return false; }
#else
DataFolderLock::DataFolderLock(const std::string& folder) {
    _fd = ::open(LockPath(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) _fd = ::open(LockPath(folder).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (_fd < 0) return;
    // A read lock is all a read-only descriptor can take; it still shuts out a writer's lock.
    const bool writable = (::fcntl(_fd, F_GETFL) & O_ACCMODE) == O_RDWR;
    struct flock lock = WholeFile(writable ? F_WRLCK : F_RDLCK);
    if (::fcntl(_fd, F_OFD_SETLK, &lock) == 0) {
        _state = State::Held;
        return;
    }
    _state = errno == EAGAIN || errno == EACCES ? State::InUse : State::Unavailable;
    ::close(_fd);
    _fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

bool DataFolderLock::IsHeldElsewhere(const std::string& folder) {
    const int fd = ::open(LockPath(folder).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct flock probe = WholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}
#endif

}  // namespace engine
