/*
 * Edits one line of UTF-8 text. Insert and Backspace build a new string and pass it to SetText,
 * which applies the limit and tells the listeners. Text still being composed is held apart from
 * text_: Draw shows it at the end, but listeners and the limit don't see it.
 */
#include "engine/ui/InputField.h"

#include "engine/text/TextRenderer.h"

namespace engine::ui {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so counting the other bytes counts
// code points.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `count` characters of the text.
std::string Head(std::string_view utf8, size_t count) {
    size_t i = 0, seen = 0;
    while (i < utf8.size()) {
        if (!IsContinuation(utf8[i])) {
            // Stops at the first byte of the next character, so the last one kept has all its
            // bytes: one character of a two-byte letter followed by "a" ends at i = 2.
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace

size_t InputField::CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8) n += !IsContinuation(c);
    return n;
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0 && CharacterCount(text) > static_cast<size_t>(characterLimit))
        text = Head(text, characterLimit);
    if (text == text_) return;
    text_ = std::move(text);
    // Iterates over a copy, so a listener may add another without upsetting this loop.
    auto listeners = onValueChanged_;
    for (auto& fn : listeners) fn(text_);
}

void InputField::Insert(std::string_view utf8) {
    composition_.clear();
    std::string clean;
    // The unsigned cast matters: bytes of multi-byte characters are 0x80 and up, and as negative
    // chars they would be dropped along with the control codes.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') clean += c;  // one line: no breaks
    SetText(text_ + clean);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back from the last byte to the one that starts its character, so a three-byte Hangul
    // syllable goes as a whole.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    SetText(text_.substr(0, end));
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls EndEdit again returns at once.
    focused_ = false;
    composition_.clear();
    auto listeners = onEndEdit_;
    for (auto& fn : listeners) fn(text_);
}

void InputField::Draw(UiDrawContext& ctx, const RectF& rect) {
    ctx.graphics.FillRect(rect, background);
    if (focused_)
        ctx.graphics.FillRect({rect.x, rect.y + rect.h - 3, rect.w, 3}, Color{0.2f, 0.5f, 1, 1});
    TextStyle style;
    style.fontSize = fontSize;
    bool empty = text_.empty() && composition_.empty();
    style.color = empty ? Color{0.55f, 0.55f, 0.6f, 1} : textColor;
    std::string shown = empty ? placeholder : text_ + composition_;
    float x = rect.x + 10;
    if (auto picture = ctx.text.Render(shown, style)) {
        float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
        // Long text keeps its end in view.
        float room = rect.w - 20;
        // With room 200 and text 300 wide, the text starts 100 left of the margin and its right
        // end meets the inner edge.
        RectF dst{w > room ? rect.x + 10 + room - w : x, rect.y + (rect.h - h) / 2, w, h};
        ctx.graphics.Draw(*picture, dst);
        x = dst.x + (empty ? 0 : w);
    }
    if (focused_)
        ctx.graphics.FillRect({x + 1, rect.y + rect.h * 0.2f, 2, rect.h * 0.6f}, textColor);
}

}  // namespace engine::ui
