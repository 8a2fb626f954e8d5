// hexfit-save lists what the game kept aside and puts a chosen backup back, keeping what it replaces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "rules/save/Base64.h"
#include "services/saving/GameSavingLogic.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

// The save tool is run as a separate process on a temporary data folder, and its exit status, its
// output and the stored preferences are checked afterwards. Each test first writes prefs.db and
// the kept copies itself, closes them, and then calls the tool through a shell pipe. One test
// follows restores that succeed, from a backup key and from a whole kept file; the other follows
// restores that must fail and leave the stored data as it was.
const std::string SAVE_TOOL = std::string(HEXFIT_BUILD_DIR) + "/tools/save/hexfit-save";

// The status stays -1 if the pipe cannot be opened. Otherwise it is the raw value from pclose, not
// the exit code (on Linux an exit code of 1 arrives as 256), so it is only compared with zero.
struct ToolRun {
    int status = -1;
    std::string out;
};

// What the tool writes to its output (and, with errors, to its error output too).
ToolRun Tool(const std::string& arguments, bool errors = false) {
    ToolRun run;
    FILE* pipe = ::popen(("'" + SAVE_TOOL + "' " + arguments + (errors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // Reached once fread returns 0, when the output has been read to its end; pclose then waits
    // for the tool and collects its status.
    run.status = ::pclose(pipe);
    return run;
}

TEST(SaveBackups, TheToolListsAndRestoresWhatTheGameKept) {
    ASSERT_TRUE(fs::exists(SAVE_TOOL)) << "build hexfit-save first";
    engine::Log::SetQuiet(true);
    const testsupport::TempFolder folder("hexfit-backups");
    const fs::path dir = folder.Path();
    const std::string good = Base64::Encode(std::string(R"({"Billing":{},"hints":9})"));
    {
        // The block closes the preferences before the tool opens the same file from its own
        // process.
        auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
        prefs->SetString("save", Base64::Encode(std::string(R"({"Billing":{}})")));
        prefs->SetString("save.backup-20261224-101500", good);
        // The exclamation mark is outside the Base64 alphabet, so this text cannot decode.
        prefs->SetString("save.backup-20261224-101600", "damaged!");
        ASSERT_TRUE(prefs->Save());
    }
    std::ofstream(dir / "prefs.db.unreadable-20261223-090000", std::ios::binary) << "garbage";

    const ToolRun listed = Tool("backups --data-dir '" + dir.string() + "'");
    EXPECT_EQ(listed.status, 0);
    // Compared whole, so the order counts too: backup keys come first, then kept files, with tabs
    // between the fields.
    EXPECT_EQ(listed.out,
              "key\tsave.backup-20261224-101500\tdecodes\n"
              "key\tsave.backup-20261224-101600\tdoes not decode\n"
              "file\tprefs.db.unreadable-20261223-090000\n");

    const ToolRun restored = Tool("restore --data-dir '" + dir.string() + "' save.backup-20261224-101500");
    EXPECT_EQ(restored.status, 0) << restored.out;
    {
        auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
        EXPECT_EQ(prefs->GetString("save"), good);
        int backups = 0;
        // rfind with position 0 matches only at the start of the key, so each key with the prefix
        // adds 1. Two were stored above and the restore adds one for the save it replaced, which
        // makes 3; the restored backup keeps its own row.
        for (const std::string& key : prefs->Keys()) backups += key.rfind(GameSavingLogic::BACKUP_KEY_PREFIX, 0) == 0;
        EXPECT_EQ(backups, 3) << "the save it replaced is kept too";
    }

    // A whole kept file goes back as prefs.db; the one it replaces is kept beside it.
    {
        auto kept = engine::Preferences::Open((dir / "kept.db").string());
        kept->SetString("save", good);
        ASSERT_TRUE(kept->Save());
    }
    fs::rename(dir / "kept.db", dir / "prefs.db.unreadable-20261223-100000");
    EXPECT_EQ(Tool("restore --data-dir '" + dir.string() + "' prefs.db.unreadable-20261223-100000").status, 0);
    EXPECT_EQ(engine::Preferences::OpenReadOnly((dir / "prefs.db").string())->GetString("save"), good);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        kept += entry.path().filename().string().rfind("prefs.db.before-restore-", 0) == 0;
    // Two restores have run by now, but only the one that swapped the whole file sets the old
    // prefs.db aside. Restoring from a key keeps the old save as a row instead.
    EXPECT_EQ(kept, 1);
    EXPECT_NE(Tool("restore --data-dir '" + dir.string() + "' nothing-like-it").status, 0);
}

TEST(SaveBackups, ARestoreThatCannotWorkSaysSoAndWritesNothing) {
    ASSERT_TRUE(fs::exists(SAVE_TOOL)) << "build hexfit-save first";
    engine::Log::SetQuiet(true);
    const testsupport::TempFolder folder("hexfit-backups");
    const fs::path dir = folder.Path();
    const std::string save = Base64::Encode(std::string(R"({"Billing":{}})"));
    {
        auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
        prefs->SetString("save", save);
        prefs->SetString("save.backup-20261224-101600", "damaged!");
        ASSERT_TRUE(prefs->Save());
    }
    std::ofstream(dir / "prefs.db.unreadable-20261223-090000", std::ios::binary) << "garbage";
    // Opens the file afresh at each call, so it shows what the tool left on disk and not an
    // earlier copy in memory.
    const auto keys = [&] { return engine::Preferences::OpenReadOnly((dir / "prefs.db").string())->Keys(); };
    const std::vector<std::string> before = keys();
    struct Case {
        const char* name;
        const char* said;
    };
    // The three ways to fail: no such row, a row whose text is damaged, and a file that exists but
    // is not a preferences database.
    for (const Case& c : {Case{"save.backup-20990101-000000", "No backup named save.backup-20990101-000000"},
                          Case{"save.backup-20261224-101600", "does not decode"},
                          Case{"prefs.db.unreadable-20261223-090000", "cannot be read as stored preferences"}}) {
        SCOPED_TRACE(c.name);
        // Error output is merged in, so the message is found whichever stream the tool writes it
        // to.
        const ToolRun run = Tool("restore --data-dir '" + dir.string() + "' " + c.name, true);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_EQ(keys(), before) << "no backup row of the save written first";
        // The key list alone would not show a save overwritten under its own key, so the value is
        // compared as well.
        EXPECT_EQ(engine::Preferences::OpenReadOnly((dir / "prefs.db").string())->GetString("save"), save);
    }
    EXPECT_TRUE(fs::exists(dir / "prefs.db.unreadable-20261223-090000")) << "the kept file stays where it is";
}

}  // namespace
