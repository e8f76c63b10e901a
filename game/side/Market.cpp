/*
 * Sells seven shop products for gold bars and trades materials at seven fixed rates, on two tabs
 * of which one is shown at a time. The product and exchange tables drive both the layout, through
 * Products() and ExchangeAt(), and the button handlers, so a price is written once. Material
 * purchases run through PurchaseMaterial, which changes the stock and the account's daily counter;
 * slots that show such values are then redrawn by UpdateMarketSlotList. The credit has its own
 * handler because it sets an account flag instead of adding to a stock. BuildLayout must run
 * before any redraw, since the widget pointers are used unchecked.
 */
#include "game/side/Market.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/data/DataTableManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Payment.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr int32_t kSoundPurchase = 4;
constexpr engine::Color kEnoughColor = engine::colors::kWhite;
constexpr engine::Color kShortColor{1, 0.25f, 0.25f, 1};

using Product = Market::Product;
// The initializers follow the field order of Product. This entry stops after the amount, so its
// limit stays 0 and its counter null, which IsSoldOutToday takes as unlimited.
const Product kUnderTicket{
    "Btn_PurchaseUnderTicket", &Market::Btn_PurchaseUnderTicket, "지하티켓", 20, "Etc9", 1};
// A daily product needs all three trailing fields: the limit, the counter and the setter.
// PurchaseMaterial tests only the counter before it calls the setter, so a counter must not be
// given without one.
const Product kDice1{
    "Btn_PurchaseDice1",   &Market::Btn_PurchaseDice1,     "꽃사탕", 50, "Etc14", 1, 5,
    &UserInfo::reProduct1, &FirebaseManager::SetReProduct1};
const Product kDice2{
    "Btn_PurchaseDice2",   &Market::Btn_PurchaseDice2,     "요괴사탕", 100, "Etc15", 1, 1,
    &UserInfo::reProduct2, &FirebaseManager::SetReProduct2};
// There is no material here, so this entry must not go through PurchaseMaterial, which hands `etc`
// straight to the stock.
const Product kCredit{"Btn_PurchaseCredit", &Market::Btn_PurchaseCredit, "크레딧", 400};
const Product kMirror{"Btn_PurchaseMirror", &Market::Btn_PurchaseMirror, "거울", 100, "Etc4", 1};
const Product kTorches{
    "Btn_EtcProduct4",     &Market::Btn_EtcProduct4,       "횃불 100개", 100, "Etc0", 100, 5,
    &UserInfo::reProduct4, &FirebaseManager::SetReProduct4};
const Product kStone{
    "Btn_EtcProduct5",     &Market::Btn_EtcProduct5,       "조작된 돌조각", 10, "Etc18", 1, 5,
    &UserInfo::reProduct5, &FirebaseManager::SetReProduct5};

// Exchanges chain: 10 Etc10 give one Etc11, 10 of those one Etc12, 10 of those one Etc17 and 5 of
// those one Etc20, so a single Etc20 takes 5,000 Etc10. The row order is the slot order, and
// button `number` uses row number - 1.
const std::array<Market::Exchange, Market::kExchanges> kExchangeTable = {{
    {"Etc10", 10, "Etc11"},
    {"Etc11", 10, "Etc12"},
    {"Etc6", 40, "Etc9"},
    {"Etc12", 10, "Etc17"},
    {"Etc12", 5, "Etc19"},
    {"Etc17", 5, "Etc20"},
    {"Etc13", 15, "Etc21"},
}};

FirebaseManager* Online() {
    return FirebaseManager::instance;
}

int32_t TodayCount(const Market::Product& product) {
    // A null member pointer must not be dereferenced, so products without a counter leave here
    // with 0, as does a call without the online manager.
    if (!product.counter || !Online()) return 0;
    return Online()->userInfo.*product.counter;
}

std::string DailyText(const Market::Product& product) {
    return "일 " + std::to_string(TodayCount(product)) + "/" + std::to_string(product.dailyLimit);
}

// Whether the stock of material `etc` is at the cap.
bool IsFull(const char* etc) {
    GameManager& gm = *GameManager::instance;
    return gm.GetEtcCount(etc) >= gm.maxEtcCount;
}

void ShowRefusal(const std::string& text) {
    Message::instance->Setting(text, "확인", false);
}

// The limit is tested first because an unlimited product has count 0 and limit 0, and 0 >= 0 alone
// would report it sold out.
bool IsSoldOutToday(const Market::Product& product) {
    return product.dailyLimit > 0 && TodayCount(product) >= product.dailyLimit;
}

}  // namespace

