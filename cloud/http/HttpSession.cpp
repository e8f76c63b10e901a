/*
 * Drives one client connection as a chain of asynchronous steps on its stream's executor.
 * ReadHeader, OnHeader, ReadBody and OnRequest take a request in and pass it to the handler;
 * WriteResponse sends the answer and returns to ReadHeader if the connection is kept alive.
 * OpenStream leaves that chain: Push queues text and WriteNextEvent sends it piece by piece.
 * Reply, Push and Close dispatch to the executor, so calls from other threads need no lock. A
 * pending step holds a shared pointer to the session, and every ending goes through Shutdown.
 */
#include "cloud/http/HttpSession.h"

#include <chrono>

#include "cloud/http/Reply.h"

namespace cloud {

namespace {
// Also how long a kept-alive connection may sit idle, as ReadHeader starts this clock right after
// an answer.
constexpr auto kHeaderTimeout = std::chrono::seconds(30);
constexpr auto kBodyTimeout = std::chrono::seconds(120);
constexpr auto kWriteTimeout = std::chrono::seconds(30);
constexpr auto kLingerTimeout = std::chrono::seconds(5);
}  // namespace

// handler and hooks are kept by reference, so they must outlive the session. If the client has
// already gone, address_ stays empty.
HttpSession::HttpSession(tcp::socket socket, const HttpHandler& handler, const SessionHooks& hooks)
    : stream_(std::move(socket)), handler_(handler), hooks_(hooks) {
    beast::error_code ec;
    auto endpoint = stream_.socket().remote_endpoint(ec);
    if (!ec) address_ = endpoint.address().to_string();
    stream_.socket().set_option(tcp::no_delay(true), ec);
}

void HttpSession::Start() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
}

void HttpSession::OnClose(std::function<void()> callback) {
    // A callback added after the end runs at once, so it is not lost.
    if (closed_) {
        callback();
        return;
    }
    onClose_.push_back(std::move(callback));
}

void HttpSession::ReadHeader() {
    if (closed_) return;
    // A Beast parser serves one message, so each request gets a new one; buffer_ is kept, since it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kMaxBody);
    parser_->header_limit(16 * 1024);
    stream_.expires_after(kHeaderTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
}

void HttpSession::OnHeader(beast::error_code ec) {
    if (ec == http::error::header_limit) return Fail(431, "Request header too large");
    if (ec == http::error::body_limit) return Fail(413, "Request body over 16 MB");
    if (ec == http::error::end_of_stream || ec) {
        // A client that left, went silent or was cut off gets no answer; other errors mean bytes
        // that could not be read as HTTP.
        if (ec && ec != http::error::end_of_stream && ec != asio::error::eof &&
            ec != beast::error::timeout && ec != asio::error::connection_reset &&
            ec != asio::error::operation_aborted) {
            return Fail(400, "Malformed request");
        }
        return Shutdown();
    }
    auto& request = parser_->get();
    if (auto length = parser_->content_length(); length && *length > kMaxBody) {
        return Fail(413, "Request body over 16 MB");
    }
    if (beast::iequals(request[http::field::expect], "100-continue")) {
        auto proceed = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                          request.version());
        stream_.expires_after(kWriteTimeout);
        http::async_write(stream_, *proceed,
                          [self = shared_from_this(), proceed](beast::error_code ec, size_t) {
                              if (ec) return self->Shutdown();
                              self->ReadBody();
                          });
        return;
    }
    ReadBody();
}

void HttpSession::ReadBody() {
    stream_.expires_after(kBodyTimeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRequest(ec); });
}

void HttpSession::OnRequest(beast::error_code ec) {
    if (ec == http::error::body_limit) return Fail(413, "Request body over 16 MB");
    if (ec) {
        if (ec == beast::error::timeout || ec == asio::error::eof ||
            ec == http::error::end_of_stream || ec == http::error::partial_message ||
            ec == asio::error::connection_reset || ec == asio::error::operation_aborted) {
            return Shutdown();
        }
        return Fail(400, "Malformed request");
    }
    // The handler runs without a deadline; WriteResponse sets the next one. No read is pending
    // meanwhile, so a connection has one request in hand at a time.
    stream_.expires_never();
    HttpRequest request = parser_->release();
    keepAlive_ = request.keep_alive();
    method_ = std::string(request.method_string());
    auto target = request.target();
    logPath_ = std::string(target.substr(0, target.find('?')));
    started_ = std::chrono::steady_clock::now();
    handler_(std::move(request), shared_from_this());
}

void HttpSession::Fail(int status, const std::string& message) {
    keepAlive_ = false;
    linger_ = true;
    WriteResponse(std::make_shared<HttpResponse>(Reply::Error(status, message)));
}

