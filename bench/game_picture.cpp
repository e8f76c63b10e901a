// The game's own picture drawn into the software surface at 540 x 960: a frame of the lobby
// (its floor tiles, labelled beacons, the character and the HUD), a frame of a full stage room
// under the darkness, and the first frame of a run, which paints the game's art once.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace {

using namespace game;

struct Playing {
    engine::Scene scene{engine::SceneOptions{5, ""}};
    GameManager& gm = CreateGame(scene);
    engine::Renderer& renderer = engine::Renderer::Of(scene);

    Playing() {
        gm.server.onoff = true;
        gm.record() = PlayerDT("창고지기");
        gm.StartGame();
        scene.RunFor(2);  // the travel screen ends
        renderer.UseSoftwareSurface();
    }
};

void BM_FirstFrameInTheHideout(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Playing playing;
        state.ResumeTiming();
        playing.renderer.Render();
    }
}
BENCHMARK(BM_FirstFrameInTheHideout)->Unit(benchmark::kMillisecond);

void BM_HideoutFrame(benchmark::State& state) {
    Playing playing;
    playing.renderer.Render();
    for (auto _ : state) playing.renderer.Render();
    state.counters["drawn"] = playing.renderer.stats().drawn;
}
BENCHMARK(BM_HideoutFrame)->Unit(benchmark::kMillisecond);

void BM_StageRoomFrame(benchmark::State& state) {
    Playing playing;
    playing.gm.curStage = 12;
    playing.gm.curRoom = 7;  // the fullest rooms
    playing.gm.MoveStage();
    playing.scene.RunFor(2);
    playing.renderer.Render();
    for (auto _ : state) playing.renderer.Render();
    state.counters["drawn"] = playing.renderer.stats().drawn;
}
BENCHMARK(BM_StageRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
