#include "game/core/StoreRecovery.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "game/core/Profile.h"
#include "game/ui/Message.h"

namespace game {

namespace {

namespace fs = std::filesystem;
using engine::StoreHealth;

fs::path BackupDir(const Profile& profile) {
    return profile.dir() / "backup";
}

// Generation 1 is the newest.
std::string BackupPath(const Profile& profile, int generation) {
    return (BackupDir(profile) / ("prefs-" + std::to_string(generation) + ".sqlite")).string();
}

// A new newest backup of the sound store; the older ones move down one, the oldest is dropped.
void RollBackups(const Profile& profile) {
    std::error_code ec;
    fs::create_directories(BackupDir(profile), ec);
    const std::string fresh = (BackupDir(profile) / "prefs-new.sqlite").string();
    if (!engine::CopyStore(profile.prefsPath(), fresh)) {
        std::fprintf(stderr, "changgo: cannot back up the store into %s\n", fresh.c_str());
        return;
    }
    fs::remove(BackupPath(profile, kStoreBackups), ec);
    for (int generation = kStoreBackups - 1; generation >= 1; --generation)
        fs::rename(BackupPath(profile, generation), BackupPath(profile, generation + 1), ec);
    fs::rename(fresh, BackupPath(profile, 1), ec);
}

// The newest backup that passes the check, or "".
std::string NewestSoundBackup(const Profile& profile) {
    for (int generation = 1; generation <= kStoreBackups; ++generation) {
        const std::string path = BackupPath(profile, generation);
        if (engine::CheckStore(path) == StoreHealth::Sound) return path;
    }
    return "";
}

}  // namespace

StoreRecovery RecoverStore(const Profile& profile) {
    StoreRecovery recovery;
    const std::string store = profile.prefsPath();
    recovery.found = engine::CheckStore(store);
    if (recovery.found == StoreHealth::Sound) {
        RollBackups(profile);
        return recovery;
    }
    const std::string backup = NewestSoundBackup(profile);
    if (backup.empty()) {
        if (recovery.found != StoreHealth::Damaged) return recovery;  // a first start
        // Kept for whoever wants to look at it; the game starts on a new store.
        engine::MoveStoreAside(store, store + ".damaged");
        recovery.outcome = StoreRecovery::Outcome::Lost;
        std::fprintf(stderr, "changgo: the store %s is damaged and no backup is sound\n",
                     store.c_str());
        return recovery;
    }
    if (recovery.found != StoreHealth::Missing)
        engine::MoveStoreAside(
            store, store + (recovery.found == StoreHealth::Damaged ? ".damaged" : ".empty"));
    if (!engine::CopyStore(backup, store)) {
        recovery.outcome = StoreRecovery::Outcome::Lost;
        std::fprintf(stderr, "changgo: cannot restore the store from %s\n", backup.c_str());
        return recovery;
    }
    recovery.outcome = StoreRecovery::Outcome::Restored;
    recovery.backup = backup;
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
            return "저장 데이터가 손상되었고\n복구할 백업이 없습니다";
    }
    return "";
}

void TellStoreRecovery(const StoreRecovery& recovery) {
    const std::string text = StoreRecoveryText(recovery);
    if (!text.empty() && Message::instance) Message::instance->Setting(text, "확인", false);
}

}  // namespace game
