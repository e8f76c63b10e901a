/*
 * Splits the text at its dashes, checks the numbers as a calendar date with a time of day, and
 * joins them again without leading zeros.
 */
#include "cloud/admin/TimeString.h"

#include <vector>

#include "cloud/HttpError.h"
#include "engine/http/HttpDate.h"

namespace cloud {

std::string TimeString::Parse(const std::string& text) {
    const HttpError bad =
        HttpError::BadRequest("a date is Y-M-D or Y-M-D-h-m-s in Korean time, such as 2025-1-31");
    std::vector<int> fields;
    size_t start = 0;
    while (true) {
        size_t dash = text.find('-', start);
        std::string part = text.substr(start, dash == std::string::npos ? dash : dash - start);
        // Four digits at most keep std::stoi in range and the year under 10000. An empty part
        // stops "", "2025--1" and a trailing dash, and a seventh field is refused here.
        if (part.empty() || part.size() > 4 ||
            part.find_first_not_of("0123456789") != std::string::npos || fields.size() == 6) {
            throw bad;
        }
        fields.push_back(std::stoi(part));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // "2025-03-01" is read as 2025, 3, 1, gets three zeros and leaves as "2025-3-1-0-0-0".
    if (fields.size() == 3) fields.insert(fields.end(), {0, 0, 0});
    if (fields.size() != 6) throw bad;
    const int year = fields[0], month = fields[1], day = fields[2];
    if (year < 1 || !engine::IsCivilDate(year, month, day) || fields[3] > 23 || fields[4] > 59 ||
        fields[5] > 59) {
        throw bad;
    }
    std::string out;
    for (int field : fields) out += (out.empty() ? "" : "-") + std::to_string(field);
    return out;
}

}  // namespace cloud
