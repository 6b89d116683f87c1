// Failure messages quote parts of the request (a key, a variant name, a
// string value); a hostile request could make that part megabytes long, so a
// quote is cut to a few hundred characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelo {

inline constexpr std::size_t kMaxEchoBytes = 200;

// `text` itself when short, else its first kMaxEchoBytes bytes (never cutting
// a UTF-8 character) followed by "...".
std::string echo_text(std::string_view text);

}  // namespace zelo
