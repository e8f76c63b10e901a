// The full save of a record to the local store, and loading it back, on a store file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace {

// The "-wal" and "-shm" files beside a SQLite database go too, since a log left by an earlier run
// must not be paired with the fresh store.
std::string StoreFile(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path.string();
}

void BM_SavePrefsNewRecord(benchmark::State& state) {
    engine::Scene scene({1, StoreFile("changgo-bench-saveprefs.db")});
    game::GameManager& gm = game::CreateGame(scene);
    gm.record() = game::PlayerDT("벤치마크");
    // Scene and record are made before the timed loop. The first pass saves the new record; later
    // passes save it again into the same store.
    for (auto _ : state) gm.SavePrefs();
}
BENCHMARK(BM_SavePrefsNewRecord)->Unit(benchmark::kMillisecond);

void BM_LoadPrefs(benchmark::State& state) {
    engine::Scene scene({1, StoreFile("changgo-bench-loadprefs.db")});
    game::GameManager& gm = game::CreateGame(scene);
    gm.record() = game::PlayerDT("벤치마크");
    // Saved once before timing, so that the loop has a stored record to load.
    gm.SavePrefs();
    for (auto _ : state) benchmark::DoNotOptimize(gm.LoadPrefs());
}
BENCHMARK(BM_LoadPrefs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
