#pragma once
// One game per data folder: an exclusive lock on a file in the folder, held for the life of the object.
// The lock belongs to the open file, so the kernel lets go of it whenever the process ends, a kill
// included; nothing needs cleaning up after a crash. Taking it writes nothing (the lock file is made
// once, empty, and never written).
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "hexfit.lock";

    enum class State { Held, InUse, Unavailable };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // InUse: another process holds the folder. Unavailable: the lock file cannot be made or opened
    // (a read-only folder, say); the game may then go on, since nothing can write there either.
    State GetState() const { return _state; }
    bool Held() const { return _state == State::Held; }

    // Whether some process holds the folder now; takes nothing (for tools and tests).
    static bool IsHeldElsewhere(const std::string& folder);

private:
    int _fd = -1;
    State _state = State::Unavailable;
};

}  // namespace engine
