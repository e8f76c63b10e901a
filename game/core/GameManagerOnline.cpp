// GameManager's hand-over to the online services and the reset of a new day.
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/FirebaseManager.h"

namespace game {

namespace {
constexpr int32_t kOneDayDish = 13;  // the lobby speed dish lasts until the day ends
}  // namespace

void GameManager::Start() {
    if (FirebaseManager::instance) FirebaseManager::instance->Login();
}

void GameManager::DailyReset() {
    FirebaseManager& online = *FirebaseManager::instance;
    PlayerDT& r = record();
    for (auto& offer : r.skillStoreList) offer = RandomSkillIndex();
    SaveSkillResetNum(0);
    // Counter 3 is not a daily one.
    UserInfo& account = online.userInfo;
    account.reProduct1 = 0;
    account.reProduct2 = 0;
    account.reProduct4 = 0;
    account.reProduct5 = 0;
    online.SetReProduct1(0);
    online.SetReProduct2(0);
    online.SetReProduct4(0);
    online.SetReProduct5(0);
    SaveSkillStoreList();
    SaveCookingList(kOneDayDish, false);
    if (sideHooks.onDaily) sideHooks.onDaily();
}

}  // namespace game
