#pragma once
// The screen saver of idle play in the training room: the screen fades to black, sounds and
// effects go quiet, and dragging the handle upwards past maxY ends it.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class ScreenProtection : public engine::Component, public engine::Singleton<ScreenProtection> {
  public:
    void Awake() override;  // hidden

    void Btn_EnableBox(bool enable);
    // The handle's pointer events, the pointer in picture pixels.
    void Btn_Down(engine::Vec2 pointer);
    void Btn_Up();
    void Btn_Drag(engine::Vec2 pointer);
    // The end: sounds and effects as the options have them, then hidden.
    void DragOn();

    engine::Camera* camera_ = nullptr;
    engine::ui::Image* protectionImg = nullptr;
    engine::Color color1{0, 0, 0, 0};
    engine::Node* dummyBox = nullptr;
    engine::Vec2 dummyPos{0, 0};  // y is the handle's height above its rest
    float defaultY = -15;
    float maxY = 200;
    float firstY = 0;  // world units
    bool isDrag = false;
    bool isEnable = false;

  private:
    void MakeLayout();
    void PlaceHandle();
    // The pointer's height in world units, through the main camera.
    float WorldY(engine::Vec2 pointer);
};

}  // namespace game
