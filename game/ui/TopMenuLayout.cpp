// The top menu's widgets, made once when it is created. The play screen is 540 x 960; the top
// status bar takes its first 56 pixels and the hearts and skills its last hundred.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/ScreenProtection.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

// Builds the top menu's widgets under TopMenu's own node and stores those needed later in its
// fields. BuildLayout makes the fixed buttons, the stage and lobby bars, the pool of notice lines
// and the penalty panel, then calls the builders of the separate windows. It must run before the
// handlers and notice methods, because they use those fields without testing them. Upgrade buttons
// get their look and price text from MakePriceButton and their behaviour from BindHoldButton,
// which ties each of them to one index.
constexpr engine::Color kBoxColor{0.1f, 0.11f, 0.14f, 0.94f};
constexpr engine::Color kHealthColor{0.85f, 0.15f, 0.15f, 1};
constexpr engine::Color kPenaltyColor{1, 0.3f, 0.3f, 1};
constexpr engine::Color kGoldButton{0.27f, 0.42f, 0.66f, 1};
constexpr engine::Color kCoinButton{0.62f, 0.48f, 0.12f, 1};
constexpr engine::Color kLockColor{0.05f, 0.05f, 0.07f, 0.92f};
constexpr float kLineHeight = 24, kLineGap = 2;
// These are steps from row to row, not row heights: the rows are 8 and 6 shorter. Three rows of
// the first kind from y 72 take 336 and end at 408, above the 420 where the second group begins.
constexpr float kRowA = 112, kRowB = 78;
constexpr const char* kGoldIcon = "Sprite/UI/Gold";
constexpr const char* kCoinIcon = "Sprite/UI/Coin";
// The windows open below the tutorial's task line, which stays on top of every menu.
constexpr engine::RectF kWindowRect{10, 264, 520, 680};

ui::Text& MakeText(engine::Node& parent, std::string name, engine::RectF rect, int size,
                   engine::TextAlign align = engine::TextAlign::Left) {
    return ui::Make<ui::Text>(parent, std::move(name), rect, "", size, align);
}

engine::Node& MakePanel(engine::Node& parent, std::string name, engine::RectF rect) {
    engine::Node& node = ui::MakeNode(parent, std::move(name), rect);
    node.AddComponent<ui::Panel>(kBoxColor);
    return node;
}

// A button with its currency's icon and a price that changes.
ui::Button& MakePriceButton(engine::Node& parent, std::string name, engine::RectF rect,
                            engine::Color color, const char* currency, ui::Text*& label) {
    // Two results come back: the button as the return value and its price text through label,
    // which is a reference to the caller's pointer and so fills a field such as priceTxt[i]
    // directly.
    ui::Button& button = ui::MakeButton(parent, std::move(name), rect, "");
    button.node().GetComponent<ui::Image>()->color = color;
    ui::Make<ui::Image>(button.node(), "currencyImg", {6, 6, 26, 26}, currency);
    // The text is inset by 4 on each side, so a 136 by 92 button holds one of 128 by 84. Its
    // centred area also runs under the icon in the upper left corner.
    label = &MakeText(button.node(), "Text", {4, 4, rect.w - 8, rect.h - 8}, 22,
                      engine::TextAlign::Center);
    label->bold = true;
    return button;
}

}  // namespace

