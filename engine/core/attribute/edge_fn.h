// A small callable for graph edges. Edges are created millions of times by
// the optimizers, so the captured constants live inline (no allocation).
#pragma once

#include <cstring>
#include <new>
#include <type_traits>

namespace zelo {

class EdgeFn {
 public:
  static constexpr std::size_t kCapacity = 40;

  EdgeFn() = default;

  // Accepts f(a) or f(a, b); the one-argument form ignores the second source.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, EdgeFn>>>
  EdgeFn(F f) {  // NOLINT: implicit on purpose
    using Fn = std::decay_t<F>;
    static_assert(sizeof(Fn) <= kCapacity, "edge capture too large");
    static_assert(std::is_trivially_copyable_v<Fn>, "edge captures must be plain values");
    static_assert(alignof(Fn) <= alignof(double));
    ::new (static_cast<void*>(storage_)) Fn(f);
    if constexpr (std::is_invocable_r_v<double, const Fn&, double, double>) {
      call_ = [](const void* self, double a, double b) {
        return (*static_cast<const Fn*>(self))(a, b);
      };
    } else {
      call_ = [](const void* self, double a, double) { return (*static_cast<const Fn*>(self))(a); };
    }
  }

  double operator()(double a, double b) const { return call_(storage_, a, b); }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  double (*call_)(const void*, double, double) = nullptr;
  alignas(double) unsigned char storage_[kCapacity] = {};
};

static_assert(std::is_trivially_copyable_v<EdgeFn>);

}  // namespace zelo
