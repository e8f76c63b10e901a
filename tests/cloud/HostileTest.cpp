// Hostile and broken clients: malformed requests, oversized headers and bodies, deep nesting,
// half-open connections and random bytes get clear errors, write nothing and stop nobody else.

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <random>
#include <thread>

#include "tests/support/TestCloud.h"

namespace {

namespace asio = boost::asio;
using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// Sends raw bytes on a new connection and returns what the server answers before closing
// (or before the deadline).
std::string Raw(uint16_t port, const std::string& bytes,
                std::chrono::milliseconds wait = std::chrono::seconds(5),
                bool closeWriting = true) {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    boost::system::error_code ec;
    asio::write(socket, asio::buffer(bytes), ec);
    if (closeWriting) socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    std::string answer;
    char chunk[4096];
    std::function<void()> read = [&] {
        socket.async_read_some(asio::buffer(chunk), [&](boost::system::error_code e, size_t n) {
            if (e) return;
            answer.append(chunk, n);
            read();
        });
    };
    read();
    io.run_for(wait);
    return answer;
}

// Gives 0 for an empty answer or one that is not HTTP/1.1, which no expected status equals. The
// code sits at offset 9, right after "HTTP/1.1 ".
int StatusOf(const std::string& answer) {
    if (answer.rfind("HTTP/1.1 ", 0) != 0) return 0;
    return std::stoi(answer.substr(9, 3));
}

class Hostile : public ::testing::Test {
  protected:
    Hostile() : cloud_(Options()) { cloud_.Send("PUT", "/keep.json", R"({"v": 1})"); }
    cloud::ServiceOptions Options() {
        cloud::ServiceOptions options;
        options.rulesPath = cloudtest::WriteOpenRules(rulesDir_.path());
        return options;
    }
    void ExpectUntouched() {
        EXPECT_EQ(cloud_.Send("GET", "/keep.json").body, R"({"v":1})");
        // A place that holds nothing reads as null.
        EXPECT_EQ(cloud_.Send("GET", "/victim.json").body, "null");
    }

