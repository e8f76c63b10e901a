/*
 * Drives simulated players against a real changgo-cloud process and checks that the writes it
 * acknowledged survive a SIGKILL. The calling thread starts the server, spawns one coroutine per
 * player across the client event loops, then sleeps while they play. It talks to them through one
 * shared block holding the port, the stop flag and the statistics. Killing the server and
 * comparing its database with what the players expect happens at the end, and also midway when a
 * kill point is set, followed by a restart on the same data folder.
 */
#include "LoadRun.h"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "LoadShared.h"
#include "SimulatedPlayer.h"
#include "cloud/CloudProcess.h"
#include "cloud/http/Descriptors.h"
#include "cloud/rules/Rules.h"
#include "cloud/store/Database.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

std::string FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "changgo-players-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string returned is the name of the folder it made.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// The client's event loops, one thread each.
class ClientLoops {
  public:
    // Needs a count of at least 1, because At takes the index modulo the number of loops.
    explicit ClientLoops(int count) {
        for (int i = 0; i < count; ++i) {
            loops_.push_back(std::make_unique<asio::io_context>());
            // Without a guard, run() would return at once on a loop that has no player yet.
            guards_.emplace_back(loops_.back()->get_executor());
        }
        // Threads start only after the vector is complete: each lambda holds a reference to an
        // element of loops_, which a later push_back could move.
        for (auto& loop : loops_) threads_.emplace_back([&loop] { loop->run(); });
    }
    ~ClientLoops() { Stop(); }
    // Ends the threads; what is still waiting on the loops is destroyed with them.
    void Stop() {
        // Clearing threads_ after the joins makes a second call harmless; the destructor makes one
        // after Go has already stopped the loops.
        guards_.clear();
        for (auto& loop : loops_) loop->stop();
        for (auto& thread : threads_) thread.join();
        threads_.clear();
    }
    // With 4 loops, indexes 1 and 5 both get loop 1. The same index gives the same loop each time,
    // which Go relies on to reach a player on its own thread.
    asio::any_io_executor At(size_t i) { return loops_[i % loops_.size()]->get_executor(); }

  private:
    std::vector<std::unique_ptr<asio::io_context>> loops_;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
    std::vector<std::thread> threads_;
};

class Run {
  public:
    explicit Run(const LoadOptions& options) : options_(options), folder_(FreshFolder()) {
        shared_.record = options.record;
        shared_.budget = options.maxRequests;
    }
    ~Run() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    LoadResult Go() {
        // Each player holds its link and its stream open.
        cloud::ReserveDescriptors(2 * options_.players + 256);
        StartServer();
        loops_ = std::make_unique<ClientLoops>(options_.clientThreads);
        ClientLoops& loops = *loops_;
        // The players arrive over the first second (or quarter of a shorter run).
        double rampMs = std::min(1000.0, options_.seconds * 250.0);
        // For a 2 s run rampMs is 500, so player 5 of 10 starts after 250 ms. Earlier players
        // already run while players_ grows; the unique_ptrs keep their addresses fixed.
        for (int i = 0; i < options_.players; ++i) {
            players_.push_back(std::make_unique<SimulatedPlayer>(i, shared_, loops.At(i)));
            auto ramp =
                std::chrono::milliseconds(static_cast<int64_t>(rampMs * i / options_.players));
            asio::co_spawn(loops.At(i), Start(players_.back().get(), ramp), asio::detached);
        }
        auto began = Clock::now();
        // killAt is a fraction of the run: 10 s with 0.5 plays 5 s, kills and restarts, then plays
        // the other 5 s. At 0 there is no kill midway.
        double firstPart = options_.killAt > 0 ? options_.seconds * options_.killAt : 0;
        Play(firstPart);
        Seconds down(0);
        if (firstPart > 0) {
            auto killed = Clock::now();
            KillAndCheck();
            StartServer();
            down = Clock::now() - killed;
        }
        Play(options_.seconds - firstPart);
        // Set before the posts, so StopWatching, which runs on the player's own loop, finds the
        // flag already up.
        shared_.stopping = true;
        for (size_t i = 0; i < players_.size(); ++i) {
            SimulatedPlayer* player = players_[i].get();
            asio::post(loops.At(i), [player] { player->StopWatching(); });
        }
        WaitFor([&] { return active_ == 0; });
        // Leaves out the midway outage, and is taken before the last check so that the check does
        // not lower the request rate.
        result_.seconds = Seconds(Clock::now() - began - down).count();
        KillAndCheck();
        // The loops run through the last KillAndCheck, which waits for players to become idle.
        // Joining them here means no client thread is still running when the statistics are read.
        loops.Stop();
        result_.rows = shared_.stats.Rows(result_.seconds);
        result_.requests = shared_.stats.total();
        return result_;
    }

