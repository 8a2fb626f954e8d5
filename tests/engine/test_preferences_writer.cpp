// Stored preferences write on their own thread: a save hands its changes over and returns while
// another process's lock holds the file; later saves merge into the waiting one; the writer retries,
// says when the store stays unusable, and writes everything once the file is free again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Another connection holding the database's write lock, as a second program would.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr);
        _held = sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLockHolder() { Release(); sqlite3_close_v2(_db); }
    bool Held() const { return _held; }
    void Release() {
        if (_held) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        _held = false;
    }

private:
    sqlite3* _db = nullptr;
    bool _held = false;
};

std::string StoredText(const std::string& path, const std::string& key) {
    auto prefs = engine::Preferences::Open(path);
    return prefs ? prefs->GetString(key, "<absent>") : "<no store>";
}

class PreferencesWriter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        path = (dir / "prefs.db").string();
        prefs = engine::Preferences::Open(path);
        ASSERT_NE(prefs, nullptr);
        prefs->SetString("save", "first");
        ASSERT_TRUE(prefs->Save());
    }
    void TearDown() override {
        prefs.reset();
        engine::Log::SetQuiet(false);
    }
    testsupport::TempFolder folder{"hexfit-writer"};
    const fs::path dir = folder.Path();
    std::string path;
    std::unique_ptr<engine::Preferences> prefs;
};

TEST_F(PreferencesWriter, ASaveReturnsWhileTheFileIsLockedAndLandsOnceItIsFree) {
    WriteLockHolder lock(path);
    ASSERT_TRUE(lock.Held());
    prefs->SetString("save", "second");
    prefs->SaveInBackground();
    // Returned with the lock still held: nothing can be on disk yet.
    EXPECT_TRUE(prefs->WriteInProgress());
    prefs->SetString("save", "third");
    prefs->SetInt("hints", 5);
    prefs->SaveInBackground();
    // The writer tries, waits, tries again, and then counts the store as failing.
    while (!prefs->StoreFailing()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(prefs->WriteInProgress());
    EXPECT_EQ(prefs->GetString("save"), "third") << "the game reads its own values meanwhile";

    lock.Release();
    // A waiting caller gets an attempt at once; the later save replaced the earlier one.
    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->StoreFailing());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    EXPECT_EQ(StoredText(path, "save"), "third");
    auto reread = engine::Preferences::Open(path);
    EXPECT_EQ(reread->GetInt("hints"), 5);
}

TEST_F(PreferencesWriter, AStoreThatStaysLockedFailsTheWaitingSaveAndKeepsTheChanges) {
    WriteLockHolder lock(path);
    ASSERT_TRUE(lock.Held());
    prefs->SetString("save", "second");
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    lock.Release();
    // Closing the store writes what was handed over.
    prefs.reset();
    EXPECT_EQ(StoredText(path, "save"), "second");
}

TEST_F(PreferencesWriter, AFileRemovedWhileWaitingIsMadeAgainWithEveryValue) {
    prefs->SetInt("hints", 9);
    ASSERT_TRUE(prefs->Save());
    fs::remove(path);
    prefs->SetString("save", "after removal");
    prefs->SaveInBackground();
    prefs->SetInt("keys", 2);
    ASSERT_TRUE(prefs->Save());
    auto reread = engine::Preferences::Open(path);
    EXPECT_EQ(reread->GetString("save"), "after removal");
    EXPECT_EQ(reread->GetInt("hints"), 9);
    EXPECT_EQ(reread->GetInt("keys"), 2);
}

}  // namespace

namespace {

TEST(PreferencesFolder, AFolderRemovedWhileRunningIsMadeAgainWithEveryValue) {
    engine::Log::SetQuiet(true);
    const testsupport::TempFolder folder("hexfit-folder");
    const fs::path data = folder / "data" / "inner";
    fs::create_directories(data);
    const std::string path = (data / "prefs.db").string();
    bool madeAgain = false;
    {
        auto prefs = engine::Preferences::Open(path);
        ASSERT_NE(prefs, nullptr);
        prefs->OnFolderMadeAgain([&] { madeAgain = true; });
        prefs->SetString("save", "five levels");
        prefs->SetInt("sound", 1);
        ASSERT_TRUE(prefs->Save());
        fs::remove_all(folder / "data");
        prefs->SetString("save", "six levels");
        EXPECT_TRUE(prefs->Save());
    }
    EXPECT_TRUE(madeAgain);
    EXPECT_EQ(StoredText(path, "save"), "six levels");
    auto reread = engine::Preferences::Open(path);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetInt("sound"), 1);
    engine::Log::SetQuiet(false);
}

}  // namespace
