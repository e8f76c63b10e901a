/*
 * Checks the store file before play and, when it is not sound, puts the newest sound backup in its
 * place. RecoverStore does the file work and returns what it found and did; the other two
 * functions turn that result into the player's dialog, so telling can wait until the interface
 * exists.
 */
#include "game/core/StoreRecovery.h"

#include <cstdio>

#include "engine/store/StoreBackups.h"
#include "game/core/Profile.h"
#include "game/ui/Message.h"

namespace game {

using engine::StoreHealth;

StoreRecovery RecoverStore(const Profile& profile) {
    StoreRecovery recovery;
    const std::string store = profile.prefsPath();
    const engine::StoreBackups backups(store);
    recovery.found = engine::CheckStore(store);
    if (recovery.found == StoreHealth::Sound) {
        // Only a store that passed the check is rolled into the backups, so a bad one never enters
        // them here.
        backups.Roll();
        return recovery;
    }
    const std::string backup = backups.NewestSound();
    if (backup.empty()) {
        // The outcome keeps its default, Sound, so no dialog appears.
        if (recovery.found != StoreHealth::Damaged) return recovery;  // a first start
        // Kept for whoever wants to look at it; the game starts on a new store.
        engine::MoveStoreAside(store, store + ".damaged");
        recovery.outcome = StoreRecovery::Outcome::Lost;
        std::fprintf(stderr, "changgo: the store %s is damaged and no backup is sound\n",
                     store.c_str());
        return recovery;
    }
    // The old file is renamed before the copy takes its path, so it survives as, say,
    // prefs.sqlite.damaged. A missing store has nothing to move.
    if (recovery.found != StoreHealth::Missing)
        engine::MoveStoreAside(
            store, store + (recovery.found == StoreHealth::Damaged ? ".damaged" : ".empty"));
    if (!engine::CopyStore(backup, store)) {
        recovery.outcome = StoreRecovery::Outcome::Lost;
        std::fprintf(stderr, "changgo: cannot restore the store from %s\n", backup.c_str());
        return recovery;
    }
    recovery.outcome = StoreRecovery::Outcome::Restored;
    std::fprintf(stderr, "changgo: the store was restored from %s\n", backup.c_str());
    return recovery;
}

std::string StoreRecoveryText(const StoreRecovery& recovery) {
    switch (recovery.outcome) {
        case StoreRecovery::Outcome::Sound:
            return "";
        case StoreRecovery::Outcome::Restored:
            return recovery.found == StoreHealth::Damaged
                       ? "저장 데이터가 손상되어\n최근 백업으로 복구했습니다"
                       : "저장 데이터가 없어\n최근 백업으로 복구했습니다";
        case StoreRecovery::Outcome::Lost:
            return kStoreLostText;
    }
    return "";
}

// Call this once Message::instance is set; before that the text is dropped.
void TellStoreRecovery(const StoreRecovery& recovery) {
    const std::string text = StoreRecoveryText(recovery);
    if (!text.empty() && Message::instance) Message::instance->Setting(text, "확인", false);
}

}  // namespace game