void TopMenu::BuildLayout() {
    engine::Node& root = node();
    ui::MakeButton(root, "Btn_StatUpBox", {10, 62, 96, 44}, "강화").Bind("Btn_StatUpBox", [this] {
        Btn_StatUpBox();
    });
    ui::MakeButton(root, "Btn_StatInfoBox", {112, 62, 96, 44}, "정보")
        .Bind("Btn_StatInfoBox", [this] { Btn_StatInfoBox(); });
    ui::MakeButton(root, "Btn_EnableOption", {10, 110, 96, 36}, "설정")
        .Bind("Btn_EnableOption", [this] { Btn_EnableOption(); });

    // stageBox and lobbyBox use the same rect and put a button in the same corner, so they are
    // alternatives and must not be shown together.
    stageBox = &ui::MakeNode(root, "stageBox", {0, 56, 540, 110});
    stageRoomTxt =
        &MakeText(*stageBox, "stageRoomTxt", {210, 6, 226, 44}, 24, engine::TextAlign::Center);
    ui::MakeButton(*stageBox, "Btn_LeaveStage", {440, 6, 90, 44}, "나가기")
        .Bind("Btn_LeaveStage", [this] { Btn_LeaveStage(); });
    healthBarBox = &MakePanel(*stageBox, "healthBarBox", {120, 60, 300, 30});
    // The fill keeps a border of 3 inside the 300 by 30 panel, hence 294 by 24.
    fillHealthImg = &ui::Make<ui::Image>(*healthBarBox, "fillHealthImg", {3, 3, 294, 24});
    fillHealthImg->color = kHealthColor;
    healthStackTxt =
        &MakeText(*healthBarBox, "healthStackTxt", {0, 0, 292, 30}, 20, engine::TextAlign::Right);
    lobbyBox = &ui::MakeNode(root, "lobbyBox", {0, 56, 540, 110});
    ui::MakeButton(*lobbyBox, "Btn_ShowEventBox", {440, 6, 90, 44}, "이벤트")
        .Bind("Btn_ShowEventBox", [this] { Btn_ShowEventBox(); });
    auto& saver = ui::MakeButton(root, "screenProtectionBtn", {440, 112, 90, 44}, "화면끄기");
    // The instance is looked up at each press rather than at build time, so the screen saver may
    // be created after the menu; until then the button does nothing.
    saver.Bind("Btn_EnableBox", [this] {
        if (ScreenProtection::instance) ScreenProtection::instance->Btn_EnableBox(true);
    });
    screenProtectionBtn = &saver.node();

    // The notices: a column of lines below the tutorial task, oldest on top; the parked lines
    // wait hidden.
    GettingSlotContents = &ui::MakeNode(
        root, "GettingSlotContents", {10, 270, 330, kGettingSlotCount * (kLineHeight + kLineGap)});
    // The group places the lines, so they carry no positions of their own. Each takes 24 plus a
    // gap of 2, the same 26 used for the node's height above; that height is fixed, so fitHeight
    // is off.
    auto& column = GettingSlotContents->AddComponent<ui::LayoutGroup>();
    column.cellSize = {330, kLineHeight};
    column.spacing = {0, kLineGap};
    column.padding = 0;
    column.fitHeight = false;
    EmptyGettingSlotBox = &ui::MakeNode(root, "EmptyGettingSlotBox", {0, 0, 0, 0});
    EmptyGettingSlotBox->SetActive(false);
    // The whole pool is made here and TakeGettingSlot adds nothing to it, so kGettingSlotCount is
    // the limit on notices shown at once.
    for (int32_t i = 0; i < kGettingSlotCount; ++i) {
        engine::Node& line = scene().Instantiate("Prefabs/GettingSlot", EmptyGettingSlotBox);
        // Inactive is the mark of a free line. One left active here would never be handed out by
        // TakeGettingSlot.
        line.SetActive(false);
        gettingSlotList.push_back(line.GetComponent<GettingSlot>());
    }

    penaltyBox = &MakePanel(root, "penaltyBox", {120, 380, 300, 120});
    // Both penalty texts hang on this inner node, so a change to its transform moves or scales
    // them together and leaves the panel around them as it is.
    penaltyscaleBox = &ui::MakeFill(*penaltyBox, "penaltyscaleBox");
    penaltyNoticeTxt = &MakeText(*penaltyscaleBox, "penaltyNoticeTxt", {10, 14, 280, 40}, 24,
                                 engine::TextAlign::Center);
    penaltyGoldTxt = &MakeText(*penaltyscaleBox, "penaltyGoldTxt", {10, 62, 280, 40}, 26,
                               engine::TextAlign::Center);
    penaltyGoldTxt->color = kPenaltyColor;

    BuildStatUpBox(root);
    BuildStatInfoBox(root);
    BuildJobSkillBox(root);
    BuildArmedBox(root);
}

// The index tells Btn_StatUp_Down which stat and currency are meant, so it must be unique across
// all three groups of buttons.
void TopMenu::BindHoldButton(ui::Button& button, int32_t index) {
    // The pointer holds and releases the button; a script's press is one tap. The click that
    // ends a pointer press arrives while the interface still holds that press: it buys nothing.
    button.onPointerDown = [this, index](const ui::PointerEvent&) { Btn_StatUp_Down(index); };
    button.onPointerUp = [this](const ui::PointerEvent&) { Btn_StatUp_Up(); };
    button.Bind("Btn_StatUp_Down",
                [this, index] {
                    // Without this test one tap by pointer would call Btn_StatUp_Down twice, once
                    // from onPointerDown and again from the click.
                    if (ui::UiSystem::Of(scene()).pressing()) return;
                    Btn_StatUp_Down(index);
                    // A bound press has no release event, so the hold begun on the line before is
                    // ended here at once.
                    Btn_StatUp_Up();
                },
                {std::to_string(index)});
}

