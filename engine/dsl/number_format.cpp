#include "dsl/number_format.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace zelo::dsl {

std::string format_number(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // fmt gives the shortest round-trip digits, sometimes with an exponent
  // ("1e+21", "1.5e-07"); the digits are laid out again without one.
  const std::string s = fmt::format("{}", v);
  std::string digits;
  int point = 0;  // digits before the decimal point
  bool seen_point = false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  for (; i < s.size() && s[i] != 'e'; ++i) {
    if (s[i] == '.') {
      seen_point = true;
    } else {
      digits += s[i];
      if (!seen_point) ++point;
    }
  }
  if (i < s.size()) point += std::atoi(s.c_str() + i + 1);
  // Leading zeros ("0.05" gives "005") carry no value.
  std::size_t lead = 0;
  while (lead + 1 < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  point -= static_cast<int>(lead);
  while (digits.size() > 1 && digits.back() == '0' && static_cast<int>(digits.size()) > point) digits.pop_back();

  std::string out = std::signbit(v) ? "-" : "";
  if (digits == "0") return out + "0";
  if (point <= 0) return out + "0." + std::string(-point, '0') + digits;
  if (point >= static_cast<int>(digits.size())) return out + digits + std::string(point - digits.size(), '0');
  return out + digits.substr(0, point) + "." + digits.substr(point);
}

std::string format_number_debug(double v) {
  std::string s = format_number(v);
  if (std::isfinite(v) && s.find('.') == std::string::npos) s += ".0";
  return s;
}

double parse_number_literal(std::string_view text) {
  // strtod rounds to nearest; its decimal point follows the C locale, so the
  // literal's "." is replaced by whatever the current locale uses.
  std::string buf(text);
  const char point = *std::localeconv()->decimal_point;
  for (char& c : buf)
    if (c == '.') c = point;
  return std::strtod(buf.c_str(), nullptr);
}

}  // namespace zelo::dsl
