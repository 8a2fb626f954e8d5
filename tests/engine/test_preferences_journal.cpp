// A journal (the store's write-ahead log) left by a crash is read up to its last whole commit. Changed
// bytes in it must not pass as the end of the log: SQLite would drop every save after them in silence.
// The crash states are the real files of a store, copied while it is open (what a kill at that moment
// leaves), or left by a process killed at a named point.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/KillPoint.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Spans several pages, different for every save.
std::string Payload(int round) { return std::string(6000, static_cast<char>('a' + round % 26)) + std::to_string(round); }

// The store's three files at one moment.
struct Files {
    std::string db, wal, shm;
};

// Where the frames of a log are, and which of them end a transaction.
struct Frame {
    size_t offset = 0;
    bool commit = false;
};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The frames of the log's current round (those with the header's salts).
std::vector<Frame> FramesOf(const std::string& wal) {
    std::vector<Frame> frames;
    const size_t size = 24 + BigEndian32(wal, 8);
    for (size_t offset = 32; offset + size <= wal.size() && wal.compare(offset + 8, 8, wal, 16, 8) == 0; offset += size)
        frames.push_back({offset, BigEndian32(wal, offset + 4) != 0});
    return frames;
}

// The frames of the nth transaction (from 1) of the log.
std::vector<Frame> Transaction(const std::string& wal, int n) {
    std::vector<Frame> frames;
    int number = 1;
    for (const Frame& frame : FramesOf(wal)) {
        if (number == n) frames.push_back(frame);
        if (frame.commit && ++number > n) break;
    }
    return frames;
}

int Commits(const std::string& wal) {
    int commits = 0;
    for (const Frame& frame : FramesOf(wal)) commits += frame.commit ? 1 : 0;
    return commits;
}

// The frames of save n of the last `saves` saves in the log (the store's own set-up comes before them).
std::vector<Frame> SaveFrames(const std::string& wal, int n, int saves) {
    return Transaction(wal, Commits(wal) - saves + n);
}

void Flip(std::string& bytes, size_t at) { bytes[at] = static_cast<char>(bytes[at] ^ 0x5a); }

class StoreJournal : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "hexfit-journal-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _path = (_dir / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(_dir); }

    Files Now(const fs::path& db) const { return {Bytes(db), Bytes(db.string() + "-wal"), Bytes(db.string() + "-shm")}; }

    // The files after each of `saves` saves of a store that stays open, as a kill right then leaves them.
    // `between(n)` runs after save n.
    std::vector<Files> SavedRounds(int saves, const std::function<void(int)>& between = {}) {
        const fs::path live = _dir / "live" / "prefs.db";
        fs::remove_all(live.parent_path());
        fs::create_directories(live.parent_path());
        std::vector<Files> rounds;
        auto prefs = engine::Preferences::Open(live.string());
        EXPECT_NE(prefs, nullptr);
        if (!prefs) return rounds;
        for (int round = 1; round <= saves; ++round) {
            prefs->SetInt("round", round);
            prefs->SetString("payload", Payload(round));
            EXPECT_TRUE(prefs->Save());
            rounds.push_back(Now(live));
            if (between) between(round);
        }
        return rounds;
    }

    void Place(const Files& files) {
        for (const auto& entry : fs::directory_iterator(_dir))
            if (entry.is_regular_file()) fs::remove(entry.path());
        Write(_path, files.db);
        Write(_path + "-wal", files.wal);
        if (!files.shm.empty()) Write(_path + "-shm", files.shm);
    }

    std::vector<fs::path> Kept() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(_dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    // Opens the store as the game does and checks what it reads and what it kept aside.
    void ExpectOpened(const Files& left, int round, bool keptAside) {
        auto prefs = engine::Preferences::OpenKeepingUnreadable(_path);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetInt("round"), round);
        EXPECT_TRUE(prefs->GetString("payload") == (round == 0 ? "" : Payload(round)));
        const auto kept = Kept();
        if (!keptAside) {
            EXPECT_TRUE(kept.empty()) << kept.front();
            EXPECT_TRUE(prefs->FilesKeptAside().empty());
            return;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept.front().filename().string().starts_with("prefs.db.damaged-")) << kept.front();
        EXPECT_EQ(prefs->FilesKeptAside(), std::vector<std::string>{kept.front().string()});
        const Files aside = Now(kept.front());
        EXPECT_TRUE(aside.db == left.db) << "the store kept byte for byte";
        EXPECT_TRUE(aside.wal == left.wal) << "the log kept byte for byte";
        EXPECT_TRUE(aside.shm == left.shm);
        // The store goes on from there, and the damage is not found again at the next start.
        EXPECT_EQ(fs::file_size(_path + "-wal"), 0u);
        prefs->SetInt("round", 99);
        prefs->SetString("payload", Payload(99));
        ASSERT_TRUE(prefs->Save());
        prefs.reset();
        prefs = engine::Preferences::OpenKeepingUnreadable(_path);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetInt("round"), 99);
        EXPECT_TRUE(prefs->FilesKeptAside().empty());
        EXPECT_EQ(Kept().size(), 1u);
    }

    fs::path _dir;
    std::string _path;
};

