/*
 * Exercises the preference store through its public calls: typed writes, reads with defaults,
 * deletion, listing and saving. Setters and deletes change what the open store reports at once,
 * while the file changes only on Save. Most tests therefore write in an inner scope, let the store
 * close, and open the same path again to see what really lasted. The fixture gives each test its
 * own folder and path; the last test needs neither, as its store lives in memory.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _path = (_dir / "prefs.db").string();
    }

    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. A refused file therefore still yields null to the caller.
    std::unique_ptr<engine::Preferences> Open() {
        auto prefs = engine::Preferences::Open(_path);
        EXPECT_NE(prefs, nullptr);
        return prefs;
    }

    // Must stay declared before _dir, whose initializer reads it; members are built in declaration
    // order.
    testsupport::TempFolder _folder{"hexfit-prefs"};
    const fs::path _dir = _folder.Path();
    std::string _path;
};

TEST_F(PreferencesTest, TypedValuesSurviveReopen) {
    // The explicit length of 3 keeps the NUL and the b after it.
    const std::string withNul("a\0b", 3);
    // Pasted into SQL text, this would end the string literal and empty the table. It serves as
    // both key and value, so both have to be passed as data.
    const std::string hostile = "x'); DELETE FROM preferences; --";
    {
        auto prefs = Open();
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->SetInt("max", std::numeric_limits<int>::max());
        prefs->SetFloat("tenth", 0.1f);
        // The smallest denormal and the exact comparisons below would expose a store that rounds
        // floats on their way through text.
        prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs->SetFloat("minusInf", -std::numeric_limits<float>::infinity());
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetString("empty", "");
        prefs->SetString("utf8", "Привет, 世界");
        prefs->SetString("nul", withNul);
        prefs->SetString(hostile, hostile);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs->GetFloat("minusInf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_TRUE(prefs->HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
    EXPECT_EQ(prefs->GetString("utf8"), "Привет, 世界");
    EXPECT_EQ(prefs->GetString("nul"), withNul);
    EXPECT_EQ(prefs->GetString(hostile), hostile);
    EXPECT_EQ(prefs->Keys().size(), 10u);
}

// Getters do not convert: the integer 7 is not read as 7.0, nor the string "12" as 12. A mismatch
// looks the same as a missing key, and GetType tells them apart.
TEST_F(PreferencesTest, GetterOfAnotherTypeOrMissingKeyGivesDefault) {
    auto prefs = Open();
    prefs->SetInt("i", 7);
    prefs->SetFloat("f", 2.5f);
    prefs->SetString("s", "12");
    EXPECT_EQ(prefs->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("i", "none"), "none");
    EXPECT_EQ(prefs->GetInt("f", -1), -1);
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetInt("missing", 42), 42);
    EXPECT_EQ(prefs->GetType("f"), engine::PreferenceType::Float);
    EXPECT_EQ(prefs->GetType("missing"), std::nullopt);
    // Writing another type replaces the value and its type.
    prefs->SetString("i", "text");
    EXPECT_EQ(prefs->GetInt("i", -1), -1);
    EXPECT_EQ(prefs->GetType("i"), engine::PreferenceType::String);
}

TEST_F(PreferencesTest, OnlySavedChangesReachTheDisk) {
    {
        auto prefs = Open();
        prefs->SetInt("kept", 1);
        prefs->SetInt("deleted", 2);
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteKey("deleted");
        prefs->SetInt("kept", 3);
        prefs->SetInt("unsaved", 4);
        // The delete and both writes are still pending when the scope ends, and closing the store
        // must drop them rather than save them.
        EXPECT_TRUE(prefs->HasUnsavedChanges());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("kept"), 1);
    EXPECT_EQ(prefs->GetInt("deleted"), 2);
    EXPECT_FALSE(prefs->HasKey("unsaved"));
    prefs->DeleteKey("deleted");
    ASSERT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    // A second store on the same path sees the committed deletion while the first is still open.
    EXPECT_FALSE(Open()->HasKey("deleted"));
}

TEST_F(PreferencesTest, DeleteAllThenWritesKeepsOnlyTheNewKeys) {
    {
        auto prefs = Open();
        prefs->SetInt("old1", 1);
        prefs->SetString("old2", "x");
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteAll();
        // The open store is empty at once, before any save. The clear and the new key then reach
        // the disk in a single Save.
        EXPECT_TRUE(prefs->Keys().empty());
        prefs->SetInt("new", 5);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"new"});
    EXPECT_EQ(prefs->GetInt("new"), 5);
}

TEST_F(PreferencesTest, KeysAreListedInByteOrder) {
    auto prefs = Open();
    for (const char* key : {"b", "A", "a", "_"}) prefs->SetInt(key, 1);
    // The byte values are A 65, _ 95, a 97 and b 98; an order that ignored case would put A next
    // to a.
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"A", "_", "a", "b"}));
}

TEST_F(PreferencesTest, UnusableFilesAreRefused) {
    {
        std::ofstream garbage(_path, std::ios::binary);
        garbage << std::string(8192, 'x');
    }
    EXPECT_EQ(engine::Preferences::Open(_path), nullptr);
    // Open does not create a missing parent folder.
    EXPECT_EQ(engine::Preferences::Open((_dir / "missing" / "prefs.db").string()), nullptr);
}

// The runtime falls back to a store in memory when the file is unusable.
TEST(PreferencesInMemory, WorksWithoutAFile) {
    // SQLite takes this name as a request for a database held in memory, so Save succeeds without
    // a file.
    auto prefs = engine::Preferences::Open(":memory:");
    ASSERT_NE(prefs, nullptr);
    prefs->SetString("save", "text");
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(prefs->GetString("save"), "text");
}

}  // namespace
