/*
 * Holds what a sprite in the world looks like and draws it on request. The path is only looked up
 * in the asset library at the first Draw; changing it drops the picture, so the next Draw looks
 * again.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Transform.h"

namespace engine {

// A picture in the world, centred on its node, `size` world units at scale 1.
class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spritePath, Vec2 size = {1, 1})
        : size(size), path_(std::move(spritePath)) {}

    Color color = colors::kWhite;
    Vec2 size{1, 1};
    bool flipX = false;

    const std::string& sprite() const { return path_; }
    void SetSprite(std::string path);

    // Material switches the game flips: "HITEFFECT_ON", "INNEROUTLINE_ON", "NEGATIVE_ON".
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

    bool Draw(WorldDrawContext& ctx) override;
    // Null until a Draw has found the picture, so a new sprite batches by texture only from a
    // later frame.
    const void* BatchKey() const override { return picture_.get(); }

  private:
    void DrawClipped(WorldDrawContext& ctx, RectF dst, Color tint, bool flip);

    std::string path_;
    std::shared_ptr<const Picture> picture_;
    // Set even when the lookup finds nothing, so a missing sprite is not searched for every frame.
    bool resolved_ = false;
    std::set<std::string> keywords_;
};

}  // namespace engine
