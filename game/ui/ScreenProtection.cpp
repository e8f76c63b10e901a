/*
 * Covers the screen with a fade to black and waits for a handle to be dragged up before lifting
 * it. Btn_EnableBox mutes sounds and effects through UiLinks without touching the stored options,
 * which DragOn reads back at the end. In between, pointer events change dummyPos.y and PlaceHandle
 * turns it into a position. isEnable gates these events, and isDrag marks a press in progress.
 */
#include "game/ui/ScreenProtection.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {
constexpr engine::Vec2 kHandleSize{160, 120};
constexpr float kHandleRest = 140;  // pixels from the bottom edge to the handle's centre
constexpr float kFadeSeconds = 1;
constexpr float kDragOnDelay = 0.5f;
// Without a camera the pointer is read as if through the default one.
constexpr float kDefaultPixelsPerUnit = engine::Camera::kPictureHeight / (2 * 8.0f);
}  // namespace

void ScreenProtection::Awake() {
    if (!RegisterSingleton()) return;
    color1 = engine::Color{0, 0, 0, 0};
    dummyPos = {0, 0};
    defaultY = -15;
    maxY = 200;
    MakeLayout();
    if (CanvasManager::instance) CanvasManager::instance->screenProtection = this;
    node().SetActive(false);
}

void ScreenProtection::MakeLayout() {
    engine::Node& cover = engine::ui::MakeFill(node(), "protectionImg");
    protectionImg = &cover.AddComponent<engine::ui::Image>();
    protectionImg->color = color1;
    protectionImg->raycastTarget = true;

    engine::Node& handle = engine::ui::MakeNode(node(), "dummyBox", {});
    auto& picture = handle.AddComponent<engine::ui::Image>("Sprite/UI/ScreenProtectionHandle");
    picture.raycastTarget = true;
    picture.onPointerDown = [this](const engine::ui::PointerEvent& e) { Btn_Down(e.position); };
    picture.onPointerUp = [this](const engine::ui::PointerEvent&) { Btn_Up(); };
    picture.onDrag = [this](const engine::ui::PointerEvent& e) { Btn_Drag(e.position); };
    engine::ui::Make<engine::ui::Text>(handle, "guideTxt", {0, 0, kHandleSize.x, kHandleSize.y},
                                       "위로 밀어서 해제", 22);
    dummyBox = &handle;
    PlaceHandle();
}

void ScreenProtection::PlaceHandle() {
    // The offset is taken from the bottom edge, negative upwards: at a height of -15 the centre
    // stands 125 pixels above the edge, at 200 it stands 340 above.
    dummyBox->GetComponent<engine::ui::RectTransform>()->SetAnchored(
        {0.5f, 1}, kHandleSize, {0, -(kHandleRest + dummyPos.y)});
}

float ScreenProtection::WorldY(engine::Vec2 pointer) {
    // The camera is looked up on first use and kept. While there is none, the lookup is repeated
    // and the fallback measures upwards from mid-height, where it gives 0.
    if (!camera_) camera_ = engine::Renderer::Of(scene()).camera();
    if (camera_) return camera_->ScreenToWorld(pointer).y;
    return (engine::ui::Canvas::kHeight / 2 - pointer.y) / kDefaultPixelsPerUnit;
}

void ScreenProtection::Btn_EnableBox(bool enable) {
    if (!enable) {
        node().SetActive(false);
        return;
    }
    node().SetActive(true);
    isDrag = false;
    isEnable = true;
    UiLinks::SetFloatingT(scene(), false);
    UiLinks::SetEffectT(scene(), false);
    UiLinks::StopBGM(scene());
    UiLinks::SetEffectSound(scene(), false);
    dummyPos.y = defaultY;
    PlaceHandle();
    // An earlier run leaves the cover black, so it is made clear again before the tween takes its
    // start colour from it.
    protectionImg->color = color1;
    engine::Tweener::Of(protectionImg->node())
        .ColorTo(protectionImg->color, engine::colors::kBlack, kFadeSeconds);
}

void ScreenProtection::Btn_Down(engine::Vec2 pointer) {
    if (!isEnable) return;
    isDrag = true;
    firstY = WorldY(pointer);
}

void ScreenProtection::Btn_Drag(engine::Vec2 pointer) {
    if (!isEnable || !isDrag) return;
    // Tests the height left by the previous event, so the end comes one event after the limit is
    // passed. With an offset of 3 each time, -15 + 72 * 3 = 201, and the 73rd event ends it.
    // Clearing isEnable keeps DragOn from being queued twice and stops Btn_Up from dropping the
    // handle during the delay.
    if (dummyPos.y > maxY) {
        isDrag = false;
        isEnable = false;
        Invoke([this] { DragOn(); }, kDragOnDelay);
    }
    // The whole offset from the press is added on every event: the handle speeds up as it goes.
    dummyPos.y = std::max(defaultY, dummyPos.y + (WorldY(pointer) - firstY));
    PlaceHandle();
}

void ScreenProtection::Btn_Up() {
    if (!isEnable) return;
    isDrag = false;
    dummyPos.y = defaultY;
    PlaceHandle();
}

void ScreenProtection::DragOn() {
    GameManager& gm = *GameManager::instance;
    // Effect sound comes back first, or the closing effect would be played while still muted.
    UiLinks::SetEffectSound(scene(), gm.LoadIsEffectSound());
    UiLinks::PlayEffect(scene(), 64);
    UiLinks::SetFloatingT(scene(), gm.LoadFloatingToggle());
    UiLinks::SetEffectT(scene(), gm.LoadEffectToggle());
    node().SetActive(false);
}

}  // namespace game
