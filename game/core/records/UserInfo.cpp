#include "game/core/records/UserInfo.h"

#include "game/core/records/RecordSizes.h"

namespace game {

UserInfo::UserInfo() : product(RecordSizes::Current().products, false) {}

}  // namespace game
