// The module's one entry point: a qualified operation name and the JSON text
// of its argument array in, the JSON result or the failure's message out.
//
// Long operations report progress to Module.onProgress when the embedder
// installed one (a compute worker posts it on to the page), and stop when
// Module.cancelRequested answers true.
//
// The returned text starts with a status character, '=' for a result and '!'
// for a failure, so that one UTF-8 string carries both cases across the
// boundary; the caller releases it with zelo_free.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "api/operations.h"

// Counts cross as doubles: JavaScript numbers hold them exactly far beyond
// any run's size.
EM_JS(void, zelo_report_progress,
      (double done, double planned, double evaluations, int has_best, double best, double elapsed), {
        if (typeof Module['onProgress'] !== 'function') return;
        Module['onProgress']({
          done : done,
          planned : planned,
          evaluations : evaluations,
          best : has_best ? best : null,
          elapsedSeconds : elapsed
        });
      });

// The shares of one search on several workers meet here: the embedder's
// Module.exchangeThreshold takes this share's best N-th value and answers
// the best of all shares (see RunControl::exchange_threshold).
// The least time between two progress reports, when the embedder sets
// Module.progressIntervalMs (tests read every report with 0); else -1.
EM_JS(double, zelo_progress_interval_ms, (), {
  const ms = Number(Module['progressIntervalMs']);
  return ms >= 0 ? ms : -1;
});

EM_JS(int, zelo_has_threshold_exchange, (), { return typeof Module['exchangeThreshold'] === 'function' ? 1 : 0; });
EM_JS(double, zelo_exchange_threshold, (double mine), {
  const theirs = Number(Module['exchangeThreshold'](mine));
  return theirs === theirs ? theirs : -Infinity;
});

// Cancel lives in the page: a worker busy in a call cannot receive a message,
// so the engine asks Module.cancelRequested (a read of memory the page
// shares with the worker) at its cancel checks.
EM_JS(int, zelo_has_cancel_source, (), { return typeof Module['cancelRequested'] === 'function' ? 1 : 0; });
EM_JS(int, zelo_cancel_requested, (), { return Module['cancelRequested']() ? 1 : 0; });

namespace {

bool cancel_requested() { return zelo_cancel_requested() != 0; }

zelo::RunControl module_control() {
  zelo::RunControl control;
  control.on_progress = [](const zelo::Progress& p) {
    zelo_report_progress(static_cast<double>(p.done), static_cast<double>(p.planned),
                         static_cast<double>(p.evaluations), p.best ? 1 : 0, p.best.value_or(0.0),
                         p.elapsed_seconds);
  };
  static const zelo::CancelFlag cancel(&cancel_requested);
  if (zelo_has_cancel_source() != 0) control.cancel = &cancel;
  if (const double ms = zelo_progress_interval_ms(); ms >= 0)
    control.progress_interval = std::chrono::milliseconds(static_cast<long long>(ms));
  if (zelo_has_threshold_exchange() != 0)
    control.exchange_threshold = [](double mine) { return zelo_exchange_threshold(mine); };
  return control;
}

char* to_c_string(char status, std::string_view text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 2));
  if (out == nullptr) return nullptr;
  out[0] = status;
  std::memcpy(out + 1, text.data(), text.size());
  out[text.size() + 1] = '\0';
  return out;
}

}  // namespace

extern "C" {

char* zelo_call(const char* operation, const char* args_json) {
  try {
    static const zelo::RunControl control = module_control();
    return to_c_string('=', zelo::call_operation_text(operation, args_json, control));
  } catch (const std::exception& e) {
    return to_c_string('!', e.what());
  } catch (...) {
    return to_c_string('!', "the engine failed without a message");
  }
}

void zelo_free(char* text) { std::free(text); }

}  // extern "C"
