#pragma once
// Every open stream, by watched path, so that a commit reaches exactly the streams at, above
// or below the paths it wrote.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/rules/Rules.h"
#include "cloud/stream/Watcher.h"

namespace cloud {

class WatchHub {
  public:
    void Add(const std::shared_ptr<Watcher>& watcher);
    void Remove(const Watcher* watcher);
    size_t size() const;

    // Tells the streams of one committed change; each stream's read is checked again against
    // the tree as it now is, and a denied stream is cancelled.
    void Publish(const TreeChange& change, const Rules& rules, TreeView& now, int64_t nowMs);

  private:
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Watcher>>>> Touched(
        const TreeChange& change);

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::weak_ptr<Watcher>>> byPath_;
    size_t count_ = 0;
};

}  // namespace cloud
