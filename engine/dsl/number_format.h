// Texts of numbers as the formula language shows them.
#pragma once

#include <string>
#include <string_view>

namespace zelo::dsl {

// The shortest decimal text that reads back as the same 64-bit float, never
// with an exponent and without a fraction part when whole: "1", "0.5", "-3".
// Infinities and NaN have no such text; they read "inf", "-inf" and "NaN".
std::string format_number(double v);

// The same digits with ".0" appended to a whole number ("1.0", "0.5"), as in
// the printed form of a damage number.
std::string format_number_debug(double v);

// The nearest 64-bit float to a literal of the form digit+ ("." digit*)?,
// infinity when it is too large.
double parse_number_literal(std::string_view text);

}  // namespace zelo::dsl
