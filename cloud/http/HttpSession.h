#pragma once
// One client connection: reads requests one after another (answering "Expect: 100-continue"),
// hands each to the handler and writes its answer; or, once switched to streaming, writes
// server-sent events until either side ends it.

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/http/HttpTypes.h"

namespace cloud {

class HttpSession;
using HttpHandler = std::function<void(HttpRequest&&, const std::shared_ptr<HttpSession>&)>;

struct SessionHooks {
    std::function<void(HttpResponse&)> decorate;  // headers every answer carries
    // method, path without the query, status, body bytes, microseconds
    std::function<void(const std::string&, const std::string&, int, size_t, int64_t)> log;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
  public:
    static constexpr size_t kMaxBody = 16 * 1024 * 1024;
    static constexpr size_t kMaxStreamBacklog = 8 * 1024 * 1024;

    HttpSession(tcp::socket socket, const HttpHandler& handler, const SessionHooks& hooks);

    void Start();
    // The answer to the request being handled; callable from any thread, exactly once.
    void Reply(HttpResponse response);
    // Answers the request being handled with an event-stream header; later Push calls send
    // events. From the session's executor only.
    void OpenStream();
    // Queues one event's text; from any thread. A client that falls too far behind is dropped.
    void Push(std::string text, bool last = false);
    // Ends the connection; from any thread.
    void Close();
    // Adds a callback run once when the connection ends; from the session's executor.
    void OnClose(std::function<void()> callback);

    asio::any_io_executor executor() { return stream_.get_executor(); }
    // The client's address without its port: what per-address limits count.
    const std::string& address() const { return address_; }

  private:
    void ReadHeader();
    void OnHeader(beast::error_code ec);
    void ReadBody();
    void OnRequest(beast::error_code ec);
    void Fail(int status, const std::string& message);
    void WriteResponse(std::shared_ptr<HttpResponse> response);
    void WriteNextEvent();
    // Reads and drops what the client sends until it goes away or has sent budget more bytes.
    void DrainUntilClosed(size_t budget);
    // After an error answer: stop sending, and read what the client still sends for a while,
    // so that closing does not reset the connection before the client has read the answer.
    void Linger();
    void Shutdown();
    void LogAnswer(int status, size_t bytes);

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const HttpHandler& handler_;
    const SessionHooks& hooks_;
    std::string method_, logPath_;
    std::chrono::steady_clock::time_point started_;
    std::string address_;
    bool keepAlive_ = true;
    bool streaming_ = false;
    bool writing_ = false;
    bool closed_ = false;
    bool closeAfterEvents_ = false;
    bool linger_ = false;
    size_t backlog_ = 0;
    std::deque<std::string> events_;
    std::array<char, 16384> drain_{};
    std::vector<std::function<void()>> onClose_;
};

}  // namespace cloud
