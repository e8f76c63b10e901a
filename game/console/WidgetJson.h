#pragma once
// The console's view of the interface: a widget subtree as JSON, what `read PATH` prints.

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace game {

// For each node: its full path (usable with `press`), name, whether it is shown and
// interactable, its text and text colour, its image and image colour, what a button, toggle or
// slider runs ("handler", "arg"), a toggle's or slider's value, and its children. Keys that do
// not apply to a node are left out; colours are "#RRGGBBAA".
nlohmann::json WidgetJson(const engine::Node& node);

}  // namespace game