void HttpSession::LogAnswer(int status, size_t bytes) {
    if (!hooks_.log) return;
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started_);
    hooks_.log(method_, logPath_, status, bytes, micros.count());
}

void HttpSession::Reply(HttpResponse response) {
    auto shared = std::make_shared<HttpResponse>(std::move(response));
    asio::dispatch(stream_.get_executor(),
                   [self = shared_from_this(), shared] { self->WriteResponse(shared); });
}

void HttpSession::WriteResponse(std::shared_ptr<HttpResponse> response) {
    if (closed_) return;
    response->keep_alive(keepAlive_);
    if (hooks_.decorate) hooks_.decorate(*response);
    response->prepare_payload();
    LogAnswer(response->result_int(), response->body().size());
    stream_.expires_after(kWriteTimeout);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](beast::error_code ec, size_t) {
                          // Tested first: Fail also clears keepAlive_, and the next line would
                          // then close at once instead of lingering.
                          if (!ec && self->linger_) return self->Linger();
                          if (ec || !self->keepAlive_) return self->Shutdown();
                          self->ReadHeader();
                      });
}

void HttpSession::OpenStream() {
    streaming_ = true;
    // Only a carrier for the hook's headers. The stream has no length known in advance, so its end
    // is marked by closing the connection, and the header is written out as text.
    HttpResponse header{http::status::ok, 11};
    if (hooks_.decorate) hooks_.decorate(header);
    LogAnswer(200, 0);
    std::string text = "HTTP/1.1 200 OK\r\n";
    for (const auto& field : header.base()) {
        text += std::string(field.name_string()) + ": " + std::string(field.value()) + "\r\n";
    }
    text +=
        "Content-Type: text/event-stream\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
    // Goes to the front because Push may have queued events already; WriteNextEvent held them back
    // while streaming_ was false.
    events_.push_front(std::move(text));
    stream_.expires_never();
    DrainUntilClosed(kMaxBody);
    WriteNextEvent();
}

void HttpSession::DrainUntilClosed(size_t budget) {
    // A streaming client sends nothing more; reading only tells us when it goes away.
    stream_.async_read_some(asio::buffer(drain_),
                            [self = shared_from_this(), budget](beast::error_code ec, size_t n) {
                                if (ec || n >= budget) return self->Shutdown();
                                self->DrainUntilClosed(budget - n);
                            });
}

void HttpSession::Linger() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    // One deadline covers the whole drain, so a client that keeps sending is cut off after 5
    // seconds or 32 MB, whichever comes first.
    stream_.expires_after(kLingerTimeout);
    DrainUntilClosed(2 * kMaxBody);
}

void HttpSession::Push(std::string text, bool last) {
    asio::dispatch(stream_.get_executor(),
                   [self = shared_from_this(), text = std::move(text), last]() mutable {
                       if (self->closed_ || self->closeAfterEvents_) return;
                       self->backlog_ += text.size();
                       // Measured with the new event included: at a backlog_ of 8388000, an event
                       // of 1000 bytes makes 8389000, over the 8388608 allowed, and ends the
                       // session.
                       if (self->backlog_ > kMaxStreamBacklog) return self->Shutdown();
                       self->events_.push_back(std::move(text));
                       if (last) self->closeAfterEvents_ = true;
                       self->WriteNextEvent();
                   });
}

void HttpSession::WriteNextEvent() {
    // One write at a time, as two overlapping async_write calls could mix their bytes. The
    // completion below clears writing_ and takes the next event.
    if (writing_ || closed_ || !streaming_) return;
    if (events_.empty()) {
        if (closeAfterEvents_) Shutdown();
        return;
    }
    writing_ = true;
    auto text = std::make_shared<std::string>(std::move(events_.front()));
    events_.pop_front();
    stream_.expires_after(kWriteTimeout);
    asio::async_write(stream_, asio::buffer(*text),
                      [self = shared_from_this(), text](beast::error_code ec, size_t) {
                          self->writing_ = false;
                          // The header text from OpenStream was never added to backlog_, so a
                          // plain subtraction could pass zero and wrap to a huge size_t; the min
                          // stops at 0.
                          self->backlog_ -= std::min(self->backlog_, text->size());
                          if (ec) return self->Shutdown();
                          // An idle stream has no deadline; without this the next drain read would
                          // start under the one set for the write.
                          self->stream_.expires_never();
                          self->WriteNextEvent();
                      });
}

void HttpSession::Close() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->Shutdown(); });
}

void HttpSession::Shutdown() {
    if (closed_) return;
    // Set first: close() makes pending operations finish with an error, and their handlers may
    // call Shutdown again, which then returns at once.
    closed_ = true;
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.close();
    auto callbacks = std::move(onClose_);
    onClose_.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace cloud
