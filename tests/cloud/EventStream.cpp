#include "EventStream.h"

namespace cloudtest {

namespace asio = boost::asio;

EventStream::EventStream(uint16_t port, const std::string& target) : socket_(io_) {
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    std::string request =
        "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n";
    asio::write(socket_, asio::buffer(request));
}

bool EventStream::ReadMore(std::chrono::steady_clock::time_point deadline) {
    if (ended_) return false;
    char chunk[4096];
    bool done = false, got = false;
    socket_.async_read_some(asio::buffer(chunk), [&](boost::system::error_code ec, size_t n) {
        done = true;
        if (ec) {
            ended_ = true;
            return;
        }
        buffer_.append(chunk, n);
        got = true;
    });
    // An io_context that has run out of work stays stopped, so each read has to restart it before
    // running.
    io_.restart();
    auto now = std::chrono::steady_clock::now();
    if (deadline > now) io_.run_for(deadline - now);
    if (!done) {
        // The pending handler refers to chunk, done and got on this stack frame. Cancelling and
        // running the context again makes it finish before they go out of scope.
        socket_.cancel();
        io_.restart();
        io_.run();
    }
    return got;
}

int EventStream::Status(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (status_ == 0) {
        size_t end = buffer_.find("\r\n\r\n");
        if (end != std::string::npos) {
            // The first +2 keeps the last header's line end; the +4 also drops the blank line, so
            // the body starts at offset 0.
            headers_ = buffer_.substr(0, end + 2);
            buffer_.erase(0, end + 4);
            // "HTTP/1.1 " is nine characters, so "HTTP/1.1 200 OK" gives "200".
            status_ = std::stoi(headers_.substr(9, 3));
            break;
        }
        if (!ReadMore(deadline)) break;
    }
    return status_;
}

std::optional<EventStream::Event> EventStream::Next(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    if (Status(timeout) == 0) return std::nullopt;
    while (true) {
        size_t end = buffer_.find("\n\n");
        if (end != std::string::npos) {
            std::string block = buffer_.substr(0, end + 1);
            buffer_.erase(0, end + 2);
            Event event;
            size_t pos = 0;
            while (pos < block.size()) {
                size_t eol = block.find('\n', pos);
                std::string line = block.substr(pos, eol - pos);
                pos = eol + 1;
                if (line.rfind("event: ", 0) == 0) event.name = line.substr(7);
                if (line.rfind("data: ", 0) == 0)
                    event.data = nlohmann::json::parse(line.substr(6));
            }
            return event;
        }
        if (!ReadMore(deadline)) return std::nullopt;
    }
}

bool EventStream::Ended(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ended_ && std::chrono::steady_clock::now() < deadline) ReadMore(deadline);
    return ended_;
}

void EventStream::Close() {
    boost::system::error_code ec;
    socket_.close(ec);
}

}  // namespace cloudtest
