/*
 * Makes and checks signed tokens, and offers the random, hash and encoding helpers that other code
 * uses for secrets. Sign encodes the header and claims, runs Mac over that text and appends the
 * result. Verify goes the other way and reads the claims only once the signature matches. The key
 * is set in the constructor and not changed by any method, and the helpers are static and need no
 * key.
 */
#include "cloud/auth/TokenSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace cloud {

namespace {
// A character's position is its 6-bit value, so both directions depend on this order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const std::string kHeader = R"({"alg":"HS256","typ":"JWT"})";
}  // namespace

TokenSigner::TokenSigner(std::string key) : key_(std::move(key)) {
    if (key_.size() < 16) throw std::invalid_argument("server key must be at least 16 bytes");
}

std::string TokenSigner::RandomBytes(size_t count) {
    std::string out(count, '\0');
    // Failure throws, so a caller never goes on with the zero bytes the string was filled with.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("random source failed");
    }
    return out;
}

std::string TokenSigner::Base64Url(const std::string& bytes) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        buffer = (buffer << 8) | c;
        bits += 8;
        // Emits six bits at a time from the top; bits already written may fall off the 32-bit
        // buffer unharmed. The byte 0xFF gives '_' for its first six bits, and the two left over,
        // padded with four zeros, make 48, 'w'.
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    return out;
}

std::optional<std::string> TokenSigner::FromBase64Url(const std::string& text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        // The length 64 leaves out the array's closing NUL, so a NUL in the text is refused, as is
        // '=' padding.
        const char* found = std::char_traits<char>::find(kAlphabet, 64, c);
        if (!found) return std::nullopt;
        buffer = (buffer << 6) | static_cast<uint32_t>(found - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Up to six leftover bits are dropped unchecked, so different texts can decode to the same
    // bytes. Verify therefore encodes the signature again and compares.
    return out;
}

// Returns the 32 raw bytes, not hex, so the result can hold NULs and is stored as a blob.
std::string TokenSigner::Sha256(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return {reinterpret_cast<char*>(digest), sizeof digest};
}

std::string TokenSigner::Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

bool TokenSigner::SameBytes(const std::string& a, const std::string& b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both buffers.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string TokenSigner::Mac(const std::string& text) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &size);
    return {reinterpret_cast<char*>(mac), size};
}

std::string TokenSigner::Sign(nlohmann::json claims, const std::string& type, int64_t nowSeconds,
                              int64_t lifetimeSeconds) const {
    // These three overwrite claims of the same name that the caller passed in.
    claims["typ"] = type;
    claims["iat"] = nowSeconds;
    claims["exp"] = nowSeconds + lifetimeSeconds;
    std::string text = Base64Url(kHeader) + "." + Base64Url(claims.dump());
    return text + "." + Base64Url(Mac(text));
}

// claims may be null, and it is written only when the result is Valid. The header is covered by
// the signature but not read, so a token cannot choose its own algorithm.
TokenSigner::Check TokenSigner::Verify(const std::string& token, const std::string& type,
                                       int64_t nowSeconds, nlohmann::json* claims) const {
    auto lastDot = token.rfind('.');
    if (token.size() > 8192 || lastDot == std::string::npos) return Check::Invalid;
    std::string text = token.substr(0, lastDot);
    std::string spelled = token.substr(lastDot + 1);
    auto signature = FromBase64Url(spelled);
    // One spelling only: the unused low bits of the last character must be zero.
    if (!signature || Base64Url(*signature) != spelled || !SameBytes(*signature, Mac(text)))
        return Check::Invalid;
    auto firstDot = text.find('.');
    if (firstDot == std::string::npos) return Check::Invalid;
    auto payload = FromBase64Url(text.substr(firstDot + 1));
    if (!payload) return Check::Invalid;
    nlohmann::json parsed = nlohmann::json::parse(*payload, nullptr, false);
    // The type is part of the signed claims, so a token made for one purpose fails as Invalid when
    // shown for another.
    if (!parsed.is_object() || parsed.value("typ", "") != type || !parsed.contains("exp") ||
        !parsed["exp"].is_number_integer()) {
        return Check::Invalid;
    }
    // The expiry second itself is already too late: a token signed at 1000 for 60 seconds is valid
    // through 1059.
    if (parsed["exp"].get<int64_t>() <= nowSeconds) return Check::Expired;
    if (claims) *claims = std::move(parsed);
    return Check::Valid;
}

}  // namespace cloud
