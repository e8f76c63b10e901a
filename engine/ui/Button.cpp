#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Bind(std::string handlerName, std::function<void()> fn,
                  std::vector<std::string> args) {
    handler = std::move(handlerName);
    arguments = std::move(args);
    AddListener(std::move(fn));
}

void Button::Activate() {
    auto listeners = listeners_;  // a listener may rebind the button
    for (auto& fn : listeners) fn();
}

}  // namespace engine::ui
