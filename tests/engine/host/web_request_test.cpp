/*
 * Sends requests to a hand-driven socket on loopback, to a file URL and to a TLS server run as a
 * child process. The fixture's listener replies when the test tells it to, so a request can be
 * held open while the clock is measured. Refusals end like answers, as a request that is done, but
 * with an error text and an empty body.
 */
#include "engine/host/web_request.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/steady_clock.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/socket.h"

namespace velmo {
namespace {

using testing::HasSubstr;

struct WebRequests : EngineTest {
  Socket listener = Socket::Listen();
  // The listener is declared first because the port is read from it here.
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port());
};

TEST_F(WebRequests, LoopbackBypassesTheProxyAndASlowServerHoldsTheClockToRealTime) {
  // Nothing sent to this proxy address would reach the listener, so the `Accept` below shows that
  // the proxy was passed by.
  setenv("http_proxy", "http://127.0.0.1:1", true);
  // The length is given because the body holds a zero byte, at which a plain literal would end.
  const WebRequest request(url + "/path", std::string("a\0b", 3), {{"Name", "value"}});
  unsetenv("http_proxy");
  RunFrames();
  const Socket peer = listener.Accept();
  EXPECT_THAT(peer.Receive(), AllOf(HasSubstr("POST /path "), HasSubstr("Name: value"),
                                    testing::EndsWith(std::string("a\0b", 3))));

  const double start = SteadySeconds();
  // Simulated frames could pass 0.2 seconds in an instant; 0.19 leaves a little slack for
  // rounding.
  RunSeconds(0.2);
  EXPECT_GE(SteadySeconds() - start, 0.19);
  EXPECT_FALSE(request.IsDone());

  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 5));
  EXPECT_EQ(request.Body(), "ok");
  EXPECT_THAT(request.ResponseHeaders(), testing::ElementsAre(testing::Pair("Content-Length", "2")));
}

TEST_F(WebRequests, OnlyTheWebCanBeAsked) {
  const WebRequest request("file://" + SourcePath("run"));
  ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 5));
  EXPECT_NE(request.ErrorText(), "");
  EXPECT_EQ(request.Body(), "");
}

// A server on loopback that speaks TLS with a certificate of its own making, which nobody vouches for.
TEST_F(WebRequests, AServerWhoseCertificateNobodyVouchesForIsNotBelieved) {
  const std::string key = folder / "key.pem";
  const std::string certificate = folder / "certificate.pem";
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + certificate + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const int port = Socket::Listen().Port();  // free again at once
  const ChildProcess server({"openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port),
                             "-cert", certificate, "-key", key});
  // The child needs a moment before it listens, and a refused connection throws until then.
  ASSERT_TRUE(Eventually([&] {
    try {
      Socket::Connect(port);
      return true;
    } catch (const Error&) {
      return false;
    }
  }));

  const WebRequest request("https://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 5));
  EXPECT_THAT(request.ErrorText(), HasSubstr("certificate"));
  EXPECT_EQ(request.Body(), "");
}

}  // namespace
}  // namespace velmo
