#pragma once
// Signed, expiring tokens: base64url(header).base64url(claims).base64url(HMAC-SHA256), with the
// server's key. Never log a token.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace cloud {

class TokenSigner {
  public:
    explicit TokenSigner(std::string key);

    // Adds "typ", "iat" and "exp" to the claims and signs them.
    std::string Sign(nlohmann::json claims, const std::string& type, int64_t nowSeconds,
                     int64_t lifetimeSeconds) const;
    enum class Check { Valid, Invalid, Expired };
    // The claims of a well-signed token of the type; Expired when its time has passed.
    Check Verify(const std::string& token, const std::string& type, int64_t nowSeconds,
                 nlohmann::json* claims) const;

    static std::string RandomBytes(size_t count);
    static std::string Base64Url(const std::string& bytes);
    static std::optional<std::string> FromBase64Url(const std::string& text);
    static std::string Sha256(const std::string& bytes);
    static std::string Hex(const std::string& bytes);
    static bool SameBytes(const std::string& a, const std::string& b);  // constant time

  private:
    std::string Mac(const std::string& text) const;
    std::string key_;
};

}  // namespace cloud
