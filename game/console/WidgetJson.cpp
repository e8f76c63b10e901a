/*
 * Turns a widget node and its descendants into nested JSON by depth-first recursion. WidgetJson
 * writes the keys common to every node, then checks for one component after another; each one
 * found adds keys or replaces earlier ones, so the order of the checks decides which value stands.
 * Colours pass through Hex and handler arguments through Argument.
 */
#include "game/console/WidgetJson.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

// Ten characters hold "#", eight hex digits and the terminating null.
std::string Hex(const engine::Color& c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.R8(), c.G8(), c.B8(), c.A8());
    return text;
}

// A handler's argument as a script would write it: a whole number or a flag as such, any
// other text as text.
nlohmann::json Argument(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    // At most 18 characters reach std::stoll, and 18 digits fit a long long, so it cannot throw
    // for range. "-12" becomes the number -12, while a lone "-" or a 19-digit string stays text.
    if (!text.empty() && text.size() < 19) {
        size_t digits = text[0] == '-' ? 1 : 0;
        if (digits < text.size() &&
            text.find_first_not_of("0123456789", digits) == std::string::npos)
            return std::stoll(text);
    }
    return text;
}

void AddSelectable(nlohmann::json& out, const engine::ui::Selectable& s) {
    out["interactable"] = s.interactable;
    out["handler"] = s.handler;
    out["arg"] = s.arguments.empty() ? nlohmann::json(nullptr) : Argument(s.arguments.front());
    // The list repeats the first argument, so it is complete by itself; with one argument or none
    // the key is absent.
    if (s.arguments.size() > 1) {
        nlohmann::json args = nlohmann::json::array();
        for (const std::string& a : s.arguments) args.push_back(Argument(a));
        out["args"] = args;
    }
    if (auto* toggle = dynamic_cast<const engine::ui::Toggle*>(&s)) out["isOn"] = toggle->isOn();
}

void AddSlider(nlohmann::json& out, const engine::ui::Slider& s) {
    out["interactable"] = s.interactable;
    out["handler"] = s.handler;
    out["value"] = s.value();
    out["min"] = s.minValue;
    out["max"] = s.maxValue;
}

}  // namespace

nlohmann::json WidgetJson(const engine::Node& node) {
    nlohmann::json out = {{"path", engine::ui::UiSystem::PathOf(node)},
                          {"name", node.name},
                          {"shown", node.activeInHierarchy()},
                          {"interactable", false}};
    if (auto* text = node.GetComponent<engine::ui::Text>()) {
        out["text"] = text->text;
        out["textColor"] = Hex(text->color);
    }
    // Checked after Text, so on a node with both, the field's content and colour win.
    if (auto* field = node.GetComponent<engine::ui::InputField>()) {
        out["text"] = field->text();
        out["textColor"] = Hex(field->textColor);
        out["interactable"] = true;
    }
    if (auto* image = node.GetComponent<engine::ui::Image>()) {
        out["image"] = image->sprite();
        out["imageColor"] = Hex(image->color);
        if (image->fillAmount != 1) out["fillAmount"] = image->fillAmount;
    }
    if (auto* selectable = node.GetComponent<engine::ui::Selectable>())
        AddSelectable(out, *selectable);
    // Checked last: the slider's interactable and handler replace a Selectable's, while an "arg"
    // from AddSelectable stays.
    if (auto* slider = node.GetComponent<engine::ui::Slider>()) AddSlider(out, *slider);
    nlohmann::json children = nlohmann::json::array();
    for (const engine::Node* child : node.children()) children.push_back(WidgetJson(*child));
    out["children"] = std::move(children);
    return out;
}

}  // namespace game
