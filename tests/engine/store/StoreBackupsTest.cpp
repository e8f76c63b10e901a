// The rolling backups when the game is killed while it makes one (mid-copy, mid-check or between
// the renames): every backup left is sound, and the newest holds at least the last one finished.
#include "engine/store/StoreBackups.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreBackup.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kRounds = 25;
constexpr int32_t kMaxLifeMicros = 20000;  // each game lives at most 20 ms
constexpr int kPadKeys = 300;              // about 80 kB of store, so a copy takes a while

// The child: counts up "round" in the store and backs it up, until killed; after each backup
// is made it sends the round it holds.
[[noreturn]] void BackUpUntilKilled(const std::string& store, int ackFd) {
    try {
        Prefs prefs(store);
        const StoreBackups backups(store);
        for (int64_t round = prefs.GetLong("round") + 1;; ++round) {
            if (!prefs.SetLong("round", round) || !backups.Roll()) _exit(2);
            if (write(ackFd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) _exit(3);
        }
    } catch (...) {
        _exit(4);
    }
}

// The last round the killed child said it had backed up, or 0.
int64_t RunAndKill(const std::string& store, int32_t lifeMicros) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        BackUpUntilKilled(store, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    int64_t round = 0, last = 0;
    while (read(fds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round)) last = round;
    close(fds[0]);
    return last;
}

TEST(StoreBackupsTest, AKilledBackupNeverLeavesABadOne) {
    const fs::path dir = fs::path(CHANGGO_BINARY_DIR) / "test-prefs" / "backup-kill";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.sqlite").string();
    {
        Prefs prefs(store);
        for (int i = 0; i < kPadKeys; ++i)
            prefs.SetString("pad" + std::to_string(i),
                            std::string(200, static_cast<char>('a' + i % 26)));
    }
    const StoreBackups backups(store);
    Random random(2027);
    int64_t finished = 0;
    for (int32_t round = 0; round < kRounds; ++round) {
        finished = std::max(finished, RunAndKill(store, random.Range(0, kMaxLifeMicros)));
        for (int generation = 1; generation <= kStoreBackups; ++generation) {
            const std::string path = backups.Path(generation);
            if (fs::exists(path)) {
                EXPECT_EQ(CheckStore(path), StoreHealth::Sound) << path << ", round " << round;
            }
        }
        if (finished == 0) continue;
        const std::string newest = backups.NewestSound();
        ASSERT_FALSE(newest.empty()) << "round " << round;
        EXPECT_GE(Prefs(newest).GetLong("round"), finished) << "round " << round;
    }
    EXPECT_GT(finished, 0) << "no backup was ever finished: the test saw no kill after one";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