    // Options() writes the rules file into this folder while cloud_ is being constructed, so the
    // folder has to be declared first.
    TempDir rulesDir_;
    TestCloud cloud_;
};

TEST_F(Hostile, MalformedRequestsGetAnErrorAnswer) {
    struct Case {
        std::string bytes;
        int status;
    } cases[] = {
        {"HELLO\r\n\r\n", 400},
        {"GET\r\n\r\n", 400},
        {"GET /keep.json HTTP/9.9\r\n\r\n", 400},
        {"PUT /victim.json HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
        {"PUT /victim.json HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"PUT /victim.json HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n1234", 400},
        {"PUT /victim.json HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"GET /keep.json HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", 431},
        {"PUT /victim.json HTTP/1.1\r\nContent-Length: 2\r\n\r\n{]", 400},
        {"GET /%E0%A4.json HTTP/1.1\r\n\r\n", 400},
        {"GET /keep.json?%FF%FE=1 HTTP/1.1\r\n\r\n",
         400},  // an error text naming bytes that are not UTF-8
        {"GET /keep.json?orderBy=%22%24value%22&startAt=%5B%5B HTTP/1.1\r\n\r\n", 400},
        {"GET /keep.json?auth=" + std::string(9000, 'x') + " HTTP/1.1\r\n\r\n", 401},
        {"PUT /victim.json HTTP/1.1\r\nContent-Length: " + std::to_string(200000) + "\r\n\r\n" +
             std::string(100000, '[') + std::string(100000, ']'),
         400},
    };
    for (const auto& c : cases) {
        std::string answer = Raw(cloud_.port(), c.bytes);
        EXPECT_EQ(StatusOf(answer), c.status)
            << c.bytes.substr(0, 80) << " -> " << answer.substr(0, 200);
    }
    ExpectUntouched();
}

TEST_F(Hostile, AHalfSentBodyWritesNothing) {
    std::string answer =
        Raw(cloud_.port(), "PUT /victim.json HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"a\": 1");
    EXPECT_EQ(answer, "");
    ExpectUntouched();
}

TEST_F(Hostile, ABodyOverTheLimitSentInChunksIsRefused) {
    std::string chunk(1024 * 1024, 'x');
    std::string bytes = "PUT /victim.json HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // The first chunk is a single byte, the opening quote of a JSON string that is never closed.
    // The expected 413 therefore also shows that size is judged before the JSON is.
    bytes += "1\r\n\"\r\n";
    // Chunk sizes are hexadecimal: 100000 is 1048576, the length of chunk. Seventeen of them and
    // the quote make 17825793 bytes, and with no Content-Length the server learns this only as
    // they arrive.
    for (int i = 0; i < 17; ++i) bytes += "100000\r\n" + chunk + "\r\n";
    bytes += "0\r\n\r\n";
    EXPECT_EQ(StatusOf(Raw(cloud_.port(), bytes)), 413);
    ExpectUntouched();
}

TEST_F(Hostile, SlowAndSilentConnectionsDoNotHoldOthersUp) {
    asio::io_context io;
    std::vector<asio::ip::tcp::socket> idle;
    for (int i = 0; i < 64; ++i) {
        idle.emplace_back(io);
        idle.back().connect({asio::ip::make_address("127.0.0.1"), cloud_.port()});
        std::string part = i % 2 ? "GET /keep.json HTTP/1.1\r\nHo"
                                 : "PUT /victim.json HTTP/1.1\r\nContent-Length: 10\r\n\r\n{";
        asio::write(idle.back(), asio::buffer(part));
    }
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cloud_.Send("GET", "/keep.json").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    idle.clear();
    ExpectUntouched();
}

TEST_F(Hostile, RandomBytesAndMangledRequestsNeverStopTheServer) {
    std::mt19937 random(20240305);
    const std::string valid[] = {
        "PUT /victim/a.json?print=silent HTTP/1.1\r\nContent-Length: 13\r\n\r\n{\"b\": [1, 2]}",
        "PATCH /victim.json HTTP/1.1\r\nContent-Length: 12\r\n\r\n{\"x/y\": null}",
        "GET /keep.json?orderBy=%22%24key%22&limitToFirst=1 HTTP/1.1\r\n\r\n",
        "GET /server.json HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n",
    };
    for (int i = 0; i < 300; ++i) {
        std::string bytes = valid[i % 4];
        if (i % 3 == 0) {
            for (char& c : bytes) c = static_cast<char>(random());
        } else {
            for (int k = 0; k < 3; ++k)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        }
        Raw(cloud_.port(), bytes, std::chrono::milliseconds(50));
    }
    EXPECT_EQ(cloud_.Send("GET", "/keep.json").body, R"({"v":1})");
    EXPECT_EQ(cloud_.Send("PUT", "/after.json", "1").status, 200);
}

TEST_F(Hostile, ConcurrentWritesAllLandAndEachIsWhole) {
    constexpr int kThreads = 8, kWrites = 40;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            cloud::HttpClient client(cloud_.base());
            for (int i = 0; i < kWrites; ++i) {
                json patch = {
                    {"t" + std::to_string(t) + "/" + std::to_string(i), {{"a", i}, {"b", -i}}},
                    {"last/t" + std::to_string(t), i}};
                if (client.Send("PATCH", "/load.json", patch.dump()).status != 200) ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
    json load = json::parse(cloud_.Send("GET", "/load.json").body);
    for (int t = 0; t < kThreads; ++t) {
        std::string name = "t" + std::to_string(t);
        EXPECT_EQ(load["last"][name], kWrites - 1);
        ASSERT_EQ(load[name].size(), static_cast<size_t>(kWrites));
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(load[name][i], json({{"a", i}, {"b", -i}}));
        }
    }
}

}  // namespace
