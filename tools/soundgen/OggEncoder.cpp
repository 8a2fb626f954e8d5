/*
 * Runs the encoder as a child process and blocks until it ends. Its output goes to a ".part" name,
 * which takes the final name only after a clean exit; failures come back as text in the result.
 */
#include "OggEncoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

extern char** environ;

namespace soundgen {

OggResult EncodeOgg(const std::string& oggencPath, const std::string& wavPath, const std::string& oggPath,
                    int quality) {
    const std::string partPath = oggPath + ".part";
    const std::string q = std::to_string(quality);
    // The "--" ends the options, so a WAV path that starts with a dash is still read as a file.
    std::vector<std::string> args = {oggencPath, "--quiet", "--quality", q, "--output", partPath, "--", wavPath};
    std::vector<char*> argv;
    // The pointers refer to the strings in args, so args must be complete before this loop and
    // stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // A bare program name is looked up on PATH; a path is used as it stands.
    const bool search = oggencPath.find('/') == std::string::npos;
    const int spawned = search ? posix_spawnp(&pid, oggencPath.c_str(), nullptr, nullptr, argv.data(), environ)
                               : posix_spawn(&pid, oggencPath.c_str(), nullptr, nullptr, argv.data(), environ);
    // The spawn calls return the error number directly, whereas waitpid below reports through
    // errno.
    if (spawned != 0) return {false, "cannot start " + oggencPath + ": " + std::strerror(spawned)};
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so EINTR just waits again.
        if (errno != EINTR) return {false, "lost " + oggencPath + ": " + std::strerror(errno)};
    }
    std::error_code ec;
    // A child killed by a signal has no exit code and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(partPath, ec);
        return {false, oggencPath + " failed on " + wavPath};
    }
    std::filesystem::rename(partPath, oggPath, ec);
    if (ec) return {false, "cannot move " + partPath + " into place: " + ec.message()};
    return {true, {}};
}

}  // namespace soundgen
