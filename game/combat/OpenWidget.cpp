/*
 * Opens the menu chosen by enumWidget when the character steps in, first clearing the joystick's
 * touch flag; either manager may be absent.
 */
#include "game/combat/OpenWidget.h"

#include "engine/scene/Node.h"
#include "game/combat/PlayerJoystick.h"
#include "game/ui/CanvasManager.h"

namespace game {

void OpenWidget::OnTriggerEnter(engine::Node& other) {
    if (other.tag != "Player") return;
    if (PlayerJoystick::instance) PlayerJoystick::instance->isTouch = false;
    if (CanvasManager::instance) CanvasManager::instance->EnableWidget(enumWidget);
}

}  // namespace game
