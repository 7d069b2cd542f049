// The desktop net backend against a real HTTP server on loopback, driven by
// the engine's frame loop as the game drives it.
#include "platform/net/CurlNetBackend.h"

#include "engine/Engine.h"
#include "engine/Net.h"
#include "tests/platform/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vc {
namespace {

// Gives each test a new CurlNetBackend and its own server. As a member, the server is running
// before SetUp and stops only after TearDown.
class CurlNetBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Net::SetBackend(std::make_unique<CurlNetBackend>());
  }
  void TearDown() override { Net::ResetForTests(); }

  // Runs frames with real elapsed time until every request is done (or a 10 s safety stop).
  static int RunUntilDone(std::initializer_list<WebRequest*> requests) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now(), last = start;
    int frames = 0;
    auto allDone = [&] {
      for (WebRequest* r : requests)
        if (!r->IsDone()) return false;
      return true;
    };
    // If the limit is reached, the loop ends with requests unfinished, and the caller's checks on
    // their results then fail.
    while (!allDone() && Clock::now() - start < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      auto now = Clock::now();
      // The frame gets the measured time, not a fixed step, so engine time keeps pace with the
      // clock the server answers on.
      Engine::Frame(std::chrono::duration<double>(now - last).count());
      last = now;
      ++frames;
    }
    return frames;
  }

  test::LocalHttpServer server_;
};

TEST_F(CurlNetBackendTest, GetAndPostReachTheServerWithoutBlockingAFrame) {
  WebForm form;
  // The value holds a non-ASCII letter, spaces and an ampersand, which must arrive as %C3%B9, +
  // and %26 in the echoed body.
  form.AddField("ValoreCaricato", "più & meno");
  auto ok = WebRequest::Get(server_.Url("/ok"), 5);
  auto missing = WebRequest::Get(server_.Url("/missing"), 5);
  auto echo = WebRequest::Post(server_.Url("/echo"), form, 5);
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(test::LocalHttpServer::ClosedPort()) + "/", 5);
  // All four requests are open together, while the server takes one connection at a time and
  // leaves the others queued.
  int frames = RunUntilDone({ok.get(), missing.get(), echo.get(), refused.get()});
  // Polling, not waiting: the answers took several frames.
  EXPECT_GT(frames, 1);

  EXPECT_TRUE(ok->Succeeded());
  EXPECT_EQ(ok->ResponseCode(), 200);
  EXPECT_EQ(ok->Text(), "ciao");
  // A 404 is an HTTP error whose body stays readable, whereas the refused connection below counts
  // as a network error.
  EXPECT_TRUE(missing->IsHttpError());
  EXPECT_EQ(missing->Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->Text(), "nope");
  EXPECT_TRUE(echo->Succeeded());
  EXPECT_EQ(echo->Text(), "ValoreCaricato=pi%C3%B9+%26+meno");
  EXPECT_TRUE(refused->IsNetworkError());
  EXPECT_EQ(refused->Error(), "Cannot connect to destination host");
  EXPECT_EQ(Net::Backend().ActiveCount(), 0);
}

TEST_F(CurlNetBackendTest, ASlowServerTimesOutAndAbortedTransfersAreDropped) {
  // The server holds this answer for 2 s, well past the limit of 0.3 s.
  auto slow = WebRequest::Get(server_.Url("/slow"), 0.3);
  auto aborted = WebRequest::Get(server_.Url("/slow"), 0);
  Engine::Frame(0.01);
  aborted->Abort();
  // The aborted transfer must leave the count at once, without a further frame, so that only the
  // slow one remains.
  EXPECT_EQ(Net::Backend().ActiveCount(), 1);
  RunUntilDone({slow.get()});
  EXPECT_TRUE(slow->IsNetworkError());
  EXPECT_EQ(slow->Error(), "Request timeout");
  EXPECT_EQ(Net::Backend().ActiveCount(), 0);
  EXPECT_EQ(aborted->Result(), WebResult::Aborted);
}

}  // namespace
}  // namespace vc
