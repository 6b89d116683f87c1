#include "cli/terminal_progress.h"

#include "app/common/progress_text.h"

namespace zelo {

ProgressCallback terminal_progress(std::FILE* out) {
  return [out](const Progress& p) {
    const bool last = p.done == p.planned;
    // Back to the line's start, then clear its end: a shorter line leaves no tail.
    std::fprintf(out, "\r%s\x1b[K%s", progress_text(p).c_str(), last ? "\n" : "");
    std::fflush(out);
  };
}

}  // namespace zelo