void TopMenu::BuildStatUpBox(engine::Node& root) {
    statUpBox = &UiLayout::Window(root, "statUpBox", kWindowRect);
    ui::Make<ui::Text>(*statUpBox, "titleTxt", {20, 14, 380, 44}, "<b>강화</b>", 30);
    // Closing uses the same handler as the menu's own button, so there is one path for both.
    UiLayout::CloseButton(*statUpBox, "Btn_StatUpBox").Bind("Btn_StatUpBox", [this] {
        Btn_StatUpBox();
    });
    for (int32_t i = 0; i < kStatUpRows; ++i) {
        engine::Node& row = ui::MakeNode(*statUpBox, UiLayout::Indexed("rowA", i),
                                         {10, 72 + i * kRowA, 500, kRowA - 8});
        nameTxt[i] = &MakeText(row, "nameTxt", {6, 4, 200, 38}, 26);
        valueTxt[i] = &MakeText(row, "valueTxt", {6, 44, 200, 56}, 20);
        upBtn[i] = &MakePriceButton(row, UiLayout::Indexed("upBtn", i), {214, 6, 136, 92},
                                    kGoldButton, kGoldIcon, priceTxt[i]);
        upBtn2[i] = &MakePriceButton(row, UiLayout::Indexed("upBtn2", i), {358, 6, 136, 92},
                                     kCoinButton, kCoinIcon, coinPriceTxt[i]);
        BindHoldButton(*upBtn[i], i);
        // The indices run in blocks of kStatUpRows: gold buttons first, then coin buttons, then
        // the second group. With three rows, row 1 sends 1 for gold and 4 for coin, and row 1 of
        // the second group sends 7.
        BindHoldButton(*upBtn2[i], kStatUpRows + i);
    }
    for (int32_t i = 0; i < kStatUpRows; ++i) {
        engine::Node& row = ui::MakeNode(*statUpBox, UiLayout::Indexed("rowB", i),
                                         {10, 420 + i * kRowB, 500, kRowB - 6});
        nameTxtB[i] = &MakeText(row, "nameTxtB", {6, 2, 240, 36}, 24);
        valueTxtB[i] = &MakeText(row, "valueTxtB", {6, 38, 240, 32}, 20);
        upBtnB[i] = &MakePriceButton(row, UiLayout::Indexed("upBtnB", i), {290, 4, 204, 64},
                                     kGoldButton, kGoldIcon, priceTxtB[i]);
        BindHoldButton(*upBtnB[i], kStatUpRows * 2 + i);
        // The lock fills the whole row, its button included, and its text is 72 high to match the
        // row's 78 - 6.
        upBoxLockB[i] = &ui::MakeFill(row, UiLayout::Indexed("upBoxLockB", i));
        upBoxLockB[i]->AddComponent<ui::Panel>(kLockColor);
        ui::Make<ui::Text>(*upBoxLockB[i], "lockTxt", {0, 0, 500, 72}, "무력 레벨이 부족합니다",
                           22);
    }
    // Called after the rows because the job page lies over them: it starts at y 66, above the
    // first row, and ends at 670.
    BuildStatUpBoxC(*statUpBox);
}

void TopMenu::BuildStatInfoBox(engine::Node& root) {
    statInfoBox = &UiLayout::Window(root, "statInfoBox", kWindowRect);
    ui::Make<ui::Text>(*statInfoBox, "titleTxt", {20, 14, 380, 44}, "<b>능력치</b>", 30);
    UiLayout::CloseButton(*statInfoBox, "Btn_StatInfoBox").Bind("Btn_StatInfoBox", [this] {
        Btn_StatInfoBox();
    });
    auto& view = ui::Make<ui::ScrollView>(*statInfoBox, "scroll", {10, 72, 500, 598});
    // The content starts with no height because the number of lines comes from StatInfoNames().
    // Each cell is 488 wide, which with a padding of 6 on both sides makes 500.
    engine::Node& content = ui::MakeNode(view.node(), "content", {0, 0, 500, 0});
    view.content = engine::NodeRef(&content);
    auto& list = content.AddComponent<ui::LayoutGroup>();
    list.cellSize = {488, 30};
    list.spacing = {0, 2};
    list.padding = 6;
    // UpdateStatInfoBox writes to these texts by position, so they must be added in the table's
    // order, and only once.
    for (const std::string& name : StatInfoNames())
        statInfoTxt.push_back(&MakeText(content, name, {0, 0, 488, 30}, 22));
}

}  // namespace game
