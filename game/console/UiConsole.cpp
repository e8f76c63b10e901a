/*
 * Drives the interface from console lines: it finds a widget by path, checks that it can be used,
 * and then presses, slides, types or points as a player would. Press and type refuse hidden
 * widgets, and press also refuses ones that are not interactable, so a script cannot reach what
 * the screen does not offer. Locate and read only inspect, and work on hidden widgets too. Each
 * command answers JSON with what it touched, and misuse is thrown as CallError with a usage line
 * or the offending path.
 */
#include "game/console/UiConsole.h"

#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/console/CallRegistry.h"
#include "game/console/Console.h"
#include "game/console/WidgetJson.h"

namespace game {

namespace {

using engine::ui::UiSystem;

// Turns a failed lookup into an error that names the path, so callers get a reference and need no
// null test of their own.
engine::Node& FindOrThrow(UiSystem& ui, const std::string& path) {
    engine::Node* node = ui.FindNode(path);
    if (!node) throw CallError("no widget at " + path);
    return *node;
}

// A slider takes the value as a drag would leave it; its handler hears the change.
nlohmann::json Slide(engine::ui::Slider& slider, const std::string& path,
                     const std::string& value) {
    if (!slider.node().activeInHierarchy()) throw CallError(path + " is not shown");
    if (!slider.interactable) throw CallError(path + " is not interactable");
    // The answer below reads the value back from the slider instead of repeating the typed number,
    // so it shows what the slider really holds.
    slider.SetValue(static_cast<float>(call_detail::ParseReal(value)));
    return {{"pressed", UiSystem::PathOf(slider.node())},
            {"handler", slider.handler},
            {"value", slider.value()}};
}

nlohmann::json Press(engine::Scene& scene, const ConsoleLine& line) {
    if (line.args.empty() || line.args.size() > 2) throw CallError("usage: press PATH [VALUE]");
    UiSystem& ui = UiSystem::Of(scene);
    const std::string& path = line.args[0];
    engine::Node& node = FindOrThrow(ui, path);
    // Sliders are handled before plain buttons because they need a value. The argument count is
    // therefore checked twice: a slider must have two arguments, and anything else exactly one.
    if (auto* slider = node.GetComponent<engine::ui::Slider>()) {
        if (line.args.size() != 2) throw CallError("usage: press " + path + " VALUE (a slider)");
        return Slide(*slider, path, line.args[1]);
    }
    if (line.args.size() != 1) throw CallError(path + " is not a slider");
    auto* button = node.GetComponent<engine::ui::Selectable>();
    if (!button) throw CallError(path + " is not a button");
    // The shown and interactable tests come before the focus change, so a refused press leaves an
    // edit in progress untouched.
    if (!button->node().activeInHierarchy()) throw CallError(path + " is not shown");
    if (!button->interactable) throw CallError(path + " is not interactable");
    ui.Focus(nullptr);  // a tap elsewhere ends an edit first, as on the screen
    button->Press();
    return {{"pressed", UiSystem::PathOf(button->node())}, {"handler", button->handler}};
}

// `type TEXT` fills the focused field, `type @PATH TEXT` the named one; the field keeps the
// keyboard until something else is pressed.
nlohmann::json Type(engine::Scene& scene, const ConsoleLine& line) {
    UiSystem& ui = UiSystem::Of(scene);
    // The text is taken from the raw rest of the line, not from the split arguments, so the spaces
    // between words survive.
    std::string text = line.rest;
    engine::ui::InputField* field = ui.focused();
    if (!line.args.empty() && line.args[0].starts_with('@')) {
        std::string path = line.args[0].substr(1);
        // A named field replaces the focused one; a node that exists but has no input field is an
        // error and does not fall back to the focus.
        field = FindOrThrow(ui, path).GetComponent<engine::ui::InputField>();
        if (!field) throw CallError(path + " is not an input field");
        size_t gap = text.find_first_of(" \t");
        // Cuts the path and the blanks after it. For "@Login/name  Bob Lee" the gap is at 11 and
        // the text starts at 13, leaving "Bob Lee". With nothing after the path, start is npos and
        // the text becomes empty, which clears the field.
        size_t start = gap == std::string::npos ? gap : text.find_first_not_of(" \t", gap);
        text = start == std::string::npos ? "" : text.substr(start);
    }
    if (!field) throw CallError("no input field has the keyboard (usage: type [@PATH] TEXT)");
    if (!field->node().activeInHierarchy()) throw CallError("the input field is not shown");
    // Focus is moved only after the checks have passed, so a refused command leaves the keyboard
    // where it was.
    ui.Focus(field);
    field->SetText(text);
    return {{"field", UiSystem::PathOf(field->node())}, {"text", field->text()}};
}

nlohmann::json Pointer(engine::Scene& scene, const ConsoleLine& line) {
    if (line.args.size() != 3) throw CallError("usage: pointer down|move|up X Y");
    // Both coordinates are parsed before the action word is looked at, so a bad number is reported
    // ahead of an unknown action.
    engine::Vec2 p{static_cast<float>(call_detail::ParseReal(line.args[1])),
                   static_cast<float>(call_detail::ParseReal(line.args[2]))};
    auto& pointer = engine::ui::PointerInput::Of(scene);
    const std::string& what = line.args[0];
    if (what == "down")
        pointer.Down(p);
    else if (what == "move")
        pointer.Move(p);
    else if (what == "up")
        pointer.Up(p);
    else
        throw CallError("usage: pointer down|move|up X Y");
    // The flag is read after the event was delivered, so it reflects this step and not the one
    // before.
    return {{"pointer", what}, {"world", pointer.worldPress()}};
}

// Where a widget lies in picture pixels: what a test aims at with a real pointer.
nlohmann::json Locate(engine::Scene& scene, const ConsoleLine& line) {
    if (line.args.size() != 1) throw CallError("usage: locate PATH");
    const engine::Node& node = FindOrThrow(UiSystem::Of(scene), line.args[0]);
    // A plain node without a Widget is refused before its rectangle is asked for.
    if (!node.GetComponent<engine::ui::Widget>())
        throw CallError(line.args[0] + " is not a widget");
    engine::RectF r = engine::ui::Canvas::ScreenRectOf(node);
    // Hidden widgets are answered as well, so check `shown` before aiming at the rectangle.
    return {{"path", UiSystem::PathOf(node)},
            {"rect", {r.x, r.y, r.w, r.h}},
            {"shown", node.activeInHierarchy()}};
}

nlohmann::json Screenshot(engine::Scene& scene, const ConsoleLine& line) {
    if (line.args.size() != 1) throw CallError("usage: screenshot FILE.png");
    engine::Renderer& renderer = engine::Renderer::Of(scene);
    // A failed write is a runtime_error and not a CallError, since the command itself was well
    // formed.
    if (!renderer.Screenshot(line.args[0]))
        throw std::runtime_error("cannot write " + line.args[0]);
    return {{"screenshot", line.args[0]}, {"drawn", renderer.stats().drawn}};
}

nlohmann::json Read(engine::Scene& scene, const ConsoleLine& line) {
    if (line.args.size() != 1) throw CallError("usage: read PATH");
    // There is no shown check here, so a hidden subtree can be inspected.
    return WidgetJson(FindOrThrow(UiSystem::Of(scene), line.args[0]));
}

nlohmann::json WidgetsState(engine::Scene& scene) {
    UiSystem& ui = UiSystem::Of(scene);
    engine::ui::InputField* field = ui.focused();
    // Null means that no input field has the keyboard, in which case `type` needs an @PATH.
    return {{"screens", ui.ActiveScreens()},
            {"focused", field ? nlohmann::json(UiSystem::PathOf(field->node())) : nullptr}};
}

}  // namespace

void RegisterUiConsole(Console& console) {
    // The commands below keep a reference to this scene, so it must outlive the console's use of
    // them.
    engine::Scene& scene = console.scene();
    console.AddCommand("press",
                       "press PATH [VALUE]: presses a shown button or toggle by node path "
                       "(\"Message/btn\", a list cell \"Inventory/itemSlotList[3]/Btn\"), or "
                       "sets a slider to VALUE",
                       [&scene](const ConsoleLine& l) { return Press(scene, l); });
    console.AddCommand("type",
                       "type [@PATH] TEXT: sets the text of the focused (or named) input field",
                       [&scene](const ConsoleLine& l) { return Type(scene, l); });
    console.AddCommand("pointer",
                       "pointer down|move|up X Y: the pointer in picture pixels (540 x 960)",
                       [&scene](const ConsoleLine& l) { return Pointer(scene, l); });
    console.AddCommand(
        "locate",
        "locate PATH: a widget's rectangle [x, y, w, h] in picture pixels and whether it is shown",
        [&scene](const ConsoleLine& l) { return Locate(scene, l); });
    console.AddCommand(
        "read",
        "read PATH: the widget subtree at PATH as JSON: path, name, shown, interactable, text "
        "and textColor, image and imageColor, a button's or toggle's handler and arg, a toggle's "
        "isOn, a slider's handler, value, min and max, and children",
        [&scene](const ConsoleLine& l) { return Read(scene, l); });
    console.AddCommand("screenshot", "screenshot FILE.png: draws the picture and writes it",
                       [&scene](const ConsoleLine& l) { return Screenshot(scene, l); });
    console.AddStateSection("widgets", [&scene] { return WidgetsState(scene); });
}

}  // namespace game
