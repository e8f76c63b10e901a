#pragma once

#include <string>
#include <vector>

namespace engine {
class TextRenderer;
}

namespace engine::ui {

class UiSystem;

// A picture drawn over shown text: the paths of both nodes.
struct CoveredText {
    std::string text, picture;
};

// Every shown text whose letters an Image with a sprite drawn after it overlaps by more than
// `kSlack` pixels each way. Plain-colour images (backgrounds, dimming) and pictures under the
// text (a button's face) do not count, nor text that an opaque window drawn later hides whole.
std::vector<CoveredText> FindCoveredText(UiSystem& ui, TextRenderer& renderer);

inline constexpr float kSlack = 2;

}  // namespace engine::ui
