// A process killed at any moment keeps every write it was told had finished, and never leaves
// the store unreadable or a full save half-written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kRounds = 30;
constexpr int32_t kMaxLifeMicros = 30000;  // each writer lives at most 30 ms
constexpr int64_t kSingleKeys = 16;
constexpr int64_t kBatchEvery = 16;   // every 16th write is a full save ...
constexpr int32_t kBatchKeys = 1500;  // ... of a whole record's worth of keys

// What write `seq` does, so the parent can tell from an acknowledged number what must be there.
bool IsBatch(int64_t seq) {
    return seq % kBatchEvery == 0;
}
std::string SingleKey(int64_t seq) {
    return "single" + std::to_string(seq % kSingleKeys);
}
std::string TextKey(int64_t seq) {
    return "text" + std::to_string(seq % kSingleKeys);
}
// Long enough to span pages, and checkable: a torn value would not match its own prefix.
std::string TextOf(int64_t seq) {
    return std::to_string(seq) + ":" +
           std::string(static_cast<size_t>(500 + seq % 3500), static_cast<char>('a' + seq % 26));
}

// The child: writes until killed; after each write returns it sends the write's number.
[[noreturn]] void WriteUntilKilled(const std::string& file, int ackFd, int64_t firstSeq) {
    try {
        Prefs p(file);
        for (int64_t seq = firstSeq;; ++seq) {
            bool ok;
            if (IsBatch(seq)) {
                Prefs::Batch batch(p);
                for (int32_t i = 0; i < kBatchKeys; ++i)
                    p.SetLong("batch" + std::to_string(i), seq);
                ok = batch.Commit();
            } else {
                ok = p.SetLong(SingleKey(seq), seq) && p.SetString(TextKey(seq), TextOf(seq));
            }
            if (!ok) _exit(2);
            if (write(ackFd, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) _exit(3);
        }
    } catch (...) {
        _exit(4);
    }
}

std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Runs one writer from `firstSeq`, kills it after `lifeMicros`, returns the numbers it
// acknowledged.
std::vector<int64_t> RunAndKill(const std::string& file, int64_t firstSeq, int32_t lifeMicros) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1], firstSeq);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    std::vector<int64_t> acked;
    int64_t seq;
    while (read(fds[0], &seq, sizeof seq) == static_cast<ssize_t>(sizeof seq)) acked.push_back(seq);
    close(fds[0]);
    return acked;
}

TEST(PrefsCrashTest, KilledWriterLosesNoAcknowledgedWriteAndTearsNothing) {
    fs::path dir = fs::path(CHANGGO_BINARY_DIR) / "test-prefs" / "crash";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "prefs.db").string();

    Random random(2024);
    std::map<std::string, int64_t> mustHave;  // key -> the last acknowledged number written to it
    int64_t lastBatch = 0, nextSeq = 1, acknowledged = 0, batches = 0;
    for (int32_t round = 0; round < kRounds; ++round) {
        std::vector<int64_t> acked = RunAndKill(file, nextSeq, random.Range(0, kMaxLifeMicros));
        for (int64_t seq : acked) {
            if (IsBatch(seq)) {
                lastBatch = seq;
                ++batches;
            } else {
                mustHave[SingleKey(seq)] = seq;
                mustHave[TextKey(seq)] = seq;
            }
        }
        acknowledged += static_cast<int64_t>(acked.size());
        // One write may have landed unacknowledged: the next writer starts past it, so a key's
        // value only ever grows.
        nextSeq = (acked.empty() ? nextSeq : acked.back() + 1) + 1;

        ASSERT_EQ(IntegrityCheck(file), "ok") << "round " << round;
        Prefs p(file);
        for (const auto& [key, seq] : mustHave) {
            if (key.starts_with("single")) {
                EXPECT_GE(p.GetLong(key, -1), seq) << key << ", round " << round;
            } else {
                std::string text = p.GetString(key);
                int64_t stored = std::atoll(text.c_str());
                EXPECT_GE(stored, seq) << key << ", round " << round;
                EXPECT_EQ(text, TextOf(stored)) << key << " is torn, round " << round;
            }
        }
        // A full save is all there or not at all: every batch key holds the same number.
        int64_t first = p.GetLong("batch0", 0);
        EXPECT_GE(first, lastBatch) << "round " << round;
        EXPECT_TRUE(first == 0 || IsBatch(first)) << first;
        int32_t differing = 0;
        for (int32_t i = 1; i < kBatchKeys; ++i)
            differing += p.GetLong("batch" + std::to_string(i), 0) != first;
        EXPECT_EQ(differing, 0) << "a half-written full save, round " << round;
    }
    // The kills must have come while writing, or the test proved nothing.
    EXPECT_GT(acknowledged, 100);
    EXPECT_GT(batches, 0);
}

}  // namespace
}  // namespace engine
