/*
 * The constructor creates the folders, picks a port, writes the configuration, spawns nginx and
 * then polls the port until a connection succeeds, so a caller has only Running() to check before
 * sending requests. The configuration keeps nginx in the foreground as a single process, which
 * makes the spawned process id the one that serves and the one the destructor ends. Files put
 * under Root() are served below BaseUrl(). The logs are read from disk again on each call.
 */
#pragma once
// A real web server for tests: Debian's nginx, started as a child process on a free loopback port with a
// configuration, document root and logs in the test's own folder. Stopped (by its process id) when the
// object goes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class NginxTestServer {
public:
    static constexpr const char* BINARY = "/usr/sbin/nginx";

    static bool IsInstalled() { return ::access(BINARY, X_OK) == 0; }

    // folder: where the configuration, logs and the document root ("www") go.
    explicit NginxTestServer(std::filesystem::path folder) : _folder(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::create_directories(_folder / "www");
        // Parent of the temp paths in the configuration. nginx creates the last folder of such a
        // path itself but not the ones above it.
        fs::create_directories(_folder / "temp");
        // Must come before WriteConfig, which writes the port into the listen line.
        _port = FreePort();
        WriteConfig();
        const std::string prefix = _folder.string() + "/";
        const std::string config = (_folder / "nginx.conf").string();
        const std::string errorLog = (_folder / "error.log").string();
        // With -e nginx logs to the test's folder even before it has read the configuration, so a
        // mistake in that file is reported there too.
        std::vector<std::string> args = {BINARY, "-p", prefix, "-c", config, "-e", errorLog};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must stay alive and unchanged until
        // the spawn call returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&_pid, BINARY, nullptr, nullptr, argv.data(), environ) != 0) _pid = -1;
        _running = _pid > 0 && WaitUntilListening();
    }
    ~NginxTestServer() {
        // With -1, the value after a failed spawn, kill would signal every process the user is
        // allowed to signal.
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
    }
    NginxTestServer(const NginxTestServer&) = delete;
    NginxTestServer& operator=(const NginxTestServer&) = delete;

    bool Running() const { return _running; }
    std::filesystem::path Root() const { return _folder / "www"; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::string ErrorLog() const { return ReadAll(_folder / "error.log"); }

    // The request paths served so far, in order ("GET /a/b" → "/a/b").
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        std::istringstream lines(ReadAll(_folder / "access.log"));
        for (std::string line; std::getline(lines, line);) {
            // In "GET /a/b HTTP/1.1" the search finds the opening quote. Quote, GET and space are
            // 5 characters, so the path starts at start + 5 and runs to the next space, here 4
            // characters. A query string stays part of the path, and lines with other methods are
            // skipped.
            const auto start = line.find("\"GET ");
            if (start == std::string::npos) continue;
            const auto end = line.find(' ', start + 5);
            paths.push_back(line.substr(start + 5, end - start - 5));
        }
        return paths;
    }

private:
    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, which makes bind choose a free one; getsockname then reads back which
        // it was.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    bool WaitUntilListening() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            // Each try takes a new socket, since one whose connect failed cannot be relied on for
            // another.
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(_port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (connected) return true;
            int status = 0;
            // With WNOHANG the call returns 0 while nginx runs and its id once it has exited, so a
            // bad configuration ends the wait at once, not after 60 seconds.
            if (::waitpid(_pid, &status, WNOHANG) == _pid) return false;  // it stopped at once
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void WriteConfig() const {
        const std::string f = _folder.string();
        std::ofstream conf(_folder / "nginx.conf");
        // Logs, pid file and temp folders are all named here because nginx's built-in defaults
        // usually lie in system folders that an ordinary user cannot write to.
        conf << "daemon off;\n"
                "master_process off;\n"
                "worker_processes 1;\n"
                "pid "
             << f
             << "/nginx.pid;\n"
                "error_log "
             << f
             << "/error.log;\n"
                "events { worker_connections 64; }\n"
                "http {\n"
                "  access_log "
             << f
             << "/access.log;\n"
                "  client_body_temp_path "
             << f
             << "/temp/body;\n"
                "  proxy_temp_path "
             << f
             << "/temp/proxy;\n"
                "  fastcgi_temp_path "
             << f
             << "/temp/fastcgi;\n"
                "  uwsgi_temp_path "
             << f
             << "/temp/uwsgi;\n"
                "  scgi_temp_path "
             << f
             << "/temp/scgi;\n"
                "  types { image/png png; image/bmp bmp; text/plain txt; }\n"
                "  server {\n"
                "    listen 127.0.0.1:"
             << _port
             << ";\n"
                "    root "
             << f
             << "/www;\n"
                "    location / { }\n"
                "  }\n"
                "}\n";
    }

    std::filesystem::path _folder;
    int _port = 0;
    pid_t _pid = -1;
    // Set once by the constructor; it does not change if the server stops later.
    bool _running = false;
};
