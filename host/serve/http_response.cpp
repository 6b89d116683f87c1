/*
 * Builds complete answers as one byte string. A request's target goes to loadAsset, and the result
 * becomes either a 200 with the asset's bytes or a text answer with the error; errorResponse goes
 * straight to the text form. Both forms share one header block, whose length field must match the
 * body so that a client can tell where the next answer starts on a kept connection.
 */
#include "serve/http_response.h"

#include <array>

namespace zelo::host {
namespace {

struct StatusText {
  int status;
  std::string_view text;
};

constexpr std::array kStatusTexts{
    StatusText{200, "OK"},
    StatusText{400, "Bad Request"},
    StatusText{404, "Not Found"},
    StatusText{405, "Method Not Allowed"},
    StatusText{408, "Request Timeout"},
    StatusText{431, "Request Header Fields Too Large"},
    StatusText{500, "Internal Server Error"},
    StatusText{503, "Service Unavailable"},
    StatusText{505, "HTTP Version Not Supported"},
};

std::string_view statusText(int status) {
  for (const StatusText& s : kStatusTexts)
    if (s.status == status) return s.text;
  return "Error";
}

// Because of nosniff, browsers hold to contentType as given: a script or stylesheet sent with a
// wrong one is blocked.
std::string head(int status, std::string_view contentType, std::size_t length, bool keepAlive) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(statusText(status)) +
                    "\r\nContent-Type: " + std::string(contentType) +
                    "\r\nContent-Length: " + std::to_string(length) +
                    "\r\nX-Content-Type-Options: nosniff"
                    // Cross-origin isolated: the compute workers of one search
                    // share a little memory (every asset is served from here).
                    "\r\nCross-Origin-Opener-Policy: same-origin"
                    "\r\nCross-Origin-Embedder-Policy: require-corp"
                    "\r\nCache-Control: no-cache"
                    "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n";
  // HTTP requires a 405 answer to list the allowed methods.
  if (status == 405) out += "Allow: GET, HEAD\r\n";
  return out + "\r\n";
}

HttpResponse textResponse(int status, std::string_view text, bool keepAlive, bool withBody) {
  std::string body = std::string(text) + "\n";
  std::string bytes = head(status, "text/plain; charset=utf-8", body.size(), keepAlive);
  // The length above already counts the body, newline included, so a HEAD answer states the size
  // without sending the text.
  if (withBody) bytes += body;
  return {std::move(bytes), keepAlive};
}

}  // namespace

HttpResponse respondToRequest(AssetTable table, const HttpRequest& request, const LogLine& log) {
  bool withBody = request.method != "HEAD";
  AssetResult result = loadAsset(table, request.target, log);
  if (!result.asset) {
    // A failure other than NotFound, such as a corrupt entry, lies with the server and not the
    // URL, hence 500.
    int status = result.failure == AssetFailure::NotFound ? 404 : 500;
    return textResponse(status, result.error, request.keepAlive, withBody);
  }
  const Asset& asset = *result.asset;
  std::string bytes = head(200, asset.contentType, asset.bytes.size(), request.keepAlive);
  if (withBody) bytes.append(asset.bytes.begin(), asset.bytes.end());
  return {std::move(bytes), request.keepAlive};
}

HttpResponse errorResponse(int status, std::string_view reason) {
  return textResponse(status, reason, false, true);
}

}  // namespace zelo::host
