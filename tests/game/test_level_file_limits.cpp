// A level record file past the size limit is refused before it is read, and only a regular file is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/board/GameLevel.h"
#include "rules/input/InputLimitRules.h"
#include "rules/level/LevelFormat.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds a 1000 by 1000 grid of cells as "x,y|", with x running fastest: i = 1234 gives "234,1|".
// At almost 8 bytes a cell the text is over 7 MB, far beyond the 65536 limit.
std::string MillionCellRecord() {
    std::string positions;
    for (size_t i = 0; i < 1'000'000; ++i) positions += std::to_string(i % 1000) + "," + std::to_string(i / 1000) + "|";
    return "{\"positions\":\"" + positions + "\",\"pieces\":\"0,0-5,5|\"}";
}

TEST(LevelLimits, AHugeRecordFileIsNotEvenRead) {
    engine::Log::SetQuiet(true);
    const testsupport::TempFolder folder("hexfit-levels");
    const fs::path root = folder.Path();
    fs::create_directories(root / "Levels" / "World_1");
    std::ofstream(root / "Levels" / "World_1" / "Level_1.asset") << MillionCellRecord();
    {
        const testsupport::LogWatch log;
        const engine::Resources resources(root.string());
        EXPECT_FALSE(gamelevel::Load(resources, levelformat::LevelResourcePath(1, 1)).has_value());
        EXPECT_TRUE(log.Has("more than the 65536 it may have")) << log.ErrorText();
    }
    std::string error;
    EXPECT_FALSE(levelformat::ReadLevelFile(root / "Levels" / "World_1" / "Level_1.asset", &error).has_value());
    EXPECT_NE(error.find("more than the 65536"), std::string::npos) << error;
}

TEST(LevelLimits, OutsideFilesAreReadOnlyWhenRegular) {
    const testsupport::TempFolder temp("hexfit-levels");
    const fs::path fifo = temp / "Level_1.asset";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = temp / "Level_2.asset";
    fs::create_directories(folder);
    for (const fs::path& path : {fifo, folder}) {
        // A FIFO with no writer held the reader (of a stored catalogue file, say) in open() for ever.
        const InputLimitRules::FileText read = InputLimitRules::ReadFileUpTo(path, 1024);
        EXPECT_FALSE(read.text.has_value()) << path;
        EXPECT_NE(read.error.find("is not a regular file"), std::string::npos) << read.error;
    }
}

}  // namespace
