// Opening the leaderboard's gold tab on a board of 100 others: from the stored cache (the
// visits within ten minutes of server time) and from the cloud (an in-process changgo-cloud on
// loopback, so the network is all but free), both through the screen as a player opens it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "cloud/Service.h"
#include "cloud/admin/AdminConsole.h"
#include "engine/http/Http.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/Rank.h"
#include "game/menus/RankSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/online/OnlineBoot.h"
#include "game/templates/Game.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Cover.h"

namespace {

using namespace game;

constexpr double kAnswerSeconds = 20;
constexpr int kOthers = 100;

// A cloud holding a gold board of 100 others, and one signed-in player in the lobby.
struct World {
    std::filesystem::path dir;
    std::unique_ptr<cloud::Service> service;
    std::unique_ptr<engine::Scene> scene;

    World() {
        char pattern[] = "/tmp/changgo-bench-rank-XXXXXX";
        dir = ::mkdtemp(pattern);
        cloud::ServiceOptions options;
        options.dataDir = (dir / "cloud").string();
        options.adminKey = "bench-admin-key";
        service = std::make_unique<cloud::Service>(options);
        service->Start();
        nlohmann::json board = nlohmann::json::object();
        for (int i = 0; i < kOthers; ++i) board["p" + std::to_string(i)] = 1'000'000 + i * 1000;
        cloud::AdminConsole::Remote(service->BaseUrl(), options.adminKey, "bench")
            ->Set("list/rank/gold", board);

        scene = std::make_unique<engine::Scene>(engine::SceneOptions{1, (dir / "prefs").string()});
        scene->setService(std::make_unique<engine::Device>("bench-device"));
        CreateGame(*scene);
        OnlineSettings settings;
        settings.databaseUrl = service->BaseUrl();
        settings.accountFile = (dir / "account.json").string();
        CreateOnline(*scene, settings);
        scene->Tick(0);
        SettleOnline(*scene, kAnswerSeconds);
        Cover::instance->SetInput("벤치");
        Cover::instance->btn();
        Settle();
        // Halfway down the board, so the own row goes in among the others.
        GameManager::instance->record().gold = 1'050'500;
    }
    ~World() {
        scene.reset();
        service.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool Settle() {
        return SettleOnline(*scene, kAnswerSeconds,
                            [] { return !Rank::instance || !Rank::instance->IsLoading(); });
    }
    // The gold tab pressed in the open screen, until its rows are shown.
    void OpenGoldTab() {
        Rank::instance->Btn_GoldRank();
        Settle();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void Check(benchmark::State& state) {
    const Rank& rank = *Rank::instance;
    if (!rank.rankSlotList.back()->node().activeSelf())
        state.SkipWithError("the board does not show 100 rows");
}

void BM_GoldBoardFromCache(benchmark::State& state) {
    World& world = TheWorld();
    CanvasManager::instance->EnableWidget(EnumWidget::RANK);
    world.Settle();
    for (auto _ : state) world.OpenGoldTab();
    Check(state);
    Rank::instance->Btn_Cancel();
}
BENCHMARK(BM_GoldBoardFromCache)->Unit(benchmark::kMillisecond);

void BM_GoldBoardFromCloud(benchmark::State& state) {
    World& world = TheWorld();
    GameManager& gm = *GameManager::instance;
    CanvasManager::instance->EnableWidget(EnumWidget::RANK);
    world.Settle();
    for (auto _ : state) {
        gm.SaveGoldRankTime("");  // expired: the tab writes the player's gold and reads the board
        world.OpenGoldTab();
    }
    Check(state);
    Rank::instance->Btn_Cancel();
}
BENCHMARK(BM_GoldBoardFromCloud)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
