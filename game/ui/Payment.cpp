/*
 * Takes a price in one of two currencies, saving the balance after a successful charge and showing
 * a notice after a refused one.
 */
#include "game/ui/Payment.h"

#include <limits>

#include "game/core/GameManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Message.h"

namespace game {

bool Payment::Pay(bool isCoin, int64_t price) {
    GameManager& gm = *GameManager::instance;
    if (isCoin) {
        // The range check comes before the cast: 2147483648 does not fit in int32_t, so it is
        // refused as a shortfall.
        if (price > std::numeric_limits<int32_t>::max() ||
            !gm.SubCoin(static_cast<int32_t>(price))) {
            Message::instance->Setting("금괴가 부족합니다", "확인", false);
            return false;
        }
        gm.SaveCoin();
        if (FirebaseManager::instance) FirebaseManager::instance->SetCoin();
        return true;
    }
    if (!gm.SubGold(price)) {
        Message::instance->Setting("골드가 부족합니다", "확인", false);
        return false;
    }
    gm.SaveGold();
    return true;
}

}  // namespace game
