/*
 * Computes a row checksum inside SQLite as the function prefs_sum. ValueSum starts from the offset
 * basis and feeds each argument through MixValue into one running sum, so the order of the
 * arguments matters. The sums are stored in the file: a change to the constants or to what is
 * mixed makes existing rows count as mismatched.
 */
#include "engine/store/ValueSum.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

void Mix(uint64_t& sum, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        // FNV-1a takes the XOR before the multiplication; the product wraps modulo 2^64.
        sum ^= bytes[i];
        sum *= kPrime;
    }
}

// The storage class, the length and the bytes, so that no two values run into each other.
void MixValue(uint64_t& sum, sqlite3_value* value) {
    // Mixed in first, so the integer 1 and the text "1" give different input. A NULL adds nothing
    // but this.
    const int kind = sqlite3_value_type(value);
    Mix(sum, &kind, sizeof kind);
    switch (kind) {
        case SQLITE_INTEGER: {
            const int64_t number = sqlite3_value_int64(value);
            Mix(sum, &number, sizeof number);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_value_double(value);
            Mix(sum, &number, sizeof number);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* data = kind == SQLITE_TEXT
                                   ? static_cast<const void*>(sqlite3_value_text(value))
                                   : sqlite3_value_blob(value);
            // Asked for after sqlite3_value_text, so that it is the length of the UTF-8 form just
            // fetched.
            const int64_t size = sqlite3_value_bytes(value);
            Mix(sum, &size, sizeof size);
            if (data) Mix(sum, data, static_cast<size_t>(size));
            break;
        }
        default:
            break;
    }
}

void ValueSum(sqlite3_context* context, int argc, sqlite3_value** argv) {
    uint64_t sum = kOffsetBasis;
    for (int i = 0; i < argc; ++i) MixValue(sum, argv[i]);
    int64_t stored;
    // SQLite integers are signed, so the bits are kept as they are; a sum of 2^63 or more is
    // stored as a negative number.
    std::memcpy(&stored, &sum, sizeof stored);
    sqlite3_result_int64(context, stored);
}

}  // namespace

bool RegisterValueSum(sqlite3* db) {
    return sqlite3_create_function(db, "prefs_sum", 3,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   ValueSum, nullptr, nullptr) == SQLITE_OK;
}

bool HasValueSums(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info('prefs') WHERE name = 'sum'", -1,
                           &stmt, nullptr) != SQLITE_OK)
        return false;
    // A missing table yields no rows and so also counts as having no checksums.
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

}  // namespace engine
