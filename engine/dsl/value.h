// The values a formula computes with (`ZeloObject`): shared and immutable, so
// one value may be bound to several names and sit on the stack at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/damage/damage_result.h"
#include "core/damage/transformative.h"

namespace zelo::dsl {

// Nine kinds; "object" and "damage_config" exist only as type names, no
// instruction produces them.
enum class ValueKind : std::uint8_t {
  Number,
  Bool,
  Object,
  BuiltinFunction,
  String,
  DamageConfig,
  NormalDamage,
  TransformativeDamage,
  DamageNumber,
};

// "number", "bool", "object", "builtin_function", "string", "damage_config",
// "normal_damage", "transformative_damage", "damage_number".
std::string_view type_name(ValueKind k);

// One result of a hit, as member access on a damage reads it.
struct ZeloObjectDamageNumber {
  double expectation = 0.0;
  double critical = 0.0;
  double non_critical = 0.0;
};

struct Builtin;

class ZeloObject {
 public:
  static ZeloObject number(double v) { return ZeloObject(v); }
  static ZeloObject boolean(bool v) { return ZeloObject(v); }
  static ZeloObject string(std::string text) { return ZeloObject(std::make_shared<const std::string>(std::move(text))); }
  static ZeloObject string(std::shared_ptr<const std::string> text) { return ZeloObject(std::move(text)); }
  static ZeloObject builtin(const Builtin& f) { return ZeloObject(&f); }
  static ZeloObject normal_damage(DamageOutput d) { return ZeloObject(std::make_shared<const DamageOutput>(std::move(d))); }
  static ZeloObject transformative(TransformativeDamage d) {
    return ZeloObject(std::make_shared<const TransformativeDamage>(d));
  }
  // Held in place, not shared: member access makes one per read, and a heap
  // allocation each time was a good part of a formula objective's cost. The
  // serial keeps the identity that equality of non-numbers compares.
  static ZeloObject damage_number(ZeloObjectDamageNumber d) {
    thread_local std::uint64_t next_serial = 0;
    return ZeloObject(HeldDamageNumber{d, ++next_serial});
  }

  ValueKind kind() const;
  std::string_view type() const { return type_name(kind()); }

  // Accessors for the kind the caller has checked.
  double as_number() const { return std::get<double>(v_); }
  bool as_bool() const { return std::get<bool>(v_); }
  const std::string& as_string() const { return *std::get<std::shared_ptr<const std::string>>(v_); }
  const Builtin& as_builtin() const { return *std::get<const Builtin*>(v_); }
  const DamageOutput& as_normal_damage() const { return *std::get<std::shared_ptr<const DamageOutput>>(v_); }
  const TransformativeDamage& as_transformative() const {
    return *std::get<std::shared_ptr<const TransformativeDamage>>(v_);
  }
  const ZeloObjectDamageNumber& as_damage_number() const { return std::get<HeldDamageNumber>(v_).figures; }

  // The equality of `eq`: numbers by value (NaN is unequal to itself), bools
  // by value, strings by text; any other pair only when both are the very
  // same value.
  bool equals(const ZeloObject& other) const;

 private:
  struct HeldDamageNumber {
    ZeloObjectDamageNumber figures;
    std::uint64_t serial;
    bool operator==(const HeldDamageNumber& o) const { return serial == o.serial; }
  };

  template <class T>
  explicit ZeloObject(T v) : v_(std::move(v)) {}

  std::variant<double, bool, std::shared_ptr<const std::string>, const Builtin*, std::shared_ptr<const DamageOutput>,
               std::shared_ptr<const TransformativeDamage>, HeldDamageNumber>
      v_;
};

}  // namespace zelo::dsl
