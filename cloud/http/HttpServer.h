#pragma once
// Accepts connections on one address and runs their sessions on a small pool of threads, each
// with an event loop of its own: a connection stays on one loop, so its handlers never run at
// once and the loops share no lock.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cloud/http/HttpSession.h"

namespace cloud {

class HttpServer {
  public:
    static constexpr int kMaxConnections = 16000;
    // Descriptors beyond the connections: the database, its journal, logs.
    static constexpr int kSpareDescriptors = 256;

    // connectionsPerAddress: open connections one client address may hold; past it a new one
    // is answered 429 and closed.
    HttpServer(HttpHandler handler, SessionHooks hooks, int threads,
               int connectionsPerAddress = kMaxConnections);
    ~HttpServer();

    // "HOST:PORT"; port 0 picks a free one. Returns the bound port; throws on failure.
    uint16_t Listen(const std::string& address);
    void Stop();
    const std::string& host() const { return host_; }
    // Connections open now.
    size_t connections();

  private:
    void Accept(tcp::acceptor& acceptor);
    // Takes in an accepted connection, or refuses it (under sessionsMutex_).
    void Open(tcp::socket socket);
    static void Refuse(tcp::socket& socket, const char* why);

    std::vector<std::unique_ptr<asio::io_context>> loops_;
    std::deque<tcp::acceptor> acceptors_;  // one a loop, on the same listening socket
    HttpHandler handler_;
    SessionHooks hooks_;
    std::vector<std::thread> threads_;
    std::mutex sessionsMutex_;
    std::set<std::weak_ptr<HttpSession>, std::owner_less<std::weak_ptr<HttpSession>>> sessions_;
    int connectionsPerAddress_;
    std::map<std::string, int> perAddress_;
    std::string host_;
    bool stopped_ = false;
};

}  // namespace cloud
