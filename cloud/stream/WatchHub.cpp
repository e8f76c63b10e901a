/*
 * Routes a committed change to the streams it may concern. Watchers are grouped under their path's
 * text and held weakly, so the map does not keep a stream alive. Publish asks Touched for the
 * groups at, above or below the written paths, builds the event text once per group, then sends it
 * or cancels the stream by a fresh read check. The mutex covers the map and the count, and is
 * released before rules run or anything is sent.
 */
#include "cloud/stream/WatchHub.h"

#include <algorithm>
#include <set>

namespace cloud {

void WatchHub::Add(const std::shared_ptr<Watcher>& watcher) {
    std::lock_guard lock(mutex_);
    byPath_[watcher->path().str()].push_back(watcher);
    ++count_;
}

void WatchHub::Remove(const Watcher* watcher) {
    std::lock_guard lock(mutex_);
    auto found = byPath_.find(watcher->path().str());
    if (found == byPath_.end()) return;
    auto& list = found->second;
    auto before = list.size();
    // The sweep also drops entries whose watcher is already gone, so count_ falls by the number
    // erased, which may be more than one. Until then, expired entries are still counted by size().
    list.erase(std::remove_if(list.begin(), list.end(),
                              [watcher](const std::weak_ptr<Watcher>& weak) {
                                  auto locked = weak.lock();
                                  return !locked || locked.get() == watcher;
                              }),
               list.end());
    count_ -= before - list.size();
    if (list.empty()) byPath_.erase(found);
}

size_t WatchHub::size() const {
    std::lock_guard lock(mutex_);
    return count_;
}

std::vector<std::pair<std::string, std::vector<std::shared_ptr<Watcher>>>> WatchHub::Touched(
    const TreeChange& change) {
    std::set<std::string> keys;
    std::lock_guard lock(mutex_);
    if (byPath_.empty()) return {};
    for (const auto& [path, value] : change.writes) {
        // Finds watchers at or above the write: for a/b that means the root, a and a/b.
        for (size_t n = 0; n <= path.depth(); ++n) {
            std::string key = path.Prefix(n).str();
            if (byPath_.count(key)) keys.insert(key);
        }
        // In ASCII '0' directly follows '/', so the range from "a/b/" up to "a/b0" holds just the
        // keys beneath a/b: a/b/c is in it, a/bc is not.
        auto begin = path.IsRoot() ? byPath_.begin() : byPath_.lower_bound(path.str() + "/");
        auto end = path.IsRoot() ? byPath_.end() : byPath_.lower_bound(path.str() + "0");
        for (auto it = begin; it != end; ++it) keys.insert(it->first);
    }
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Watcher>>>> out;
    for (const auto& key : keys) {
        std::vector<std::shared_ptr<Watcher>> live;
        for (const auto& weak : byPath_[key]) {
            if (auto watcher = weak.lock()) live.push_back(std::move(watcher));
        }
        // The shared pointers keep these watchers alive once the lock is gone. A group whose
        // watchers have all expired comes out empty, and Publish skips it.
        out.emplace_back(key, std::move(live));
    }
    return out;
}

void WatchHub::Publish(const TreeChange& change, const Rules& rules, TreeView& now, int64_t nowMs) {
    for (const auto& [key, watchers] : Touched(change)) {
        if (watchers.empty()) continue;
        TreePath watched = watchers.front()->path();
        std::vector<std::string> events = Watcher::EventsFor(watched, change);
        if (events.empty()) continue;
        std::string text;
        for (const auto& event : events) text += event;
        // Most streams of one path share their answer (anonymous or the same rule outcome).
        std::optional<bool> anonymousAllowed;
        for (const auto& watcher : watchers) {
            bool allowed;
            if (!watcher->auth()) {
                if (!anonymousAllowed)
                    anonymousAllowed = rules.CanRead(watched, nullptr, now, nowMs);
                allowed = *anonymousAllowed;
            } else {
                // A signed-in watcher is judged singly, as the rules may depend on its auth.
                allowed = rules.CanRead(watched, watcher->auth(), now, nowMs);
            }
            if (allowed) {
                watcher->Send(text);
            } else {
                watcher->Cancel();
            }
        }
    }
}

}  // namespace cloud
