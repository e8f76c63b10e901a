// A backup of the local store as the game makes it on its main thread while playing (after a
// whole save and hourly): the store of a played character with its cached leaderboards, copied,
// checked and rolled into the backup generations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreBackups.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace {

namespace fs = std::filesystem;

// Under the temporary folder (TMPDIR), so a run can be pointed at the disk a profile lives on.
fs::path Folder() {
    fs::path dir = fs::temp_directory_path() / "changgo-bench-backup";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A played record and three cached boards of 100 names each.
void FillStore(engine::Scene& scene) {
    game::GameManager& gm = game::CreateGame(scene);
    gm.record() = game::PlayerDT("벤치마크");
    for (auto& level : gm.record().skillList) level = 77;
    gm.SavePrefs();
    std::string board;
    for (int i = 0; i < 100; ++i) board += "플레이어" + std::to_string(i) + "_123456789012_";
    for (const char* key : {"goldRankValue", "sandbagRankValue", "highSandbagRankValue"})
        scene.prefs().SetString(key, board);
}

void BM_RollStoreBackups(benchmark::State& state) {
    const std::string store = (Folder() / "prefs.sqlite").string();
    engine::Scene scene({1, store});
    FillStore(scene);
    const engine::StoreBackups backups(store);
    for (auto _ : state)
        if (!backups.Roll()) state.SkipWithError("the backup failed");
    state.counters["store_kB"] = static_cast<double>(fs::file_size(backups.Path(1))) / 1024;
}
BENCHMARK(BM_RollStoreBackups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
