// Turning a request URL of the asset protocol into the table path it names.
#pragma once

#include <string>
#include <string_view>

namespace zelo::host {

// "%41" -> 'A'; a '%' not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text);

// Replaces every ill-formed UTF-8 subsequence (stray continuation bytes,
// overlong forms, surrogates, code points past U+10FFFF, truncated sequences)
// by U+FFFD, one per maximal ill-formed subpart.
std::string toValidUtf8(std::string_view bytes);

// Cuts the URL at the first '?' or '#', drops "scheme://authority" when
// present, removes one trailing '/', percent-decodes and repairs UTF-8.
// "zelo://localhost/a%20b/?x" -> "/a b"; the bare origin gives "".
std::string assetPathFromUrl(std::string_view url);

}  // namespace zelo::host
