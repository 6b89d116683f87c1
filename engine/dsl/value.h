// The values a formula computes with (`ZeloObject`): shared and immutable, so
// one value may be bound to several names and sit on the stack at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// A kind tag, the small payloads in place and the large ones shared. Not a
// std::variant: the machine copies, moves and drops values at every
// instruction, and here each of those is a plain copy plus a null check
// instead of a visit over seven alternatives.
class ZeloObject {
 public:
  static ZeloObject number(double v) {
    ZeloObject o(ValueKind::Number);
    o.number_ = v;
    return o;
  }
  static ZeloObject boolean(bool v) {
    ZeloObject o(ValueKind::Bool);
    o.bool_ = v;
    return o;
  }
  static ZeloObject string(std::string text) { return string(std::make_shared<const std::string>(std::move(text))); }
  static ZeloObject string(std::shared_ptr<const std::string> text) {
    ZeloObject o(ValueKind::String);
    o.shared_ = std::move(text);
    return o;
  }
  static ZeloObject builtin(const Builtin& f) {
    ZeloObject o(ValueKind::BuiltinFunction);
    o.builtin_ = &f;
    return o;
  }
  static ZeloObject normal_damage(DamageOutput d) {
    ZeloObject o(ValueKind::NormalDamage);
    o.shared_ = std::make_shared<const DamageOutput>(std::move(d));
    return o;
  }
  static ZeloObject transformative(TransformativeDamage d) {
    ZeloObject o(ValueKind::TransformativeDamage);
    o.shared_ = std::make_shared<const TransformativeDamage>(d);
    return o;
  }
  // Held in place, not shared: member access makes one per read, and a heap
  // allocation each time was a good part of a formula objective's cost. The
  // serial keeps the identity that equality of non-numbers compares.
  static ZeloObject damage_number(ZeloObjectDamageNumber d) {
    thread_local std::uint64_t next_serial = 0;
    ZeloObject o(ValueKind::DamageNumber);
    o.damage_number_ = d;
    o.serial_ = ++next_serial;
    return o;
  }

  ValueKind kind() const { return kind_; }
  std::string_view type() const { return type_name(kind()); }

  // Accessors for the kind the caller has checked.
  double as_number() const { return number_; }
  bool as_bool() const { return bool_; }
  const std::string& as_string() const { return *static_cast<const std::string*>(shared_.get()); }
  const Builtin& as_builtin() const { return *builtin_; }
  const DamageOutput& as_normal_damage() const { return *static_cast<const DamageOutput*>(shared_.get()); }
  const TransformativeDamage& as_transformative() const {
    return *static_cast<const TransformativeDamage*>(shared_.get());
  }
  const ZeloObjectDamageNumber& as_damage_number() const { return damage_number_; }

  // The equality of `eq`: numbers by value (NaN is unequal to itself), bools
  // by value, strings by text; any other pair only when both are the very
  // same value.
  bool equals(const ZeloObject& other) const;

 private:
  explicit ZeloObject(ValueKind k) : kind_(k) {}

  ValueKind kind_;
  // Which member is meaningful follows from the kind.
  union {
    double number_ = 0.0;
    bool bool_;
    const Builtin* builtin_;
    ZeloObjectDamageNumber damage_number_;
  };
  std::uint64_t serial_ = 0;            // damage numbers only
  std::shared_ptr<const void> shared_;  // strings and damages
};

}  // namespace zelo::dsl
