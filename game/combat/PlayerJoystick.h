#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"

namespace game {

class Player;

// The on-screen joystick: while a thumb is on it the character walks and does not attack; lifting
// the thumb starts the attack routine. It reads the scene's input each physics step and turns the
// thumb's changes into the three touch events.
class PlayerJoystick : public engine::Component, public engine::Singleton<PlayerJoystick> {
  public:
    static constexpr float kNormalSpeed = 0.01f;

    Player* player = nullptr;
    bool isTouch = false;
    bool isEnable = true;
    engine::Vec2 firstPos{};
    engine::Vec3 movePos{};           // movement per physics step
    engine::Vec3 playerDir{1, 1, 1};  // the rig's scale: x is -1 facing right, 1 facing left
    float playerDirRot = 0;
    float slowSpeed = 0.003f;

    void Awake() override;
    void FixedUpdate() override;

    void OnPointerDown(engine::Vec2 pos);
    void OnDrag(engine::Vec2 pos);
    void OnPointerUp();
    void SetSlowSpeed(float v) { slowSpeed = v; }

  private:
    Player* P();
    void ReadInput();
    void Walk();

    bool held_ = false;  // the thumb as last read
};

}  // namespace game
