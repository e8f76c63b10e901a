// The cloud's database: the leaderboard query from its index against reading the whole board,
// writes committed in groups, the disk's sync that every commit waits for, small GETs and PUTs
// over HTTP at 32 and 256 connections, and many streaming watchers of the server switch told of
// one change. bench/cloud_load runs the same small requests with wrk, beside nginx.
//
//     build/ci/bench/bench_cloud_database --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "cloud/DatabaseApi.h"
#include "cloud/Service.h"
#include "cloud/http/HttpClient.h"
#include "cloud/rules/Rules.h"
#include "cloud/store/Database.h"

namespace {

namespace asio = boost::asio;
using cloud::json;
using Clock = std::chrono::steady_clock;

// Makes an empty folder of its own for one benchmark run. The caller owns it and removes it again,
// as the destructors of Board and RunningCloud do.
std::string FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "changgo-bench-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string's own buffer, so after this call `pattern` is
    // the real folder name and can be returned as it is.
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// A database with the game's rules and a gold board of `players` entries.
struct Board {
    explicit Board(int64_t players)
        : folder(FreshFolder()), db(folder + "/cloud.db", cloud::Rules::Builtin().Indexes()) {
        json board = json::object();
        // The golds are distinct and out of name order: 7919 shares no factor with the player
        // counts used, so the remainders are a permutation. With 1000 players, player1 gets 7919 %
        // 1000 * 1000 = 919000. With 0 players the loop body never runs, so there is no division
        // by zero.
        for (int64_t i = 0; i < players; ++i)
            board["player" + std::to_string(i)] = (i * 7919) % players * 1000;
        cloud::TreePath path = cloud::TreePath::Parse("list/rank/gold");
        json stored = cloud::JsonTree::Normalize(board, path.depth());
        // The job borrows `path` and `stored` by reference, so it has to be finished when Run
        // returns. Tree and index are updated in the same job, the index after the value it
        // covers.
        db.writer().Run([&](cloud::Connection& connection) {
            connection.tree().Put(path, stored);
            connection.index().Touch(path);
        });
    }
    ~Board() { std::filesystem::remove_all(folder); }
    // Declared before `db` because members are initialised in this order and the database's path
    // is built from the folder.
    std::string folder;
    cloud::Database db;
};

void BM_LeaderboardTop100FromTheIndex(benchmark::State& state) {
    Board board(state.range(0));
    // The value of orderBy is itself JSON, hence the quotes inside the string. Ordering by value
    // runs upwards, so the last 100 are the highest golds. Parsing happens once, outside the timed
    // loop.
    cloud::DbRequest request =
        cloud::DbRequest::Parse({{"orderBy", "\"$value\""}, {"limitToLast", "100"}}, true);
    cloud::TreePath path = cloud::TreePath::Parse("list/rank/gold");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string answer = board.db.Read([&](cloud::Connection& connection) {
            return cloud::DatabaseApi::Read(connection, path, request);
        });
        bytes = answer.size();
        benchmark::DoNotOptimize(answer);
    }
    state.counters["players"] = static_cast<double>(state.range(0));
    state.counters["answerBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LeaderboardTop100FromTheIndex)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// What the same answer costs without the index: read the whole board and sort it.
void BM_LeaderboardTop100ByReadingTheBoard(benchmark::State& state) {
    Board board(state.range(0));
    cloud::TreePath path = cloud::TreePath::Parse("list/rank/gold");
    for (auto _ : state) {
        json all = board.db.Read(
            [&](cloud::Connection& connection) { return connection.tree().Get(path); });
        // Gold stands first in the pair so that the comparison goes by gold and falls back to the
        // name on a tie.
        std::vector<std::pair<int64_t, std::string>> entries;
        for (const auto& [name, gold] : all.items())
            entries.emplace_back(gold.get<int64_t>(), name);
        // Puts just the 100 highest in order and leaves the rest unsorted, which is cheaper than a
        // full sort. It needs at least 100 entries; the smallest board registered below has 1000.
        std::partial_sort(entries.begin(), entries.begin() + 100, entries.end(), std::greater<>());
        benchmark::DoNotOptimize(entries);
    }
    state.counters["players"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LeaderboardTop100ByReadingTheBoard)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// `range(0)` writers each with one write outstanding: each commit (one disk sync) takes every
// write waiting at that moment.
void BM_GroupCommitWrites(benchmark::State& state) {
    Board board(0);
    const int writers = static_cast<int>(state.range(0));
    // Counts on across writers and iterations, so no write repeats a value already stored.
    int64_t next = 0;
    for (auto _ : state) {
        // A promise can be fulfilled once, so each round needs a new set.
        std::vector<std::promise<void>> done(static_cast<size_t>(writers));
        for (int w = 0; w < writers; ++w) {
            cloud::TreePath path =
                cloud::TreePath::Parse("user/u" + std::to_string(w) + "/playerDT/gold");
            int64_t value = next++;
            board.db.writer().Submit(
                [path, value](cloud::Connection& connection) {
                    // Path and value are captured by copy because the job may run after this loop
                    // turn has ended. `done` can be borrowed, since the waits below keep it alive
                    // until the callbacks have reported.
                    connection.tree().Put(path, value);
                    connection.index().Touch(path);
                },
                [&done, w](std::exception_ptr, cloud::Connection&) {
                    done[static_cast<size_t>(w)].set_value();
                });
        }
        for (auto& d : done) d.get_future().wait();
    }
    state.SetItemsProcessed(state.iterations() * writers);
}
// Real time is what counts here: this thread mostly waits for the commits, and its CPU time would
// hide that.
BENCHMARK(BM_GroupCommitWrites)
    ->Arg(1)
    ->Arg(16)
    ->Arg(128)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The floor under an acknowledged write: a commit rewrites a few pages of the reused log in place
// and syncs it, so a PUT's latency is at least this, and its tail follows this tail.
void BM_DiskSyncOfALogPage(benchmark::State& state) {
    std::string folder = FreshFolder();
    std::string file = folder + "/log";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) std::abort();
    constexpr int kBlocks = 256;
    std::vector<char> block(8192, 'x');
    // Goes round a log of 256 blocks of 8 KiB, 2 MiB in all: write 255 lands on the last block and
    // write 256 is back at offset 0.
    auto write = [&](int64_t i) {
        off_t at = static_cast<off_t>(i % kBlocks) * static_cast<off_t>(block.size());
        if (::pwrite(fd, block.data(), block.size(), at) != static_cast<ssize_t>(block.size()))
            std::abort();
    };
    // Fills the whole log and syncs it before timing, so the timed writes overwrite existing
    // blocks and fdatasync has no file growth to record.
    for (int i = 0; i < kBlocks; ++i) write(i);
    ::fsync(fd);
    std::vector<double> times;
    int64_t next = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        write(next++);
        ::fdatasync(fd);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    ::close(fd);
    std::filesystem::remove_all(folder);
    std::sort(times.begin(), times.end());
    // Multiplying before dividing keeps the index whole: with the 1000 iterations set below, p50
    // is times[500] and p99 is times[990].
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_DiskSyncOfALogPage)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A whole cloud service inside this process, on a folder of its own. Rules passed in are written
// to a file that is closed before the service is constructed; without them `rulesPath` keeps its
// default.
struct RunningCloud {
    explicit RunningCloud(std::string rules = {}) : folder(FreshFolder()) {
        cloud::ServiceOptions options;
        options.dataDir = folder + "/data";
        options.adminKey = "bench-admin-key-0123456789";
        if (!rules.empty()) {
            options.rulesPath = folder + "/rules.json";
            std::FILE* f = std::fopen(options.rulesPath.c_str(), "w");
            std::fputs(rules.c_str(), f);
            std::fclose(f);
        }
        service = std::make_unique<cloud::Service>(options);
        service->Start();
    }
    ~RunningCloud() {
        // The service has to be gone before its folder is deleted, and as a member it would
        // otherwise outlive this destructor's body.
        service.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<cloud::Service> service;
};

// range(0) connections, each sending its requests one after another; range(1) 0 = GET, 1 = PUT.
void BM_HttpSmallRequests(benchmark::State& state) {
    // These rules open the whole tree, so the requests need no sign-in and the figures leave that
    // out.
    RunningCloud cloud(R"({"rules": {".read": true, ".write": true}})");
    const int connections = static_cast<int>(state.range(0));
    const bool put = state.range(1) == 1;
    const int perConnection = put ? 20 : 200;
    {
        cloud::HttpClient setup(cloud.service->BaseUrl());
        setup.Send("PUT", "/small.json", R"({"onoff": true, "version": 43})");
    }
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> times(static_cast<size_t>(connections));
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c) {
            threads.emplace_back([&, c] {
                cloud::HttpClient client(cloud.service->BaseUrl());
                // One untimed request per client, so that whatever the first request has to set up
                // stays out of the latencies.
                client.Get("/time");
                ++ready;
                while (!go) std::this_thread::yield();
                for (int i = 0; i < perConnection; ++i) {
                    auto start = Clock::now();
                    auto answer = put ? client.Send("PUT", "/small/c" + std::to_string(c) + ".json",
                                                    std::to_string(i))
                                      : client.Get("/small.json");
                    if (answer.status != 200) std::abort();
                    // Each thread appends to its own vector, so no lock is needed; they are merged
                    // after the join.
                    times[static_cast<size_t>(c)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
            });
        }
        while (ready < connections) std::this_thread::yield();
        // Taken before the gate opens, so the span covers all the timed requests, up to the join
        // of the slowest thread.
        auto start = Clock::now();
        go = true;
        for (auto& thread : threads) thread.join();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        for (auto& t : times) latencies.insert(latencies.end(), t.begin(), t.end());
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["req_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
// Four runs, GET and PUT at both connection counts. One iteration is enough because it is already
// a large sample: 32 connections make 6400 GETs or 640 PUTs.
BENCHMARK(BM_HttpSmallRequests)
    ->ArgsProduct({{32, 256}, {0, 1}})
    ->ArgNames({"connections", "put"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// range(0) streams of "server/onoff"; the time from the operator's write until every stream
// has its event.
void BM_WatchersToldOfTheServerSwitch(benchmark::State& state) {
    const int watchers = static_cast<int>(state.range(0));
    RunningCloud cloud;
    // The port is what follows the last colon of the base URL, so an ending of ":8080" gives 8080.
    uint16_t port = static_cast<uint16_t>(
        std::stoi(cloud.service->BaseUrl().substr(cloud.service->BaseUrl().rfind(':') + 1)));
    asio::io_context io;
    struct Stream {
        explicit Stream(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        std::string text;
        char chunk[2048];
        int events = 0;
    };
    // Held by pointer so that a stream stays at one address while the vector grows; pending reads
    // point at its socket and chunk.
    std::vector<std::unique_ptr<Stream>> streams;
    std::atomic<int> told{0};
    // The event number that counts as told: 1 for the event a stream gets on opening, then one
    // more per round. It changes between rounds, once all streams have reached the current number.
    int wantEvents = 1;
    const std::string request =
        "GET /server/onoff.json HTTP/1.1\r\nHost: b\r\nAccept: text/event-stream\r\n\r\n";
    // Starts one read whose handler starts the next. A read error ends that stream's chain, and
    // the wait for it then runs into its deadline.
    std::function<void(Stream*)> read = [&](Stream* s) {
        s->socket.async_read_some(
            asio::buffer(s->chunk), [&, s](boost::system::error_code ec, size_t n) {
                if (ec) return;
                s->text.append(s->chunk, n);
                // A chunk may hold several events or cut one in two. Unmatched text stays in the
                // buffer until the rest arrives, and a match is erased through its 10 characters
                // so it is not counted again.
                for (size_t at; (at = s->text.find("event: put")) != std::string::npos;) {
                    s->text.erase(0, at + 10);
                    // Equality makes a stream count once per round, even if further events follow.
                    if (++s->events == wantEvents) ++told;
                }
                read(s);
            });
    };
    for (int i = 0; i < watchers; ++i) {
        streams.push_back(std::make_unique<Stream>(io));
        Stream* s = streams.back().get();
        s->socket.connect({asio::ip::make_address("127.0.0.1"), port});
        asio::write(s->socket, asio::buffer(request));
        read(s);
    }
    std::thread runner([&] {
        // Keeps run() from returning when no read is pending, so it ends through the stop() below.
        auto guard = asio::make_work_guard(io);
        io.run();
    });
    // Polls every 200 microseconds, so a measured span can be longer than the true one by about
    // that much.
    auto waitAll = [&](std::chrono::seconds limit) {
        auto deadline = Clock::now() + limit;
        while (told < watchers && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return told == watchers;
    };
    if (!waitAll(std::chrono::seconds(30))) state.SkipWithError("not every stream started");
    cloud::HttpClient admin(cloud.service->BaseUrl());
    std::vector<double> spans;
    bool on = true;
    for (auto _ : state) {
        // The count and the wanted number are set before the PUT, since events may arrive while it
        // is still in flight.
        told = 0;
        ++wantEvents;
        on = !on;
        auto start = Clock::now();
        admin.Send("PUT", "/admin/db/server/onoff.json", on ? "true" : "false",
                   {{"X-Admin-Key", "bench-admin-key-0123456789"}});
        if (!waitAll(std::chrono::seconds(10))) {
            state.SkipWithError("a stream was not told");
            break;
        }
        spans.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The runner is joined before the streams, counters and `read` that its handlers use go out of
    // scope.
    io.stop();
    runner.join();
    // No span exists if the streams never started or the first round failed, and then there is no
    // maximum to read.
    if (!spans.empty())
        state.counters["all_told_ms_max"] = *std::max_element(spans.begin(), spans.end());
    state.counters["watchers"] = watchers;
}
BENCHMARK(BM_WatchersToldOfTheServerSwitch)
    ->Arg(1000)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
