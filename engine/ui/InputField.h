#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A one-line text box. Pressing it takes the keyboard (Hangul comes composed by the
// platform's input method); pressing elsewhere or Enter ends the edit.
class InputField : public Widget {
  public:
    InputField() { raycastTarget = true; }

    std::string placeholder;
    int fontSize = 24;
    int characterLimit = 0;  // characters; 0 means none
    Color background{0.95f, 0.95f, 0.97f, 1};
    Color textColor{0.08f, 0.08f, 0.1f, 1};

    const std::string& text() const { return text_; }
    void SetText(std::string text);  // cut to the limit; listeners hear changes
    bool focused() const { return focused_; }

    void AddValueChangedListener(std::function<void(const std::string&)> fn) {
        onValueChanged_.push_back(std::move(fn));
    }
    void AddEndEditListener(std::function<void(const std::string&)> fn) {
        onEndEdit_.push_back(std::move(fn));
    }

    void Insert(std::string_view utf8);
    void Backspace();
    void SetComposition(std::string composing) { composition_ = std::move(composing); }
    void BeginEdit() { focused_ = true; }
    void EndEdit();

    bool HandlesPress() const override { return true; }
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

    static size_t CharacterCount(std::string_view utf8);

  private:
    std::string text_, composition_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> onValueChanged_, onEndEdit_;
};

}  // namespace engine::ui
