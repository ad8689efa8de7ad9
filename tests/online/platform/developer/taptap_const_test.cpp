/*
 * Compares a profile request's whole authorization header with a fixed text; the time is passed
 * in, not read from the clock, so the result can be repeated.
 */
#include "online/platform/developer/taptap_const.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(TaptapConst, SignsTheProfileRequestWithTheTokensMacKey) {
  EXPECT_EQ(
      TaptapConst::Authorization({.accessToken = "access", .macKey = "mac-key"}, 1'700'000'000,
                                 "/account/profile/v1?client_id=9TKE22P8QHrnnZwYVc", "openapi.example.com"),
      R"(MAC id="access",ts="1700000000",nonce="kzqvf",mac="f/OeBzkXRSjfbSelGHZptBYk5u8=")");
}

}  // namespace
}  // namespace velmo
