#include "game/combat/WorldUi.h"

#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"

namespace game {

WorldUi& WorldUi::Of(engine::Scene& scene) {
    if (WorldUi* ui = scene.service<WorldUi>()) return *ui;
    scene.setService(std::make_unique<WorldUi>());
    return *scene.service<WorldUi>();
}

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
    if (CanvasManager::instance && CanvasManager::instance->bottomState) CanvasManager::instance->bottomState->Init();
}

void WorldUi::UpdateBuffBox() {
    if (CanvasManager::instance && CanvasManager::instance->bottomState) {
        CanvasManager::instance->bottomState->UpdateBuffBox();
    }
}

}  // namespace game
