#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of listeners raised together. Listeners may add or remove listeners (or clear the list)
// while it is being raised; those changes take effect from the next raise.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int32_t Add(Handler handler) {
        int32_t id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(int32_t id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.second(args...);
    }

  private:
    std::vector<std::pair<int32_t, Handler>> handlers_;
    int32_t nextId_ = 1;
};

}  // namespace game