const std::array<const Market::Product*, Market::kProducts>& Market::Products() {
    // BuildStoreBox picks its widgets by position in this list, so a change of order here needs
    // the same change to the indexes there.
    static const std::array<const Product*, kProducts> products = {
        &kUnderTicket, &kDice1, &kDice2, &kCredit, &kMirror, &kTorches, &kStone};
    return products;
}

const Market::Exchange& Market::ExchangeAt(size_t i) {
    // at() throws for an index past the table instead of reading beyond it.
    return kExchangeTable.at(i);
}

void Market::Awake() {
    if (!RegisterSingleton()) return;
    // The widgets must exist before the toggle is registered below, because its filling step Init
    // writes to them.
    BuildLayout();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->market = this;
        canvas->SetWidgetToggle(EnumWidget::MARKET, node(), [this] { Init(); });
    }
}

bool Market::HasCredit() {
    const FirebaseManager* online = Online();
    if (!online) return false;
    const std::vector<bool>& product = online->userInfo.product;
    // The stored list may be too short to hold the credit's entry: with index 1, a list of no or
    // one element means not owned.
    return static_cast<size_t>(kCreditProduct) < product.size() && product[kCreditProduct];
}

void Market::Init() {
    UpdateMarketSlotList();
}

void Market::Btn_StoreBox() {
    UiLinks::PlayEffect(scene(), 0);
    UpdateMarketSlotList();
}

void Market::Btn_ExchangeBox() {
    UiLinks::PlayEffect(scene(), 0);
    UpdateExchangeBox();
}

