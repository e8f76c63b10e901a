/*
 * Sends one HTTP request at a time over a loopback connection that is kept between requests. Send
 * opens a connection only when the wanted port differs from the one it is connected to, then
 * writes the request and reads the whole response. Close puts the link back to port 0, so the next
 * Send to a real port connects afresh.
 */
#include "PlayerLink.h"

namespace bench {

namespace {
constexpr auto kTimeout = std::chrono::seconds(10);
using Clock = std::chrono::steady_clock;
}  // namespace

void PlayerLink::Close() {
    beast::error_code ec;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    stream_.close();
    connectedPort_ = 0;
    // Bytes left from the old connection would otherwise be parsed as the start of the next
    // response.
    buffer_.clear();
}

asio::awaitable<PlayerLink::Answer> PlayerLink::Send(uint16_t port, http::verb method,
                                                     std::string target, std::string body,
                                                     const char* contentType) {
    Answer answer;
    // Taken before connecting, so the time of a request that has to reconnect includes the
    // connect.
    auto started = Clock::now();
    beast::error_code ec;
    auto step = asio::redirect_error(asio::use_awaitable, ec);
    if (connectedPort_ != port) {
        Close();
        stream_.expires_after(kTimeout);
        co_await stream_.async_connect(
            asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port), step);
        if (ec) {
            Close();
            co_return answer;
        }
        stream_.socket().set_option(asio::ip::tcp::no_delay(true), ec);
        connectedPort_ = port;
    }
    http::request<http::string_body> request(method, target, 11);
    request.set(http::field::host, "127.0.0.1");
    if (contentType) request.set(http::field::content_type, contentType);
    request.body() = std::move(body);
    request.prepare_payload();
    // One ten-second limit covers the write and the read together; the connect above had its own.
    stream_.expires_after(kTimeout);
    co_await http::async_write(stream_, request, step);
    http::response<http::string_body> response;
    if (!ec) co_await http::async_read(stream_, buffer_, response, step);
    if (ec) {
        Close();
        co_return answer;
    }
    // The server has announced that it will close, so the next request must not reuse this socket.
    if (!response.keep_alive()) Close();
    answer.status = static_cast<int>(response.result_int());
    answer.body = std::move(response.body());
    answer.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    co_return answer;
}

}  // namespace bench
