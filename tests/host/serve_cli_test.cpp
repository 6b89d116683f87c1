// `zelo --serve`: the real program answering over a loopback socket.
#include <gtest/gtest.h>

#include <csignal>
#include <regex>

#include "assets/asset_lookup.h"
#include "assets/embedded_assets.h"
#include "test_support.h"

namespace zelo::host {
namespace {

using namespace std::chrono_literals;

TEST(ServeCommand, PrintsItsAddressAndServesTheEmbeddedStartPage) {
  // Port 0 lets the kernel pick a free port, so parallel runs cannot collide; the number actually
  // chosen is known only from the printed line.
  test::Child zelo({ZELO_BIN, "--serve", "0"}, {});
  auto line = zelo.readLine(10s);
  ASSERT_TRUE(line);
  std::smatch match;
  // regex_match has to cover the whole line, so extra text before or after the address fails the
  // test too. readLine has already removed the newline.
  ASSERT_TRUE(std::regex_match(*line, match, std::regex(R"(serving on http://127\.0\.0\.1:(\d+)/)")))
      << *line;
  auto port = static_cast<std::uint16_t>(std::stoi(match[1]));
  EXPECT_NE(port, 0);

  auto expected = loadAsset(embeddedAssets(), "/", [](auto) {});
  ASSERT_TRUE(expected.asset);
  // Both paths must return the same start page, byte for byte.
  for (std::string_view target : {"/", "/calculate"}) {
    auto reply = test::httpExchange(
        port, "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(reply) << target;
    EXPECT_EQ(reply->status, 200) << target;
    EXPECT_EQ(reply->headers["content-type"], "text/html; charset=utf-8") << target;
    EXPECT_EQ(reply->body,
              std::string(expected.asset->bytes.begin(), expected.asset->bytes.end()));
  }
  EXPECT_EQ(zelo.stop(SIGTERM, 10s), 0);  // a clean stop on SIGTERM
}

TEST(ServeCommand, BadPortsAreRefused) {
  // 65536 is one above the largest 16-bit port, and "80a" shows that a valid numeric prefix is not
  // enough.
  for (std::string port : {"65536", "-1", "80a", "123456"}) {
    auto result = test::runProcess({ZELO_BIN, "--serve", port}, {}, 10s);
    EXPECT_EQ(result.status, 2) << port;
    EXPECT_NE(result.err.find("zelo: "), std::string::npos) << port;
  }
}

TEST(ServeCommand, BusyPortFailsWithMessage) {
  test::Child first({ZELO_BIN, "--serve"}, {});
  auto line = first.readLine(10s);
  ASSERT_TRUE(line);
  std::string port = line->substr(line->rfind(':') + 1);
  port.pop_back();  // the trailing '/'
  // The first child is still alive here and holds the port; its destructor ends it after the
  // checks.
  auto second = test::runProcess({ZELO_BIN, "--serve", port}, {}, 10s);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("cannot listen on 127.0.0.1:" + port), std::string::npos)
      << second.err;
}

}  // namespace
}  // namespace zelo::host
