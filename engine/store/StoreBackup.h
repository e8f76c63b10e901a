#pragma once
// Checks of a store file and copies of it, made while nothing writes to it (at start, before the
// store is opened for play). A copy goes to a temporary file first and is renamed into place, so
// a copy cut off half way never replaces a good one.

#include <string>

namespace engine {

enum class StoreHealth {
    Sound,    // opens, passes SQLite's quick check and holds at least one key
    Empty,    // sound, but holds no key (a store made anew, or emptied)
    Missing,  // no file
    Damaged,  // not a database, fails the quick check, its table cannot be read, or a row's
              // checksum does not match its value
};

StoreHealth CheckStore(const std::string& path);

// Copies the store at `from` to `to` with SQLite's backup API; false, leaving `to` as it was,
// when the copy fails.
bool CopyStore(const std::string& from, const std::string& to);

// Moves a store file and its journal files (-wal, -shm) aside under `to` (same suffixes), so that
// a store put in its place does not meet the old journal.
void MoveStoreAside(const std::string& path, const std::string& to);

}  // namespace engine
