/*
 * Stores the input as a level file in a folder of this process, reads it, and for an accepted
 * level checks that writing and rereading keeps positions and pieces. A refused file ends the run
 * normally, provided the reader gave a reason.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "rules/level/LevelFormat.h"

namespace FuzzEntries {

int LevelEditorFile(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hexfit-fuzz-editor-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Level_1.asset";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    std::string error;
    const auto level = levelformat::ReadLevelFile(file, &error);
    if (!level) {
        if (error.empty()) Fail("a file refused without a reason");
        return 0;
    }
    // What the editor reads it writes back, and that reads back the same.
    const std::filesystem::path again = folder / "Level_2.asset";
    if (!levelformat::WriteLevelFile(again, *level, &error)) Fail("a level read could not be written");
    const auto reread = levelformat::ReadLevelFile(again, &error);
    if (!reread || reread->positions != level->positions || reread->pieces != level->pieces)
        Fail("a level written reads back differently");
    return 0;
}

}  // namespace FuzzEntries
