#include "game/core/records/UserInfo.h"

#include "game/core/GameManager.h"
#include "game/core/records/RecordSizes.h"

namespace game {

// A new account belongs to this device; with no GameManager (tools, tests) to nobody.
UserInfo::UserInfo()
    : deviceID(GameManager::instance ? GameManager::instance->deviceID : ""),
      product(RecordSizes::Current().products, false) {}

}  // namespace game
