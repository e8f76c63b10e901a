/*
 * Turns tagged text into a picture in stages: ParseRichText yields styled runs, Tokenize cuts them
 * into words, spaces and breaks, Layout measures and wraps those into lines, and Draw places each
 * token on a shared baseline. Render puts a least-recently-used cache in front, so the stages run
 * only on a miss. Fonts open on first use and stay in Impl, where measuring and drawing share
 * them. The font table and the cache have no lock, so calls on one renderer must not overlap.
 */
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/text/FontLocator.h"
#include "engine/text/RichText.h"

namespace engine {

namespace {

// Counts entries, not bytes; a text that drew nothing also takes a slot.
constexpr size_t kCacheSize = 1024;

void InitTtfOnce() {
    static std::once_flag once;
    std::call_once(once, [] { TTF_Init(); });
}

// Bytes in the code point that starts with this byte: 0xED >> 4 is 0xE, so 3. A stray continuation
// byte counts as 1, which keeps the scanning loops moving; callers still cap the result at the
// bytes left.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// A word, a space or a line break in one style.
struct Token {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool newline = false;
    // Stays 0 until Layout or BreakWord measures the token.
    int width = 0;
};

struct Line {
    std::vector<Token> tokens;
    int width = 0;
    int ascent = 0, height = 0;
};

// Every run ends with a flush, so no token mixes styles. "ab<b>cd</b>" therefore gives two tokens,
// and a line may wrap between them without a space.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs, const TextStyle& style) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        Token base{"", run.color.value_or(style.color), run.size.value_or(style.fontSize),
                   run.bold || style.bold};
        Token cur = base;
        auto flush = [&] {
            if (!cur.text.empty()) tokens.push_back(cur);
            cur = base;
        };
        for (size_t i = 0; i < run.text.size();) {
            size_t len =
                std::min(Utf8Length(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
            // One byte is enough to test: in UTF-8 no byte of a multi-byte character is below
            // 0x80.
            char c = run.text[i];
            if (c == '\n' || c == ' ') {
                // The pending word goes out before its separator to keep the order. "a  b" gives
                // four tokens, one per space, so Layout can drop spaces singly.
                flush();
                Token t = base;
                t.newline = c == '\n';
                if (c == ' ') t.text = " ";
                tokens.push_back(t);
            } else {
                cur.text.append(run.text, i, len);
            }
            i += len;
        }
        flush();
    }
    return tokens;
}

}  // namespace

struct TextRenderer::Impl {
    std::string regularPath, boldPath;
    // Keyed by clamped size and boldness. A font that failed to open stays as nullptr, so the file
    // is not tried again on each call.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    // Most recently used first. The cache below holds iterators into this list, which stay valid
    // until their own element is erased.
    std::list<std::pair<std::string, std::shared_ptr<const Picture>>> lru;
    std::unordered_map<std::string, decltype(lru)::iterator> cache;

