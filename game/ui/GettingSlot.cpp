/*
 * Runs one pickup notice from its appearance to its return to the top menu's box of unused lines.
 * The caller fills in the text and isTreasure, then calls Play, which starts ShowCor; that routine
 * steps through the colour table, fades the text and hides the node.
 */
#include "game/ui/GettingSlot.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// Each blend is 0.1 s shorter than its wait, so a colour is reached before the next blend begins.
// The waits add up to 4 × 0.5 + 2 × 1.0 = 4 s.
struct BlinkStep {
    engine::Color color;
    float blend, wait;
};
// Every line waits through these steps; only treasure lines change colour in them.
constexpr BlinkStep kBlinkSteps[] = {{kCyan, 0.4f, 0.5f},  {kYellow, 0.4f, 0.5f},
                                     {kCyan, 0.4f, 0.5f},  {kYellow, 0.4f, 0.5f},
                                     {kGreen, 0.9f, 1.0f}, {kYellow, 0.9f, 1.0f}};
constexpr float kFade = 2.0f;
// Outlasts the 2 s fade by 0.2 s, so the line is not hidden before its text has faded.
constexpr float kFadeWait = 2.2f;
}  // namespace

void BuildGettingSlot(engine::Node& node) {
    node.AddComponent<engine::ui::RectTransform>();
    auto& slot = node.AddComponent<GettingSlot>();
    slot.etcImg = &engine::ui::MakeFill(node, "etcImg").AddComponent<engine::ui::Image>();
    slot.nameTxt = &engine::ui::MakeFill(node, "nameTxt")
                        .AddComponent<engine::ui::Text>("", 20, engine::TextAlign::Left);
}

void GettingSlot::Play(engine::Color gradeColor) {
    // A line played again must drop its earlier routine, which would otherwise hide and park it in
    // the middle of the new notice.
    StopAllRoutines();
    StartRoutine(ShowCor(gradeColor));
}

engine::Routine GettingSlot::ShowCor(engine::Color gradeColor) {
    for (const BlinkStep& step : kBlinkSteps) {
        if (isTreasure) Blend(step.color, step.blend);
        co_await engine::Wait(step.wait);
    }
    Blend(gradeColor.WithAlpha(0), kFade);
    co_await engine::Wait(kFadeWait);
    // Without a top menu the line stays under its present parent, but it is still hidden.
    if (TopMenu::instance) node().SetParent(TopMenu::instance->EmptyGettingSlotBox, false);
    node().SetActive(false);
}

void GettingSlot::Blend(engine::Color target, float duration) {
    engine::Tweener::Of(nameTxt->node())
        .ColorTo(nameTxt->color, target, duration, engine::Ease::Linear);
}

}  // namespace game
