/*
 * Forwards the field's calls to the canvas's screens, testing the canvas before reading a screen
 * through it.
 */
#include "game/combat/WorldUi.h"

#include "engine/scene/Node.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"

namespace game {

void WorldUi::TravelTimerSetting(float duration) {
    if (CanvasManager::instance && CanvasManager::instance->loading) {
        CanvasManager::instance->loading->TravelTimerSetting(duration);
    }
}

void WorldUi::ShowFieldOfView(bool shown) {
    if (CanvasManager::instance && CanvasManager::instance->fieldOfView) {
        CanvasManager::instance->fieldOfView->SetActive(shown);
    }
}

void WorldUi::BottomStateInit() {
    // Dropped rather than queued: a call made before the bar exists has no later effect.
    if (CanvasManager::instance && CanvasManager::instance->bottomState)
        CanvasManager::instance->bottomState->Init();
}

void WorldUi::UpdateBuffBox() {
    if (CanvasManager::instance && CanvasManager::instance->bottomState) {
        CanvasManager::instance->bottomState->UpdateBuffBox();
    }
}

}  // namespace game
