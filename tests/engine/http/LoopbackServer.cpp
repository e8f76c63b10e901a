/*
 * Opens a real TCP socket on the loopback address and answers HTTP requests with whatever the
 * test's handler writes. One thread accepts connections and starts a worker for each; a worker
 * reads a request, counts it, calls the handler and repeats until the peer closes, the handler
 * calls Close or the server stops. Waiting for input is done in short polls that recheck the
 * shared stopping_ flag, which is how the destructor can join the threads. The handler runs on
 * worker threads, at once for several connections, so state it shares needs its own guard.
 */
#include "engine/http/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace test {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    const size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Waits up to ms for fd to be readable; false on time-out or stop.
bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

}  // namespace

std::string LoopbackServer::Request::Header(const std::string& lowerName) const {
    for (const auto& [n, v] : headers) {
        if (n == lowerName) return v;
    }
    return {};
}

// send may take only part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL
// makes a closed peer show up as false here; without it SIGPIPE would end the test process.
bool LoopbackServer::Connection::Write(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool LoopbackServer::Connection::Wait(int32_t ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stopping_;
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    const int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // Joining the accept thread first means no worker can be added while the loop below joins
    // them. A handler still running has to return before its join ends.
    acceptThread_.join();
    ::close(listenFd_);
    std::lock_guard lock(mutex_);
    for (auto& w : workers_) w.join();
}

std::string LoopbackServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::string LoopbackServer::Response(int32_t status, const std::string& body,
                                     const std::string& extraHeaders) {
    // Each extra header must bring its own \r\n, since the blank line follows directly.
    // Response(200, "ok") gives Content-Length: 2.
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" +
           body;
}

void LoopbackServer::Accept() {
    while (!stopping_) {
        if (!Readable(listenFd_, 20)) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackServer::Serve(int fd) {
    // Kept across requests: bytes read past one request are the start of the next.
    std::string buffer;
    Request request;
    Connection connection(fd, stopping_);
    while (!stopping_ && !connection.closed() && ReadRequest(fd, buffer, request)) {
        ++requests_;
        handler_(request, connection);
    }
    ::close(fd);
}

bool LoopbackServer::ReadRequest(int fd, std::string& buffer, Request& out) {
    auto fill = [&]() {
        while (!stopping_) {
            if (!Readable(fd, 20)) continue;
            char chunk[4096];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<size_t>(n));
            return true;
        }
        return false;
    };
    size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!fill()) return false;
    }
    // Serve passes the same Request again, so old headers have to go before new ones are appended.
    out = Request{};
    const std::string head = buffer.substr(0, end);
    size_t pos = head.find("\r\n");
    const std::string first = head.substr(0, pos);
    // For "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so the target is the 4 characters from 4.
    const size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    out.method = first.substr(0, sp1);
    out.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    // pos sits on the line break before the next header; it is npos at once when there are no
    // headers.
    while (pos != std::string::npos) {
        const size_t next = head.find("\r\n", pos + 2);
        const std::string line =
            head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            out.headers.emplace_back(Lower(Trim(line.substr(0, colon))),
                                     Trim(line.substr(colon + 1)));
        }
        pos = next;
    }
    const std::string lengthText = out.Header("content-length");
    const size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
    buffer.erase(0, end + 4);
    while (buffer.size() < length) {
        if (!fill()) return false;
    }
    out.body = buffer.substr(0, length);
    buffer.erase(0, length);
    return true;
}

}  // namespace test