    ~Impl() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
    }

    // Without a bold path, bold text uses the regular file. Sizes are clamped here, so measuring
    // and drawing agree: 900 is treated as 300 in both.
    TTF_Font* Font(int size, bool bold) {
        size = std::clamp(size, 1, 300);
        auto [it, inserted] = fonts.try_emplace({size, bold}, nullptr);
        if (inserted) {
            const std::string& path = bold && !boldPath.empty() ? boldPath : regularPath;
            it->second = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
        }
        return it->second;
    }

    int Width(const Token& t) {
        int w = 0, h = 0;
        if (TTF_Font* f = Font(t.size, t.bold)) TTF_SizeUTF8(f, t.text.c_str(), &w, &h);
        return w;
    }

    // Splits a word wider than the line into pieces that fit, one code point at least each.
    void BreakWord(const Token& word, int maxWidth, std::vector<Token>& out) {
        Token piece = word;
        piece.text.clear();
        for (size_t i = 0; i < word.text.size();) {
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(word.text[i])),
                                  word.text.size() - i);
            Token next = piece;
            next.text.append(word.text, i, len);
            // Measures the whole candidate piece instead of adding up glyph widths. With 20-pixel
            // glyphs and a limit of 50, "abcde" becomes "ab", "cd", "e". An empty piece takes its
            // first code point even if that is too wide, or the loop could not advance.
            if (!piece.text.empty() && Width(next) > maxWidth) {
                piece.width = Width(piece);
                out.push_back(piece);
                next = word;
                next.text.assign(word.text, i, len);
            }
            piece = next;
            i += len;
        }
        if (!piece.text.empty()) {
            piece.width = Width(piece);
            out.push_back(piece);
        }
    }

    std::vector<Line> Layout(std::vector<Token> tokens, const TextStyle& style) {
        // There is at least one line from the start, so lines.back() is valid below.
        std::vector<Line> lines(1);
        for (Token& t : tokens) {
            if (t.newline) {
                lines.emplace_back();
                continue;
            }
            t.width = Width(t);
            std::vector<Token> pieces;
            if (style.maxWidth > 0 && t.width > style.maxWidth && t.text != " ")
                BreakWord(t, style.maxWidth, pieces);
            else
                pieces.push_back(t);
            for (Token& p : pieces) {
                Line* line = &lines.back();
                // A piece wider than the limit still goes on an empty line instead of opening
                // lines forever. Spaces right after an explicit break are kept for the same
                // reason: the line is empty.
                if (style.maxWidth > 0 && line->width + p.width > style.maxWidth &&
                    !line->tokens.empty()) {
                    lines.emplace_back();
                    // emplace_back may move the lines in memory, so the pointer is fetched again.
                    line = &lines.back();
                    if (p.text == " ") continue;  // a wrapped line does not start with a space
                }
                line->width += p.width;
                line->tokens.push_back(std::move(p));
            }
        }
        for (Line& line : lines) {
            int ascent = 0, descent = 0;
            TTF_Font* base = Font(style.fontSize, style.bold);
            // A blank line takes its height from the element's own font, so "a\n\nb" keeps its
            // empty row. Heights are taken before trailing spaces go, so a line of spaces keeps
            // its height too.
            if (line.tokens.empty() && base) {
                ascent = TTF_FontAscent(base);
                descent = -TTF_FontDescent(base);
            }
            for (const Token& t : line.tokens) {
                if (TTF_Font* f = Font(t.size, t.bold)) {
                    ascent = std::max(ascent, TTF_FontAscent(f));
                    descent = std::max(descent, -TTF_FontDescent(f));
                }
            }
            // Drop trailing spaces so alignment sees the visible width.
            while (!line.tokens.empty() && line.tokens.back().text == " ") {
                line.width -= line.tokens.back().width;
                line.tokens.pop_back();
            }
            line.ascent = ascent;
            // Truncated to whole pixels: ascent 20, descent 5 and spacing 1.5 give 37.
            line.height = static_cast<int>((ascent + descent) * style.lineSpacing);
        }
        return lines;
    }

    void DrawToken(Picture& target, const Token& t, int x, int y) {
        TTF_Font* font = Font(t.size, t.bold);
        if (!font || t.text == " ") return;
        // Rendered in white; the token's colour enters only with the Draw call at the end.
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) return;
        Picture piece(rgba->w, rgba->h);
        Pixel* dst = piece.MutableData();
        // Copied row by row because pitch is in bytes and may exceed the width of the pixels.
        for (int row = 0; row < rgba->h; ++row)
            std::copy_n(reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                       row * rgba->pitch),
                        rgba->w, dst + static_cast<size_t>(row) * rgba->w);
        SDL_FreeSurface(rgba);
        target.Draw(piece, x, y, t.color);
    }

    std::shared_ptr<const Picture> Draw(std::string_view richText, const TextStyle& style) {
        std::vector<Line> lines = Layout(Tokenize(ParseRichText(richText), style), style);
        int width = 0, height = 0;
        for (const Line& line : lines) {
            width = std::max(width, line.width);
            height += line.height;
        }
        // Centre and right alignment need the full wrap width: in 200 pixels, a 60-pixel line
        // starts at 70 or 140. Left-aligned pictures are only as wide as their longest line.
        if (style.maxWidth > 0 && style.align != TextAlign::Left)
            width = std::max(width, style.maxWidth);
        if (width <= 0 || height <= 0) return nullptr;
        auto picture = std::make_shared<Picture>(width, height);
        int y = 0;
        for (const Line& line : lines) {
            int x = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Center ? (width - line.width) / 2
                                                       : width - line.width;
            for (const Token& t : line.tokens) {
                TTF_Font* f = Font(t.size, t.bold);
                // Lines up baselines in mixed sizes: with a line ascent of 30, a font of ascent 20
                // starts 10 pixels lower.
                int top = y + line.ascent - (f ? TTF_FontAscent(f) : 0);
                DrawToken(*picture, t, x, top);
                x += t.width;
            }
            y += line.height;
        }
        return picture;
    }
};

TextRenderer::TextRenderer() : TextRenderer(FontLocator::Find(false), FontLocator::Find(true)) {}

TextRenderer::TextRenderer(std::string regularPath, std::string boldPath)
    : impl_(std::make_unique<Impl>()) {
    // SDL_ttf must be initialised before Font opens its first file.
    InitTtfOnce();
    impl_->regularPath = std::move(regularPath);
    impl_->boldPath = std::move(boldPath);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TextRenderer::~TextRenderer() = default;

bool TextRenderer::available() const {
    return impl_->Font(24, false) != nullptr;
}
const std::string& TextRenderer::fontPath() const {
    return impl_->regularPath;
}

std::shared_ptr<const Picture> TextRenderer::Render(std::string_view richText,
                                                    const TextStyle& style) {
    if (richText.empty() || !available()) return nullptr;
    // The key must hold every style field that affects the picture; a new field has to be added
    // here, or a stale picture is returned. The separator keeps text "1" at size 24 apart from
    // text "12" at size 4.
    std::string key(richText);
    key += '\x1f';
    key += std::to_string(style.fontSize) + ',' + std::to_string(style.maxWidth) + ',' +
           std::to_string(static_cast<int>(style.align)) + ',' + std::to_string(style.bold) + ',' +
           std::to_string(style.lineSpacing) + ',' + std::to_string(style.color.R8()) + '.' +
           std::to_string(style.color.G8()) + '.' + std::to_string(style.color.B8()) + '.' +
           std::to_string(style.color.A8());
    if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
        // splice relinks the element without invalidating the iterator stored in cache.
        impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
        return it->second->second;
    }
    auto picture = impl_->Draw(richText, style);
    impl_->lru.emplace_front(key, picture);
    impl_->cache[key] = impl_->lru.begin();
    if (impl_->lru.size() > kCacheSize) {
        // The map entry goes first, since its key is read from the list element about to be
        // removed.
        impl_->cache.erase(impl_->lru.back().first);
        impl_->lru.pop_back();
    }
    return picture;
}

}  // namespace engine
