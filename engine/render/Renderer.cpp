/*
 * Keeps the list of registered drawables and paints a frame from it: background first, then the
 * active drawables in sorted order, then the interface over them. Every frame sorts a fresh copy,
 * so the list itself may stay unordered. Each drawable stores its own slot in the list, and Add
 * and Remove must keep the two in step.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ServiceOf.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct SortItem {
    int32_t primary;    // the group's order, or the drawable's own
    uint64_t group;     // keeps a group's members together
    int32_t secondary;  // the drawable's order inside its group
    const void* batch;  // equal orders batch by texture
    uint64_t sequence;
    Drawable* drawable;
};

// The walk to the root stops at the nearest SortingGroup, so a group further up has no say. A
// drawable of order 7 in a group of order 2 gets primary 2 and secondary 7; without a group its
// primary is 7.
SortItem KeyOf(Drawable* d, uint64_t sequence) {
    for (Node* n = &d->node(); n; n = n->parent()) {
        if (auto* group = n->GetComponent<SortingGroup>())
            return {group->sortingOrder, n->id() + 1, d->sortingOrder, d->BatchKey(), sequence, d};
    }
    return {d->sortingOrder, 0, 0, d->BatchKey(), sequence, d};
}

}  // namespace

Renderer& Renderer::Of(Scene& scene) {
    return ServiceOf<Renderer>(scene);
}

Renderer::Renderer(Scene& scene) : scene_(scene) {}
Renderer::~Renderer() = default;

void Renderer::SetGraphics(std::unique_ptr<Graphics> graphics) {
    graphics_ = std::move(graphics);
}

void Renderer::UseSoftwareSurface(int width, int height) {
    graphics_ = Graphics::CreateSoftware(width, height);
}

TextRenderer& Renderer::text() {
    // The library gets a bare pointer, while this Renderer keeps ownership.
    if (!text_) {
        text_ = std::make_unique<TextRenderer>();
        assets().SetTextRenderer(text_.get());
    }
    return *text_;
}

AssetLibrary& Renderer::assets() {
    return ServiceOf<AssetLibrary>(scene_);
}

// A room change registers and drops a few thousand drawables at once, so both are constant time;
// the list's order does not matter, drawing sorts by order and then by registration sequence.
void Renderer::Add(Drawable& d) {
    // A slot of zero or more means already registered, so a second Add changes nothing.
    if (d.rendererSlot_ >= 0) return;
    d.rendererSlot_ = static_cast<int32_t>(drawables_.size());
    drawables_.push_back({&d, nextSequence_++});
}

// The last entry fills the gap: removing slot 1 of four moves entry 3 there. When d is itself the
// last, the move writes its slot back, so the reset to -1 must come after it.
void Renderer::Remove(Drawable& d) {
    auto slot = static_cast<size_t>(d.rendererSlot_);
    if (d.rendererSlot_ < 0 || slot >= drawables_.size() || drawables_[slot].drawable != &d) return;
    drawables_[slot] = drawables_.back();
    drawables_[slot].drawable->rendererSlot_ = static_cast<int32_t>(slot);
    drawables_.pop_back();
    d.rendererSlot_ = -1;
}

void Renderer::DrawWorld() {
    if (!camera_) return;
    std::vector<SortItem> items;
    items.reserve(drawables_.size());
    for (const Entry& e : drawables_)
        if (e.drawable->enabled && e.drawable->node().activeInHierarchy())
            items.push_back(KeyOf(e.drawable, e.sequence));
    // Sequence numbers differ between entries, so full ties keep registration order although
    // std::sort is not stable.
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
        return std::tie(a.primary, a.group, a.secondary, a.batch, a.sequence) <
               std::tie(b.primary, b.group, b.secondary, b.batch, b.sequence);
    });
    WorldDrawContext ctx{*graphics_, assets(), text(), *camera_,
                         RectF{0, 0, static_cast<float>(graphics_->width()),
                               static_cast<float>(graphics_->height())}};
    for (const SortItem& item : items) {
        if (item.drawable->Draw(ctx))
            ++stats_.drawn;
        else
            ++stats_.culled;
    }
}

void Renderer::Render() {
    if (!graphics_) return;
    stats_ = {};
    graphics_->SetClip(std::nullopt);
    graphics_->Clear(background);
    DrawWorld();
    ui::UiSystem::Of(scene_).Draw(*graphics_, text(), assets());
    graphics_->SetClip(std::nullopt);
}

bool Renderer::Screenshot(const std::string& path) {
    // A surface made here stays, so later Render calls draw into it too.
    if (!graphics_) UseSoftwareSurface();
    Render();
    return graphics_->Screenshot(path);
}

}  // namespace engine
