#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// The one pointer (mouse or touch) in picture pixels. Each press is offered to the interface
// first; a press no widget takes goes, until it is released, to the world's listeners (the
// joystick area). Position and held state are kept for whoever polls them (the screen saver).
class PointerInput {
public:
    struct WorldListener {
        std::function<void(const PointerEvent&)> onPointerDown, onDrag, onPointerUp;
    };

    static PointerInput& Of(Scene& scene);
    explicit PointerInput(Scene& scene) : scene_(scene) {}

    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void Wheel(float amount);  // lines; positive scrolls up

    // The returned id removes it again.
    int AddWorldListener(WorldListener listener);
    void RemoveWorldListener(int id);

    bool isDown() const { return down_; }
    bool worldPress() const { return worldPress_; }  // the current press belongs to the world
    Vec2 position() const { return position_; }

private:
    template <class F>
    void ToWorld(F member, const PointerEvent& e);

    Scene& scene_;
    std::vector<std::pair<int, WorldListener>> listeners_;
    int nextId_ = 1;
    bool down_ = false, worldPress_ = false;
    Vec2 position_, pressPosition_;
};

}  // namespace engine::ui
