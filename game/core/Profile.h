#pragma once
// The player's profile folder on this machine: the local store of the record and settings, the
// device identifier and the cloud account live here. Made on first use.

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class Profile {
  public:
    // `dir`, or $XDG_DATA_HOME/changgo, or ~/.local/share/changgo. Throws std::runtime_error when
    // the folder cannot be made.
    static Profile Open(const std::optional<std::filesystem::path>& dir);

    const std::filesystem::path& dir() const { return dir_; }
    std::string prefsPath() const { return (dir_ / "prefs.sqlite").string(); }
    // The identifier of this device: read from the profile, or made once and kept there. A
    // missing or damaged file is written anew from `kept` (the one kept with the account) when
    // that is an identifier, so the account still knows this device.
    std::string DeviceId(const std::string& kept = "") const;

  private:
    explicit Profile(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::filesystem::path dir_;
};

}  // namespace game