void Market::Btn_Cancel() {
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

// The cover must be a direct sibling of the button it stands for. Only siblings with a Button are
// switched, so the slot's picture, name and count stay visible.
void Market::ShowLock(engine::Node* lockBox, bool isLocked) {
    lockBox->SetActive(isLocked);
    // The cover hides the button under it.
    for (engine::Node* sibling : lockBox->parent()->children())
        if (sibling != lockBox && sibling->GetComponent<ui::Button>())
            sibling->SetActive(!isLocked);
}

void Market::UpdateMarketSlotList() {
    storeBox->SetActive(true);
    exchangeBox->SetActive(false);
    if (const CanvasManager* canvas = CanvasManager::instance) {
        // The open tab takes menuColorOff and the other one menuColorOn; UpdateExchangeBox sets
        // the same pair the other way round.
        storeBtnImg->color = canvas->menuColorOff;
        exchangeBtnImg->color = canvas->menuColorOn;
    }
    GameManager& gm = *GameManager::instance;
    const bool credit = HasCredit();
    creditCountTxt->text = credit ? "1/1" : "0/1";
    ShowLock(creditLockBox, credit);
    diceCountTxt1->text = DailyText(kDice1);
    ShowLock(diceLockBox1, IsSoldOutToday(kDice1));
    diceCountTxt2->text = DailyText(kDice2);
    ShowLock(diceLockBox2, IsSoldOutToday(kDice2));
    etcCountTxt1->text = DailyText(kTorches);
    curEtc0Count->text = "(보유 " + std::to_string(gm.GetEtcCount(kTorches.etc)) + "/" +
                         std::to_string(gm.maxEtcCount) + ")";
    ShowLock(etcLockBox1, IsSoldOutToday(kTorches));
    etcCountTxt2->text = DailyText(kStone);
    ShowLock(etcLockBox2, IsSoldOutToday(kStone));
}

// The checks return before anything changes, and the payment comes last among them, so a sold-out
// product or a failed connection check costs nothing. The stock is saved only after the payment
// has succeeded.
void Market::PurchaseMaterial(const Product& product) {
    GameManager& gm = *GameManager::instance;
    // The cover hides a sold-out product; a late tap buys nothing.
    if (IsSoldOutToday(product)) return;
    if (!gm.CheckInternet()) return;
    if (!Payment::Pay(true, product.price)) return;
    UiLinks::PlayEffect(scene(), kSoundPurchase);
    gm.SetEtc(product.etc, product.amount);
    gm.SaveEtcList();
    FirebaseManager* online = Online();
    // What the gold bars bought is kept by the cloud as the bars are.
    if (online) online->SetEtcList();
    if (product.counter && online) {
        // This is a reference into the account record, so the redraw that follows already sees the
        // new count. The fifth purchase of a product limited to 5 turns 4 into 5, and its cover
        // appears.
        int32_t& count = online->userInfo.*product.counter;
        ++count;
        (online->*product.setCounter)(count);
    }
}

void Market::Btn_PurchaseUnderTicket() {
    PurchaseMaterial(kUnderTicket);
    UpdateMarketSlotList();
}

void Market::Btn_PurchaseDice1() {
    PurchaseMaterial(kDice1);
    UpdateMarketSlotList();
}

void Market::Btn_PurchaseDice2() {
    PurchaseMaterial(kDice2);
    UpdateMarketSlotList();
}

void Market::Btn_PurchaseMirror() {
    // The cap is tested before paying, so a full stock costs no gold bars. No redraw follows the
    // purchase, as the mirror's slot shows a fixed text.
    if (IsFull(kMirror.etc)) {
        ShowRefusal(std::to_string(GameManager::instance->maxEtcCount) + "개를 초과할 수 없습니다");
        return;
    }
    PurchaseMaterial(kMirror);
}

void Market::Btn_EtcProduct4() {
    if (IsFull(kTorches.etc)) {
        ShowRefusal("횃불이 가득찼습니다");
        return;
    }
    PurchaseMaterial(kTorches);
    UpdateMarketSlotList();
}

void Market::Btn_EtcProduct5() {
    PurchaseMaterial(kStone);
    UpdateMarketSlotList();
}

void Market::Btn_PurchaseCredit() {
    GameManager& gm = *GameManager::instance;
    FirebaseManager* online = Online();
    // Ownership is recorded in the account, so without the online manager nothing is charged; the
    // second test keeps the credit from being paid for twice.
    if (!online || HasCredit()) return;
    if (!gm.CheckInternet()) return;
    if (!Payment::Pay(true, kCredit.price)) return;
    UiLinks::PlayEffect(scene(), kSoundPurchase);
    std::vector<bool>& product = online->userInfo.product;
    // A list of no or one element grows to two, so that index 1 exists before it is written.
    if (product.size() <= static_cast<size_t>(kCreditProduct)) product.resize(kCreditProduct + 1);
    product[kCreditProduct] = true;
    online->SetProduct(kCreditProduct, true);
    UpdateMarketSlotList();
    const auto buffRows = static_cast<int32_t>(DataTableManager::instance->checkInBuffDT.size());
    // The draw starts at 1, so row 0 is left out, and a table with fewer than two rows draws
    // nothing.
    if (buffRows > 1) online->SetRandomBuff(scene().random().Range(1, buffRows));
    gm.player->Setting(false);
    online->SavePlayerDT();
}

void Market::UpdateExchangeBox() {
    exchangeBox->SetActive(true);
    storeBox->SetActive(false);
    if (const CanvasManager* canvas = CanvasManager::instance) {
        exchangeBtnImg->color = canvas->menuColorOff;
        storeBtnImg->color = canvas->menuColorOn;
    }
    GameManager& gm = *GameManager::instance;
    for (size_t i = 0; i < kExchangeTable.size(); ++i) {
        const Exchange& e = kExchangeTable[i];
        const int32_t held = gm.GetEtcCount(e.pays);
        ui::Text& txt = *exchangeCountTxt[i];
        txt.text = std::to_string(e.pay) + " (" + std::to_string(held) + ")";
        // Holding exactly the price is enough: 10 held for a price of 10 stays white, 9 turns red.
        txt.color = held >= e.pay ? kEnoughColor : kShortColor;
    }
}

void Market::Btn_Exchange(int32_t number) {
    UiLinks::PlayEffect(scene(), 0);
    // Numbers count from 1, so 0 and anything above kExchanges are dropped before they become an
    // index.
    if (number < 1 || number > kExchanges) return;
    const Exchange& e = kExchangeTable[static_cast<size_t>(number - 1)];
    GameManager& gm = *GameManager::instance;
    // A full stock of the target is refused before the payment is taken, so no material is given
    // up for nothing.
    if (IsFull(e.gives)) {
        ShowRefusal("재료가 가득 차 교환이 불가능합니다");
        return;
    }
    // The result tells whether the material could be taken. The new material is added only after
    // that, so a short stock ends the exchange with nothing gained.
    if (!gm.SetEtc(e.pays, -e.pay)) {
        ShowRefusal("재료가 부족합니다");
        return;
    }
    gm.SetEtc(e.gives, 1);
    gm.SaveEtcList();
    UiLinks::PlayEffect(scene(), kSoundPurchase);
    UpdateExchangeBox();
}

}  // namespace game
