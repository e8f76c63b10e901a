// The leaderboard's widgets, made once when it is created: the three tabs over one scrolled list
// of rows.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/Rank.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

// Below the tutorial's task line, as the other menus.
constexpr engine::RectF kWindowRect{10, 264, 520, 680};
constexpr engine::RectF kListRect{10, 130, 500, 536};
constexpr engine::Color kTabLabel{0.1f, 0.1f, 0.12f, 1};

}  // namespace

void Rank::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "rankWindow", kWindowRect);
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>랭킹</b>", 30,
                       engine::TextAlign::Left);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });

    struct Tab {
        const char* name;
        const char* label;
        void (Rank::*press)();
    };
    const Tab tabs[kBoardCount] = {
        {"Btn_GoldRank", "골드", &Rank::Btn_GoldRank},
        {"Btn_SandbagRank", "샌드백", &Rank::Btn_SandbagRank},
        {"Btn_HighSandbagRank", "강화샌드백", &Rank::Btn_HighSandbagRank}};
    for (int32_t i = 0; i < kBoardCount; ++i) {
        auto& tab =
            ui::MakeButton(window, tabs[i].name, {20.f + 162 * i, 70, 152, 46}, tabs[i].label);
        tab.Bind(tabs[i].name, [this, press = tabs[i].press] { (this->*press)(); });
        menuBtnImg[i] = tab.node().GetComponent<ui::Image>();
        // The tabs are tinted white, so their labels are dark.
        tab.node().Find("Text")->GetComponent<ui::Text>()->color = kTabLabel;
    }

    rankContents =
        &UiLayout::List(window, "rankContents", kListRect, 1, {kListRect.w - 16, 56}, {0, 6});
}

}  // namespace game
