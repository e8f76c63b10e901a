#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;
class InputField;

// The scene's interface: draws the canvases, routes the pointer to widgets and text to the
// focused input field, and finds nodes by path for scripts and tests.
class UiSystem {
  public:
    static UiSystem& Of(Scene& scene);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void Draw(Graphics& graphics, TextRenderer& text, AssetLibrary& assets);
    // Places layout groups and scroll contents without drawing (hit tests need them placed).
    void Arrange();
    // Every widget of a shown node in the order Draw draws them, with its rectangle on screen
    // (cut by the scroll views around it).
    void VisitDrawn(const std::function<void(Widget&, const RectF&)>& visit);

    // Pointer in picture pixels. PointerDown answers whether a widget took the press; when
    // none did, the rest of that press is not the interface's either.
    bool PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    bool pressing() const { return pressed_ || dragged_; }
    void Scroll(Vec2 p, float amount);

    // The topmost node whose raycast-target widget covers the point.
    Node* HitTest(Vec2 p);
    // The back key: presses the topmost shown button marked `backKey`, unless something covers
    // it; false when none is shown.
    bool PressBack();

    void Focus(InputField* field);
    InputField* focused() const;
    void TextInput(std::string_view utf8);
    void Composition(std::string_view utf8);  // the syllable being composed by the IME
    void Backspace();
    void Submit();

    // "Message/btn", "Stage/stageSelectBoxList[0]/Enter": each part is a node name found
    // below the previous one (a child of that name first, else depth first, hidden nodes
    // included); the first part is looked for under every canvas.
    Node* FindNode(std::string_view path) const;
    // The full path of a node under a canvas ("Message/box/btn"); "" for a node under none.
    static std::string PathOf(const Node& node);
    // The shown screens: the active children of every active canvas, as paths, canvases in
    // drawing order.
    std::vector<std::string> ActiveScreens() const;

  private:
    struct Hit {
        Node* node = nullptr;
    };
    template <class F>
    void Walk(Node& node, const RectF& parentRect, std::optional<RectF> clip, F&& visit);
    std::vector<Canvas*> Ordered() const;

    std::vector<Canvas*> canvases_;
    NodeRef pressed_, dragged_, focused_;
    Vec2 pressPosition_, lastPosition_;
    bool dragStarted_ = false;
};

}  // namespace engine::ui
