/*
 * Registers the templates from which the interface shell's screens are created. Two registrations
 * are delegated to functions of their own, and the rest go through RegisterScreen, which ties a
 * path to a canvas order and a component type. Registering a screen builds nothing yet: its canvas
 * and component are made when the template is run on a node.
 */
#include "game/ui/ShellTemplates.h"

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

namespace {

// A screen: its own canvas at `order`, then the component, which builds the rest.
template <class Screen>
void RegisterScreen(engine::Templates& templates, const std::string& path, int32_t order) {
    // The order is captured by value because the function can run after RegisterScreen has
    // returned. The canvas is made before the component is added, since a screen's Awake builds
    // its parts on that node.
    templates.Register(path, [order](engine::Node& node) {
        UiLayout::MakeCanvas(node, order);
        node.AddComponent<Screen>();
    });
}

}  // namespace

void RegisterShellTemplates(engine::Templates& templates) {
    RegisterCanvasManagerTemplate(templates);
    RegisterHealthSlotTemplate(templates);
    RegisterScreen<Loading>(templates, "Prefabs/UI/Loading", canvas_order::kLoading);
    RegisterScreen<Cover>(templates, "Prefabs/UI/Cover", canvas_order::kCover);
    RegisterScreen<Message>(templates, "Prefabs/UI/Message", canvas_order::kMessage);
    // The two bars share the order kHud, as Bank and EventBox share kMenu below.
    RegisterScreen<TopState>(templates, "Prefabs/UI/TopState", canvas_order::kHud);
    RegisterScreen<BottomState>(templates, "Prefabs/UI/BottomState", canvas_order::kHud);
    RegisterScreen<Option>(templates, "Prefabs/UI/Option", canvas_order::kOption);
    RegisterScreen<Bank>(templates, "Prefabs/UI/Bank", canvas_order::kMenu);
    RegisterScreen<Tutorial>(templates, "Prefabs/UI/Tutorial", canvas_order::kTutorial);
    RegisterScreen<ScreenProtection>(templates, "Prefabs/UI/ScreenProtection", canvas_order::kScreenSaver);
    RegisterScreen<EventBox>(templates, "Prefabs/UI/EventBox", canvas_order::kMenu);
}

}  // namespace game
