/*
 * Keeps numbered copies of a store file in a folder beside it. Roll makes and checks a fresh copy,
 * then shifts the older ones up by one number; NewestSound tries them from 1 upwards and returns
 * the first that passes CheckStore.
 */
#include "engine/store/StoreBackups.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/store/StoreBackup.h"

namespace engine {

namespace fs = std::filesystem;

StoreBackups::StoreBackups(std::string store)
    : store_(std::move(store)), dir_((fs::path(store_).parent_path() / "backup").string()) {}

std::string StoreBackups::Path(int generation) const {
    return (fs::path(dir_) / ("prefs-" + std::to_string(generation) + ".sqlite")).string();
}

bool StoreBackups::Roll() const {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string fresh = (fs::path(dir_) / "prefs-new.sqlite").string();
    if (!CopyStore(store_, fresh) || CheckStore(fresh) != StoreHealth::Sound) {
        std::fprintf(stderr, "changgo: cannot back up the store into %s\n", fresh.c_str());
        fs::remove(fresh, ec);
        return false;
    }
    fs::remove(Path(kStoreBackups), ec);
    // Goes from the oldest down so that each target name is already free: with three generations,
    // 2 becomes 3, then 1 becomes 2.
    for (int generation = kStoreBackups - 1; generation >= 1; --generation)
        fs::rename(Path(generation), Path(generation + 1), ec);
    // This rename overwrites ec, so a generation that did not exist yet does not make Roll fail.
    fs::rename(fresh, Path(1), ec);
    return !ec;
}

std::string StoreBackups::NewestSound() const {
    for (int generation = 1; generation <= kStoreBackups; ++generation) {
        const std::string path = Path(generation);
        if (CheckStore(path) == StoreHealth::Sound) return path;
    }
    return "";
}

}  // namespace engine
