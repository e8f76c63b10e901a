// The cloud at a live game's load: simulated players doing the game's requests against one
// changgo-cloud program on loopback, with a SIGKILL and a restart partway, reporting each kind of
// request's rate and latency and checking that no acknowledged write was lost.
//
// bench_cloud_players [--players=1000] [--seconds=20] [--kill-at=0.5] [--max-requests=N]
//                     [--threads=4] [--print-record] [benchmark flags]
// --print-record prints the whole record the players upload and ends (bench/cloud_load uses it).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/records/PlayerDT.h"
#include "game/core/records/PlayerDT_.h"
#include "players/LoadRun.h"

namespace {

bench::LoadOptions options;
bool runFailed = false;  // the program's exit status tells CTest

// A character some hours in: the starting record with a bag of weapons, about 2.4 KB.
std::string PlayedRecord() {
    game::PlayerDT record("P00000");
    record.gold = 123456789;
    for (int i = 0; i < 12; ++i)
        record.weaponList.push_back("0000100100100" + std::to_string(200 + i));
    return game::PlayerDT_(record).ToJson().dump();
}

void BM_CloudPlayers(benchmark::State& state) {
    bench::LoadResult result;
    for (auto _ : state) result = bench::RunPlayers(options);
    std::fputs(result.Report().c_str(), stdout);
    double worstP99 = 0;
    for (const auto& row : result.rows) worstP99 = std::max(worstP99, row.p99);
    state.counters["players"] = options.players;
    state.counters["requests_per_s"] =
        result.seconds > 0 ? static_cast<double>(result.requests) / result.seconds : 0;
    state.counters["worst_p99_ms"] = worstP99;
    state.counters["checked"] = static_cast<double>(result.checked);
    state.counters["lost"] = static_cast<double>(result.lost);
    size_t failed = 0;
    for (const auto& row : result.rows) failed += row.failed;
    state.counters["failed"] = static_cast<double>(failed);
    if (result.lost > 0 || result.checked == 0) {
        state.SkipWithError("acknowledged writes were lost");
        runFailed = true;
    } else if (failed > 0) {
        state.SkipWithError("requests were refused");
        runFailed = true;
    }
}
BENCHMARK(BM_CloudPlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Takes this program's own flags out of argv.
bool TakeFlag(const char* arg, const char* name, std::string* value) {
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    *value = arg + n + 1;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    options.record = PlayedRecord();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        std::string value;
        if (std::strcmp(argv[i], "--print-record") == 0) {
            std::puts(options.record.c_str());
            return 0;
        } else if (TakeFlag(argv[i], "--players", &value)) {
            options.players = std::stoi(value);
        } else if (TakeFlag(argv[i], "--seconds", &value)) {
            options.seconds = std::stod(value);
        } else if (TakeFlag(argv[i], "--kill-at", &value)) {
            options.killAt = std::stod(value);
        } else if (TakeFlag(argv[i], "--max-requests", &value)) {
            options.maxRequests = std::stoll(value);
        } else if (TakeFlag(argv[i], "--threads", &value)) {
            options.serverThreads = std::stoi(value);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return runFailed ? 1 : 0;
}
