// The idle loop players leave running: an hour of the auto rail on the highest stage the
// character's damage opens, in virtual time, headless. Reports the gold the hour paid.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"
#include "game/side/AutoRail.h"
#include "game/templates/Game.h"
#include "game/ui/CanvasManager.h"

namespace {

using namespace game;

constexpr int32_t kTickets = 3;  // an hour of rail
constexpr double kHour = 3600;

struct World {
    engine::Scene scene{engine::SceneOptions{5, ""}};
    GameManager& gm = CreateGame(scene);

    World() { gm.server.onoff = true; }

    // In the training room, the rail started on the highest open stage and its panel closed,
    // the character beside the rail where the boxes pass within its reach.
    void StartRail() {
        gm.MoveTrainingRoom();
        gm.SetEtc(AutoRail::kTicket, kTickets);
        AutoRail& rail = *AutoRail::instance;
        CanvasManager::instance->EnableWidget(EnumWidget::AUTORAIL);
        rail.stageSlider->SetValue(static_cast<float>(rail.limitMaxStage));
        rail.Btn_StartRail();
        rail.Btn_Cancel();
        const engine::Vec3 start = gm.pointArr[SceneLayout::kRailStartPoint]->WorldPosition();
        gm.player->MoveTo({start.x - 1, start.y + 5, start.z});
        PlayerJoystick::instance->OnPointerDown({0, 0});
        PlayerJoystick::instance->OnPointerUp();
    }
};

// Argument: the strength trained, which sets the stage the rail runs.
void BM_HourOfAutoRail(benchmark::State& state) {
    int64_t gold = 0;
    int32_t stage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->gm.record().stat[0] = static_cast<int32_t>(state.range(0));
        world->gm.player->Setting(true);
        state.ResumeTiming();
        world->StartRail();
        const int64_t before = world->gm.record().gold;
        world->scene.RunFor(kHour);
        gold = world->gm.record().gold - before;
        stage = AutoRail::instance->curStage;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["stage"] = stage;
    state.counters["goldPerHour"] = static_cast<double>(gold);
}
BENCHMARK(BM_HourOfAutoRail)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
