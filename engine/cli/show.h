// A readable rendering of a calculator request: the attribute panel and the
// damage of its skill.
#pragma once

#include <string>
#include <string_view>

namespace zelo {

std::string show_setup(std::string_view calculator_request_json);

}  // namespace zelo
