#pragma once
// The service's folder: the database file, the generated server key and the settings file.
// Holding a DataDir holds the folder's lock, so one process at a time writes the database.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace cloud {

class DataDir {
  public:
    // Creates the folder (owner only) if needed and locks it; throws std::runtime_error when
    // another process holds it.
    explicit DataDir(std::string path);
    ~DataDir();
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    std::string DatabaseFile() const { return path_ + "/cloud.db"; }
    // The token key: read from "server.key", or made and kept there (mode 0600) the first time.
    std::string ServerKey() const;
    // "settings.json" of a data folder ({"adminKey": "..."}), when present.
    static std::optional<nlohmann::json> Settings(const std::string& path);

  private:
    std::string path_;
    int lockFd_ = -1;
};

}  // namespace cloud
