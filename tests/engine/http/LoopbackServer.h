#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

// A tiny HTTP/1.1 server on 127.0.0.1 for the http layer's tests: one thread per connection,
// the handler writes raw bytes, so a test can send anything (a truncated body, an endless
// stream, nothing at all).
class LoopbackServer {
  public:
    struct Request {
        std::string method, target, body;
        std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
        std::string Header(const std::string& lowerName) const;
    };
    class Connection {
      public:
        explicit Connection(int fd, const std::atomic<bool>& stopping)
            : fd_(fd), stopping_(stopping) {}
        bool Write(const std::string& bytes);
        // Sleeps up to ms, returning early (false) once the server is stopping.
        bool Wait(int32_t ms) const;
        void Close() { closed_ = true; }
        bool closed() const { return closed_; }

      private:
        int fd_;
        const std::atomic<bool>& stopping_;
        bool closed_ = false;
    };
    using Handler = std::function<void(const Request&, Connection&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(const std::string& target) const;
    int32_t port() const { return port_; }
    int32_t requestCount() const { return requests_.load(); }
    int32_t connectionCount() const { return connections_.load(); }

    // A complete answer with Content-Length.
    static std::string Response(int32_t status, const std::string& body,
                                const std::string& extraHeaders = "");

  private:
    void Accept();
    void Serve(int fd);
    bool ReadRequest(int fd, std::string& buffer, Request& out);

    Handler handler_;
    int listenFd_ = -1;
    int32_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int32_t> requests_{0};
    std::atomic<int32_t> connections_{0};
    std::thread acceptThread_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace test
