#pragma once
// A client of one server-sent event stream, read with a deadline per event.

#include <chrono>
#include <optional>
#include <string>

#include <utility>

#include <boost/asio.hpp>
#include <nlohmann/json.hpp>

namespace cloudtest {

class EventStream {
  public:
    struct Event {
        std::string name;
        nlohmann::json data;
    };

    // Connects to 127.0.0.1:port and sends GET target with Accept: text/event-stream.
    EventStream(uint16_t port, const std::string& target);

    // The status line's code and the headers' text, once they arrived (within timeout).
    int Status(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    const std::string& headers() const { return headers_; }
    // The next event; nullopt when none came within timeout or the stream ended.
    std::optional<Event> Next(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True when the server has closed the stream (waits up to timeout for it).
    bool Ended(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    void Close();

  private:
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    std::string buffer_, headers_;
    int status_ = 0;
    bool ended_ = false;
};

}  // namespace cloudtest
