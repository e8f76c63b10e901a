/*
 * Reports the dialog, the tutorial, the loading layer and the open widgets as state sections, and
 * lets a console line switch a widget or complete a tutorial task. The readers answer null, or an
 * empty array for the open widgets, while the singleton they read is absent, so asking for state
 * does not need a running interface. The widget command does need one: it parses its argument
 * first, then reaches the canvas through a helper that throws.
 */
#include "game/console/ScreensConsole.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Text.h"
#include "game/console/CallRegistry.h"
#include "game/console/Console.h"
#include "game/core/GameManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

CanvasManager& Canvas() {
    if (!CanvasManager::instance) throw std::runtime_error("the interface is not running");
    return *CanvasManager::instance;
}

// A widget by its name ("OPTION") or its number ("6").
EnumWidget ParseWidget(const std::string& text) {
    // The number is compared as text, so "6" matches widget 6 while "06" does not, and names must
    // match in case too.
    for (int32_t i = 0; i < kEnumWidgetCount; ++i) {
        auto widget = static_cast<EnumWidget>(i);
        if (text == CanvasManager::WidgetName(widget) || text == std::to_string(i)) return widget;
    }
    throw CallError("unknown widget: " + text);
}

nlohmann::json DialogState() {
    const Message* message = Message::instance;
    // Null stands for no dialog on screen, whether the object is absent or just hidden.
    if (!message || !message->isShown()) return nullptr;
    nlohmann::json state = {{"text", message->messageTxt->text},
                            {"button", message->buttonTxt->text},
                            {"cancel", message->isCancelShown()}};
    // Named only when it is not the usual "취소".
    if (message->isCancelShown() && message->cancelTxt->text != Message::kCancelText)
        state["cancelButton"] = message->cancelTxt->text;
    return state;
}

nlohmann::json TutorialState() {
    const Tutorial* tutorial = Tutorial::instance;
    // Both singletons are needed, since the step comes from the game manager and the rest from the
    // tutorial's own widgets.
    if (!tutorial || !GameManager::instance) return nullptr;
    return {{"step", GameManager::instance->LoadTutorial()},
            {"shown", tutorial->node().activeInHierarchy()},
            {"task", tutorial->explainTxt->text},
            {"success", tutorial->isSuccessShown()}};
}

nlohmann::json LoadingState() {
    const Loading* loading = Loading::instance;
    if (!loading) return nullptr;
    return {{"loading", loading->isLoadingShown()}, {"travel", loading->isTravelShown()}};
}

nlohmann::json OpenWidgets() {
    nlohmann::json open = nlohmann::json::array();
    if (CanvasManager::instance)
        for (EnumWidget widget : CanvasManager::instance->OpenWidgets())
            open.push_back(CanvasManager::WidgetName(widget));
    return open;
}

}  // namespace

void RegisterScreensConsole(Console& console) {
    console.AddStateSection("dialog", [] { return DialogState(); });
    console.AddStateSection("tutorial", [] { return TutorialState(); });
    console.AddStateSection("loading", [] { return LoadingState(); });
    console.AddStateSection("open", [] { return OpenWidgets(); });
    console.AddCommand(
        "widget", "widget NAME|NUMBER: the widget switch, as a beacon runs it (\"widget OPTION\")",
        [](const ConsoleLine& line) {
            if (line.args.size() != 1) throw CallError("usage: widget NAME|NUMBER");
            EnumWidget widget = ParseWidget(line.args[0]);
            Canvas().EnableWidget(widget);
            // The name is looked up again from the parsed value, so a widget given by number is
            // answered by name, and the open list is read after the switch.
            return nlohmann::json{{"widget", CanvasManager::WidgetName(widget)},
                                  {"open", OpenWidgets()}};
        });
    console.calls().Bind("TaskDone", [](int32_t task) { Tutorial::TaskDone(task); });
}

}  // namespace game
