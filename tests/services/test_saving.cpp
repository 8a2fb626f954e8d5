/*
 * Runs GameSavingLogic against a real preferences database in a temporary folder, and against stub
 * storages for failures a database would not give on demand. A save travels from a dictionary
 * through JSON and Base64 to the storage, with a check value stored beside the text; a load takes
 * the way back and hands the dictionary to a callback. Most tests write something, call Reopen to
 * imitate a new run, and then compare the return value, the stored text and the recorded log
 * lines. The log lines matter as much as the results, because several failures return the same
 * false and differ only in what they log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "rules/save/Base64.h"
#include "rules/save/DictionaryJson.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/SecureValue.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;
namespace DE = DictionaryExtensions;

// The defaulted equality lets a test compare a whole log with a vector literal, so an extra,
// missing or reordered line fails as well as a wrong text.
struct LogLine {
    bool error;
    std::string text;
    bool operator==(const LogLine&) const = default;
};
// GoogleTest finds this operator when an expectation fails and prints the lines as text instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << (line.error ? "error: " : "info: ") << line.text;
}

// Keeps every message in call order, which is what makes front() and back() meaningful in the
// tests.
class RecordingLogger final : public IGameLogger {
public:
    void Log(std::string_view message) override { lines.push_back({false, std::string(message)}); }
    void LogError(std::string_view message) override { lines.push_back({true, std::string(message)}); }
    // The context pointer is dropped and the call forwarded, so both error overloads leave the
    // same kind of line.
    void LogError(const void*, std::string_view message) override { LogError(message); }
    std::vector<LogLine> lines;
};

// HasLine puts this in front of the text it is given, so its callers pass only what follows the
// tag. Comparisons with a whole LogLine have to add it themselves.
const std::string TAG = "[GameSavingLogic]. ";

// Holds one run of the game at a time: the open preferences, the saving logic on top of them and
// the log of that run. The database file outlives each run within a test, since only the objects
// are replaced.
class SavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        Reopen();
    }
    void TearDown() override {
        // The logic owns a storage built on *_prefs, so it has to go before the preferences do.
        _logic.reset();
        _prefs.reset();
    }

    // A new run: stored preferences opened again, a fresh saving logic.
    void Reopen() {
        // Both old objects are released, users first, before the same file is opened again. What a
        // test reads afterwards therefore comes from prefs.db and not from values still held in
        // memory.
        _logic.reset();
        _prefs.reset();
        _prefs = engine::Preferences::Open((_dir / "prefs.db").string());
        ASSERT_NE(_prefs, nullptr);
        // Without this the first recorded line could belong to the previous run, and the checks on
        // lines.front() would look at the wrong load.
        _logger.lines.clear();
        _logic = std::make_unique<GameSavingLogic>(&_logger, std::make_unique<PreferencesSaveStorage>(*_prefs));
    }
    // A text as an older version stored it: without a check value.
    void StoreRaw(const std::string& text) {
        _prefs->SetString(GameSavingLogic::SAVE_KEY, text);
        // An earlier save in the same test may have left a check value. If it stayed beside the
        // new text, the load would report a mismatch instead of the failure the test is about.
        _prefs->DeleteKey(GameSavingLogic::CHECK_KEY);
        ASSERT_TRUE(_prefs->Save());
    }
    // The marker tells a missing key from a stored empty string, which GetString with an empty
    // default could not.
    std::string Stored() const { return _prefs->GetString(GameSavingLogic::SAVE_KEY, "<absent>"); }
    bool HasLine(bool error, const std::string& prefix) const {
        for (const auto& line : _logger.lines) {
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            // Lines with a varying end, such as a stack trace, can still be matched.
            if (line.error == error && line.text.rfind(TAG + prefix, 0) == 0) return true;
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse. The folder must come first because
    // _dir is taken from it, and it must go last because the database file lies inside it.
    testsupport::TempFolder _folder{"hexfit-saving"};
    const fs::path _dir = _folder.Path();
    std::unique_ptr<engine::Preferences> _prefs;
    // Declared before _logic, which holds its address, so the logger is still alive while the
    // logic is destroyed.
    RecordingLogger _logger;
    std::unique_ptr<GameSavingLogic> _logic;
};

// A small game with one value of each kind that could be damaged on the way: a double with a
// fraction, an array, a nested dictionary, and a name with quotes and non-ASCII letters. The
// fraction .25 is exact in binary, so the round trip can be compared with plain equality.
SaveDictionary SampleGame() {
    SaveDictionary data;
    // The order of insertion counts: the round-trip test expects the JSON keys in just this order.
    data["Billing"] = SaveDictionary::object();
    DE::SetDouble(data, "lastSaveTime", 1718000000.25, 0, true);
    DE::SetInt(data, "hints", 5, 3, true);
    data["unlockLevels"] = SaveDictionary::array({12, 1, 1, 1});
    SaveDictionary player;
    DE::SetInt(player, "level", 4, 1, true);
    DE::SetString(player, "name", "Жанна \"J\"", "", true);
    DE::SetDictionary(data, "player", player);
    return data;
}

// An absent save is a success, not a failure, yet the load action is not called. A caller must not
// rely on the action to set up a fresh game.
TEST_F(SavingTest, FirstStartLoadsAFreshGameWithoutRunningTheLoad) {
    bool ran = false;
    EXPECT_TRUE(_logic->TryLoadGameFromPreferences([&](const SaveDictionary&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(_logger.lines, (std::vector<LogLine>{{false, TAG + "Json: "}, {false, TAG + "Save data is empty"}}));
    // The first save creates "save".
    EXPECT_TRUE(_logic->SaveGameToPreferences(_logic->SaveGameToString(SampleGame)));
    EXPECT_NE(Stored(), "<absent>");
}

// Follows one save all the way: secure value to plain number, dictionary to exact JSON, JSON to
// Base64, then storage, a new run and back.
TEST_F(SavingTest, RoundTripThroughStoredPreferencesKeepsPlainValues) {
    B64XSecurityModule module;
    // A SecureInt works through the registered module, so registration comes before the value is
    // made. The module must stay until SaveGameToString has run, because the lambda reads
    // hints.Value() only then.
    SecurityModule::SetInstance(&module);
    SecureInt hints(7);
    const std::string saveString = _logic->SaveGameToString([&] {
        SaveDictionary data = SampleGame();
        // Replaces the 5 of the sample with 7. The key already exists, so it keeps its place in
        // the JSON.
        DE::SetInt(data, "hints", hints.Value(), 3, true);
        return data;
    });
    // The registration is a plain pointer to a local object and is cleared before that object goes
    // out of scope.
    SecurityModule::SetInstance(nullptr);
    ASSERT_FALSE(saveString.empty());
    EXPECT_TRUE(HasLine(false, "Finish SaveGame to string"));
    const std::string json = R"({"Billing":{},"lastSaveTime":"1718000000.25","hints":7,"unlockLevels":[12,1,1,1],)"
                             R"("player":{"level":4,"name":"\u0416\u0430\u043d\u043d\u0430 \"J\""}})";
    EXPECT_EQ(saveString, Base64::Encode(json));
    ASSERT_TRUE(_logic->SaveGameToPreferences(saveString));

    Reopen();
    EXPECT_EQ(Stored(), saveString);
    SaveDictionary loaded;
    ASSERT_TRUE(_logic->TryLoadGameFromPreferences([&](const SaveDictionary& data) { loaded = data; }));
    EXPECT_EQ(_logger.lines.back(), (LogLine{false, TAG + "Loading progress finished"}));
    EXPECT_EQ(DE::GetInt(loaded, "hints", 3), 7);
    EXPECT_EQ(DE::GetDouble(loaded, "lastSaveTime", 0), 1718000000.25);
    EXPECT_EQ(DE::GetIntArray(loaded, "unlockLevels"), (std::vector<int32_t>{12, 1, 1, 1}));
    EXPECT_EQ(DE::GetString(DE::GetDictionary(loaded, "player"), "name", ""), "Жанна \"J\"");
    // Writing the loaded dictionary again must give the same bytes, which also covers key order
    // and the values not read one by one above.
    EXPECT_EQ(DictionaryJson::Write(loaded), json);
}

// One stored text and what its load must do. The error flag is separate from loads because some
// failed loads log only an information line.
struct LoadFailureCase {
    std::string name;
    std::string stored;
    bool loads;
    bool error;        // level of the deciding line
    std::string line;  // its start, after the tag
};

// Each case is a full cycle: store a text, start a new run, load, save over it, start again and
// look at what is left. Two cases at the end of the table do load, as a contrast to the failures.
TEST_F(SavingTest, LoadFailureTable) {
    // Stands in for the game's load step. The key "boom" throws directly, while "levels" throws
    // from within the array conversion; other data passes through untouched.
    auto throwing = [](const SaveDictionary& data) {
        if (data.contains("boom")) throw std::runtime_error("component failed");
        if (data.contains("levels")) DE::GetIntArray(data, "levels");
    };
    // The cases fail at successive stages: Base64, UTF-8, JSON, then the load action.
    // "eyJhIjoxfQ=" has 11 characters, not a multiple of four. In the UTF-8 cases, c3 announces a
    // second byte but 28 is not a continuation byte, and c0 af is a two-byte form of '/', which
    // UTF-8 forbids. Text that decodes but gives no JSON object is logged as information, "data is
    // null", not as an error.
    const std::vector<LoadFailureCase> cases = {
        {"random text", "this is no saved game!", false, true, "Load exception: The saved text is not valid Base64"},
        {"bad padding", "eyJhIjoxfQ=", false, true, "Load exception: The saved text is not valid Base64"},
        {"bad utf-8", Base64::Encode(std::string("{\"a\":\"\xc3\x28\"}")), false, true,
         "Load exception: The saved text is not valid UTF-8"},
        {"overlong utf-8", Base64::Encode(std::string("{\"a\":\"\xc0\xaf\"}")), false, true,
         "Load exception: The saved text is not valid UTF-8"},
        {"only white space", " \n ", false, true, "saveJson is empty"},
        {"blank json", Base64::Encode(std::string("  ")), false, false, "data is null"},
        {"json array", Base64::Encode(std::string("[1,2,3]")), false, false, "data is null"},
        {"json number", Base64::Encode(std::string("5")), false, false, "data is null"},
        {"malformed json", Base64::Encode(std::string("{\"hints\":")), false, false, "data is null"},
        {"load throws", Base64::Encode(std::string("{\"boom\":1}")), false, true,
         "Load exception: component failed. Stacktrace: "},
        {"unconvertible array", Base64::Encode(std::string("{\"levels\":[1,\"x\"]}")), false, true,
         "Load exception: Element x of key levels is not a 32-bit integer"},
        {"empty object", Base64::Encode(std::string("{}")), true, false, "Loading progress finished"},
        {"no known key", Base64::Encode(std::string("{\"other\":[1]}")), true, false, "Loading progress finished"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRaw(c.stored);
        Reopen();
        EXPECT_EQ(_logic->TryLoadGameFromPreferences(throwing), c.loads);
        // The raw stored text is logged before anything is decoded, so the log shows it even when
        // decoding fails.
        EXPECT_EQ(_logger.lines.front(), (LogLine{false, TAG + "Json: " + c.stored}));
        EXPECT_TRUE(HasLine(c.error, c.line)) << ::testing::PrintToString(_logger.lines);

        // A text that did not load is first kept, untouched, under a backup key; then saving goes on.
        const std::string backup = _logic->KeptBackupKey();
        // A backup key exists exactly when the load failed, so a good save never leaves a copy
        // behind.
        EXPECT_EQ(backup.empty(), c.loads);
        const bool saved = _logic->SaveGameToPreferences(_logic->SaveGameToString(SampleGame));
        EXPECT_TRUE(saved);
        Reopen();
        EXPECT_NE(Stored(), c.stored);
        if (!c.loads) {
            EXPECT_EQ(backup.rfind(GameSavingLogic::BACKUP_KEY_PREFIX, 0), 0u) << backup;
            EXPECT_EQ(_prefs->GetString(backup, "<absent>"), c.stored);
            // Removes the copy and writes that out, so the next case starts without a backup from
            // this one.
            _prefs->DeleteKey(backup);
            ASSERT_TRUE(_prefs->Save());
        }
    }
}

// The backup is made by the failed load, not by the saves after it. A copy made at save time could
// pick up the new text on the second save.
TEST_F(SavingTest, AFailedLoadIsKeptAsideOnceAndEverySaveOfTheRunWorks) {
    StoreRaw("garbage!");
    Reopen();
    // The text has eight characters, so its length is fine for Base64, and it is the '!' that
    // fails. Decoding stops before the missing action could matter.
    ASSERT_FALSE(_logic->TryLoadGameFromPreferences(nullptr));
    // Read before Reopen, because the key is known only to the logic object whose load failed.
    const std::string backup = _logic->KeptBackupKey();
    EXPECT_TRUE(HasLine(true, "The stored save could not be read; it is kept as '" + backup + "' and saving goes on"));
    // Two saves show that the run is not limited to one after a failed load, and that the second
    // leaves the backup as it was.
    for (int pause = 0; pause < 2; ++pause)
        EXPECT_TRUE(_logic->SaveGameToPreferences(Base64::Encode(std::string("{\"a\":1}"))));
    Reopen();
    EXPECT_EQ(_prefs->GetString(backup), "garbage!");
    EXPECT_EQ(Stored(), Base64::Encode(std::string("{\"a\":1}")));
    // The next start loads the new save and keeps nothing more.
    EXPECT_TRUE(_logic->TryLoadGameFromPreferences(nullptr));
    EXPECT_EQ(_logic->KeptBackupKey(), "");
}

// Base64 and JSON alone would let many single-character changes through as different but valid
// values. The check value has to catch them before the load action sees anything.
TEST_F(SavingTest, OneChangedCharacterIsFoundByTheCheckValueAndTheTextKeptAside) {
    const std::string saveString = _logic->SaveGameToString(SampleGame);
    ASSERT_TRUE(_logic->SaveGameToPreferences(saveString));
    Reopen();
    EXPECT_EQ(_prefs->GetString(GameSavingLogic::CHECK_KEY), GameSavingLogic::CheckValueOf(saveString));
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // A step of three walks through every position within the four-character Base64 groups:
    // offsets 0, 3, 6 and 9 are positions 0, 3, 2 and 1. That covers the group without a database
    // round trip for each character.
    for (size_t at = 0; at < saveString.size(); at += 3) {
        // Padding is not in the alphabet, so find would return npos and the line below would not
        // pick a neighbouring character.
        if (saveString[at] == '=') continue;
        SCOPED_TRACE("character " + std::to_string(at));
        // Another Base64 character: the text still decodes, most often to other values.
        std::string changed = saveString;
        // Takes the next character and wraps at the end: '/' has index 63, and 64 % 64 gives 'A'.
        // The result always differs from the original.
        changed[at] = alphabet[(alphabet.find(saveString[at]) + 1) % alphabet.size()];
        // Only the text is replaced. The check value is not touched here, so the two no longer
        // belong together.
        _prefs->SetString(GameSavingLogic::SAVE_KEY, changed);
        ASSERT_TRUE(_prefs->Save());
        Reopen();
        bool ran = false;
        EXPECT_FALSE(_logic->TryLoadGameFromPreferences([&](const SaveDictionary&) { ran = true; }));
        EXPECT_FALSE(ran) << "nothing of a changed save is loaded";
        EXPECT_TRUE(HasLine(true, "The stored save does not match its check value"));
        const std::string backup = _logic->KeptBackupKey();
        ASSERT_FALSE(backup.empty());
        EXPECT_EQ(_prefs->GetString(backup), changed);
        _prefs->DeleteKey(backup);
        ASSERT_TRUE(_prefs->Save());
    }
    // The same text without a check value, as older versions stored it, loads.
    StoreRaw(saveString);
    Reopen();
    EXPECT_TRUE(_logic->TryLoadGameFromPreferences(nullptr));
}

// The damage here is in the row itself, not in the text, so the copy must keep the row's type and
// value rather than a converted string.
TEST_F(SavingTest, AStoredSaveOfTheWrongTypeIsKeptAsItIs) {
    // Creates a genuine number row first; the SQL below then changes only its type column and
    // leaves the number in place.
    _prefs->SetInt(GameSavingLogic::SAVE_KEY, 5);
    ASSERT_TRUE(_prefs->Save());
    // The preferences are closed before a second connection edits the file, so nothing they hold
    // can hide or overwrite the edit.
    _logic.reset();
    _prefs.reset();
    // A row whose type says text but holds a number: no writer of ours made it.
    sqlite3* db = nullptr;
    sqlite3_open((_dir / "prefs.db").string().c_str(), &db);
    sqlite3_exec(db, "UPDATE preferences SET type = 2 WHERE key = 'save'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Reopen();
    EXPECT_FALSE(_logic->TryLoadGameFromPreferences(nullptr));
    EXPECT_TRUE(HasLine(true, "The stored save is not a text"));
    const std::string backup = _logic->KeptBackupKey();
    ASSERT_FALSE(backup.empty());
    EXPECT_TRUE(_logic->SaveGameToPreferences(_logic->SaveGameToString(SampleGame)));
    Reopen();
    // The set must hold the backup key alone. The save key is no longer in it, because the save
    // above replaced the bad row with a proper text.
    EXPECT_EQ(_prefs->UnreadableKeys(), std::set<std::string>{backup}) << "kept with its own type and value";
    EXPECT_NE(Stored(), "<absent>");
}

// Only when the damaged save cannot even be copied aside is it protected the old way.
class NoRoomStorage final : public ISaveStorage {
public:
    std::string GetString(const std::string&) override { return "garbage!"; }
    void SetString(const std::string&, const std::string&) override { ++writes; }
    bool Flush() override { return true; }
    // An empty optional tells the logic that no copy could be made, the one condition this stub is
    // for.
    std::optional<std::string> KeepAside(const std::string&, const std::string&) override { return std::nullopt; }
    int writes = 0;
};

// With no copy kept, writing would destroy the only remaining text, so every part of the save path
// has to stop before the storage is reached.
TEST(SavingWithoutRoomForABackup, TheStoredSaveIsLeftAloneForTheRun) {
    RecordingLogger logger;
    auto storage = std::make_unique<NoRoomStorage>();
    // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
    // where it is, so the reference stays valid as long as logic lives.
    NoRoomStorage& raw = *storage;
    GameSavingLogic logic(&logger, std::move(storage));
    ASSERT_FALSE(logic.TryLoadGameFromPreferences(nullptr));
    // A failed load with an empty backup key is the combination that blocks saving; a failed load
    // with a key does not.
    EXPECT_EQ(logic.KeptBackupKey(), "");
    EXPECT_FALSE(logic.SaveGameToPreferences(Base64::Encode(std::string("{\"a\":1}"))));
    EXPECT_EQ(raw.writes, 0);
    EXPECT_EQ(logger.lines.back(), (LogLine{false, TAG + "Skip saving because loading is failed."}));
}

// A value of the wrong kind is treated like a missing one: "player" is 5, not an object, so
// reading "level" from it gives the default.
TEST_F(SavingTest, AKeyWithoutAnObjectComponentLoadsDefaults) {
    StoreRaw(Base64::Encode(std::string(R"({"unknown":{"x":1},"player":5})")));
    Reopen();
    // Starts at a value the load cannot give, so the 1 below also shows that the action ran.
    int level = -1;
    ASSERT_TRUE(_logic->TryLoadGameFromPreferences(
        [&](const SaveDictionary& data) { level = DE::GetInt(DE::GetDictionary(data, "player"), "level", 1); }));
    EXPECT_EQ(level, 1);
}

// Whatever goes wrong while building the text, SaveGameToString returns an empty string, and
// SaveGameToPreferences refuses that string. This pair of rules keeps a failed save from replacing
// a good one.
TEST_F(SavingTest, SaveFailureTable) {
    struct Case {
        std::string name;
        GameSavingLogic::SaveAction action;
        bool error;
        std::string line;
    };
    // The three dictionary cases are an empty object, a default-constructed value and an array;
    // none of them may be stored as a game. In the last case the byte ff can never occur in UTF-8,
    // so the failure comes from the JSON writer and not from the action.
    const std::vector<Case> cases = {
        {"action throws", []() -> SaveDictionary { throw std::runtime_error("no state"); }, true,
         "Save exception: no state. Stacktrace: "},
        {"empty dictionary", [] { return SaveDictionary::object(); }, false, "Save data is null or empty"},
        {"absent dictionary", [] { return SaveDictionary(); }, false, "Save data is null or empty"},
        {"not a dictionary", [] { return SaveDictionary::array({1}); }, false, "Save data is null or empty"},
        {"writer error",
         [] {
             SaveDictionary data;
             data["name"] = std::string("\xff");
             return data;
         },
         true, "Save exception. Json.Serialize. Message: "},
    };
    StoreRaw("previous");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One logic serves all cases, so the log is cleared to keep a line of an earlier case from
        // satisfying the check.
        _logger.lines.clear();
        const std::string saveString = _logic->SaveGameToString(c.action);
        EXPECT_EQ(saveString, "");
        EXPECT_TRUE(HasLine(c.error, c.line)) << ::testing::PrintToString(_logger.lines);
        EXPECT_FALSE(_logic->SaveGameToPreferences(saveString));
        EXPECT_EQ(_logger.lines.back(), (LogLine{false, TAG + "Skip saving because data is empty."}));
    }
    // Reads the file again, so the check covers what is stored and not only what is in memory.
    Reopen();
    EXPECT_EQ(Stored(), "previous");
}

// Without a storage, both directions report failure instead of pretending to have loaded or saved.
TEST(SavingWithoutStorage, NothingIsClaimed) {
    RecordingLogger logger;
    GameSavingLogic logic(&logger, nullptr);
    EXPECT_FALSE(logic.TryLoadGameFromPreferences(nullptr));
    EXPECT_FALSE(logic.SaveGameToPreferences(Base64::Encode(std::string("{\"a\":1}"))));
    // TryLoadGame takes the text as an argument and so needs no storage. A null logger and a null
    // action are accepted too.
    GameSavingLogic silent(nullptr, nullptr);
    EXPECT_TRUE(silent.TryLoadGame(Base64::Encode(std::string("{\"a\":1}")), nullptr));
}

// Accepts a write without complaint and reports the failure only from Flush, as a full disk might.
class FailingStorage final : public ISaveStorage {
public:
    std::string GetString(const std::string&) override { return ""; }
    void SetString(const std::string&, const std::string&) override {}
    bool Flush() override { return false; }
    std::optional<std::string> KeepAside(const std::string&, const std::string&) override { return std::nullopt; }
};

// SetString gives no result, so the return value of Flush is the only sign of trouble; it has to
// reach both the caller and the log, where an error must come last.
TEST(SavingToFailingStorage, ReportsTheFailure) {
    RecordingLogger logger;
    GameSavingLogic logic(&logger, std::make_unique<FailingStorage>());
    EXPECT_FALSE(logic.SaveGameToPreferences(Base64::Encode(std::string("{\"a\":1}"))));
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_TRUE(logger.lines.back().error);
}

}  // namespace
