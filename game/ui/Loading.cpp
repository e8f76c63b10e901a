/*
 * Controls two independent full-screen layers, the loading overlay and the travel screen. Each can
 * be shown until it is disabled or for a set time, and each has its own timer handle. Every show
 * or hide call first stops that layer's timer, so the latest call decides when it disappears.
 */
#include "game/ui/Loading.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLinks.h"

namespace game {

void Loading::Awake() {
    if (!RegisterSingleton()) return;
    // Set before MakeLayout, which copies it into the overlay's image.
    color = {0, 0, 0, 1};
    MakeLayout();
    if (CanvasManager::instance) CanvasManager::instance->loading = this;
}

void Loading::MakeLayout() {
    engine::Node& overlay = engine::ui::MakeFill(node(), "loading");
    loading = &overlay.AddComponent<engine::ui::Image>();
    loading->color = color;
    loading->raycastTarget = true;  // even when clear it keeps touches off the game
    overlay.SetActive(false);

    engine::Node& screen = engine::ui::MakeFill(node(), "travel");
    screen.AddComponent<engine::ui::Panel>(engine::Color{0.05f, 0.05f, 0.07f, 1});
    engine::ui::Make<engine::ui::Text>(screen, "travelTxt", {0, 440, 540, 80}, "이동 중...", 34);
    screen.SetActive(false);
    travel = &screen;
}

void Loading::LoadingSetting(float colorA) {
    loadingTimer_.Stop();
    loading->node().SetActive(true);
    color = engine::Color{0, 0, 0, colorA};
    loading->color = color;
    // The joystick is let go as the layer goes up, because the layer takes the touches from then
    // on.
    UiLinks::ReleaseJoystick(scene());
}

void Loading::LoadingTimerSetting(float duration, float colorA) {
    // Stops the old timer before its handle is overwritten. If a 5 s call is followed 1 s later by
    // a 10 s call, the overlay stays until second 11 instead of vanishing at second 5.
    LoadingSetting(colorA);
    loadingTimer_ = StartRoutine(HideLaterCor(&loading->node(), duration));
}

void Loading::DisableLoading() {
    loadingTimer_.Stop();
    loading->node().SetActive(false);
}

void Loading::TravelTimerSetting(float duration) {
    TravelSetting();
    travelTimer_ = StartRoutine(HideLaterCor(travel, duration));
}

void Loading::TravelSetting() {
    travelTimer_.Stop();
    travel->SetActive(true);
    UiLinks::ReleaseJoystick(scene());
}

void Loading::DisableTravel() {
    travelTimer_.Stop();
    travel->SetActive(false);
}

// Touches only the layer it was given, so one routine serves both timers. Stopping its handle
// during the wait leaves the layer as it is.
engine::Routine Loading::HideLaterCor(engine::Node* layer, float duration) {
    co_await engine::Wait(duration);
    layer->SetActive(false);
}

bool Loading::isLoadingShown() const {
    return loading->node().activeSelf();
}

bool Loading::isTravelShown() const {
    return travel->activeSelf();
}

}  // namespace game
