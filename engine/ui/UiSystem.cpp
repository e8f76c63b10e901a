/*
 * Runs a scene's interface over its registered canvases. One recursive walk resolves rectangles
 * from each canvas down, and drawing, visiting and hit testing all use it, so they agree on order
 * and position. A press chooses the nodes that receive the rest of the gesture; moves and the
 * release go to those stored references until the release clears them. Typed text goes to the
 * input field that holds the focus.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ServiceOf.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

constexpr float kDragThreshold = 6;  // pixels a press moves before it becomes a drag

// An absent `a` means no clipping so far, so `b` becomes the whole clip. Rectangles that do not
// meet get a zero size instead of a negative one: spans 0 to 10 and 15 to 20 yield start 15,
// length 0.
std::optional<RectF> Intersect(std::optional<RectF> a, const RectF& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return RectF{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Climbs from `from` to the nearest node with a matching widget. The canvas node itself is still
// checked, but nothing above it; a null `from` gives null.
template <class Pred>
Node* Bubble(Node* from, Pred pred) {
    for (Node* n = from; n; n = n->parent()) {
        for (auto& c : n->components())
            if (auto* w = dynamic_cast<Widget*>(c.get()); w && pred(*w)) return n;
        if (n->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Accepts null so that callers can pass on a Bubble that found nothing or a reference that no
// longer yields a node.
template <class F>
void ForWidgets(Node* n, F&& f) {
    if (!n) return;
    for (auto& c : n->components())
        if (auto* w = dynamic_cast<Widget*>(c.get())) f(*w);
}

Node* FindDeep(const Node& root, std::string_view name) {
    for (Node* child : root.children()) {
        if (child->name == name) return child;
        if (Node* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// A child of that name first, so that a full path ("Inventory/window/btn") finds its own node
// even when a deeper node of an earlier sibling has the same name.
Node* FindBelow(const Node& root, std::string_view name) {
    for (Node* child : root.children())
        if (child->name == name) return child;
    return FindDeep(root, name);
}

// A node counts as within itself.
bool IsWithin(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    return ServiceOf<UiSystem>(scene);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiSystem::Ordered() const {
    // Sorts a copy, because FindNode searches `canvases_` in registration order. The stable sort
    // keeps that order among equal sortingOrder values, so the canvas registered later draws on
    // top.
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return ordered;
}

// Visits a node before its children and siblings in order, so whatever is visited later lies on
// top. An inactive node ends its whole branch. A canvas takes the full picture whatever its
// parent's rectangle, and a node without a RectTransform takes over its parent's.
template <class F>
void UiSystem::Walk(Node& node, const RectF& parentRect, std::optional<RectF> clip, F&& visit) {
    if (!node.activeInHierarchy()) return;
    RectF rect = parentRect;
    if (node.GetComponent<Canvas>())
        rect = Canvas::FullRect();
    else if (auto* rt = node.GetComponent<RectTransform>())
        rect = rt->Resolve(parentRect);
    bool clips = false;
    // Must run before the recursion below, which resolves the children's rectangles from what
    // ArrangeChildren has set up.
    ForWidgets(&node, [&](Widget& w) {
        w.ArrangeChildren(rect);
        clips = clips || w.ClipsChildren();
    });
    visit(node, rect, clip);
    // A clipping widget cuts only its descendants; the node itself was visited with the clip of
    // its ancestors.
    std::optional<RectF> childClip = clips ? Intersect(clip, rect) : clip;
    for (Node* child : node.children()) Walk(*child, rect, childClip, visit);
}

void UiSystem::Draw(Graphics& graphics, TextRenderer& text, AssetLibrary& assets) {
    UiDrawContext ctx{graphics, text, assets};
    for (Canvas* canvas : Ordered()) {
        Walk(canvas->node(), Canvas::FullRect(), std::nullopt,
             [&](Node& node, const RectF& rect, const std::optional<RectF>& clip) {
                 graphics.SetClip(clip);
                 ForWidgets(&node, [&](Widget& w) { w.Draw(ctx, rect); });
             });
    }
    // Without this reset, the clip of the last node drawn would still apply to whatever is drawn
    // next.
    graphics.SetClip(std::nullopt);
}

void UiSystem::Arrange() {
    for (Canvas* canvas : Ordered())
        Walk(canvas->node(), Canvas::FullRect(), std::nullopt,
             [](Node&, const RectF&, const std::optional<RectF>&) {});
}

void UiSystem::VisitDrawn(const std::function<void(Widget&, const RectF&)>& visit) {
    for (Canvas* canvas : Ordered())
        Walk(canvas->node(), Canvas::FullRect(), std::nullopt,
             [&](Node& node, const RectF& rect, const std::optional<RectF>& clip) {
                 // A widget scrolled wholly out of view is still visited, with a rectangle of zero
                 // width or height.
                 const RectF shown = clip ? *Intersect(clip, rect) : rect;
                 ForWidgets(&node, [&](Widget& w) { visit(w, shown); });
             });
}

Node* UiSystem::HitTest(Vec2 p) {
    Node* top = nullptr;
    for (Canvas* canvas : Ordered()) {
        Walk(canvas->node(), Canvas::FullRect(), std::nullopt,
             [&](Node& node, const RectF& rect, const std::optional<RectF>& clip) {
                 if (!rect.Contains(p.x, p.y) || (clip && !clip->Contains(p.x, p.y))) return;
                 bool target = false;
                 ForWidgets(&node, [&](Widget& w) { target = target || w.raycastTarget; });
                 // Later nodes draw on top, so overwriting leaves the topmost one.
                 if (target) top = &node;
             });
    }
    return top;
}

bool UiSystem::PressBack() {
    Selectable* top = nullptr;
    RectF topRect;
    VisitDrawn([&](Widget& w, const RectF& rect) {
        auto* s = dynamic_cast<Selectable*>(&w);
        // The last match in drawing order wins, which is the topmost button.
        if (s && s->backKey && s->CanPress()) top = s, topRect = rect;
    });
    if (!top) return false;
    // Under a box that has no close of its own the key does nothing, rather than close the
    // window beneath.
    Node* hit = HitTest({topRect.x + topRect.w / 2, topRect.y + topRect.h / 2});
    // The hit may be a child of the button, such as its label, so the climb looks for the button's
    // node among the ancestors.
    for (Node* n = hit; n; n = n->parent())
        if (n == &top->node()) return top->Press();
    return true;
}

bool UiSystem::PointerDown(Vec2 p) {
    pressed_ = dragged_ = NodeRef();
    dragStarted_ = false;
    Node* hit = HitTest(p);
    if (!hit) {
        Focus(nullptr);
        return false;
    }
    // Press and drag are looked up separately: for a button inside a scroll list, the button can
    // take the press while the list takes the drag.
    Node* press = Bubble(hit, [](Widget& w) { return w.HandlesPress(); });
    Node* drag = Bubble(hit, [](Widget& w) { return w.HandlesDrag(); });
    pressed_ = NodeRef(press);
    dragged_ = NodeRef(drag);
    pressPosition_ = lastPosition_ = p;
    auto* field = press ? press->GetComponent<InputField>() : nullptr;
    // Pressing anything other than an input field passes null here and so ends the current edit.
    Focus(field);
    PointerEvent e{p, p, {}};
    ForWidgets(press, [&](Widget& w) {
        if (w.HandlesPress()) w.PointerDown(e);
    });
    // True even when no widget handles the press: a raycast target alone keeps it from what lies
    // behind the interface.
    return true;
}

void UiSystem::PointerMove(Vec2 p) {
    PointerEvent e{p, pressPosition_, {p.x - lastPosition_.x, p.y - lastPosition_.y}};
    // Updated only after `e` is built, or its delta would always be zero.
    lastPosition_ = p;
    Node* drag = dragged_.Get();
    if (!drag) return;
    if (!dragStarted_) {
        // Measured from where the press began, not from the last event: a total move of (4, 4) is
        // about 5.7 and waits, (5, 4) is about 6.4 and starts the drag. The first delta delivered
        // covers only the latest step.
        if (std::hypot(p.x - pressPosition_.x, p.y - pressPosition_.y) < kDragThreshold) return;
        dragStarted_ = true;
        ForWidgets(drag, [&](Widget& w) {
            if (w.HandlesDrag()) w.BeginDrag(e);
        });
    }
    ForWidgets(drag, [&](Widget& w) {
        if (w.HandlesDrag()) w.Drag(e);
    });
}

void UiSystem::PointerUp(Vec2 p) {
    PointerEvent e{p, pressPosition_, {p.x - lastPosition_.x, p.y - lastPosition_.y}};
    Node* press = pressed_.Get();
    Node* drag = dragged_.Get();
    ForWidgets(press, [&](Widget& w) {
        if (w.HandlesPress()) w.PointerUp(e);
    });
    // A press that turned into the scroll of a list around it is no click.
    bool clickable = press && (!dragStarted_ || drag == press);
    // When one node handles both press and drag, it still gets its click after a drag. The release
    // must also land on that node or a descendant, so sliding off a button before letting go
    // cancels the click.
    if (clickable) {
        Node* hit = HitTest(p);
        if (hit && IsWithin(hit, press))
            ForWidgets(press, [&](Widget& w) {
                if (w.HandlesPress()) w.Click(e);
            });
    }
    if (dragStarted_)
        ForWidgets(drag, [&](Widget& w) {
            if (w.HandlesDrag()) w.EndDrag(e);
        });
    pressed_ = dragged_ = NodeRef();
    dragStarted_ = false;
}

void UiSystem::Scroll(Vec2 p, float amount) {
    Node* hit = HitTest(p);
    ForWidgets(Bubble(hit, [](Widget& w) { return w.HandlesDrag(); }),
               [&](Widget& w) { w.Scroll(amount); });
}

void UiSystem::Focus(InputField* field) {
    InputField* current = focused();
    if (current == field) return;
    // Switched before the callbacks, so focused() already answers with the new field while the old
    // one runs EndEdit.
    focused_ = NodeRef(field ? &field->node() : nullptr);
    if (current) current->EndEdit();
    if (field) field->BeginEdit();
}

InputField* UiSystem::focused() const {
    Node* n = focused_.Get();
    return n ? n->GetComponent<InputField>() : nullptr;
}

void UiSystem::TextInput(std::string_view utf8) {
    if (InputField* f = focused()) f->Insert(utf8);
}

void UiSystem::Composition(std::string_view utf8) {
    if (InputField* f = focused()) f->SetComposition(std::string(utf8));
}

void UiSystem::Backspace() {
    if (InputField* f = focused()) f->Backspace();
}

void UiSystem::Submit() {
    Focus(nullptr);
}

// Resolves one part at a time: "Message/box/btn" finds "Message", then "box" below it, then "btn"
// below that. A part that is not found gives null, and earlier parts are not retried with another
// node of the same name.
Node* UiSystem::FindNode(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    Node* node = nullptr;
    for (Canvas* canvas : canvases_) {
        if (canvas->node().name == first) node = &canvas->node();
        if (!node) node = FindBelow(canvas->node(), first);
        if (node) break;
    }
    while (node && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        node = FindBelow(*node, path.substr(0, slash));
    }
    return node;
}

std::string UiSystem::PathOf(const Node& node) {
    std::string path;
    for (const Node* n = &node; n; n = n->parent()) {
        path = path.empty() ? n->name : n->name + "/" + path;
        // Stops at the nearest canvas, so under nested canvases the path starts at the inner one.
        if (n->GetComponent<Canvas>()) return path;
    }
    return "";
}

std::vector<std::string> UiSystem::ActiveScreens() const {
    std::vector<std::string> screens;
    for (Canvas* canvas : Ordered()) {
        Node& root = canvas->node();
        if (!root.activeInHierarchy()) continue;
        // activeSelf is enough here because the root was just found active in the hierarchy.
        for (Node* child : root.children())
            if (child->activeSelf()) screens.push_back(root.name + "/" + child->name);
    }
    return screens;
}

}  // namespace engine::ui
