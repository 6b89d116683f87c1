// A progress report as one line of text for a person watching.
#pragma once

#include <string>

#include "app/common/progress_reporter.h"

namespace zelo {

// "42% (21/50), 1.2M evaluations, best 3051.7, 3.4 s": the evaluations and
// the best value only once there are any. The percentage is rounded down, so
// 100% means finished.
std::string progress_text(const Progress& p);

}  // namespace zelo
