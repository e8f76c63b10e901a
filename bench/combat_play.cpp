// Playing in the field: one frame of the fullest room in its busiest moment, and an hour of play
// on the first floor in virtual time, as the headless program and the tests run it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/LootingGold.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace {

using namespace game;

constexpr float kStep = 0.02f;  // one physics step a frame
constexpr size_t kLootInFlight = 1200;

struct World {
    engine::Scene scene;
    GameManager& gm;

    // `prefsPath` "": the store in memory.
    explicit World(const std::string& prefsPath = "")
        : scene(engine::SceneOptions{5, prefsPath}), gm(CreateGame(scene)) {
        gm.server.onoff = true;
    }

    // The stage screen's entry into a floor.
    void EnterFloor(int32_t stage) {
        gm.curStage = stage;
        gm.curRoom = 0;
        gm.MoveStage();
    }
    // The thumb touches the joystick and lifts: the character stands and fights.
    void LiftTheThumb() {
        PlayerJoystick::instance->OnPointerDown({0, 0});
        PlayerJoystick::instance->OnPointerUp();
    }
    // Gold pieces thrown out around the character until `count` are in the field.
    void ThrowGold(size_t count) {
        PoolManager& pool = *PoolManager::instance;
        engine::Vec3 at = gm.player->node().transform.position;
        engine::Random& random = scene.random();
        for (size_t n = pool.lootingGoldList.ActiveCount(); n < count; ++n) {
            pool.SpawnLootingGold(
                {at.x + random.Range(-1.0f, 1.0f), at.y + random.Range(-1.0f, 1.0f), at.z}, 100);
        }
    }
};

// Room 8 of floor 12, the fullest room, with three skills worn, the attack running and every
// gold piece of the pool flying out or being pulled in (a piece collected is thrown again
// between frames).
// Argument 1: the store in a file, as in play, where every gold piece collected is written.
void BM_FullRoomFrame(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("changgo-bench-frame-" + std::to_string(::getpid()) + ".db");
    World world(state.range(0) ? file.string() : "");
    PlayerDT& record = world.gm.record();
    record.wearSkill1 = 0;   // friction: strikes twice a second
    record.wearSkill2 = 5;   // fire balls: turn every hundredth of a second
    record.wearSkill3 = 10;  // aftershock: every second
    for (int32_t skill : {0, 5, 10}) record.skillList[static_cast<size_t>(skill)] = 10;
    world.gm.curStage = 12;
    world.gm.curRoom = 7;
    world.gm.MoveStage();
    world.gm.player->Setting(true);
    world.gm.player->SpawnSkillObject();
    world.scene.RunFor(1.6);             // the travel screen
    world.gm.player->AnyImmortal(1e9f);  // the floor's hazards would end the run
    world.gm.player->magnet = 5;         // every piece thrown is pulled in
    world.LiftTheThumb();
    world.ThrowGold(kLootInFlight);
    world.scene.RunFor(1.0);  // the attack and the skills under way, pieces of every age
    const int64_t goldBefore = record.gold;
    for (auto _ : state) {
        world.scene.Tick(kStep);
        state.PauseTiming();
        world.ThrowGold(kLootInFlight);
        state.ResumeTiming();
    }
    state.counters["targets"] = static_cast<double>(world.gm.player->targetList.size());
    state.counters["loot"] = static_cast<double>(world.gm.player->lootingItemList.size());
    // Pieces collected a frame, each worth 100 and saved as it comes (the dish-less crits add
    // none).
    state.counters["collected"] = benchmark::Counter(
        static_cast<double>(record.gold - goldBefore) / 100, benchmark::Counter::kAvgIterations);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(BM_FullRoomFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An hour on floor 1: a minute standing in each room, breaking what is in reach, then on
// through the portal; after the last room home and in again.
void BM_HourOnFloorOne(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->gm.record().stat[0] = 100'000'000;  // boxes of the first floor break at once
        state.ResumeTiming();
        world->EnterFloor(1);
        for (int32_t minute = 0; minute < 60; ++minute) {
            world->LiftTheThumb();
            world->scene.RunFor(60);
            if (world->gm.curRoom >= 8) {
                world->gm.MoveLobby();
                world->EnterFloor(1);
            } else {
                world->gm.MoveStage();
            }
        }
        benchmark::DoNotOptimize(world->gm.record().gold);
        state.PauseTiming();
        state.counters["gold"] = static_cast<double>(world->gm.record().gold);
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HourOnFloorOne)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
