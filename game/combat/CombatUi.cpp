/*
 * Passes calls from the field on to screens held by the canvas. Each call tests the canvas first
 * and the screen second, and a call that finds either missing is dropped, not kept for later.
 */
#include "game/combat/CombatUi.h"

#include "engine/scene/Node.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"

namespace game {

void CombatUi::TravelTimerSetting(float duration) {
    if (CanvasManager::instance && CanvasManager::instance->loading) {
        CanvasManager::instance->loading->TravelTimerSetting(duration);
    }
}

void CombatUi::ShowFieldOfView(bool shown) {
    if (CanvasManager::instance && CanvasManager::instance->fieldOfView) {
        CanvasManager::instance->fieldOfView->SetActive(shown);
    }
}

void CombatUi::BottomStateInit() {
    // The canvas test must stay first, as the screen pointer is read through it.
    if (CanvasManager::instance && CanvasManager::instance->bottomState)
        CanvasManager::instance->bottomState->Init();
}

void CombatUi::UpdateBuffBox() {
    if (CanvasManager::instance && CanvasManager::instance->bottomState) {
        CanvasManager::instance->bottomState->UpdateBuffBox();
    }
}

}  // namespace game
