#pragma once
// How a path is spelled as a row key and a cache key: its keys joined by kSep. kAfterSep, the
// next byte, ends a subtree's range: everything beneath "a" lies from "a\x01" up to "a\x02".

namespace cloud {

inline constexpr char kSep = '\x01';
inline constexpr char kAfterSep = '\x02';

}  // namespace cloud
