// One frame drawn into the software picture at 540 x 960: a play screen of 500 box and loot
// sprites over 40 pictures, 50 floating numbers and a HUD of panels, images and texts; and the
// real game in its fullest room (room 8 of floor 12) with every gold piece and floating number
// of the pool out at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/Target.h"
#include "game/core/GameManager.h"
#include "game/templates/Game.h"
#include "game/ui/Loading.h"

namespace {

using namespace engine;

struct PlayScreen {
    Scene scene;
    std::vector<TextSprite*> numbers;

    PlayScreen() {
        Renderer::Of(scene).UseSoftwareSurface();
        scene.CreateNode("Main Camera").AddComponent<Camera>();
        for (int i = 0; i < 500; ++i) {
            Node& n = scene.CreateNode("box" + std::to_string(i));
            n.transform.position = {static_cast<float>(i % 20) * 0.45f - 4.3f,
                                    static_cast<float>(i / 20) * 0.6f - 7.5f, 0};
            auto& s = n.AddComponent<SpriteRenderer>("Sprite/Box/BOX" + std::to_string(i % 40 + 1),
                                                     Vec2{0.8f, 0.8f});
            s.sortingOrder = -static_cast<int32_t>(n.transform.position.y * 10);
        }
        for (int i = 0; i < 50; ++i) {
            Node& n = scene.CreateNode("number" + std::to_string(i));
            n.transform.position = {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 5,
                                    0};
            auto& t = n.AddComponent<TextSprite>();
            t.text = std::to_string(1234567 * (i + 1));
            t.sortingOrder = 1000;
            numbers.push_back(&t);
        }
        Node& canvas = scene.CreateNode("Hud");
        canvas.AddComponent<ui::Canvas>();
        ui::MakeNode(canvas, "top", {0, 0, 540, 90}).AddComponent<ui::Panel>();
        ui::Make<ui::Text>(canvas, "nicknameTxt", {10, 10, 200, 30}, "<b>창고지기</b>", 22);
        ui::Make<ui::Text>(canvas, "goldTxt", {220, 10, 150, 30}, "<color=#FFD700>1.23A</color>",
                           22);
        ui::Make<ui::Text>(canvas, "coinTxt", {380, 10, 150, 30}, "1,234", 22);
        for (int i = 0; i < 17; ++i)
            ui::Make<ui::Image>(canvas, "heart" + std::to_string(i), {10.f + i * 30, 50, 26, 26},
                                "Sprite/Heart");
        for (int i = 0; i < 3; ++i)
            ui::Make<ui::Image>(canvas, "skill" + std::to_string(i), {150.f + i * 90, 860, 80, 80},
                                "Sprite/Skill/Skill" + std::to_string(i));
        Renderer::Of(scene).Render();  // pictures and glyphs made once, as after the first frame
    }
};

void BM_PlayScreen(benchmark::State& state) {
    PlayScreen screen;
    Renderer& renderer = Renderer::Of(screen.scene);
    for (auto _ : state) renderer.Render();
    state.counters["drawn"] = renderer.stats().drawn;
}
BENCHMARK(BM_PlayScreen)->Unit(benchmark::kMillisecond);

// Every floating number new each frame: the worst case of the text cache.
void BM_PlayScreenNewNumbers(benchmark::State& state) {
    PlayScreen screen;
    Renderer& renderer = Renderer::Of(screen.scene);
    int64_t n = 0;
    for (auto _ : state) {
        for (TextSprite* t : screen.numbers) t->text = std::to_string(++n);
        renderer.Render();
    }
}
BENCHMARK(BM_PlayScreenNewNumbers)->Unit(benchmark::kMillisecond);

// The game as it plays: its HUD, the room's boxes from the floor generator, and the gold and the
// numbers of a fight, all of them around the character and so on screen.
struct FullRoom {
    static constexpr int kGold = 1200, kNumbers = 100;  // the pool's whole stock of each
    Scene scene{SceneOptions{7, ""}};
    game::GameManager& gm = game::CreateGame(scene);

    FullRoom() {
        Renderer::Of(scene).UseSoftwareSurface();
        gm.server.onoff = true;
        gm.StartGame();
        gm.curStage = 12;
        gm.curRoom = 7;
        gm.MoveStage();
        // The travel screen lifts; the frame is frozen there, before the character breaks anything.
        scene.RunUntil([] { return !game::Loading::instance->isTravelShown(); }, 5);
        const std::vector<Vec3> boxes = BoxesInView();
        game::PoolManager& pool = *game::PoolManager::instance;
        for (int i = 0; i < kGold; ++i) {
            const Vec3& at = boxes[i % boxes.size()];
            // Spread as a drop spreads it, up to a little over a unit from its box.
            const float dx = static_cast<float>(i % 11) * 0.22f - 1.1f,
                        dy = static_cast<float>(i % 7) * 0.35f - 1.05f;
            pool.SpawnLootingGold({at.x + dx, at.y + dy, 0}, 1000 + i);
        }
        const float sizes[] = {0.5f, 0.45f, 0.35f};  // critical, strong and plain hits
        for (int i = 0; i < kNumbers; ++i)
            pool.SpawnFloatingDamage(boxes[i % boxes.size()], 123456789LL * (i + 1), i % 7 == 0,
                                     colors::kWhite, sizes[i % 3]);
        Renderer::Of(scene).Render();  // pictures and glyphs made once, as after the first frame
    }

    // The boxes of the room that the camera shows.
    std::vector<Vec3> BoxesInView() {
        const Vec3 centre = Renderer::Of(scene).camera()->node().WorldPosition();
        std::vector<Vec3> shown;
        for (game::Target* t : gm.player->targetList) {
            const Vec3 at = t->node().WorldPosition();
            if (t->node().activeInHierarchy() && std::abs(at.x - centre.x) < 4 &&
                std::abs(at.y - centre.y) < 7)
                shown.push_back(at);
        }
        return shown;
    }
};

void BM_FullRoom(benchmark::State& state) {
    FullRoom room;
    Renderer& renderer = Renderer::Of(room.scene);
    for (auto _ : state) renderer.Render();
    state.counters["drawn"] = renderer.stats().drawn;
    state.counters["culled"] = renderer.stats().culled;
    state.counters["boxes"] = static_cast<double>(room.gm.player->targetList.size());
}
BENCHMARK(BM_FullRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
