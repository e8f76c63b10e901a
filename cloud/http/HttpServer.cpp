/*
 * Takes connections in on one listening socket shared by several event loops and keeps count of
 * the sessions made from them. Listen opens the socket, hands the loops their acceptors and starts
 * one thread a loop; Accept then re-arms itself after a connection, and Open either counts and
 * starts a session or refuses it. sessions_ and perAddress_ are shared by the loops, so they
 * change only under sessionsMutex_. Stop closes acceptors and sessions on their own loops before
 * it joins the threads.
 */
#include "cloud/http/HttpServer.h"

#include <fcntl.h>

#include <cstring>
#include <stdexcept>

#include "cloud/http/Descriptors.h"

namespace cloud {

namespace {
std::vector<std::unique_ptr<asio::io_context>> MakeLoops(int count) {
    std::vector<std::unique_ptr<asio::io_context>> loops;
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<asio::io_context>(1));
    return loops;
}
}  // namespace

HttpServer::HttpServer(HttpHandler handler, SessionHooks hooks, int threads,
                       int connectionsPerAddress)
    : loops_(MakeLoops(threads < 1 ? 1 : threads)),

      handler_(std::move(handler)),
      hooks_(std::move(hooks)),
      connectionsPerAddress_(connectionsPerAddress) {}

HttpServer::~HttpServer() {
    Stop();
}

uint16_t HttpServer::Listen(const std::string& address) {
    // The last colon splits host from port, so "[::1]:8080" gives "[::1]" and 8080; the brackets
    // are then cut off, because make_address takes the bare "::1".
    auto colon = address.rfind(':');
    if (colon == std::string::npos) throw std::invalid_argument("listen address is HOST:PORT");
    std::string host = address.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    int port = std::stoi(address.substr(colon + 1));
    if (port < 0 || port > 65535) throw std::invalid_argument("port out of range");
    tcp::endpoint endpoint(asio::ip::make_address(host), static_cast<uint16_t>(port));
    ReserveDescriptors(kMaxConnections + kSpareDescriptors);
    tcp::acceptor& first = acceptors_.emplace_back(*loops_[0]);
    first.open(endpoint.protocol());
    first.set_option(asio::socket_base::reuse_address(true));
    first.bind(endpoint);
    first.listen(asio::socket_base::max_listen_connections);
    // Every loop accepts from the one listening socket, so a crowd of connections arriving at
    // once (players coming back after a restart) is taken in on all threads.
    for (size_t i = 1; i < loops_.size(); ++i) {
        // A second descriptor for the same socket, since each acceptor closes the one it owns. If
        // duplicating fails, the loops that already have an acceptor do all the accepting.
        int copy = ::fcntl(first.native_handle(), F_DUPFD_CLOEXEC, 0);
        if (copy < 0) break;
        acceptors_.emplace_back(*loops_[i], endpoint.protocol(), copy);
    }
    host_ = host;
    for (auto& acceptor : acceptors_) Accept(acceptor);
    for (auto& loop : loops_) {
        threads_.emplace_back([&loop] {
            // The guard keeps run() from returning while a loop has nothing pending, as one left
            // without an acceptor would.
            auto busy = asio::make_work_guard(*loop);
            loop->run();
        });
    }
    return acceptors_.front().local_endpoint().port();
}

void HttpServer::Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([this, &acceptor](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) Open(std::move(socket));
        Accept(acceptor);
    });
}

// The length is that of why plus 12: 10 characters of {"error":" and 2 of "}, so "Too many
// connections" (20) gives 32. why goes in unescaped and must hold no quote or backslash.
void HttpServer::Refuse(tcp::socket& socket, const char* why) {
    // A few bytes into a fresh socket's buffer: this does not wait on the client.
    std::string answer = std::string("HTTP/1.1 429 Too Many Requests\r\nConnection: close\r\n") +
                         "Content-Type: application/json; charset=utf-8\r\nContent-Length: " +
                         std::to_string(std::strlen(why) + 12) + "\r\n\r\n{\"error\":\"" + why +
                         "\"}";
    beast::error_code ec;
    socket.non_blocking(true, ec);
    socket.write_some(asio::buffer(answer), ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
}

void HttpServer::Open(tcp::socket socket) {
    beast::error_code ec;
    std::string address = socket.remote_endpoint(ec).address().to_string();
    if (ec) return;
    std::lock_guard lock(sessionsMutex_);
    if (sessions_.size() >= static_cast<size_t>(kMaxConnections)) {
        return Refuse(socket, "Too many connections");
    }
    int& open = perAddress_[address];
    if (open >= connectionsPerAddress_) {
        // With a limit of 0 or less, the lookup above has just added this zero; erasing it keeps
        // only addresses with open connections in the map.
        if (open == 0) perAddress_.erase(address);
        return Refuse(socket, "Too many connections from this address");
    }
    ++open;
    auto session = std::make_shared<HttpSession>(std::move(socket), handler_, hooks_);
    sessions_.insert(session);
    std::weak_ptr<HttpSession> weak = session;
    // The pointer is weak, as a strong one would make the session own itself. The callback locks
    // the mutex that Open still holds, which works because Start only begins a read, whose
    // completion runs later.
    session->OnClose([this, weak, address] {
        std::lock_guard inner(sessionsMutex_);
        sessions_.erase(weak);
        if (--perAddress_[address] <= 0) perAddress_.erase(address);
    });
    session->Start();
}

size_t HttpServer::connections() {
    std::lock_guard lock(sessionsMutex_);
    return sessions_.size();
}

void HttpServer::Stop() {
    {
        std::lock_guard lock(sessionsMutex_);
        if (stopped_) return;
        stopped_ = true;
    }
    if (threads_.empty()) return;
    for (auto& acceptor : acceptors_) {
        asio::post(acceptor.get_executor(), [&acceptor] {
            beast::error_code ec;
            acceptor.close(ec);
        });
    }
    std::vector<std::shared_ptr<HttpSession>> open;
    {
        std::lock_guard lock(sessionsMutex_);
        for (const auto& weak : sessions_) {
            if (auto session = weak.lock()) open.push_back(session);
        }
    }
    // Called outside the lock, since a session's close callback takes it. The stop is posted
    // afterwards, so a loop reaches it behind the closes queued here.
    for (const auto& session : open) session->Close();
    // Let the closes run, then end the threads.
    for (auto& loop : loops_) asio::post(*loop, [&loop] { loop->stop(); });
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

}  // namespace cloud
