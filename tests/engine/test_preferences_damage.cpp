// Stored preferences that cannot be read are kept aside untouched; a file removed or replaced
// while the game runs is noticed at the next save and written again whole.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are exact. A file that cannot be opened gives an empty
// string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        _path = (_dir / "prefs.db").string();
    }

    // Files beside prefs.db whose names start with "prefs.db.<reason>-".
    std::vector<fs::path> KeptFiles(const std::string& reason) const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(_dir)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 tests for a prefix. The -wal and -shm names are skipped
            // because SQLite may create such companions beside a kept database, and they would be
            // counted as further kept files.
            if (name.rfind("prefs.db." + reason + "-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    // Leaves a committed store behind: prefs is destroyed on return, so callers may read or alter
    // the file directly.
    void WriteGame(const std::string& save) {
        auto prefs = engine::Preferences::Open(_path);
        ASSERT_NE(prefs, nullptr);
        prefs->SetString("save", save);
        prefs->SetInt("sound", 1);
        ASSERT_TRUE(prefs->Save());
    }

    testsupport::TempFolder _folder{"hexfit-damage"};
    const fs::path _dir = _folder.Path();
    std::string _path;
};

// Each case damages the file in its own way, then checks that the plain Open refuses it unchanged
// and that OpenKeepingUnreadable moves it aside and begins again.
TEST_F(DamagedPreferences, AnUnreadableFileIsKeptAsideUntouchedAndANewStoreBegins) {
    struct Case {
        std::string name;
        std::function<void(const std::string&)> damage;
    };
    const std::vector<Case> cases = {
        {"garbage", [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(8192, 'x'); }},
        {"truncated",
         [this](const std::string& path) {
             // The long value spreads the database over several pages, so cutting the file in half
             // loses real content.
             WriteGame(std::string(20000, 's'));
             // The store is closed by now, so rows held in a write-ahead log have been folded back
             // into the file about to be cut.
             const std::string bytes = Bytes(path);
             ASSERT_GT(bytes.size(), 4096u);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         }},
        {"a foreign database",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // This is a valid SQLite file with a table of the expected name but other columns, so
             // checking the file format or the table name alone would not reveal it.
             sqlite3_exec(db, "CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('x')", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case in an empty folder; a file kept aside by the case before would upset
        // the count below.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        c.damage(_path);
        const std::string damaged = Bytes(_path);
        ASSERT_EQ(engine::Preferences::Open(_path), nullptr) << "the plain open refuses it and changes nothing";
        // Comparing inside ASSERT_TRUE keeps thousands of raw bytes out of a failure message,
        // which ASSERT_EQ would print.
        ASSERT_TRUE(Bytes(_path) == damaged);

        auto prefs = engine::Preferences::OpenKeepingUnreadable(_path);
        ASSERT_NE(prefs, nullptr);
        const auto kept = KeptFiles("unreadable");
        ASSERT_EQ(kept.size(), 1u);
        // The store reports the full path of what it moved, so a caller can tell where the old
        // data went.
        EXPECT_EQ(prefs->FilesKeptAside(), std::vector<std::string>{kept.front().string()});
        EXPECT_TRUE(Bytes(kept.front()) == damaged) << "kept byte for byte";
        // The new store works and lasts.
        prefs->SetString("save", "fresh");
        EXPECT_TRUE(prefs->Save());
        // Closes the store first, so the plain Open below reads what was saved to disk.
        prefs.reset();
        EXPECT_EQ(engine::Preferences::Open(_path)->GetString("save"), "fresh");
    }
}

// A path whose folder does not exist gives null even from the forgiving open, and nothing is set
// aside. Only a file that was there and could not be read is replaced by a new store.
TEST_F(DamagedPreferences, AFileThatCannotBeOpenedIsNotMistakenForDamage) {
    EXPECT_EQ(engine::Preferences::OpenKeepingUnreadable((_dir / "missing" / "prefs.db").string()), nullptr);
    EXPECT_TRUE(KeptFiles("unreadable").empty());
}

TEST_F(DamagedPreferences, ARowOfTheWrongTypeStaysOnDiskAndCanBeCopiedAsItIs) {
    WriteGame("text");
    {
        sqlite3* db = nullptr;
        sqlite3_open(_path.c_str(), &db);
        // Changes only the type column, through raw SQL, so the row's type no longer fits its text
        // value.
        sqlite3_exec(db, "UPDATE preferences SET type = 0 WHERE key = 'save'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto prefs = engine::Preferences::Open(_path);
    ASSERT_NE(prefs, nullptr);
    // One bad row does not make the whole file unreadable: the store opens, treats the key as
    // absent and lists it in UnreadableKeys.
    EXPECT_FALSE(prefs->HasKey("save"));
    EXPECT_EQ(prefs->UnreadableKeys(), std::set<std::string>{"save"});
    // The copy works on the stored row, since the open store has no value for this key. It must
    // come before the new value is saved under "save", which replaces the original row.
    ASSERT_TRUE(prefs->CopyStoredRow("save", "save.backup-1"));
    EXPECT_FALSE(prefs->CopyStoredRow("nothing", "other"));
    prefs->SetString("save", "new");
    ASSERT_TRUE(prefs->Save());
    prefs.reset();
    sqlite3* db = nullptr;
    sqlite3_open(_path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // Read through SQLite itself because Preferences would refuse the copied row for the same
    // wrong type.
    sqlite3_prepare_v2(db, "SELECT type, value FROM preferences WHERE key = 'save.backup-1'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Type 0 and the old text show that the row was copied as stored, neither repaired nor
    // converted.
    EXPECT_EQ(sqlite3_column_int(s, 0), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))), "text");
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST_F(DamagedPreferences, AFileRemovedWhileRunningIsCreatedAgainWithEveryValue) {
    auto prefs = engine::Preferences::Open(_path);
    prefs->SetString("save", "progress");
    prefs->SetInt("sound", 1);
    ASSERT_TRUE(prefs->Save());
    // On POSIX systems an open file can be unlinked, and writes to it still succeed though nothing
    // is left at the path. Removing a name that does not exist merely returns false, so the
    // companions need not be there.
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::remove(_dir / name);
    prefs->SetInt("music", 0);
    // Only "music" changed since the last save, yet the new file must hold all three values.
    // Writing just the pending change would lose "save" and "sound".
    ASSERT_TRUE(prefs->Save());
    prefs.reset();
    auto reopened = engine::Preferences::Open(_path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("save"), "progress");
    EXPECT_EQ(reopened->GetInt("sound", -1), 1);
    EXPECT_EQ(reopened->GetInt("music", -1), 0);
}

TEST_F(DamagedPreferences, AFileReplacedWhileRunningIsKeptAsideAndTheStoreWrittenAgain) {
    auto prefs = engine::Preferences::Open(_path);
    prefs->SetString("save", "progress");
    ASSERT_TRUE(prefs->Save());
    // Another copy put in its place, say an old backup.
    const fs::path other = _dir / "other.db";
    {
        auto old = engine::Preferences::Open(other.string());
        old->SetString("save", "old");
        ASSERT_TRUE(old->Save());
    }
    // The rename swaps the file under the path while prefs still has the earlier one open.
    fs::rename(other, _path);
    fs::remove(fs::path(other.string() + "-wal"));
    fs::remove(fs::path(other.string() + "-shm"));
    // No value is pending, so Save must compare the file at the path with the one it opened, not
    // return early for lack of changes.
    ASSERT_TRUE(prefs->Save()) << "nothing changed, but the next save notices";
    const auto kept = KeptFiles("replaced");
    ASSERT_EQ(kept.size(), 1u);
    // The replacement is a sound store with data of its own, so it is kept aside readable rather
    // than overwritten.
    EXPECT_EQ(engine::Preferences::Open(kept.front().string())->GetString("save"), "old");
    prefs.reset();
    EXPECT_EQ(engine::Preferences::Open(_path)->GetString("save"), "progress");
}

}  // namespace

namespace {

// A store of many rows (a played game's worth) cut short at every page boundary and inside pages:
// whatever SQLite could still read, the file is not what was saved, so it is kept aside, not read as
// a store with fewer rows (or no save) and written over.
TEST_F(DamagedPreferences, AStoreCutShortAnywhereIsKeptAsideNotReadAsLess) {
    {
        auto prefs = engine::Preferences::Open(_path);
        ASSERT_NE(prefs, nullptr);
        // The long value and 200 small rows spread the content over many pages, so different cuts
        // lose different parts of it.
        prefs->SetString("save", std::string(9000, 'S'));
        for (int i = 0; i < 200; ++i) prefs->SetInt("key" + std::to_string(i), i);
        ASSERT_TRUE(prefs->Save());
    }
    const std::string whole = Bytes(_path);
    // Makes sure that the loop below has several pages to cut through.
    ASSERT_GE(whole.size(), 4u * 4096u);
    // Starts past the first 4096 bytes, so the database header always survives and the file still
    // looks like SQLite. Steps of 1024 then land 89, 1113, 2137 and 3161 bytes into successive
    // 4096-byte blocks.
    for (size_t cut = 4096 + 89; cut < whole.size(); cut += 1024) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // Removes the last round's store and kept file, so exactly one kept file is expected each
        // time.
        for (const auto& entry : fs::directory_iterator(_dir)) fs::remove_all(entry.path());
        std::ofstream(_path, std::ios::binary) << whole.substr(0, cut);
        auto prefs = engine::Preferences::OpenKeepingUnreadable(_path);
        ASSERT_NE(prefs, nullptr);
        ASSERT_EQ(KeptFiles("unreadable").size(), 1u);
        EXPECT_EQ(Bytes(KeptFiles("unreadable").front()), whole.substr(0, cut));
        // The store now open is the new, empty one; finding "save" here would mean that rows had
        // been taken over from the cut file.
        EXPECT_FALSE(prefs->HasKey("save"));
    }
}

}  // namespace
