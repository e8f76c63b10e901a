// The chat's widgets, made once when it is created: the chat button on the play screen, and the
// window with its lines, its size button and the input row.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/Chat.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::Color kWindowColor{0.05f, 0.06f, 0.09f, 0.72f};
constexpr float kSizeButton = 30;

}  // namespace

// Makes the widgets and keeps pointers to those that other methods need later. The taps come back
// through lambdas that hold this, so the component has to live as long as its buttons.
void Chat::BuildLayout() {
    engine::Node& root = node();
    auto& button = ui::MakeButton(root, "Btn_Chat", {30, 818, 64, 44}, "채팅");
    button.Bind("EnableWidget", [this] { EnableWidget(); });

    chatBox = &ui::MakeNode(root, "chatBox", {10, 500, chatSize2.x, chatSize2.y});
    chatBox->AddComponent<ui::Panel>(kWindowColor);
    auto& view = ui::Make<ui::ScrollView>(*chatBox, "chatContentsView", {0, 0, 0, 0});
    linesView_ = &view.node();
    // Stretched over the window; UpdateChatSize leaves room for the input row.
    auto* rect = linesView_->GetComponent<ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->offsetMin = {0, 0};
    // Keeps a strip of 34 free on the right, the size button's 30 and a gap of 4, so that the
    // lines stay clear of the button.
    rect->offsetMax = {-kSizeButton - 4, 0};
    engine::Node& content =
        ui::MakeNode(view.node(), "chatContents", {0, 0, chatSize2.x - kSizeButton - 4, 0});
    view.content = engine::NodeRef(&content);
    auto& list = content.AddComponent<ui::LayoutGroup>();
    list.columns = 1;
    // 323 wide: the content's 331 less the padding of 4 on each side.
    list.cellSize = {chatSize2.x - kSizeButton - 12, 26};
    list.spacing = {0, 2};
    list.padding = 4;
    chatContents = &content;

    auto& size =
        ui::MakeButton(*chatBox, "Btn_EnableSizeBox", {0, 2, kSizeButton, kSizeButton}, "▲");
    auto* sizeRect = size.node().GetComponent<ui::RectTransform>();
    // Pinned to the top right corner, so it stays there when the window changes shape; at 2 to 32
    // from the top it also fits the one-line window, which is 35 high.
    sizeRect->anchorMin = sizeRect->anchorMax = {1, 0};
    sizeRect->offsetMin = {-kSizeButton - 2, 2};
    sizeRect->offsetMax = {-2, 2 + kSizeButton};
    size.Bind("Btn_EnableSizeBox", [this] { Btn_EnableSizeBox(); });

    sendBox = &ui::MakeNode(*chatBox, "sendBox", {0, 0, chatSize2.x, kSendRowHeight});
    auto* sendRect = sendBox->GetComponent<ui::RectTransform>();
    // Anchored to the bottom edge over the full width, so the row follows the window's height.
    sendRect->anchorMin = {0, 1};
    sendRect->anchorMax = {1, 1};
    sendRect->offsetMin = {0, -kSendRowHeight};
    sendRect->offsetMax = {0, 0};
    // Runs from 4 to 283; the send button takes 287 to 361, which leaves gaps of 4 in the width of
    // 365.
    chatInput = &ui::Make<ui::InputField>(*sendBox, "chatInput",
                                          {4, 4, chatSize2.x - 86, kSendRowHeight - 8});
    chatInput->fontSize = 18;
    chatInput->placeholder = "메세지 입력";
    ui::MakeButton(*sendBox, "Btn_SendChat", {chatSize2.x - 78, 4, 74, kSendRowHeight - 8}, "전송")
        .Bind("Btn_SendChat", [this] { Btn_SendChat(); });
}

}  // namespace game
