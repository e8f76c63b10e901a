/*
 * Registers the canvas manager, the heart of the health bar and the general screens. The first two
 * have registration functions of their own; the screens go through UiLayout::RegisterScreen with a
 * canvas order that sets their layer. The status bars share kHud, Bank and EventBox share kMenu,
 * and the other screens have an order each.
 */
#include "game/templates/UiTemplates.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/ui/Bank.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/Cover.h"
#include "game/ui/EventBox.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/Option.h"
#include "game/ui/ScreenProtection.h"
#include "game/ui/TopState.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLayout.h"

namespace game {

void RegisterUiTemplates(engine::Templates& templates) {
    RegisterCanvasManagerTemplate(templates);
    // The heart is defined beside BottomState, whose Init instantiates it by path, so it has to be
    // registered before the bar first fills its row.
    RegisterHealthSlotTemplate(templates);
    UiLayout::RegisterScreen<Loading>(templates, "Prefabs/UI/Loading", canvas_order::kLoading);
    UiLayout::RegisterScreen<Cover>(templates, "Prefabs/UI/Cover", canvas_order::kCover);
    UiLayout::RegisterScreen<Message>(templates, "Prefabs/UI/Message", canvas_order::kMessage);
    UiLayout::RegisterScreen<TopState>(templates, "Prefabs/UI/TopState", canvas_order::kHud);
    UiLayout::RegisterScreen<BottomState>(templates, "Prefabs/UI/BottomState", canvas_order::kHud);
    UiLayout::RegisterScreen<Option>(templates, "Prefabs/UI/Option", canvas_order::kOption);
    UiLayout::RegisterScreen<Bank>(templates, "Prefabs/UI/Bank", canvas_order::kMenu);
    UiLayout::RegisterScreen<Tutorial>(templates, "Prefabs/UI/Tutorial", canvas_order::kTutorial);
    UiLayout::RegisterScreen<ScreenProtection>(templates, "Prefabs/UI/ScreenProtection",
                                               canvas_order::kScreenSaver);
    UiLayout::RegisterScreen<EventBox>(templates, "Prefabs/UI/EventBox", canvas_order::kMenu);
}

}  // namespace game
