/*
 * Cuts a byte stream into lines and collects their fields until a blank line sends them out as one
 * event. All state lives in members, so a chunk may end anywhere, even between "\r" and "\n". An
 * event not yet closed by a blank line is never delivered.
 */
#include "engine/http/SseParser.h"

namespace engine {

SseParser::SseParser(OnEvent onEvent, size_t maxEventBytes)
    : onEvent_(std::move(onEvent)), maxEventBytes_(maxEventBytes) {}

bool SseParser::Feed(std::string_view bytes) {
    if (failed_) return false;
    for (char c : bytes) {
        if (pendingCr_) {
            pendingCr_ = false;
            if (c == '\n') continue;
        }
        if (c == '\r' || c == '\n') {
            pendingCr_ = c == '\r';
            Line(line_);
            line_.clear();
            continue;
        }
        line_.push_back(c);
        // Counts the unfinished line plus the data collected so far. Once over the limit, failed_
        // makes every later Feed return false.
        if (line_.size() + data_.size() > maxEventBytes_) {
            failed_ = true;
            return false;
        }
    }
    return true;
}

void SseParser::Line(std::string_view line) {
    if (line.empty()) {
        Dispatch();
        return;
    }
    if (line.front() == ':') return;
    const size_t colon = line.find(':');
    std::string_view field = line.substr(0, colon);
    std::string_view value;
    if (colon != std::string_view::npos) {
        value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    }
    if (field == "event") {
        event_ = value;
    } else if (field == "data") {
        if (hasData_) data_.push_back('\n');
        data_ += value;
        hasData_ = true;
    } else if (field == "id") {
        lastId_ = value;
    }
}

void SseParser::Dispatch() {
    // An event without a data line is dropped, but its name is still reset. lastId_ is kept, so
    // later events carry it until another id line arrives.
    if (hasData_) {
        SseEvent e;
        if (!event_.empty()) e.event = event_;
        e.data = std::move(data_);
        e.id = lastId_;
        onEvent_(std::move(e));
    }
    event_.clear();
    data_.clear();
    hasData_ = false;
}

}  // namespace engine
