#pragma once
// The rolling backups of a store file, in the "backup" folder beside it: prefs-1.sqlite is the
// newest of kStoreBackups generations. A new generation is copied to a file of its own and checked
// before the older ones move down, so a copy cut off half way, or of a store that went bad while
// the game ran, never takes the place of a good backup.

#include <string>

namespace engine {

inline constexpr int kStoreBackups = 3;

class StoreBackups {
  public:
    explicit StoreBackups(std::string store);

    // A new newest backup of the store; the oldest is dropped. False, leaving the backups as they
    // were, when the store cannot be copied or its copy is not sound.
    bool Roll() const;
    // The newest backup that passes the check, or "".
    std::string NewestSound() const;
    // Generation 1 is the newest.
    std::string Path(int generation) const;

  private:
    std::string store_;
    std::string dir_;
};

}  // namespace engine
