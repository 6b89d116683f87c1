// A small callable for graph edges. Edges are created millions of times by
// the optimizers, so the captured constants live inline (no allocation).
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace zelo {

// The common forms an edge takes, which a compiled graph (GraphTape) runs
// inline instead of calling; any other edge is Opaque and only ever called.
enum class EdgeShape : std::uint8_t {
  Opaque,
  Identity,  // x
  Scale,     // x * factor
  Product,   // x * y
};

class EdgeFn {
 public:
  static constexpr std::size_t kCapacity = 40;

  EdgeFn() = default;

  static EdgeFn identity() {
    EdgeFn f([](double x) { return x; });
    f.shape_ = EdgeShape::Identity;
    return f;
  }
  static EdgeFn scale(double factor) {
    EdgeFn f(Scaled{factor});
    f.shape_ = EdgeShape::Scale;
    return f;
  }
  static EdgeFn product() {
    EdgeFn f([](double x, double y) { return x * y; });
    f.shape_ = EdgeShape::Product;
    return f;
  }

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

  EdgeShape shape() const { return shape_; }
  // The factor of a Scale edge.
  double factor() const {
    if (shape_ != EdgeShape::Scale) return 0.0;
    Scaled s;
    std::memcpy(&s, storage_, sizeof s);
    return s.factor;
  }

 private:
  struct Scaled {
    double factor;
    double operator()(double x) const { return x * factor; }
  };

  double (*call_)(const void*, double, double) = nullptr;
  alignas(double) unsigned char storage_[kCapacity] = {};
  EdgeShape shape_ = EdgeShape::Opaque;
};

static_assert(std::is_trivially_copyable_v<EdgeFn>);

}  // namespace zelo
