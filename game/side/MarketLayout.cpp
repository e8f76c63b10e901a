// The widgets of the market: the two tab buttons, the shop's products and the exchanges.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/side/Market.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

// A null name stands for the credit, the one product without a material; "Etc4" becomes
// "Sprite/Etc/Etc4".
std::string Market::PictureOf(const char* etc) {
    return etc ? std::string("Sprite/Etc/") + etc : "Sprite/Market/Credit";
}

namespace {
constexpr engine::Color kLockColor{0.02f, 0.02f, 0.03f, 0.8f};
constexpr float kProductWidth = 232, kProductHeight = 124;
constexpr float kExchangeHeight = 70;
constexpr engine::Color kTabTextColor{0.1f, 0.1f, 0.12f, 1};  // on the light tab colours
// What a product's slot shows besides its picture and price.
struct ProductWidgets {
    ui::Text* countTxt = nullptr;
    engine::Node* lockBox = nullptr;
};

ProductWidgets MakeProduct(Market& market, engine::Node& parent, size_t i,
                           const Market::Product& product) {
    // Slots fill two columns row by row. Product 5 lands in column 1 of row 2, at x = 240 and y =
    // 264. Two columns take 232 + 8 + 232 = 472, the full width of storeBox, and the fourth row
    // ends at 396 + 124 = 520 of its 540.
    const float x = static_cast<float>(i % 2) * (kProductWidth + 8);
    const float y = static_cast<float>(i / 2) * (kProductHeight + 8);
    // The node is named after the handler without its first four characters, "Btn_", so
    // Btn_PurchaseDice1 gives PurchaseDice1. A handler name shorter than that would make substr
    // throw.
    engine::Node& slot = ui::MakeNode(parent, std::string(product.handler).substr(4),
                                      {x, y, kProductWidth, kProductHeight});
    slot.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& img = ui::Make<ui::Image>(slot, "img", {8, 6, 56, 56}, Market::PictureOf(product.etc));
    img.preserveAspect = true;
    ui::Make<ui::Text>(slot, "nameTxt", {70, 4, 158, 30}, product.label, 20,
                       engine::TextAlign::Left);
    ProductWidgets widgets;
    widgets.countTxt =
        &ui::Make<ui::Text>(slot, "countTxt", {70, 32, 158, 22}, "", 17, engine::TextAlign::Left);
    auto& buy = ui::MakeButton(slot, product.handler, {8, 66, kProductWidth - 16, 50}, "");
    // The member pointer is copied into the handler, while the market is held by reference and so
    // must outlive the button.
    buy.Bind(product.handler, [&market, press = product.press] { (market.*press)(); });
    ui::Make<ui::Image>(buy.node(), "priceImg", {40, 9, 32, 32}, "Sprite/GoldBar");
    ui::Make<ui::Text>(buy.node(), "priceTxt", {76, 0, 100, 50}, std::to_string(product.price), 22);
    // The cover has the button's rectangle and the same parent, which ShowLock relies on to find
    // the button among its siblings.
    widgets.lockBox = &ui::MakeNode(slot, "lockBox", {8, 66, kProductWidth - 16, 50});
    widgets.lockBox->AddComponent<ui::Panel>(kLockColor);
    ui::Make<ui::Image>(*widgets.lockBox, "lockImg", {96, 5, 40, 40}, "Sprite/Icon/Lock");
    return widgets;
}
}  // namespace

// Awake calls this once, before anything is shown. The texts that change start empty and are
// filled by the first redraw of their tab.
void Market::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {20, 264, 500, 680});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 300, 44}, "<b>상점</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    auto& store = ui::MakeButton(window, "Btn_StoreBox", {20, 70, 220, 50}, "상점");
    store.Bind("Btn_StoreBox", [this] { Btn_StoreBox(); });
    // The tab's own image is kept because the redraws recolour it to mark the open tab.
    storeBtnImg = store.node().GetComponent<ui::Image>();
    store.node().Find("Text")->GetComponent<ui::Text>()->color = kTabTextColor;
    auto& exchange = ui::MakeButton(window, "Btn_ExchangeBox", {260, 70, 220, 50}, "교환");
    exchange.Bind("Btn_ExchangeBox", [this] { Btn_ExchangeBox(); });
    exchangeBtnImg = exchange.node().GetComponent<ui::Image>();
    exchange.node().Find("Text")->GetComponent<ui::Text>()->color = kTabTextColor;
    BuildStoreBox(window);
    BuildExchangeBox(window);
}

