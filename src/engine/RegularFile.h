#pragma once
// Reading files that outside hands may have replaced: only a regular file is ever read. A FIFO, a
// device or a socket in its place would block the open or the read (and with it the start) or hand
// over endless bytes, so it is refused before anything is read from it.
#include <cstddef>
#include <string>

namespace engine::file {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : _fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }

private:
    int _fd;
};

enum class OpenStatus { Opened, Missing, NotRegular, Unreadable };

struct Opened {
    Descriptor fd;
    OpenStatus status = OpenStatus::Unreadable;
    size_t size = 0;    // of the regular file, when opened
    std::string error;  // why not, with the path
};
// Opens the file read-only without waiting on it, and keeps it only when it is a regular file;
// reads on the descriptor then block as usual.
Opened OpenRegular(const std::string& path);

enum class ReadStatus { Read, Missing, NotRegular, TooLarge, Unreadable };

struct ReadText {
    ReadStatus status = ReadStatus::Unreadable;
    std::string text;   // the whole file, when read
    std::string error;  // why not, with the path
};
// The whole regular file when it holds at most maxBytes; a larger one is not read at all.
ReadText ReadRegular(const std::string& path, size_t maxBytes);

}  // namespace engine::file
