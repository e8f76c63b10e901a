#pragma once
// The store's check at start. A damaged, empty or missing store is replaced by the newest sound
// backup (StoreBackups) and the player is told; a sound store is copied into a new backup.

#include <string>

#include "engine/store/StoreBackup.h"

namespace game {

class Profile;

struct StoreRecovery {
    enum class Outcome {
        Sound,     // the store was sound, or there was none and no backup either (a first start)
        Restored,  // the store was replaced by the newest sound backup
        Lost,      // the store was damaged and no backup was sound; the damaged file was kept
    };
    Outcome outcome = Outcome::Sound;
    engine::StoreHealth found = engine::StoreHealth::Sound;  // the store as it was at start
};

inline constexpr const char* kStoreLostText = "저장 데이터가 손상되었고\n복구할 백업이 없습니다";

// Run before the store is opened for play.
StoreRecovery RecoverStore(const Profile& profile);

// The dialog that tells the player what happened to the store; nothing for a sound store.
std::string StoreRecoveryText(const StoreRecovery& recovery);
void TellStoreRecovery(const StoreRecovery& recovery);

}  // namespace game