TEST_F(StoreJournal, ChangedBytesInCommittedSavesAreKeptAsideNotDroppedInSilence) {
    const std::vector<Files> rounds = SavedRounds(4);
    ASSERT_EQ(rounds.size(), 4u);
    const Files& crash = rounds.back();
    ASSERT_GE(SaveFrames(crash.wal, 2, 4).size(), 2u) << "a save spans several frames";
    ASSERT_FALSE(crash.shm.empty());
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        int readsRound;   // what SQLite still reads: the saves before the damage
        bool keepIndex;   // the index beside the log is there
    };
    const auto pageByte = [](int save, size_t frame) {
        return [=](std::string& wal) { Flip(wal, SaveFrames(wal, save, 4).at(frame).offset + 24 + 1000); };
    };
    const std::vector<Case> cases = {
        {"a page of the second save", pageByte(2, 0), 1, true},
        {"a page of the second save, no index", pageByte(2, 0), 1, false},
        {"the commit frame of the second save, no index", pageByte(2, SaveFrames(crash.wal, 2, 4).size() - 1), 1, false},
        {"a page of the last save", pageByte(4, 0), 3, true},
        {"the commit frame of the last save", pageByte(4, SaveFrames(crash.wal, 4, 4).size() - 1), 3, true},
        {"the stored checksum of a frame, no index",
         [](std::string& wal) { Flip(wal, SaveFrames(wal, 3, 4).at(0).offset + 18); }, 2, false},
        {"the salt of a frame, no index", [](std::string& wal) { Flip(wal, SaveFrames(wal, 2, 4).at(1).offset + 9); }, 1,
         false},
        {"the log's header", [](std::string& wal) { Flip(wal, 13); }, 0, true},
        {"the log's header, no index", [](std::string& wal) { Flip(wal, 13); }, 0, false},
        {"the log's page size, no index", [](std::string& wal) { Flip(wal, 10); }, 0, false},
        {"the log's salt", [](std::string& wal) { Flip(wal, 17); }, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Files left = crash;
        c.damage(left.wal);
        if (!c.keepIndex) left.shm.clear();
        Place(left);
        ExpectOpened(left, c.readsRound, true);
        if (HasFailure()) return;
    }
}

TEST_F(StoreJournal, WhatACrashLeavesWithoutDamageIsNotTakenForDamage) {
    // A log restarted from its start after a checkpoint: frames of the earlier round (other salts) stay
    // behind the new ones.
    const fs::path live = _dir / "live" / "prefs.db";
    const std::vector<Files> restarted = SavedRounds(6, [&](int round) {
        if (round != 4) return;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    });
    ASSERT_EQ(restarted.size(), 6u);
    ASSERT_NE(restarted[5].wal.substr(16, 8), restarted[3].wal.substr(16, 8)) << "the log was restarted";
    ASSERT_EQ(Commits(restarted[5].wal), 2);
    ASSERT_GT(restarted[5].wal.size(), FramesOf(restarted[5].wal).back().offset + 24 + BigEndian32(restarted[5].wal, 8))
        << "frames of the earlier round follow the two saves of the new one";

    const std::vector<Files> rounds = SavedRounds(3);
    ASSERT_EQ(rounds.size(), 3u);
    // A kill inside the third save's commit: its frames partly in the log, the index not yet moved on.
    const auto torn = [&](size_t keep) {
        Files left{rounds[2].db, rounds[2].wal.substr(0, keep), rounds[1].shm};
        return left;
    };
    const auto third = SaveFrames(rounds[2].wal, 3, 3);
    ASSERT_GE(third.size(), 2u);
    Files pageHalfWritten = torn(rounds[2].wal.size());
    // What the file held there before: bytes of another page.
    std::fill(pageHalfWritten.wal.begin() + static_cast<long>(third.back().offset + 24 + 2048), pageHalfWritten.wal.end(),
              'x');
    struct Case {
        const char* name;
        Files left;
        int readsRound;
    };
    const std::vector<Case> cases = {
        {"after the last commit", rounds[2], 3},
        {"earlier frames of a restarted log behind the new ones", restarted[5], 6},
        {"a kill between two frames of a commit", torn(third.back().offset), 2},
        {"a kill inside the header of the commit frame", torn(third.back().offset + 10), 2},
        {"a kill inside the page of the commit frame", torn(third.back().offset + 24 + 100), 2},
        {"the page of the commit frame half written", pageHalfWritten, 2},
        {"the same without an index", Files{pageHalfWritten.db, pageHalfWritten.wal, ""}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.left);
        ExpectOpened(c.left, c.readsRound, false);
        if (HasFailure()) return;
    }
}

// What a real kill at the named points of a save leaves: only damage added afterwards is found.
TEST_F(StoreJournal, AProcessKilledInASaveLeavesALogThatReadsWhole) {
    if (!engine::KillPointsHonoured()) GTEST_SKIP() << "built without HEXFIT_TEST_HOOKS";
    const auto killedAt = [&](const char* point, int count) {
        for (const auto& entry : fs::directory_iterator(_dir))
            if (entry.is_regular_file()) fs::remove(entry.path());
        const pid_t child = fork();
        if (child == 0) {
            engine::ArmKillPoint(point, count);
            auto prefs = engine::Preferences::Open(_path);
            for (int round = 1; prefs; ++round) {
                prefs->SetInt("round", round);
                prefs->SetString("payload", Payload(round));
                if (!prefs->Save()) break;
            }
            _exit(3);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        return Now(_path);
    };
    for (const char* point : {"prefs-write", "prefs-commit", "prefs-done"}) {
        SCOPED_TRACE(point);
        const Files left = killedAt(point, 3);
        ASSERT_FALSE(left.wal.empty());
        ExpectOpened(left, std::string_view(point) == "prefs-done" ? 3 : 2, false);
        if (HasFailure()) return;
    }
    Files damaged = killedAt("prefs-done", 3);
    Flip(damaged.wal, SaveFrames(damaged.wal, 2, 3).at(0).offset + 24 + 500);
    Place(damaged);
    ExpectOpened(damaged, 1, true);
}

}  // namespace
