#include "dsl/number_format.h"

#include <charconv>
#include <cmath>

namespace zelo::dsl {

std::string format_number(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // The longest fixed text of a double (the smallest subnormal) is about 330
  // characters.
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

std::string format_number_debug(double v) {
  std::string s = format_number(v);
  if (std::isfinite(v) && s.find('.') == std::string::npos) s += ".0";
  return s;
}

}  // namespace zelo::dsl
