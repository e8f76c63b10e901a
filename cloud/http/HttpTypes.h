#pragma once

#include <boost/asio.hpp>
#include <boost/beast.hpp>

namespace cloud {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

}  // namespace cloud
