// Progress of a long call on a terminal: one line rewritten in place.
#pragma once

#include <cstdio>

#include "app/common/progress_reporter.h"

namespace zelo {

// Writes each report over the last one and ends the line at the final one.
ProgressCallback terminal_progress(std::FILE* out);

}  // namespace zelo
