/*
 * Hides the given node, then shows it on pointer down and hides it on pointer up; without an owner
 * widget it stays hidden.
 */
#include "game/ui/OnPressWidget.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace game {

void OnPressWidget::Setting(engine::Node& shown) {
    widget = &shown;
    widget->SetActive(false);
    auto* owner = node().GetComponent<engine::ui::Widget>();
    if (!owner) return;
    owner->onPointerDown = [this](const engine::ui::PointerEvent&) { widget->SetActive(true); };
    owner->onPointerUp = [this](const engine::ui::PointerEvent&) { widget->SetActive(false); };
}

}  // namespace game
