/*
 * Makes the bank's window and, if a CanvasManager already exists, registers it as the BANK toggle.
 */
#include "game/ui/Bank.h"

#include "game/ui/CanvasManager.h"

namespace game {

void Bank::Awake() {
    if (!RegisterSingleton()) return;
    MakeWindow("은행");
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->bank = this;
        canvas->SetWidgetToggle(EnumWidget::BANK, node(), [this] { Init(); });
    }
}

}  // namespace game
