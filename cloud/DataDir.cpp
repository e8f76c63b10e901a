/*
 * Claims a folder for one process and keeps the server key and settings in it. The constructor
 * takes the lock and the destructor releases it by closing the descriptor. Settings is static and
 * reads its file without taking the lock.
 */
#include "cloud/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "cloud/auth/TokenSigner.h"

namespace cloud {

DataDir::DataDir(std::string path) : path_(std::move(path)) {
    if (path_.empty()) throw std::runtime_error("no data folder given");
    std::filesystem::create_directories(path_);
    ::chmod(path_.c_str(), 0700);
    std::string lock = path_ + "/lock";
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) throw std::runtime_error("cannot open " + lock + ": " + std::strerror(errno));
    // LOCK_NB makes a second server fail at once instead of waiting. The descriptor is closed here
    // because a constructor that throws never reaches the destructor.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        throw std::runtime_error("the data folder " + path_ + " is in use by a running server");
    }
}

DataDir::~DataDir() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::string DataDir::ServerKey() const {
    std::string file = path_ + "/server.key";
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::size_t end = text.find_last_not_of("\r\n");
        // end is the index of the last character kept, so end < 15 refuses keys shorter than 16
        // characters.
        if (end == std::string::npos || end < 15)
            throw std::runtime_error(file + " holds no usable key");
        return text.substr(0, end + 1);
    }
    std::string key = TokenSigner::Base64Url(TokenSigner::RandomBytes(32));
    // O_EXCL refuses to replace an existing file: a key that is there but could not be opened for
    // reading ends in an error, not in a new key.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + file + ": " + std::strerror(errno));
    bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write " + file);
    return key;
}

std::optional<nlohmann::json> DataDir::Settings(const std::string& path) {
    std::ifstream in(path + "/settings.json", std::ios::binary);
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON becomes a discarded value, which is not an object and so
    // meets the same error below.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object())
        throw std::runtime_error(path + "/settings.json is not a JSON object");
    return settings;
}

}  // namespace cloud
