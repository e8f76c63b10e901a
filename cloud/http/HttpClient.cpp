/*
 * Sends blocking HTTP requests over one connection that is opened on first use and kept between
 * calls. Send connects when there is no stream, writes, reads, and drops the stream after an error
 * or when the server will not keep it alive, so the next call starts afresh. Stream and buffer are
 * shared by all calls without a lock, so one client must not be used by several threads at once.
 */
#include "cloud/http/HttpClient.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "cloud/http/HttpTypes.h"

namespace cloud {

// An empty stream means not connected. The buffer belongs to the connection, because a read may
// take in bytes beyond the current response.
struct HttpClient::Impl {
    asio::io_context io;
    std::string host, port;
    std::chrono::milliseconds timeout;
    std::optional<beast::tcp_stream> stream;
    beast::flat_buffer buffer;

    void Connect() {
        tcp::resolver resolver(io);
        stream.emplace(io);
        stream->expires_after(timeout);
        stream->connect(resolver.resolve(host, port));
    }
};

// The name must be given in lower case, as Send stores it. An absent header and an empty one both
// give "".
std::string HttpClient::Answer::Header(const std::string& lowerName) const {
    auto found = headers.find(lowerName);
    return found == headers.end() ? std::string() : found->second;
}

HttpClient::HttpClient(const std::string& base, std::chrono::milliseconds timeout)
    : impl_(std::make_unique<Impl>()) {
    const std::string scheme = "http://";
    if (base.rfind(scheme, 0) != 0) throw std::invalid_argument("only http:// addresses: " + base);
    std::string rest = base.substr(scheme.size());
    rest = rest.substr(0, rest.find('/'));
    auto colon = rest.rfind(':');
    if (colon == std::string::npos) throw std::invalid_argument("address needs a port: " + base);
    impl_->host = rest.substr(0, colon);
    // The resolver takes an IPv6 address without its brackets.
    if (impl_->host.size() > 2 && impl_->host.front() == '[') {
        impl_->host = impl_->host.substr(1, impl_->host.size() - 2);
    }
    impl_->port = rest.substr(colon + 1);
    impl_->timeout = timeout;
}

// Defined here because unique_ptr can destroy Impl only where it is a complete type.
HttpClient::~HttpClient() = default;

HttpClient::Answer HttpClient::Send(const std::string& method, const std::string& target,
                                    const std::string& body,
                                    const std::map<std::string, std::string>& headers) {
    http::request<http::string_body> request{http::string_to_verb(method), target, 11};
    request.set(http::field::host, impl_->host + ":" + impl_->port);
    for (const auto& [name, value] : headers) request.set(name, value);
    request.body() = body;
    // Sets the length headers from the body, so it must follow the body assignment; a GET without
    // a body skips it.
    if (!body.empty() || method == "PUT" || method == "POST" || method == "PATCH") {
        request.prepare_payload();
    }
    // A kept-alive connection the server has closed is retried once on a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!impl_->stream) impl_->Connect();
        beast::error_code ec;
        impl_->stream->expires_after(impl_->timeout);
        http::write(*impl_->stream, request, ec);
        http::response<http::string_body> response;
        // Skipped after a failed write, so ec still holds the first error.
        if (!ec) http::read(*impl_->stream, impl_->buffer, response, ec);
        if (ec) {
            impl_->stream.reset();
            // Cleared together with the stream; leftover bytes would otherwise be read as the
            // start of the next connection's response.
            impl_->buffer.clear();
            // These errors are typical of a connection the peer has closed. Other errors, or a
            // second failure, are thrown at once.
            bool stale = ec == http::error::end_of_stream || ec == asio::error::connection_reset ||
                         ec == asio::error::broken_pipe;
            if (attempt == 0 && stale) continue;
            throw std::runtime_error("request failed: " + ec.message());
        }
        Answer answer;
        answer.status = response.result_int();
        answer.body = std::move(response.body());
        for (const auto& field : response.base()) {
            std::string name(field.name_string());
            // Lower case makes lookups independent of the server's spelling. When a header is
            // repeated, the last value wins.
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            answer.headers[name] = std::string(field.value());
        }
        if (!response.keep_alive()) impl_->stream.reset();
        return answer;
    }
    throw std::runtime_error("request failed");
}

}  // namespace cloud
