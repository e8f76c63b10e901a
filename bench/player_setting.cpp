// Player::Setting on a record that owns everything that feeds the stats: worn weapon and
// necklace with five stats, every treasure at its maximum, every jewel, costume and dish, full
// books, five armed slots and a job at its last level. Menus call it after every change, so it
// should cost far below a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/templates/Game.h"

namespace {

using namespace game;

struct FullGame {
    engine::Scene scene{engine::SceneOptions{3, ""}};
    GameManager& gm = CreateGame(scene);

    FullGame() {
        PlayerDT& r = gm.record();
        const auto& tables = *DataTableManager::instance;
        r.stat.assign(r.stat.size(), 100);
        r.stat[0] = 12'000'000;  // all five armed slots open
        r.weaponList = {"019876599950003301"};
        for (int i = 0; i < 65; ++i) r.weaponList.push_back("000123400300100500");
        r.necklaceList = {"019876599950000601"};
        for (size_t i = 0; i < tables.treasureDT.size(); ++i)
            r.treasureList[i] = tables.treasureDT[i].maxCount;
        r.cookingList.assign(r.cookingList.size(), true);
        r.dressList.assign(r.dressList.size(), true);
        r.boxKillLevel.assign(r.boxKillLevel.size(), 25);
        r.weaponBookLevel.assign(r.weaponBookLevel.size(), 25);
        r.jewelCount.assign(r.jewelCount.size(), "9_9_9_9_9_9_9_9_9_9_9_9_9_9_9_9_9_9_9_9");
        r.armedCustom = {"0000012345", "0000067891", "0000099999"};
        gm.SaveArmedCustomIndex(1);
        gm.SaveJobIndex(3);
        r.stat[16] = 10;
    }
};

// Argument 0: a menu's rebuild; 1: entering an area.
void BM_Setting(benchmark::State& state) {
    FullGame game;
    const bool isInit = state.range(0) != 0;
    for (auto _ : state) {
        game.gm.player->Setting(isInit);
        benchmark::DoNotOptimize(game.gm.player->damage);
    }
}
BENCHMARK(BM_Setting)->Arg(0)->Arg(1);

void BM_ApplyStat(benchmark::State& state) {
    FullGame game;
    game.gm.player->Setting(true);
    for (auto _ : state) game.gm.player->ApplyStat("perElectricSkillDamage2", 0.001f);
}
BENCHMARK(BM_ApplyStat);

}  // namespace

BENCHMARK_MAIN();
