#pragma once

#include <functional>

#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class AssetLibrary;
class TextRenderer;
}  // namespace engine

namespace engine::ui {

class RectTransform;

struct PointerEvent {
    Vec2 position;       // picture pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the last event
};

struct UiDrawContext {
    Graphics& graphics;
    TextRenderer& text;
    AssetLibrary& assets;
};

// Base of the interface elements. A node of the interface has one RectTransform and any
// number of widgets (an Image and a Button, say); they draw in component order, then the
// node's children on top. A widget that is a raycast target catches the pointer; the press
// goes to the nearest widget up the tree that handles presses.
class Widget : public Component {
  public:
    bool raycastTarget = false;
    // Plain pointer hooks for any widget (what an event trigger does in other toolkits).
    std::function<void(const PointerEvent&)> onPointerDown, onPointerUp, onDrag;

    virtual void Draw(UiDrawContext& ctx, const RectF& rect) {}
    virtual bool ClipsChildren() const { return false; }
    // Called before the node's children are placed (layout groups, scroll views).
    virtual void ArrangeChildren(const RectF& rect) {}

    virtual bool HandlesPress() const { return onPointerDown || onPointerUp; }
    virtual bool HandlesDrag() const { return static_cast<bool>(onDrag); }
    virtual void PointerDown(const PointerEvent& e);
    virtual void PointerUp(const PointerEvent& e);
    virtual void Click(const PointerEvent& e) {}
    virtual void BeginDrag(const PointerEvent& e) {}
    virtual void Drag(const PointerEvent& e);
    virtual void EndDrag(const PointerEvent& e) {}
    virtual void Scroll(float amount) {}

    RectTransform& rect() const;  // the node's, made when missing
    // The rectangle on screen, from the canvas down.
    RectF ScreenRect() const;
};

}  // namespace engine::ui
