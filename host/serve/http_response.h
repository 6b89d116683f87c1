// The bytes this server sends back for a request.
#pragma once

#include <string>
#include <string_view>

#include "assets/asset_lookup.h"
#include "assets/asset_table.h"
#include "serve/http_request.h"

namespace zelo::host {

struct HttpResponse {
  std::string bytes;  // status line, headers and body
  bool keepAlive = false;  // whether the connection may carry another request
};

// The answer to a well-formed GET or HEAD: the asset the target resolves to,
// or 404 with the lookup's error.
HttpResponse respondToRequest(AssetTable table, const HttpRequest& request,
                              const LogLine& log = logToStderr);

// An error answer with a short plain-text body; it always closes the
// connection, since the rest of the client's bytes cannot be trusted.
HttpResponse errorResponse(int status, std::string_view reason);

}  // namespace zelo::host
