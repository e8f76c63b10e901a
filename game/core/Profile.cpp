/*
 * Settles where the player's files live and gives this device a lasting identifier. Open picks a
 * folder, makes it and hands it to the Profile, so DeviceId can count on the folder being there.
 * DeviceId prefers the stored file, then the caller's copy, then a new random value, and writes
 * either of the last two back.
 */
#include "game/core/Profile.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace game {

namespace {

std::filesystem::path DefaultDir() {
    // An empty variable counts as unset; otherwise the path would become relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "changgo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "changgo";
    return std::filesystem::current_path() / "changgo-profile";
}

std::string NewDeviceId() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[rd() % 16];
    return id;
}

bool IsDeviceId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

Profile Profile::Open(const std::optional<std::filesystem::path>& dir) {
    std::filesystem::path path = dir ? *dir : DefaultDir();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path))
        throw std::runtime_error("cannot make the profile folder " + path.string() + ": " +
                                 ec.message());
    return Profile(path);
}

std::string Profile::DeviceId(const std::string& kept) const {
    const std::filesystem::path file = dir_ / "device-id";
    std::string id;
    // A file that won't open fails the extraction too. Reading by word drops the trailing newline,
    // which would break the 32-character check.
    if (std::ifstream in(file); in >> id && IsDeviceId(id)) return id;
    // With none kept, a new identifier; the account's device check then asks for a transfer as
    // for a new phone.
    id = IsDeviceId(kept) ? kept : NewDeviceId();
    const std::filesystem::path temp = dir_ / "device-id.tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
    }
    // The inner block has closed the file by now. Renaming within one folder swaps in the complete
    // text, so a failed write leaves device-id untouched.
    std::filesystem::rename(temp, file);
    return id;
}

}  // namespace game
