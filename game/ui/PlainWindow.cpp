/*
 * Builds a titled window for derived components, which call MakeWindow and can then place their
 * own parts under contents, null until then.
 */
#include "game/ui/PlainWindow.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

void PlainWindow::MakeWindow(const std::string& title) {
    UiLayout::Backdrop(node());
    engine::Node& window = UiLayout::Window(node(), "window", {30, 180, 480, 600});
    engine::ui::Make<engine::ui::Text>(window, "titleTxt", {20, 16, 380, 48},
                                       "<b>" + title + "</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    // The area starts below the title and leaves 20 at each side and at the bottom of the 480 by
    // 600 window: 80 + 500 = 580.
    contents = &engine::ui::MakeNode(window, "contents", {20, 80, 440, 500});
    node().SetActive(false);
}

void PlainWindow::Btn_Cancel() {
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

}  // namespace game