// The seven slots are built alike, and then the widgets that change are picked out by index into
// named members.
void Market::BuildStoreBox(engine::Node& window) {
    storeBox = &ui::MakeNode(window, "storeBox", {14, 130, 472, 540});
    std::array<ProductWidgets, kProducts> w;
    for (size_t i = 0; i < kProducts; ++i) w[i] = MakeProduct(*this, *storeBox, i, *Products()[i]);
    // Products() order: ticket, dice 1, dice 2, credit, mirror, torches, stones.
    w[0].lockBox->SetActive(false);
    // The ticket and the mirror have no daily limit and no redraw touches their covers, so these
    // are switched off here for good and their count lines get fixed texts.
    w[4].lockBox->SetActive(false);
    w[0].countTxt->text = "무제한";
    w[4].countTxt->text = "보유 한도까지";
    diceCountTxt1 = w[1].countTxt;
    diceLockBox1 = w[1].lockBox;
    diceCountTxt2 = w[2].countTxt;
    diceLockBox2 = w[2].lockBox;
    creditCountTxt = w[3].countTxt;
    creditLockBox = w[3].lockBox;
    etcCountTxt1 = w[5].countTxt;
    etcLockBox1 = w[5].lockBox;
    etcCountTxt2 = w[6].countTxt;
    etcLockBox2 = w[6].lockBox;
    // The slot itself is not returned by MakeProduct, so it is reached through the count text's
    // parent. The stock text then sits to the right of the daily count, which starts at x = 70.
    engine::Node& torches = *etcCountTxt1->node().parent();
    curEtc0Count = &ui::Make<ui::Text>(torches, "curEtc0Count", {150, 32, 80, 22}, "", 14,
                                       engine::TextAlign::Left);
}

// Slots are 78 apart, so the seventh starts at 468 and ends at 538, just inside the box's height
// of 540. An eighth would not fit.
void Market::BuildExchangeBox(engine::Node& window) {
    exchangeBox = &ui::MakeNode(window, "exchangeBox", {14, 130, 472, 540});
    for (int32_t i = 0; i < kExchanges; ++i) {
        const Exchange& e = ExchangeAt(static_cast<size_t>(i));
        const std::string number = std::to_string(i + 1);
        engine::Node& slot =
            ui::MakeNode(*exchangeBox, "Exchange" + number,
                         {0, static_cast<float>(i) * (kExchangeHeight + 8), 472, kExchangeHeight});
        slot.AddComponent<ui::Panel>(UiLayout::kCellColor);
        ui::Make<ui::Image>(slot, "payImg", {10, 7, 56, 56}, Market::PictureOf(e.pays));
        // Only the price text is kept, as the held amount in it changes; UpdateExchangeBox writes
        // it and picks its colour. The pictures are fixed by the table.
        exchangeCountTxt[static_cast<size_t>(i)] =
            &ui::Make<ui::Text>(slot, "exchangeCountTxt", {78, 0, 120, kExchangeHeight}, "", 20);
        ui::Make<ui::Text>(slot, "arrow", {198, 0, 40, kExchangeHeight}, "→", 28);
        ui::Make<ui::Image>(slot, "giveImg", {240, 7, 56, 56}, Market::PictureOf(e.gives));
        // The handler captures `i` by value, since the loop variable is gone when the button is
        // pressed, and adds 1 because Btn_Exchange counts from 1.
        ui::MakeButton(slot, "Btn_Exchange" + number, {330, 8, 130, 54}, "교환")
            .Bind("Btn_Exchange" + number, [this, i] { Btn_Exchange(i + 1); });
    }
}

}  // namespace game
