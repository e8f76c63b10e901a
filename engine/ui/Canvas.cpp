/*
 * Registers the canvas with its scene's UiSystem from Awake to OnDestroy, and works out a node's
 * rectangle by recursing up to the nearest canvas or the parentless root.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Awake() {
    UiSystem::Of(scene()).AddCanvas(*this);
}
void Canvas::OnDestroy() {
    UiSystem::Of(scene()).RemoveCanvas(*this);
}

RectF Canvas::ScreenRectOf(const Node& node) {
    if (node.GetComponent<Canvas>() || !node.parent()) return FullRect();
    RectF parent = ScreenRectOf(*node.parent());
    // Without a RectTransform a node takes its parent's rectangle unchanged, so plain grouping
    // nodes don't shift what lies below them.
    if (auto* rt = node.GetComponent<RectTransform>()) return rt->Resolve(parent);
    return parent;
}

}  // namespace engine::ui
