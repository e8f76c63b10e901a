#pragma once
// The market: a shop that sells materials and the credit for gold bars, some of them a few times
// a day (the counters live in the account record and the daily reset clears them), and an
// exchange that turns a number of one material into one of a better one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class FirebaseManager;
class UserInfo;

class Market : public engine::Component, public engine::Singleton<Market> {
  public:
    static constexpr int32_t kExchanges = 7;
    static constexpr int32_t kCreditProduct = 1;  // the credit's entry of the account's products

    void Awake() override;

    // The switch's filling step: the shop tab.
    void Init();
    void Btn_StoreBox();
    void Btn_ExchangeBox();
    void UpdateMarketSlotList();
    void UpdateExchangeBox();

    void Btn_PurchaseUnderTicket();
    void Btn_PurchaseDice1();
    void Btn_PurchaseDice2();
    void Btn_PurchaseCredit();
    void Btn_PurchaseMirror();
    void Btn_EtcProduct4();
    void Btn_EtcProduct5();
    // Exchange `number` 1 … 7 of the exchange tab.
    void Btn_Exchange(int32_t number);
    void Btn_Cancel();

    // Whether the account owns the credit.
    static bool HasCredit();

    engine::Node* storeBox = nullptr;
    engine::Node* exchangeBox = nullptr;
    engine::ui::Image* storeBtnImg = nullptr;
    engine::ui::Image* exchangeBtnImg = nullptr;
    engine::ui::Text* creditCountTxt = nullptr;
    engine::Node* creditLockBox = nullptr;
    engine::ui::Text* diceCountTxt1 = nullptr;
    engine::Node* diceLockBox1 = nullptr;
    engine::ui::Text* diceCountTxt2 = nullptr;
    engine::Node* diceLockBox2 = nullptr;
    engine::ui::Text* etcCountTxt1 = nullptr;
    engine::Node* etcLockBox1 = nullptr;
    engine::ui::Text* curEtc0Count = nullptr;
    engine::ui::Text* etcCountTxt2 = nullptr;
    engine::Node* etcLockBox2 = nullptr;
    std::array<engine::ui::Text*, kExchanges> exchangeCountTxt{};

    // A product of the shop tab, paid in gold bars; a daily one counts in the account record.
    struct Product {
        const char* handler;
        void (Market::*press)();
        const char* label;
        int32_t price;
        const char* etc = nullptr;  // the material given; none for the credit
        int32_t amount = 0;
        int32_t dailyLimit = 0;                // 0: none
        int32_t UserInfo::*counter = nullptr;  // today's purchases
        void (FirebaseManager::*setCounter)(int32_t) = nullptr;
    };
    // An exchange: `pay` of one material for one of another.
    struct Exchange {
        const char* pays;
        int32_t pay;
        const char* gives;
    };
    static constexpr size_t kProducts = 7;
    // The shop tab's products in their order on the screen, and the exchanges by slot.
    static const std::array<const Product*, kProducts>& Products();
    static const Exchange& ExchangeAt(size_t i);
    // The picture of material `etc`, or of the credit for none.
    static std::string PictureOf(const char* etc);

  private:
    void BuildLayout();
    void BuildStoreBox(engine::Node& window);
    void BuildExchangeBox(engine::Node& window);
    // The network, the price and the material; counted products add one to today's counter.
    void PurchaseMaterial(const Product& product);
    // Shows a product's lock cover over its button.
    static void ShowLock(engine::Node* lockBox, bool isLocked);
};

}  // namespace game
