#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Lays out and draws rich text into pictures with a Hangul font (SDL_ttf). Results are cached,
// so a text drawn every frame is laid out once.
class TextRenderer {
  public:
    TextRenderer();  // fonts found by FontLocator
    TextRenderer(std::string regularPath, std::string boldPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool available() const;  // a font was opened
    const std::string& fontPath() const;

    // The drawn text, colours baked in, tags hidden; nullptr for empty text or no font.
    std::shared_ptr<const Picture> Render(std::string_view richText, const TextStyle& style);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
