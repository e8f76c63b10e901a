#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Picture;
}

namespace engine::ui {

// A sprite (or a plain colour when it has none) filling the rectangle, cut by `fillAmount`.
class Image : public Widget {
  public:
    enum class FillMethod { Horizontal, Vertical };

    Image() = default;
    explicit Image(std::string spritePath, Color tint = colors::kWhite)
        : color(tint), sprite_(std::move(spritePath)) {}

    Color color = colors::kWhite;
    float fillAmount = 1;  // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path);

    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  private:
    std::string sprite_;
    std::shared_ptr<const Picture> picture_;
    bool resolved_ = false;
};

}  // namespace engine::ui
