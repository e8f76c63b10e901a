#pragma once
// The checksum kept with each row of a store, so that damage inside a value, which leaves the
// file's pages well formed, still shows: a 64-bit FNV-1a over the row's key, type and value (with
// its storage class). It changes with any single byte of them. It is an SQL function of the
// connection, so the store writes it and the check reads it with the same code.

struct sqlite3;

namespace engine {

// Registers prefs_sum(key, type, value) on `db`; false when SQLite refuses.
bool RegisterValueSum(sqlite3* db);
// Whether the store's table has the checksum column (a store of an earlier build has none).
bool HasValueSums(sqlite3* db);

}  // namespace engine
