// Entering a stage room: clearing the field, 2,025 cell probes, one pooled object per filled
// cell and the physics step that takes them in, behind the 1.5 s travel screen; and a box
// breaking into its loot, which happens many times a second in a fight.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/scene/Scene.h"
#include "game/combat/Box.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/templates/Game.h"

namespace {

using namespace game;

struct World {
    engine::Scene scene{engine::SceneOptions{5, ""}};
    GameManager& gm = CreateGame(scene);

    World() { gm.server.onoff = true; }
};

// Argument: the floor (hazards from floor 2 on, waffles from 10). The room left was in play, so
// its bodies are in the physics world; the time runs through the first physics step, which
// builds the new room's bodies.
void BM_MoveStage(benchmark::State& state) {
    World world;
    world.gm.curStage = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        world.gm.curRoom = 7;  // the fullest rooms
        world.gm.MoveStage();
        world.scene.Tick(0.02f);
        benchmark::DoNotOptimize(world.gm.player->targetList.size());
    }
}
BENCHMARK(BM_MoveStage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_BoxBreak(benchmark::State& state) {
    World world;
    world.gm.curStage = 5;
    world.gm.curArea = EnumArea::STAGE;
    PoolManager& pool = *PoolManager::instance;
    for (auto _ : state) {
        Box* box = pool.SpawnBox(BoxName::BOX, {3, 3, 0}, 20);
        world.gm.player->targetList.push_back(box);
        box->AnyDamage(int64_t{1} << 60, false, false, false);
        state.PauseTiming();
        world.gm.DisableAllObject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoxBreak)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
