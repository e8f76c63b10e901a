/*
 * Runs the HTTP client on its curl backend against a small server in the same process, and at the
 * end on NullHttpBackend, which needs no network. Send and Stream return at once; the answer is
 * posted to a queue, and callbacks run only while the test pumps or drains that queue. A test
 * therefore has to pump before it looks at a result, and its callbacks can write to plain local
 * variables. Server handlers run apart from the test's thread, so counters they share with it are
 * atomic.
 */
#include "engine/http/Http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/http/LoopbackServer.h"
#include "engine/http/NullHttpBackend.h"
#include "engine/http/TestQueue.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::SseEvent;
using test::LoopbackServer;
using Clock = std::chrono::steady_clock;

// An address on which nothing listens: a port taken from a server that has stopped.
std::string ClosedUrl() {
    // The URL is built before gone is destroyed on return, so the caller gets the port of a server
    // that has already stopped.
    LoopbackServer gone([](const LoopbackServer::Request&, LoopbackServer::Connection&) {});
    return gone.Url("/");
}

class HttpTest : public ::testing::Test {
  protected:
    // Declared before http so that it is destroyed after it: the client posts its completions into
    // this queue.
    test::TestQueue queue;
    std::unique_ptr<Http> http = std::make_unique<Http>(queue.Poster(), Http::CurlBackend());

    // Sends and waits (bounded) for the answer on this thread.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        // The callback can write to a local by reference because it runs inside the PumpUntil
        // below, before Fetch returns.
        http->Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(queue.PumpUntil([&] { return got.has_value(); }));
        // After a timeout, which the EXPECT above has already reported, the caller gets an empty
        // response rather than a read of an empty optional.
        return got.value_or(HttpResponse{});
    }
};

TEST_F(HttpTest, GetReadsTheBodyAndHeadersEvenOfAnErrorStatus) {
    LoopbackServer server([](const auto& req, auto& c) {
        const int32_t status = req.target == "/missing" ? 404 : 200;
        c.Write(LoopbackServer::Response(status, "text of " + req.target,
                                         "Date: Tue, 20 Feb 2018 20:02:32 GMT\r\nX-Two: a\r\n"));
    });
    const HttpResponse ok = Fetch(HttpRequest::Get(server.Url("/page")));
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "text of /page");
    EXPECT_EQ(ok.Header("date"), "Tue, 20 Feb 2018 20:02:32 GMT");
    // Header names match in any letter case, as HTTP requires.
    EXPECT_EQ(ok.Header("DATE"), ok.Header("date"));
    EXPECT_EQ(ok.Header("x-two"), "a");
    EXPECT_FALSE(ok.HasHeader("x-three"));

    const HttpResponse missing = Fetch(HttpRequest::Get(server.Url("/missing")));
    // A 404 counts as answered, because the server did reply; ok() asks for a successful status as
    // well.
    EXPECT_TRUE(missing.answered());
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.Header("date"), "Tue, 20 Feb 2018 20:02:32 GMT");
}

