#include "cloud/store/NodeCache.h"

#include <utility>

#include "cloud/store/PathEncoding.h"

namespace cloud {

namespace {

// About what a parsed value holds on the heap.
size_t Footprint(const json& value) {
    size_t bytes = sizeof(json);
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) bytes += 48 + key.size() + Footprint(item);
    } else if (value.is_string()) {
        bytes += value.get_ref<const std::string&>().size();
    }
    return bytes;
}

}  // namespace

uint64_t NodeCache::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

size_t NodeCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

uint64_t NodeCache::Claim(const Key& key, uint64_t floor) {
    if (generation_ != floor) return 0;
    auto [at, inserted] = entries_.try_emplace(key);
    if (!inserted && !at->second.claim) return 0;  // filled meanwhile by the writer
    at->second.claim = ++nextClaim_;
    return at->second.claim;
}

NodeCache::Entry* NodeCache::Claimed(const Key& key, uint64_t claim) {
    auto at = entries_.find(key);
    if (at == entries_.end() || at->second.claim != claim) return nullptr;
    at->second.claim = 0;
    return &at->second;
}

template <class T, class F>
std::shared_ptr<T> NodeCache::Filled(const Key& key, uint64_t claim, const F& make) {
    try {
        return std::make_shared<T>(make());
    } catch (...) {
        // A read that fails leaves no claim behind.
        std::vector<Entry> garbage;
        std::lock_guard lock(mutex_);
        auto at = entries_.find(key);
        if (claim && at != entries_.end() && at->second.claim == claim) Drop(at);
        garbage = TakeDropped();
        throw;
    }
}

std::shared_ptr<const json> NodeCache::Record(const Key& key, uint64_t floor,
                                              const std::function<json()>& load) {
    uint64_t claim;
    {
        std::lock_guard lock(mutex_);
        auto at = entries_.find(key);
        if (at != entries_.end() && at->second.record) return at->second.record;
        claim = Claim(key, floor);
    }
    auto record = Filled<const json>(key, claim, load);
    if (!claim) return record;
    std::vector<Entry> garbage;
    std::lock_guard lock(mutex_);
    if (Entry* entry = Claimed(key, claim)) {
        entry->record = record;
        entry->bytes = Footprint(*record);
        bytes_ += entry->bytes;
        Trim();
    }
    garbage = TakeDropped();
    return record;
}

std::shared_ptr<const std::string> NodeCache::Text(const Key& key, uint64_t floor,
                                                   const std::function<std::string()>& compose) {
    uint64_t claim;
    {
        std::lock_guard lock(mutex_);
        auto at = entries_.find(key);
        if (at != entries_.end() && at->second.text) return at->second.text;
        claim = Claim(key, floor);
    }
    auto text = Filled<const std::string>(key, claim, compose);
    if (!claim) return text;
    std::vector<Entry> garbage;
    std::lock_guard lock(mutex_);
    if (Entry* entry = Claimed(key, claim)) {
        entry->text = text;
        entry->bytes = text->size() + key.first.size() + key.second.size();
        bytes_ += entry->bytes;
        Trim();
    }
    garbage = TakeDropped();
    return text;
}

std::shared_ptr<const json> NodeCache::FindRecord(const Key& key) const {
    std::lock_guard lock(mutex_);
    auto at = entries_.find(key);
    return at == entries_.end() ? nullptr : at->second.record;
}

void NodeCache::Store(Map::iterator at, Entry entry) {
    bytes_ -= at->second.bytes;
    dropped_.push_back(std::exchange(at->second, std::move(entry)));
    bytes_ += at->second.bytes;
}

void NodeCache::KeepRecord(const Key& key, std::shared_ptr<const json> record) {
    size_t bytes = Footprint(*record);
    std::vector<Entry> garbage;
    std::lock_guard lock(mutex_);
    Store(entries_.try_emplace(key).first, Entry{0, std::move(record), nullptr, bytes});
    Trim();
    garbage = TakeDropped();
}

void NodeCache::Drop(Map::iterator at) {
    bytes_ -= at->second.bytes;
    dropped_.push_back(std::move(at->second));
    entries_.erase(at);
}

std::vector<NodeCache::Entry> NodeCache::TakeDropped() {
    std::vector<Entry> out;
    out.swap(dropped_);
    return out;
}

void NodeCache::DropPath(const std::string& encoded) {
    auto at = entries_.lower_bound(Key(encoded, std::string()));
    while (at != entries_.end() && at->first.first == encoded) Drop(at++);
}

void NodeCache::DropBelow(const std::string& encoded) {
    auto at = encoded.empty() ? entries_.begin()
                              : entries_.lower_bound(Key(encoded + kSep, std::string()));
    auto end = encoded.empty() ? entries_.end()
                               : entries_.lower_bound(Key(encoded + kAfterSep, std::string()));
    while (at != end) Drop(at++);
}

std::shared_ptr<void> NodeCache::Commit(
    const std::vector<std::string>& written,
    const std::vector<std::pair<std::string, std::shared_ptr<const json>>>& records) {
    std::lock_guard lock(mutex_);
    for (const std::string& encoded : written) {
        // The root (""), then each ancestor, then the path itself.
        DropPath(std::string());
        for (size_t i = encoded.find(kSep); i != std::string::npos; i = encoded.find(kSep, i + 1))
            DropPath(encoded.substr(0, i));
        if (!encoded.empty()) DropPath(encoded);
        DropBelow(encoded);
    }
    for (const auto& [encoded, record] : records) {
        Key key(encoded, kRecord);
        Store(entries_.try_emplace(key).first, Entry{0, record, nullptr, Footprint(*record)});
    }
    ++generation_;
    Trim();
    return std::make_shared<std::vector<Entry>>(TakeDropped());
}

void NodeCache::Trim() {
    if (bytes_ <= budget_) return;
    // Oldest-first would need a list beside the map; dropping from the front costs the same
    // reads again later and never a wrong one.
    auto at = entries_.begin();
    while (at != entries_.end() && bytes_ > budget_ / 4 * 3) {
        if (at->second.claim) {
            ++at;
        } else {
            Drop(at++);
        }
    }
}

}  // namespace cloud
