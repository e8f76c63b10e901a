#pragma once
// One kept-alive HTTP/1.1 connection of a simulated player to the cloud on loopback, used one
// request at a time from the player's coroutine. A failed request closes it; the next one
// connects again (to the port the server has then).

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

namespace bench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

class PlayerLink {
  public:
    struct Answer {
        int status = 0;  // 0: no answer (refused, reset, timed out)
        std::string body;
        double ms = 0;  // from sending to the whole answer
    };

    explicit PlayerLink(asio::any_io_executor executor) : stream_(std::move(executor)) {}

    asio::awaitable<Answer> Send(uint16_t port, http::verb method, std::string target,
                                 std::string body = {}, const char* contentType = nullptr);
    void Close();

  private:
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    uint16_t connectedPort_ = 0;
};

}  // namespace bench
