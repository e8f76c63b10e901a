// The skill menu's widgets, made once when it is created: two tabs over the book (wear slots and
// the list of skills) and the store (the re-roll and the offers), and the info box on top.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/Skill.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::RectF kWindowRect{10, 264, 520, 680};
// 124 + 556 is the window's height of 680, so a page runs from just below the tab buttons, which
// end at 70 + 46 = 116, down to the window's lower edge.
constexpr engine::RectF kTabArea{0, 124, 520, 556};
constexpr engine::Color kEffectColor{1, 0.85f, 0.2f, 0.45f};
constexpr engine::Color kLockColor{0.05f, 0.05f, 0.07f, 0.9f};
constexpr engine::Color kResetColor{0.62f, 0.48f, 0.12f, 1};
constexpr engine::Color kTabLabel{0.1f, 0.1f, 0.12f, 1};
// Three slots of 156 with two gaps of 10 take 488; starting at 16 they end at 504, which leaves
// the same 16 on the right of the 520 wide page.
constexpr float kWearWidth = 156, kWearGap = 10;

// The text starts out empty; callers keep its address in a member so that it can be filled later.
ui::Text& MakeText(engine::Node& parent, std::string name, engine::RectF rect, int size,
                   engine::TextAlign align = engine::TextAlign::Center) {
    return ui::Make<ui::Text>(parent, std::move(name), rect, "", size, align);
}

// Lays a nearly opaque panel with a lock and a caption over the whole parent. The returned node is
// the switch: hiding it takes the cover, picture and caption away together. The caption is
// kWearWidth wide, so the cover is cut for a wear slot.
engine::Node& LockCover(engine::Node& parent, std::string name) {
    engine::Node& cover = ui::MakeFill(parent, std::move(name));
    cover.AddComponent<ui::Panel>(kLockColor);
    ui::Make<ui::Image>(cover, "lockImg", {56, 20, 44, 44}, "Sprite/Icon/Lock");
    ui::Make<ui::Text>(cover, "lockTxt", {0, 70, kWearWidth, 40}, "요리 필요", 20);
    return cover;
}

}  // namespace

// The order of creation decides what lies on top: first the backdrop, then the window, and last
// the info box, which hangs on the root rather than on a page and so covers whichever tab is open.
// The widget members are null until this has run, so it has to come before anything that fills or
// hides them.
void Skill::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "skillWindow", kWindowRect);
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>스킬</b>", 30,
                       engine::TextAlign::Left);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("EnableWidget", [this] { EnableWidget(); });

    auto& bookTab = ui::MakeButton(window, "skillInvenBtn", {20, 70, 150, 46}, "스킬북");
    bookTab.Bind("Btn_EnableSkillInvenBox", [this] { Btn_EnableSkillInvenBox(); });
    skillInvenBtnImg = bookTab.node().GetComponent<ui::Image>();
    auto& storeTab = ui::MakeButton(window, "skillStoreBtn", {180, 70, 150, 46}, "스킬상점");
    storeTab.Bind("Btn_EnableSkillStoreBox", [this] { Btn_EnableSkillStoreBox(); });
    skillStoreBtnImg = storeTab.node().GetComponent<ui::Image>();
    // The tabs are tinted white and gray, so their labels are dark.
    for (ui::Button* tab : {&bookTab, &storeTab})
        tab->node().Find("Text")->GetComponent<ui::Text>()->color = kTabLabel;

    // Both pages take the same rectangle, so one has to be hidden while the other shows.
    skillInvenBox = &ui::MakeNode(window, "skillInvenBox", kTabArea);
    BuildWearSlots(*skillInvenBox);
    // Four cells of 114 take 456 of the 500 in width. The cell size belongs together with
    // BuildSkillSlot, whose labels reach to 2 + 112 = 114.
    skillSlotContents =
        &UiLayout::List(*skillInvenBox, "skillSlotContents", {10, 140, 500, 406}, 4, {114, 124});

    skillStoreBox = &ui::MakeNode(window, "skillStoreBox", kTabArea);
    BuildStoreBox(*skillStoreBox);
    BuildInfoBox(root);
}

