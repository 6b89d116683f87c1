// Runs the independent parts of a search on several threads.
//
// Parts are handed out in index order from one shared counter, so a thread
// that finishes early takes the next part rather than idle. `work(part,
// worker)` gets the part's index and the index of the thread running it
// (0 .. threads-1, the calling thread being 0), so callers can keep one
// evaluator or top-N list per thread and merge them afterwards; which thread
// runs which part varies between runs, so a merge must not depend on it.
//
// With threads <= 1 (always in the WebAssembly module) everything runs on the
// calling thread, in order. Once `cancel` is set no new part starts. The first
// exception a part throws stops the hand-out and is rethrown here once every
// thread has stopped.
#pragma once

#include <cstddef>
#include <functional>

#include "app/common/run_control.h"

namespace zelo {

using PartWork = std::function<void(std::size_t part, int worker)>;

// Returns the number of threads used (at most `parts`, at least 1).
int run_parts(std::size_t parts, int threads, const PartWork& work, const CancelFlag* cancel = nullptr);

}  // namespace zelo
