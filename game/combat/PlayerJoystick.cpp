/*
 * Turns the stick state read in each physics step into press, drag and release calls, and moves
 * the character by the result. Input is read before the walk, so a press already counts in its own
 * step. A press stops the attack, a drag sets movePos and a release starts the attack again. The
 * touch calls and the walk all test isEnable, through which other code can take control away.
 */
#include "game/combat/PlayerJoystick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

void PlayerJoystick::Awake() {
    if (!RegisterSingleton()) return;
    if (CanvasManager::instance) CanvasManager::instance->playerJoystick = this;
    playerDir = {1, 1, 1};
    playerDirRot = 0;
    slowSpeed = 0.003f;
}

// Looks the player up on first use and keeps the pointer. While it is null, the callers do
// nothing.
Player* PlayerJoystick::P() {
    if (!player && GameManager::instance) player = GameManager::instance->player;
    return player;
}

void PlayerJoystick::OnPointerDown(engine::Vec2 pos) {
    if (!isEnable || !P()) return;
    firstPos = pos;
    movePos = {};
    isTouch = true;
    player->StopAttack();
}

void PlayerJoystick::OnDrag(engine::Vec2 pos) {
    if (!isEnable || !P()) return;
    engine::Vec2 d = pos - firstPos;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0) {
        movePos = {};
        return;
    }
    if (player->dirSpr) player->dirSpr->transform.rotation = std::atan2(d.y, d.x) * 57.29578f;
    // Only the direction of the drag counts, not its length: an offset of (3, 4) has length 5 and
    // gives steps of 0.6k and 0.8k.
    float k = player->moveSpeed * (player->isSlow ? slowSpeed : kNormalSpeed);
    movePos = {d.x / len * k, d.y / len * k, 0};
}

void PlayerJoystick::OnPointerUp() {
    if (!isEnable || !P()) return;
    isTouch = false;
    player->StartAttack();
}

void PlayerJoystick::FixedUpdate() {
    if (!P()) return;
    ReadInput();
    Walk();
}

// The joystick's direction is the thumb's offset from where it went down.
void PlayerJoystick::ReadInput() {
    engine::JoystickState stick = engine::Input::Of(scene()).joystick();
    // The press is anchored at zero because stick.direction is already an offset, so OnDrag
    // subtracts nothing from it.
    if (stick.held && !held_) OnPointerDown({0, 0});
    if (stick.held) OnDrag(stick.direction);
    if (!stick.held && held_) OnPointerUp();
    held_ = stick.held;
}

void PlayerJoystick::Walk() {
    bool walking = isEnable && isTouch;
    player->WalkStep(walking ? movePos : engine::Vec3{});
    if (!walking) return;
    // A purely vertical step has x = 0 and keeps the last facing.
    if (movePos.x > 0) playerDir.x = -1;
    if (movePos.x < 0) playerDir.x = 1;
    if (player->charRoot) player->charRoot->transform.scale = playerDir;
}

}  // namespace game
