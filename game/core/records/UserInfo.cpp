/*
 * Starts an account for the given device with no product owned.
 */
#include "game/core/records/UserInfo.h"

#include <utility>

namespace game {

UserInfo::UserInfo(std::string deviceID, const RecordSizes& sizes)
    : deviceID(std::move(deviceID)), product(sizes.products, false) {}

}  // namespace game