void Skill::BuildWearSlots(engine::Node& parent) {
    // Each slot starts 166 after the one before: slot 0 at 16, slot 1 at 182, slot 2 at 348.
    for (int32_t i = 0; i < kWearSlots; ++i) {
        engine::Node& box = ui::MakeNode(parent, UiLayout::Indexed("wearSkillImgBox", i),
                                         {16 + i * (kWearWidth + kWearGap), 0, kWearWidth, 128});
        box.AddComponent<ui::Panel>(UiLayout::kCellColor);
        wearSkillImgBox[i] = &box;
        // Made before the picture and the texts, so the highlight lies behind them.
        selectSkillSlotEffect[i] = &ui::MakeFill(box, "selectSkillSlotEffect");
        selectSkillSlotEffect[i]->AddComponent<ui::Panel>(kEffectColor);
        wearSkillImg[i] = &ui::Make<ui::Image>(box, "wearSkillImg", {46, 6, 64, 64});
        wearSkillImg[i]->preserveAspect = true;
        wearSkillLevel[i] = &MakeText(box, "wearSkillLevel", {4, 72, kWearWidth - 8, 24}, 18);
        wearSkillName[i] = &MakeText(box, "wearSkillName", {4, 98, kWearWidth - 8, 26}, 18);
        // Transparent over the slot, so that the slot itself takes the tap.
        auto& select = ui::MakeButton(box, UiLayout::Indexed("selectSkillSlotBtn", i),
                                      {0, 0, kWearWidth, 128}, "");
        select.node().GetComponent<ui::Image>()->color = engine::Color{0, 0, 0, 0};
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        select.Bind("Btn_SelectSkillSlot", [this, i] { Btn_SelectSkillSlot(i); },
                    {std::to_string(i)});
        selectSkillSlotBtn[i] = &select;
    }
    // The covers come after the loop, on top of the finished slots. Their names count from one, so
    // box 2 covers index 1 and box 3 covers index 2; index 0 has no cover.
    skillSlotLockBox2 = &LockCover(*wearSkillImgBox[1], "skillSlotLockBox2");
    skillSlotLockBox3 = &LockCover(*wearSkillImgBox[2], "skillSlotLockBox3");
}

void Skill::BuildStoreBox(engine::Node& parent) {
    resetPriceBox = &ui::MakeNode(parent, "resetPriceBox", {16, 0, 488, 60});
    ui::Make<ui::Text>(*resetPriceBox, "resetTitleTxt", {0, 8, 250, 44}, "오늘의 스킬", 24,
                       engine::TextAlign::Left);
    // The button gets no caption of its own; coin, label and price are separate children side by
    // side, ending at 34, 116 and 216 of its 220 width. Just the price is kept in a member, since
    // the other two stay as they are.
    auto& reset = ui::MakeButton(*resetPriceBox, "Btn_ResetSkillStore", {268, 4, 220, 52}, "");
    reset.node().GetComponent<ui::Image>()->color = kResetColor;
    reset.Bind("Btn_ResetSkillStore", [this] { Btn_ResetSkillStore(); });
    ui::Make<ui::Image>(reset.node(), "goldImg", {8, 13, 26, 26}, "Sprite/UI/Gold");
    ui::Make<ui::Text>(reset.node(), "resetTxt", {36, 6, 80, 40}, "새로고침", 18);
    resetPriceTxt = &MakeText(reset.node(), "resetPriceTxt", {116, 6, 100, 40}, 20);
    skillStoreSlotContents =
        &UiLayout::List(parent, "skillStoreSlotContents", {10, 70, 500, 476}, 2, {240, 88});
}

void Skill::BuildInfoBox(engine::Node& root) {
    skillInfoBox = &ui::MakeFill(root, "skillInfoBox");
    UiLayout::Backdrop(*skillInfoBox, 0.4f);
    engine::Node& window = UiLayout::Window(*skillInfoBox, "infoWindow", {50, 330, 440, 420});
    info_skillImg = &ui::Make<ui::Image>(window, "info_skillImg", {20, 20, 96, 96});
    info_skillImg->preserveAspect = true;
    info_nameTxt =
        &MakeText(window, "info_nameTxt", {130, 20, 240, 36}, 26, engine::TextAlign::Left);
    info_levelTxt =
        &MakeText(window, "info_levelTxt", {130, 58, 240, 28}, 20, engine::TextAlign::Left);
    info_categoryTxt =
        &MakeText(window, "info_categoryTxt", {130, 88, 240, 28}, 20, engine::TextAlign::Left);
    info_explainTxt =
        &MakeText(window, "info_explainTxt", {20, 130, 400, 190}, 21, engine::TextAlign::Left);
    // The caption is a text of its own kept in a member, as is the button's image, so both can
    // change with the skill shown. The two buttons span 60 to 210 and 230 to 380, which leaves 60
    // on either side of the 440 wide window.
    auto& wear = ui::MakeButton(window, "info_wearBtn", {60, 340, 150, 58}, "", "Sprite/BtnGreen");
    wear.Bind("Btn_WearSkill", [this] { Btn_WearSkill(); });
    info_wearBtn = &wear;
    info_wearBtnImg = wear.node().GetComponent<ui::Image>();
    info_wearBtnTxt = &MakeText(wear.node(), "info_wearBtnTxt", {0, 8, 150, 42}, 24);
    auto& close = ui::MakeButton(window, "Btn_CancelSkillInfoBox", {230, 340, 150, 58}, "닫기");
    close.Bind("Btn_CancelSkillInfoBox", [this] { Btn_CancelSkillInfoBox(); });
    close.backKey = true;
}

}  // namespace game
