// One frame of a full play screen drawn into the software picture: 500 box and loot sprites
// over 40 pictures, 50 floating numbers and a HUD of panels, images and texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
            n.transform.position = {static_cast<float>(i % 20) * 0.45f - 4.3f, static_cast<float>(i / 20) * 0.6f - 7.5f, 0};
            auto& s = n.AddComponent<SpriteRenderer>("Sprite/Box/BOX" + std::to_string(i % 40 + 1), Vec2{0.8f, 0.8f});
            s.sortingOrder = -static_cast<int32_t>(n.transform.position.y * 10);
        }
        for (int i = 0; i < 50; ++i) {
            Node& n = scene.CreateNode("number" + std::to_string(i));
            n.transform.position = {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 5, 0};
            auto& t = n.AddComponent<TextSprite>();
            t.text = std::to_string(1234567 * (i + 1));
            t.sortingOrder = 1000;
            numbers.push_back(&t);
        }
        Node& canvas = scene.CreateNode("Hud");
        canvas.AddComponent<ui::Canvas>();
        ui::MakeNode(canvas, "top", {0, 0, 540, 90}).AddComponent<ui::Panel>();
        ui::Make<ui::Text>(canvas, "nicknameTxt", {10, 10, 200, 30}, "<b>창고지기</b>", 22);
        ui::Make<ui::Text>(canvas, "goldTxt", {220, 10, 150, 30}, "<color=#FFD700>1.23A</color>", 22);
        ui::Make<ui::Text>(canvas, "coinTxt", {380, 10, 150, 30}, "1,234", 22);
        for (int i = 0; i < 17; ++i)
            ui::Make<ui::Image>(canvas, "heart" + std::to_string(i), {10.f + i * 30, 50, 26, 26}, "Sprite/Heart");
        for (int i = 0; i < 3; ++i)
            ui::Make<ui::Image>(canvas, "skill" + std::to_string(i), {150.f + i * 90, 860, 80, 80}, "Sprite/Skill/Skill" + std::to_string(i));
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

}  // namespace

BENCHMARK_MAIN();
