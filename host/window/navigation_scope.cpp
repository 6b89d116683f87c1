/*
 * Compares the address as text, without parsing it.
 */
#include "window/navigation_scope.h"

namespace zelo::host {

bool staysInWindow(std::string_view uri, std::string_view firstPage) {
  if (uri.starts_with(kWindowOrigin)) return true;
  // After the hand-over `firstPage` is empty and must not match an empty address.
  if (!firstPage.empty() && uri == firstPage) return true;
  for (std::string_view own : {"about:", "blob:", "data:"})
    if (uri.starts_with(own)) return true;
  return false;
}

}  // namespace zelo::host
