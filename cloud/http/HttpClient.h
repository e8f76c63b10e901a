#pragma once
// A small blocking HTTP/1.1 client for loopback and operator use (the admin console, tests):
// one request per call on a kept-alive connection.

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace cloud {

class HttpClient {
  public:
    struct Answer {
        int status = 0;
        std::string body;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string Header(const std::string& lowerName) const;
    };

    // base is "http://HOST:PORT".
    explicit HttpClient(const std::string& base,
                        std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~HttpClient();

    Answer Send(const std::string& method, const std::string& target, const std::string& body = {},
                const std::map<std::string, std::string>& headers = {});
    Answer Get(const std::string& target) { return Send("GET", target); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cloud
