/*
 * Splits text with b, color and size tags into runs of one style each. ParseRichText walks the
 * text byte by byte, lets ApplyTag update the open style at each '<' and starts a new run after
 * every tag it accepts. StripRichText joins the text of those runs, while EscapeRichText uses
 * ApplyTag only to recognise tags.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace engine {

namespace {

// The tags open at one point. The innermost color and size are at the back and win; bold is a
// nesting count. The three are independent, so tags of different kinds may overlap.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
};

// Applies the tag at the start of `rest` (which begins with '<') and returns its length, or 0
// when it is not a tag we know, in which case the '<' is plain text.
size_t ApplyTag(std::string_view rest, Style& style) {
    size_t close = rest.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view tag = rest.substr(1, close - 1);
    if (tag == "b") {
        ++style.bold;
    } else if (tag == "/b") {
        // A closing tag with nothing open changes no style but is still consumed as a tag.
        if (style.bold > 0) --style.bold;
    } else if (tag == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (tag == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
    } else if (tag.starts_with("color=")) {
        auto color = Color::FromHex(tag.substr(6));
        if (!color) return 0;
        style.colors.push_back(*color);
    } else if (tag.starts_with("size=")) {
        std::string_view num = tag.substr(5);
        int size = 0;
        auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), size);
        // The whole value must be a positive number: "size=12px" stops at the 'p' and stays plain
        // text.
        if (ec != std::errc() || end != num.data() + num.size() || size <= 0) return 0;
        style.sizes.push_back(size);
    } else {
        return 0;
    }
    return close + 1;
}

TextRun RunFor(const Style& style) {
    TextRun run;
    if (!style.colors.empty()) run.color = style.colors.back();
    if (!style.sizes.empty()) run.size = style.sizes.back();
    run.bold = style.bold > 0;
    return run;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    TextRun current = RunFor(style);
    auto flush = [&] {
        // Adjacent tags leave no empty runs: "a<b><size=20>c" gives just "a" and "c".
        if (!current.text.empty()) runs.push_back(current);
        current = RunFor(style);
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Style next = style;
            if (size_t len = ApplyTag(text.substr(i), next)) {
                flush();
                style = std::move(next);
                current = RunFor(style);
                i += len;
                continue;
            }
        }
        current.text += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text)) out += run.text;
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        Style unused;
        // Each '<' is tested with a fresh style, so a lone "</b>" is escaped too, while the '<' in
        // "a < b" stays.
        if (text[i] == '<' && ApplyTag(text.substr(i), unused) > 0) {
            out += "\xEF\xBC\x9C";  // U+FF1C
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace engine
