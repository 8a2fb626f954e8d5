/*
 * Runs one background thread that accepts connections one at a time, reads each request up to the
 * blank line, records its path and sends the fixed answer. The constructor binds and listens
 * before it starts the thread, so BaseUrl() can be used as soon as the object exists. The test and
 * the thread share the paths under a mutex and the stop flag as an atomic.
 */
#pragma once
// A tiny HTTP server on a loopback port for tests: answers every request with one fixed status
// and body, and remembers the request paths. Status 0: reads requests and never answers.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    LoopbackHttpServer(int status, std::string body) : _status(status), _body(std::move(body)) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0, which lets the system choose a free one. getsockname then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_fd, 8);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The flag must be set before the join, or the loop would never end. The held sockets are
        // closed after it, when the thread can no longer add to them.
        _stop = true;
        _thread.join();
        for (int client : _held) ::close(client);
        ::close(_fd);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<std::string> Paths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_fd, POLLIN, 0};
            // Waits at most 20 ms, so the loop sees the stop flag soon even when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(_fd, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd c{client, POLLIN, 0};
                // A client that goes silent for a second ends the reading, so it cannot block the
                // thread for good.
                if (::poll(&c, 1, 1000) <= 0) break;
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            const auto first = request.find(' ');
            const auto second = request.find(' ', first + 1);
            if (first != std::string::npos && second != std::string::npos) {
                std::lock_guard lock(_mutex);
                // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 on are
                // kept: "/a".
                _paths.push_back(request.substr(first + 1, second - first - 1));
            }
            if (_status == 0) {
                // Kept open on purpose: closing it would give the client an end of connection
                // instead of a wait.
                _held.push_back(client);
                continue;
            }
            const std::string response =
                "HTTP/1.1 " + std::to_string(_status) + " Status\r\nContent-Type: application/json\r\n" +
                "Content-Length: " + std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int _status;
    std::string _body;
    int _fd = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _paths;
    std::vector<int> _held;
};
