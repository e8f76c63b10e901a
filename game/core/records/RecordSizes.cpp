#include "game/core/records/RecordSizes.h"

namespace game {

RecordSizes RecordSizes::Current() {
    return RecordSizes{};
}

}  // namespace game
