#include "engine/WriteAheadLogCheck.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/RegularFile.h"

namespace engine::wal {
namespace {

constexpr uint32_t MAGIC = 0x377f0682;  // the low bit set: checksums over big-endian words
constexpr uint32_t FORMAT = 3007000;    // of the log and of its index
constexpr size_t LOG_HEADER = 32;
constexpr size_t FRAME_HEADER = 24;
constexpr size_t INDEX_HEADER = 48;  // the index starts with two copies of it

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

uint32_t LittleEndian32(const unsigned char* p) {
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[0]};
}

uint32_t Word(const unsigned char* p, bool bigEndian) { return bigEndian ? BigEndian32(p) : LittleEndian32(p); }

struct Sum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const Sum&) const = default;
};

// SQLite's running checksum over pairs of 32-bit words.
Sum Checksum(const unsigned char* data, size_t size, bool bigEndianWords, Sum sum) {
    for (size_t i = 0; i + 8 <= size; i += 8) {
        sum.first += Word(data + i, bigEndianWords) + sum.second;
        sum.second += Word(data + i + 4, bigEndianWords) + sum.first;
    }
    return sum;
}

// Checksums in the log itself are always stored big-endian.
Sum StoredSum(const unsigned char* p) { return {BigEndian32(p), BigEndian32(p + 4)}; }

bool ValidPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

bool ReadAt(int fd, unsigned char* into, size_t size, size_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        offset += static_cast<size_t>(got);
        size -= static_cast<size_t>(got);
    }
    return true;
}

// One way of reading the log's frames.
struct Layout {
    uint32_t pageSize = 0;
    bool bigEndianWords = false;
    const unsigned char* salts = nullptr;
    Sum headerStored;    // what the header says its checksum is
    Sum headerComputed;  // what its bytes sum to
};

struct Reading {
    uint32_t lastCommitRead = 0;  // the last commit frame SQLite takes
    uint32_t stoppedAt = 0;       // the first frame SQLite does not take (0: it takes them all)
    uint32_t lostCommit = 0;      // a commit frame past stoppedAt written after the frame before it
};

// Reads the frames as SQLite does (while sqliteReads), and on past the frame where it stops. A frame
// past that point is tied to the frame before it when its checksum starts from that frame's stored
// checksum (the one before had its page changed) or from the sum of that frame's bytes (its stored
// checksum changed): only a frame written after it in this round of the log can be.
Reading ReadFrames(int fd, size_t fileSize, const Layout& layout, bool sqliteReads) {
    Reading reading;
    const size_t frameSize = FRAME_HEADER + layout.pageSize;
    std::vector<unsigned char> frame(frameSize);
    bool stopped = !sqliteReads;
    Sum previousStored = layout.headerStored;
    Sum previousComputed = layout.headerComputed;
    uint32_t number = 0;
    for (size_t offset = LOG_HEADER; offset + frameSize <= fileSize; offset += frameSize) {
        ++number;
        if (!ReadAt(fd, frame.data(), frameSize, offset)) break;
        const unsigned char* header = frame.data();
        const bool thisRound = BigEndian32(header) != 0 && std::memcmp(header + 8, layout.salts, 8) == 0;
        const bool commit = BigEndian32(header + 4) != 0;
        const Sum own = StoredSum(header + 16);
        const auto sumFrom = [&](Sum start) {
            return Checksum(header + FRAME_HEADER, layout.pageSize, layout.bigEndianWords,
                            Checksum(header, 8, layout.bigEndianWords, start));
        };
        const Sum computed = sumFrom(previousComputed);
        if (!stopped) {
            if (thisRound && computed == own) {
                if (commit) reading.lastCommitRead = number;
            } else {
                stopped = true;
                reading.stoppedAt = number;
            }
        } else if (thisRound && commit && (own == computed || own == sumFrom(previousStored))) {
            reading.lostCommit = number;
            return reading;
        }
        previousStored = own;
        previousComputed = computed;
    }
    return reading;
}