  private:
    asio::awaitable<void> Start(SimulatedPlayer* player, std::chrono::milliseconds ramp) {
        // Counted before the ramp delay, so a player still waiting to begin also holds up the end
        // of the run.
        ++active_;
        asio::steady_timer timer(co_await asio::this_coro::executor, ramp);
        co_await timer.async_wait(asio::use_awaitable);
        co_await player->Play();
        --active_;
    }

    void Play(double seconds) {
        auto until = Clock::now() + Seconds(seconds);
        // Returns early once stopping is set, which also cuts the second part short.
        while (!shared_.stopping && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    template <class F>
    static void WaitFor(F done) {
        // Gives up silently after 20 s, so one stuck player cannot hang the run.
        auto until = Clock::now() + std::chrono::seconds(20);
        while (!done() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void StartServer() {
        server_ = std::make_unique<cloudtest::CloudProcess>(
            folder_ + "/data",
            std::vector<std::string>{"--threads", std::to_string(options_.serverThreads),
                                     // Every player comes from the loopback address.
                                     "--accounts-per-minute", "1000000",
                                     "--connections-per-address", "16000"});
        // Port 0 means the process did not come up; its first output line goes into the error.
        if (server_->port() == 0)
            throw std::runtime_error("changgo-cloud did not start: " + server_->firstLine());
        shared_.port = server_->port();
    }

    // SIGKILL, then every acknowledged write is looked up in the file the server left.
    void KillAndCheck() {
        shared_.port = 0;
        server_->Signal(SIGKILL);
        // The process must be gone before its database is opened here. db is local, so it is
        // closed again before a restart.
        server_->Wait();
        server_.reset();
        // Expectations are read on this thread, hence the wait for players to finish what they
        // have under way.
        WaitFor([&] {
            for (const auto& player : players_) {
                if (!player->idle()) return false;
            }
            return true;
        });
        cloud::Database db(folder_ + "/data/cloud.db", cloud::Rules::Builtin().Indexes());
        for (const auto& player : players_) {
            for (const auto& expected : player->Expectations()) {
                cloud::TreePath path = cloud::TreePath::Parse(expected.path);
                auto stored = db.Read(
                    [&](cloud::Connection& connection) { return connection.tree().Get(path); });
                ++result_.checked;
                bool found = false;
                // One match among the allowed values is enough.
                for (const auto& value : expected.allowed) found = found || value == stored;
                // Losses add up over both checks, and only the first five of the run are printed.
                if (!found && ++result_.lost <= 5) {
                    std::fprintf(stderr, "lost: %s is %s, acknowledged %s\n", expected.path.c_str(),
                                 stored.dump().c_str(), expected.allowed.front().dump().c_str());
                }
            }
        }
    }

    LoadOptions options_;
    std::string folder_;
    LoadShared shared_;
    std::unique_ptr<cloudtest::CloudProcess> server_;
    std::unique_ptr<ClientLoops> loops_;  // outlives the players' sockets
    std::vector<std::unique_ptr<SimulatedPlayer>> players_;
    // Atomic because the loop threads change it while the calling thread polls it.
    std::atomic<int> active_{0};
    LoadResult result_;
};

}  // namespace

std::string LoadResult::Report() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "%zu requests in %.1f s (%.0f/s); %zu acknowledged values checked after each "
                  "SIGKILL, %zu lost\n",
                  requests, seconds, seconds > 0 ? static_cast<double>(requests) / seconds : 0.0,
                  checked, lost);
    return RequestStats::Table(rows) + line;
}

LoadResult RunPlayers(const LoadOptions& options) {
    Run run(options);
    return run.Go();
}

}  // namespace bench
