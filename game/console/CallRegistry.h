#pragma once
// The console's `call NAME ARG…`: operations registered by name, with their arguments parsed from
// text by the types of the registered function's parameters and the result printed as JSON.
//
//   registry.Bind("GetBoxHealth", [](int32_t stage, int32_t level) { return gm.GetBoxHealth(stage,
//   level); });
//
// Parameter types: integers, float/double, bool ("true"/"false"), std::string (and const refs of
// these). Results: anything nlohmann::json can hold (records through their to_json), or void.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// A call that cannot be made as written: unknown name, wrong count or unparsable argument.
class CallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace call_detail {

int64_t ParseInteger(const std::string& text, int64_t min, int64_t max);
double ParseReal(const std::string& text);
bool ParseBool(const std::string& text);

template <class T>
T ParseArg(const std::string& text) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_integral_v<U>) {
        return static_cast<U>(
            ParseInteger(text, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(ParseReal(text));
    } else if constexpr (std::is_same_v<U, std::string>) {
        return text;
    } else {
        static_assert(std::is_same_v<U, void>, "unsupported console argument type");
    }
}

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
    using Result = R;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (C::*)(A...) const> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::remove_cvref_t<A>...>;
};

template <class Args, size_t... I>
Args ParseAll(const std::vector<std::string>& args, std::index_sequence<I...>) {
    return Args{ParseArg<std::tuple_element_t<I, Args>>(args[I])...};
}

}  // namespace call_detail

class CallRegistry {
  public:
    using Fn = std::function<nlohmann::json(const std::vector<std::string>&)>;

    // Registers a raw operation that parses its own arguments; `usage` lists them for `help`.
    void Add(std::string name, std::string usage, Fn fn);

    // Registers a typed function; its parameter types drive parsing and its result the JSON.
    template <class F>
    void Bind(std::string name, F fn) {
        using Sig = call_detail::Signature<std::decay_t<F>>;
        using Args = typename Sig::Args;
        constexpr size_t n = std::tuple_size_v<Args>;
        Add(std::move(name), std::to_string(n) + " argument(s)",
            [fn](const std::vector<std::string>& args) -> nlohmann::json {
                if (args.size() != n) {
                    throw CallError("expected " + std::to_string(n) + " argument(s), got " +
                                    std::to_string(args.size()));
                }
                auto parsed = call_detail::ParseAll<Args>(args, std::make_index_sequence<n>{});
                if constexpr (std::is_void_v<typename Sig::Result>) {
                    std::apply(fn, parsed);
                    return nullptr;
                } else {
                    return nlohmann::json(std::apply(fn, parsed));
                }
            });
    }

    // Runs `name` with `args`; throws CallError when the call cannot be made.
    nlohmann::json Call(const std::string& name, const std::vector<std::string>& args) const;

    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    // Every registered name with its usage, sorted by name.
    std::vector<std::pair<std::string, std::string>> List() const;

  private:
    struct Entry {
        std::string usage;
        Fn fn;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace game
