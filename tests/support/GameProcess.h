#pragma once
// The real game binary as a child process of the test: started with arguments, its log (standard error)
// read on demand, stopped, resumed or killed by signal, and reaped when the object goes. And a shell
// command run to its end, with its output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/SpawnDefaults.h"

extern char** environ;

namespace support {

struct ShellOutcome {
    int status = -1;  // as waitpid gives it
    std::string output;  // standard output and error
};

inline ShellOutcome RunShell(const std::string& command) {
    ShellOutcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) outcome.output.append(buffer.data(), n);
    outcome.status = ::pclose(pipe);
    return outcome;
}

class GameProcess {
public:
    GameProcess(const std::string& binary, std::vector<std::string> args) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        args.insert(args.begin(), binary);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const testsupport::DefaultSignalsSpawn attributes;
        if (posix_spawn(&_pid, binary.c_str(), &actions, attributes.Get(), argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        _logFd = pipeFds[0];
    }
    ~GameProcess() {
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_logFd >= 0) ::close(_logFd);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _pid > 0; }
    pid_t Pid() const { return _pid; }
    void Signal(int signal) const {
        if (_pid > 0 && !_reaped) ::kill(_pid, signal);
    }
    // Reads the log until it holds `text` or the process closes it; whether it was seen.
    bool WaitForLog(const std::string& text) {
        while (_log.find(text) == std::string::npos)
            if (!ReadSome()) return false;
        return true;
    }
    // The wait status once the process has ended (reading the rest of its log first).
    int Wait() {
        while (ReadSome()) {}
        if (!_reaped && _pid > 0) {
            ::waitpid(_pid, &_status, 0);
            _reaped = true;
        }
        return _status;
    }
    const std::string& Log() const { return _log; }

private:
    bool ReadSome() {
        if (_logFd < 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(_logFd, buffer, sizeof buffer);
        if (n <= 0) return false;
        _log.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _logFd = -1;
    int _status = -1;
    bool _reaped = false;
    std::string _log;
};

}  // namespace support