// The frames the index beside the log counts as committed in the round of the log with these salts.
// SQLite updates it after the log is synced, so it never counts more than reached the log. A copy that
// does not check (being written, or from another round) tells nothing.
std::optional<uint32_t> CommittedByIndex(const std::string& path, const unsigned char* salts) {
    const file::Opened index = file::OpenRegular(path);
    std::array<unsigned char, 2 * INDEX_HEADER> header{};
    if (index.status != file::OpenStatus::Opened || index.size < header.size() ||
        !ReadAt(index.fd.Get(), header.data(), header.size(), 0))
        return std::nullopt;
    const unsigned char* copy = header.data();
    if (std::memcmp(copy, copy + INDEX_HEADER, INDEX_HEADER) != 0) return std::nullopt;
    // The index is in the machine's own byte order.
    const bool bigEndian = std::endian::native == std::endian::big;
    const Sum stored{Word(copy + 40, bigEndian), Word(copy + 44, bigEndian)};
    if (Word(copy, bigEndian) != FORMAT || copy[12] != 1 || Checksum(copy, 40, bigEndian, {}) != stored ||
        std::memcmp(copy + 32, salts, 8) != 0)
        return std::nullopt;
    return Word(copy + 16, bigEndian);
}

std::optional<std::string> LostByIndex(const std::string& dbPath, const unsigned char* salts, uint32_t lastCommitRead) {
    const auto committed = CommittedByIndex(dbPath + "-shm", salts);
    if (!committed || *committed <= lastCommitRead) return std::nullopt;
    return "its index counts " + std::to_string(*committed) + " committed frames and the log reads to frame " +
           std::to_string(lastCommitRead);
}

}  // namespace

std::optional<std::string> FindLostCommits(const std::string& dbPath) {
    const file::Opened log = file::OpenRegular(dbPath + "-wal");
    std::array<unsigned char, LOG_HEADER> header{};
    if (log.status != file::OpenStatus::Opened || log.size < LOG_HEADER ||
        !ReadAt(log.fd.Get(), header.data(), header.size(), 0))
        return std::nullopt;
    const uint32_t magic = BigEndian32(header.data());
    const uint32_t pageSize = BigEndian32(header.data() + 8);
    const Sum stored = StoredSum(header.data() + 24);
    const bool magicKnown = (magic | 1) == (MAGIC | 1);
    if (magicKnown && BigEndian32(header.data() + 4) == FORMAT && ValidPageSize(pageSize)) {
        const bool bigEndianWords = (magic & 1) != 0;
        const Sum computed = Checksum(header.data(), 24, bigEndianWords, {});
        if (computed == stored) {
            const Layout layout{pageSize, bigEndianWords, header.data() + 16, stored, computed};
            const Reading reading = ReadFrames(log.fd.Get(), log.size, layout, true);
            if (reading.lostCommit)
                return "commit frame " + std::to_string(reading.lostCommit) + " follows frame " +
                       std::to_string(reading.stoppedAt) + ", where the log stops reading";
            return LostByIndex(dbPath, header.data() + 16, reading.lastCommitRead);
        }
    }
    // A header that does not check: SQLite reads none of the log. One changed byte in it leaves the frames
    // readable by the header's other fields (its salts are in the frames too).
    std::array<unsigned char, 8> frameSalts{};
    const bool hasFrame = log.size >= LOG_HEADER + FRAME_HEADER &&
                          ReadAt(log.fd.Get(), frameSalts.data(), frameSalts.size(), LOG_HEADER + 8);
    std::vector<const unsigned char*> salts{header.data() + 16};
    if (hasFrame) salts.push_back(frameSalts.data());
    for (const unsigned char* salt : salts) {
        if (auto lost = LostByIndex(dbPath, salt, 0)) return "its header does not check, and " + *lost;
    }
    if (!hasFrame) return std::nullopt;
    for (const bool bigEndianWords : {false, true}) {
        if (magicKnown && bigEndianWords != ((magic & 1) != 0)) continue;
        const Sum computed = Checksum(header.data(), 24, bigEndianWords, {});
        for (uint32_t size = 512; size <= 65536; size *= 2) {
            if (ValidPageSize(pageSize) && size != pageSize) continue;
            for (const unsigned char* salt : salts) {
                const Layout layout{size, bigEndianWords, salt, stored, computed};
                if (const Reading reading = ReadFrames(log.fd.Get(), log.size, layout, false); reading.lostCommit)
                    return "its header does not check, and commit frame " + std::to_string(reading.lostCommit) +
                           " reads";
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine::wal
