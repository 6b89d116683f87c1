// The program's icon (host/desktop/icons/zelo.svg), built into the program
// for the window when no icon theme provides it.
#pragma once

#include <cstddef>

namespace zelo::host {

extern const unsigned char kWindowIconSvg[];
extern const std::size_t kWindowIconSvgSize;

}  // namespace zelo::host
