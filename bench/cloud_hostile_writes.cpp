// What hostile writes cost the cloud: an anonymous PATCH of 40,000 keys, a player's PATCH of
// 8,000 keys to its own record (both refused before the writer), the largest writes a player
// may send (a PATCH of as many keys as the limit allows, a PUT of as many values: the longest
// a request may hold the one writer), and another player's save while four clients send the
// 8,000-key PATCH.
//
//     build/ci/bench/bench_cloud_hostile_writes --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "cloud/Service.h"
#include "cloud/http/HttpClient.h"
#include "cloud/store/JsonTree.h"

namespace {

using cloud::json;
using Clock = std::chrono::steady_clock;

struct Cloud {
    Cloud() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "changgo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        cloud::ServiceOptions options;
        options.dataDir = folder + "/data";
        service = std::make_unique<cloud::Service>(options);
        service->Start();
    }
    ~Cloud() {
        service.reset();
        std::filesystem::remove_all(folder);
    }
    // A signed-in player's uid and id token.
    std::pair<std::string, std::string> SignUp() {
        cloud::HttpClient client(service->BaseUrl());
        auto made = json::parse(client.Send("POST", "/idp/v1/accounts").body);
        auto idp = json::parse(client.Send("POST", "/idp/v1/token", made.dump()).body);
        json request = {{"postBody", "id_token=" + idp.at("id_token").get<std::string>() +
                                         "&providerId=google.com"},
                        {"requestUri", "http://localhost"},
                        {"returnSecureToken", true}};
        auto in = json::parse(
            client.Send("POST", "/v1/accounts:signInWithIdp?key=k", request.dump()).body);
        return {in.at("localId"), in.at("idToken")};
    }
    std::string folder;
    std::unique_ptr<cloud::Service> service;
};

std::string ManyKeys(int keys) {
    json body = json::object();
    for (int i = 0; i < keys; ++i) body["k" + std::to_string(i)] = i;
    return body.dump();
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(benchmark::State& state, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}

// range(0): 0 = anonymous 40,000 keys, 1 = own 8,000 keys, 2 = own PATCH at the key limit,
// 3 = own PUT at the value limit.
void BM_HostileWrite(benchmark::State& state) {
    Cloud cloud;
    auto [uid, token] = cloud.SignUp();
    std::string info = "/user/" + uid + "/userInfo.json";
    cloud::HttpClient client(cloud.service->BaseUrl());
    client.Send("PUT", info + "?auth=" + token, R"({"loginLimitTime": ""})");
    std::string body, target = info + "?auth=" + token, method = "PATCH";
    int want = 200;
    switch (state.range(0)) {
        case 0:
            body = ManyKeys(40000);
            target = info;
            want = 413;
            break;
        case 1:
            body = ManyKeys(8000);
            want = 413;
            break;
        case 2:
            body = ManyKeys(static_cast<int>(cloud::Limits{}.patchKeys));
            break;
        default: {
            // The object and the ban key count too.
            json values = json::parse(ManyKeys(static_cast<int>(cloud::Limits{}.writeLeaves) - 2));
            values["loginLimitTime"] = "";
            body = values.dump();
            method = "PUT";
        }
    }
    std::vector<double> times;
    for (auto _ : state) {
        auto start = Clock::now();
        auto answer = client.Send(method, target, body);
        times.push_back(Ms(Clock::now() - start));
        if (answer.status != want) state.SkipWithError(answer.body.c_str());
    }
    Report(state, times);
    state.counters["body_kb"] = static_cast<double>(body.size()) / 1024;
}
BENCHMARK(BM_HostileWrite)
    ->DenseRange(0, 3)
    ->ArgName("kind")
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Another player's PUT of a small record while four clients send the 8,000-key PATCH over and
// over.
void BM_SaveBesideAFlood(benchmark::State& state) {
    Cloud cloud;
    auto [uid, token] = cloud.SignUp();
    auto [otherUid, otherToken] = cloud.SignUp();
    std::string body = ManyKeys(8000);
    std::string target = "/user/" + uid + "/userInfo.json?auth=" + token;
    std::atomic<bool> stop{false};
    std::vector<std::thread> flood;
    for (int i = 0; i < 4; ++i) {
        flood.emplace_back([&] {
            cloud::HttpClient attacker(cloud.service->BaseUrl());
            while (!stop) attacker.Send("PATCH", target, body);
        });
    }
    cloud::HttpClient client(cloud.service->BaseUrl());
    std::string save = "/user/" + otherUid + "/playerDT.json?auth=" + otherToken;
    std::vector<double> times;
    int64_t gold = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto answer = client.Send("PUT", save, R"({"gold": )" + std::to_string(++gold) + "}");
        times.push_back(Ms(Clock::now() - start));
        if (answer.status != 200) state.SkipWithError(answer.body.c_str());
    }
    stop = true;
    for (auto& thread : flood) thread.join();
    Report(state, times);
}
BENCHMARK(BM_SaveBesideAFlood)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
