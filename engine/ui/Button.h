#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

// Calls its listeners in the order they were added when clicked.
class Button : public Selectable {
  public:
    // Names the handler (for scripts) and adds it as a listener.
    void Bind(std::string handlerName, std::function<void()> fn,
              std::vector<std::string> args = {});
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }

  protected:
    void Activate() override;

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine::ui
