#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Where the engine reports a failure it has caught at one of its boundaries (a routine that threw,
// a component callback that threw, a store write that failed). The loop carries on afterwards.
using ErrorHandler = std::function<void(std::string_view message)>;

// The default handler: one line on standard error.
void ReportToStderr(std::string_view message);

}  // namespace engine
