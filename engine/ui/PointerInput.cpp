#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

PointerInput& PointerInput::Of(Scene& scene) {
    if (PointerInput* existing = scene.service<PointerInput>()) return *existing;
    auto made = std::make_unique<PointerInput>(scene);
    PointerInput& ref = *made;
    scene.setService(std::move(made));
    return ref;
}

template <class F>
void PointerInput::ToWorld(F member, const PointerEvent& e) {
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& [id, l] : listeners)
        if (auto& fn = l.*member) fn(e);
}

void PointerInput::Down(Vec2 p) {
    if (down_) Up(position_);  // a lost release (focus change) ends the old press first
    down_ = true;
    position_ = pressPosition_ = p;
    worldPress_ = !UiSystem::Of(scene_).PointerDown(p);
    if (worldPress_) ToWorld(&WorldListener::onPointerDown, {p, p, {}});
}

void PointerInput::Move(Vec2 p) {
    PointerEvent e{p, pressPosition_, p - position_};
    position_ = p;
    if (!down_) return;
    if (worldPress_)
        ToWorld(&WorldListener::onDrag, e);
    else
        UiSystem::Of(scene_).PointerMove(p);
}

void PointerInput::Up(Vec2 p) {
    if (!down_) return;
    PointerEvent e{p, pressPosition_, p - position_};
    position_ = p;
    down_ = false;
    if (worldPress_)
        ToWorld(&WorldListener::onPointerUp, e);
    else
        UiSystem::Of(scene_).PointerUp(p);
    worldPress_ = false;
}

void PointerInput::Wheel(float amount) { UiSystem::Of(scene_).Scroll(position_, amount); }

int PointerInput::AddWorldListener(WorldListener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void PointerInput::RemoveWorldListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine::ui
