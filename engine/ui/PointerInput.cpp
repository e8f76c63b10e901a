/*
 * Routes each press either to the interface or to the game's Input. Down makes the choice and
 * worldPress_ keeps it, so Move and Up go to the side that took the press, wherever the pointer
 * has gone since.
 */
#include "engine/ui/PointerInput.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/ServiceOf.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

PointerInput& PointerInput::Of(Scene& scene) {
    return ServiceOf<PointerInput>(scene);
}

void PointerInput::Down(Vec2 p) {
    if (down_) Up(position_);  // a lost release ends the old press first
    down_ = true;
    position_ = p;
    worldPress_ = !UiSystem::Of(scene_).PointerDown(p);
    if (worldPress_)
        Input::Of(scene_).PointerDown(p);
    else
        Input::Of(scene_).PointerMove(p);
}

void PointerInput::Move(Vec2 p) {
    position_ = p;
    Input::Of(scene_).PointerMove(p);
    if (down_ && !worldPress_) UiSystem::Of(scene_).PointerMove(p);
}

void PointerInput::Up(Vec2 p) {
    position_ = p;
    if (!down_) return Input::Of(scene_).PointerMove(p);
    // Cleared before the release is passed on, so a Cancel made while it is handled does nothing.
    down_ = false;
    if (worldPress_)
        Input::Of(scene_).PointerUp(p);
    else
        UiSystem::Of(scene_).PointerUp(p);
    worldPress_ = false;
}

void PointerInput::Wheel(float amount) {
    UiSystem::Of(scene_).Scroll(position_, amount);
}

void PointerInput::Cancel() {
    if (down_) Up(position_);
}

}  // namespace engine::ui