TEST_F(HttpTest, CompletionsRunOnlyWhenTheQueueIsDrained) {
    LoopbackServer server(
        [](const auto&, auto& c) { c.Write(LoopbackServer::Response(200, "x")); });
    std::atomic<bool> called{false};
    std::thread::id ranOn;
    http->Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) {
        ranOn = std::this_thread::get_id();
        called = true;
    });
    // Leaves the answer ample time to arrive. Sleeping does not drain the queue, so the callback
    // must still be waiting afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(called);  // answered long ago, but nothing runs off the main thread
    // A request counts as in flight until its completion has run, not just until its bytes are in.
    EXPECT_EQ(http->inFlight(), 1u);
    ASSERT_TRUE(queue.PumpUntil([&] { return called.load(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(http->inFlight(), 0u);
}

TEST_F(HttpTest, PostsUrlEncodedFormFields) {
    // Filled by the server's handler before it writes the answer, so the copy is complete once
    // Fetch has returned.
    LoopbackServer::Request seen;
    LoopbackServer server([&](const auto& req, auto& c) {
        seen = req;
        c.Write(LoopbackServer::Response(200, "ok"));
    });
    const HttpResponse r =
        Fetch(HttpRequest::PostForm(server.Url("/chat/post?auth=tok"),
                                    {{"tier", "3"}, {"nickname", "홍길동"}, {"chat", "a & b=c"}}));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/chat/post?auth=tok");
    EXPECT_EQ(seen.Header("content-type"), "application/x-www-form-urlencoded");
    // Text is escaped byte by byte from UTF-8: the first syllable of the name becomes %ED%99%8D. A
    // space becomes %20 and not a plus sign, and the & and = inside a value are escaped so that
    // they don't read as separators.
    EXPECT_EQ(seen.body, "tier=3&nickname=%ED%99%8D%EA%B8%B8%EB%8F%99&chat=a%20%26%20b%3Dc");
}

TEST_F(HttpTest, SendsJsonWithEveryMethodAndReadsStatusAndBody) {
    LoopbackServer server([](const auto& req, auto& c) {
        // The handler sends back what it received, so the loop below can check the request by
        // reading the response.
        const nlohmann::json echo = {
            {"method", req.method}, {"body", req.body}, {"type", req.Header("content-type")}};
        c.Write(LoopbackServer::Response(req.method == "DELETE" ? 200 : 201, echo.dump(),
                                         "Content-Type: application/json\r\n"));
    });
    // The gold amount is close to the signed 64-bit limit of about 9.22e18, and has to be sent as
    // a whole number.
    const nlohmann::json body = {{"gold", 9000000000000000000LL}, {"name", "창고"}};
    struct Case {
        const char* method;
        nlohmann::json body;
        std::string sentBody;
    };
    // A null body means different things by method: GET and DELETE send nothing, while PUT sends
    // the JSON text null.
    const std::vector<Case> cases = {{"GET", nullptr, ""},         {"PUT", body, body.dump()},
                                     {"PATCH", body, body.dump()}, {"POST", body, body.dump()},
                                     {"DELETE", nullptr, ""},      {"PUT", nullptr, "null"}};
    for (const auto& c : cases) {
        const HttpResponse r = Fetch(HttpRequest::Json(c.method, server.Url("/a/b.json"), c.body));
        ASSERT_TRUE(r.ok()) << c.method << " " << r.error;
        const auto echo = nlohmann::json::parse(r.body);
        EXPECT_EQ(echo["method"], c.method);
        EXPECT_EQ(echo["body"], c.sentBody) << c.method;
        if (!c.sentBody.empty()) {
            EXPECT_EQ(echo["type"], "application/json; charset=utf-8");
        }
        EXPECT_EQ(r.status, std::string(c.method) == "DELETE" ? 200 : 201);
    }
}

TEST_F(HttpTest, AConnectionFailureHasNoStatusAndAnError) {
    const HttpResponse r = Fetch(HttpRequest::Get(ClosedUrl()));
    EXPECT_FALSE(r.answered());
    EXPECT_FALSE(r.ok());
    // With no status to look at, the error text is all that tells the caller what happened.
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, RetriesAConnectionFailureOnlyAsOftenAsAsked) {
    // The first two connections are dropped without an answer.
    std::atomic<int32_t> seen{0};
    LoopbackServer server([&](const auto&, auto& c) {
        // The counter rises before the comparison, so connections 1 and 2 are dropped and the
        // third is answered.
        if (++seen <= 2) {
            c.Close();
            return;
        }
        c.Write(LoopbackServer::Response(200, "third time"));
    });
    HttpRequest once = HttpRequest::Get(server.Url("/"));
    // One retry makes two attempts in all. Both are dropped, and the counter ends at 2.
    once.retries = 1;
    once.retryDelaySeconds = 0.01f;
    EXPECT_FALSE(Fetch(once).answered());
    EXPECT_EQ(seen.load(), 2);

    seen = 1;  // one more drop, then an answer
    HttpRequest twice = once;
    // Starting from 1, the first attempt makes the counter 2 and is dropped, and the second makes
    // it 3 and is answered. The last of the three allowed attempts is not used.
    twice.retries = 2;
    const HttpResponse r = Fetch(twice);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.body, "third time");
    EXPECT_EQ(seen.load(), 3);
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerAndIsNotRetried) {
    std::atomic<int32_t> seen{0};
    LoopbackServer server([&](const auto&, auto& c) {
        ++seen;
        c.Write(LoopbackServer::Response(500, "{\"error\":\"x\"}"));
    });
    HttpRequest r = HttpRequest::Get(server.Url("/"));
    r.retries = 3;
    EXPECT_EQ(Fetch(r).status, 500);
    // One request despite three allowed retries: a retry is for a missing answer, not for an
    // unwelcome one.
    EXPECT_EQ(seen.load(), 1);
}

TEST_F(HttpTest, TimesOutASilentServer) {
    LoopbackServer server([](const auto&, auto& c) { c.Wait(5000); });
    HttpRequest r = HttpRequest::Get(server.Url("/"));
    r.timeoutSeconds = 0.2f;
    const auto start = Clock::now();
    const HttpResponse got = Fetch(r);
    EXPECT_TRUE(got.timedOut);
    EXPECT_FALSE(got.answered());
    // The bound lies well above the 0.2 s timeout to allow for a slow machine, but below the 5 s
    // the server stays silent, so it shows that the client gave up by itself.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST_F(HttpTest, ATruncatedOrOversizedBodyIsNotOk) {
    LoopbackServer server([](const auto& req, auto& c) {
        if (req.target == "/cut") {
            // Promises 100 bytes, sends 9 and closes, so the client can tell that the body was cut
            // short.
            c.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"gold\":1");
            c.Close();
        } else {
            c.Write(LoopbackServer::Response(200, std::string(1000, 'x')));
        }
    });
    const HttpResponse cut = Fetch(HttpRequest::Get(server.Url("/cut")));
    // The status line arrived intact, so the status alone looks like success. Callers have to use
    // ok(), which is false here.
    EXPECT_EQ(cut.status, 200);
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(cut.error.empty());

    HttpRequest big = HttpRequest::Get(server.Url("/big"));
    // The server sends 1000 bytes, ten times this limit.
    big.maxBodyBytes = 100;
    const HttpResponse tooBig = Fetch(big);
    EXPECT_FALSE(tooBig.ok());
    EXPECT_EQ(tooBig.error, "response body too large");
}

TEST_F(HttpTest, ManyRequestsAtOnceAllComplete) {
    LoopbackServer server(
        [](const auto& req, auto& c) { c.Write(LoopbackServer::Response(200, req.target)); });
    constexpr int32_t kCount = 40;
    std::vector<std::string> bodies(kCount);
    // A plain int is enough, since the callbacks run one after another on the thread that pumps.
    int32_t done = 0;
    for (int32_t i = 0; i < kCount; ++i) {
        // The index is captured by value because the loop has moved on by the time the callback
        // runs. The vector already has its full size, so each answer finds its own slot in
        // whatever order they complete.
        http->Send(HttpRequest::Get(server.Url("/" + std::to_string(i))),
                   [&, i](const HttpResponse& r) {
                       bodies[static_cast<size_t>(i)] = r.body;
                       ++done;
                   });
    }
    ASSERT_TRUE(queue.PumpUntil([&] { return done == kCount; }));
    for (int32_t i = 0; i < kCount; ++i)
        EXPECT_EQ(bodies[static_cast<size_t>(i)], "/" + std::to_string(i));
}

TEST_F(HttpTest, StreamsServerSentEventsUntilTheServerCloses) {
    LoopbackServer server([](const auto& req, auto& c) {
        // Dropping the connection here makes the event count below fail if the client leaves out
        // the Accept header.
        if (req.Header("accept") != "text/event-stream") return c.Close();
        // There is no Content-Length, so the body lasts until the server closes the connection.
        c.Write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n");
        c.Write("event: put\ndata: {\"path\":\"/\",\"data\":true}\n\n");
        c.Wait(30);
        // This piece ends in the middle of the word patch and the rest follows after a pause, so
        // the parser has to keep an unfinished line between reads.
        c.Write(":comment\n\nevent: keep-alive\ndata: null\n\nevent: pa");
        c.Wait(30);
        c.Write("tch\ndata: {\"path\":\"/a\",\n");
        c.Write("data: \"data\":{\"b\":1}}\n\n");
        c.Close();
    });
    std::vector<SseEvent> events;
    std::optional<HttpResponse> closed;
    http->Stream(
        HttpRequest::EventStream(server.Url("/server/onoff.json")),
        [&](const SseEvent& e) { events.push_back(e); },
        [&](const HttpResponse& r) { closed = r; });
    ASSERT_TRUE(queue.PumpUntil([&] { return closed.has_value(); }));
    // Four blocks were sent but three events arrive: the one holding only a comment line makes no
    // event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event, "put");
    EXPECT_EQ(nlohmann::json::parse(events[0].data)["data"], true);
    EXPECT_EQ(events[1].event, "keep-alive");
    EXPECT_EQ(events[2].event, "patch");
    // Two data lines of one event are joined by a newline, which JSON accepts as white space.
    EXPECT_EQ(events[2].data, "{\"path\":\"/a\",\n\"data\":{\"b\":1}}");
    EXPECT_EQ(closed->status, 200);
    EXPECT_EQ(http->inFlight(), 0u);
}

TEST_F(HttpTest, AStreamRefusedWithAnErrorGivesItsBodyAndNoEvents) {
    LoopbackServer server([](const auto&, auto& c) {
        c.Write(LoopbackServer::Response(401, "{\"error\" : \"Permission denied\"}",
                                         "Content-Type: application/json\r\n"));
    });
    int32_t events = 0;
    std::optional<HttpResponse> closed;
    http->Stream(
        HttpRequest::EventStream(server.Url("/x.json")), [&](const SseEvent&) { ++events; },
        [&](const HttpResponse& r) { closed = r; });
    ASSERT_TRUE(queue.PumpUntil([&] { return closed.has_value(); }));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(closed->status, 401);
    // The error text goes into the response body instead of through the event parser, so the
    // caller can read why the stream was refused.
    EXPECT_EQ(closed->body, "{\"error\" : \"Permission denied\"}");
}

TEST_F(HttpTest, ASilentStreamIsClosedAfterItsIdleTime) {
    LoopbackServer server([](const auto&, auto& c) {
        // Only the headers are sent: the stream opens properly and then stays quiet.
        c.Write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n");
        c.Wait(8000);
    });
    HttpRequest r = HttpRequest::EventStream(server.Url("/"));
    r.idleTimeoutSeconds = 1.0f;
    std::optional<HttpResponse> closed;
    http->Stream(
        r, [](const SseEvent&) {}, [&](const HttpResponse& got) { closed = got; });
    // The 6 s limit lies between the client's idle time of 1 s and the server's wait of 8 s, so a
    // close within it comes from the client.
    ASSERT_TRUE(queue.PumpUntil([&] { return closed.has_value(); }, std::chrono::seconds(6)));
    EXPECT_TRUE(closed->timedOut);
}

TEST_F(HttpTest, ACancelledRequestOrStreamNeverCallsBack) {
    LoopbackServer server([](const auto& req, auto& c) {
        if (req.target == "/stream") {
            c.Write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n");
            // Sends an event about every 20 ms until Write or Wait gives false, so that events
            // keep coming at the moment of the cancel.
            while (c.Write("event: keep-alive\ndata: null\n\n") && c.Wait(20)) {
            }
            return;
        }
        c.Wait(300);
        c.Write(LoopbackServer::Response(200, "late"));
    });
    bool called = false;
    int32_t events = 0;
    const auto request =
        http->Send(HttpRequest::Get(server.Url("/slow")), [&](const auto&) { called = true; });
    const auto stream = http->Stream(
        HttpRequest::EventStream(server.Url("/stream")), [&](const SseEvent&) { ++events; },
        [&](const auto&) { called = true; });
    // A first event proves that the stream is running before it is cancelled.
    ASSERT_TRUE(queue.PumpUntil([&] { return events > 0; }));
    http->Cancel(request);
    http->Cancel(stream);
    const int32_t eventsAtCancel = events;
    // Cancelling takes both off the count at once, with no need to pump the queue first.
    EXPECT_EQ(http->inFlight(), 0u);
    // The condition is never true, so this simply pumps for 500 ms, longer than the 300 ms the
    // server holds back its late answer. A callback that had survived the cancel would run here.
    queue.PumpUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(called);
    EXPECT_EQ(events, eventsAtCancel);
}

TEST_F(HttpTest, ShutsDownCleanlyWithRequestsInFlight) {
    LoopbackServer server([](const auto& req, auto& c) {
        if (req.target == "/stream")
            c.Write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n");
        c.Wait(5000);
    });
    int32_t called = 0;
    for (int32_t i = 0; i < 10; ++i) {
        http->Send(HttpRequest::Get(server.Url("/hang")), [&](const auto&) { ++called; });
    }
    http->Stream(
        HttpRequest::EventStream(server.Url("/stream")), [&](const auto&) { ++called; },
        [&](const auto&) { ++called; });
    // Gives the requests time to get under way, so that the client is destroyed with work in hand.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = Clock::now();
    http.reset();
    // The handlers hold their connections for up to 5 s, so finishing within 1 s means that the
    // destructor does not wait for the transfers to end.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    // Runs whatever had been posted before the client went away; none of it may reach a callback.
    queue.Drain();
    EXPECT_EQ(called, 0);
}

TEST_F(HttpTest, TheNetworkSwitchFailsRequestsAndReachability) {
    LoopbackServer server(
        [](const auto&, auto& c) { c.Write(LoopbackServer::Response(200, "x")); });
    http->SetReachabilityProbe(server.Url("/"));
    EXPECT_TRUE(http->IsReachable());
    http->SetNetworkEnabled(false);
    EXPECT_FALSE(http->IsReachable());
    const HttpResponse off = Fetch(HttpRequest::Get(server.Url("/")));
    EXPECT_FALSE(off.answered());
    // Zero also covers the earlier probe: checking reachability made no request that the server
    // counted.
    EXPECT_EQ(server.requestCount(), 0);
    std::optional<HttpResponse> closed;
    http->Stream(
        HttpRequest::EventStream(server.Url("/")), [](const auto&) {},
        [&](const HttpResponse& r) { closed = r; });
    // A stream that cannot start still reports its end through the close callback, so a caller can
    // rely on that one signal.
    ASSERT_TRUE(queue.PumpUntil([&] { return closed.has_value(); }));
    EXPECT_FALSE(closed->answered());

    http->SetNetworkEnabled(true);
    EXPECT_TRUE(Fetch(HttpRequest::Get(server.Url("/"))).ok());
}

TEST_F(HttpTest, ReachabilityFollowsTheProbedAddress) {
    EXPECT_TRUE(http->IsReachable());  // no probe: the switch alone decides
    // The switch is still on, so only the probed address can turn the result to false.
    http->SetReachabilityProbe(ClosedUrl());
    EXPECT_FALSE(http->IsReachable());
}

TEST(NullHttpBackend, FailsEverythingOrAnswersFromItsHandler) {
    test::TestQueue queue;
    // Without handlers this backend leaves every request unanswered and reports a probed address
    // as unreachable.
    Http offline(queue.Poster(), std::make_unique<engine::NullHttpBackend>());
    std::optional<HttpResponse> got;
    offline.Send(HttpRequest::Get("http://example.invalid/"),
                 [&](const HttpResponse& r) { got = r; });
    EXPECT_FALSE(got.has_value());  // still delivered through the queue
    queue.Drain();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->answered());
    offline.SetReachabilityProbe("http://example.invalid/");
    EXPECT_FALSE(offline.IsReachable());

    auto answer = [](const HttpRequest& r) {
        HttpResponse resp;
        resp.status = 200;
        resp.body = r.method + " " + r.url;
        return resp;
    };
    auto events = [](const HttpRequest&) {
        return std::vector<SseEvent>{{"put", "1", ""}, {"patch", "2", ""}};
    };
    // With handlers, the first makes the response from the request and the second gives the list
    // of events for a stream.
    Http scripted(queue.Poster(), std::make_unique<engine::NullHttpBackend>(answer, events));
    got.reset();
    scripted.Send(HttpRequest::Json("PATCH", "http://x/a.json", {{"a", 1}}),
                  [&](const HttpResponse& r) { got = r; });
    std::vector<std::string> seen;
    scripted.Stream(
        HttpRequest::EventStream("http://x/s"), [&](const SseEvent& e) { seen.push_back(e.event); },
        [&](const HttpResponse&) { seen.push_back("closed"); });
    // One drain delivers everything posted so far, in order for the stream: both events first and
    // the close last.
    queue.Drain();
    EXPECT_EQ(got->body, "PATCH http://x/a.json");
    EXPECT_EQ(seen, (std::vector<std::string>{"put", "patch", "closed"}));
    scripted.SetReachabilityProbe("http://x/");
    // Having handlers also makes the backend report the probed address as reachable.
    EXPECT_TRUE(scripted.IsReachable());
}

}  // namespace
