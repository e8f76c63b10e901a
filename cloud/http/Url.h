#pragma once
// The parts of a request target: the percent-decoded path and the query's name/value pairs.
// The escapes are read by engine/http/UrlEncoding, the same code that writes the game's requests.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

class Url {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Throws HttpError 400 for a bad escape.
    static Url Parse(std::string_view target);
    // "a=1&b=two+words" (forms and queries); throws HttpError 400 for a bad escape.
    static Params ParseForm(std::string_view text);

    const std::string& path() const { return path_; }
    const Params& params() const { return params_; }
    // The value of a parameter; throws HttpError 400 when it appears more than once.
    static std::optional<std::string> Find(const Params& params, const std::string& name);

  private:
    std::string path_;
    Params params_;
};

}  // namespace cloud
