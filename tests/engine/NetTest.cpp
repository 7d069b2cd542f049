// Web requests through the engine's net update on the scripted backend:
// results, error texts, time-outs and the guarantee that nothing completes
// inside the call that started it.
#include "engine/Engine.h"
#include "engine/Net.h"
#include "engine/NullNetBackend.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Runs requests against a scripted backend, with time moving only when a test steps engine frames.
// Engine and Net hold global state, so both are reset before each test.
class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Net::ResetForTests();
    auto backend = std::make_unique<NullNetBackend>();
    // The pointer is taken before ownership moves to Net, and serves to script routes and inspect
    // transfers.
    net_ = backend.get();
    Net::SetBackend(std::move(backend));
  }
  void TearDown() override { Net::ResetForTests(); }
  // At the default step ten frames make one second, which the delays and time-outs in the tests
  // are measured against.
  static void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  // Not owned: valid only while Net keeps this backend.
  NullNetBackend* net_ = nullptr;
};

TEST(WebFormTest, EncodesFieldsInOrder) {
  struct Case { std::vector<std::pair<std::string, std::string>> fields; std::string encoded; };
  // A space becomes "+", and reserved characters are percent-encoded, so a literal "+" turns into
  // %2B. Other text is encoded by UTF-8 byte: à gives %C3%A0. Repeated names and empty names or
  // values are kept.
  const Case cases[] = {
      {{}, ""},
      {{{"ValoreCaricato", "42"}}, "ValoreCaricato=42"},
      {{{"a", "x y"}, {"b", "1&2=3"}, {"a", ""}}, "a=x+y&b=1%262%3D3&a="},
      {{{"testo", "città ♣~-_."}}, "testo=citt%C3%A0+%E2%99%A3~-_."},
      {{{"", "+%"}}, "=%2B%25"},
  };
  for (const Case& c : cases) {
    WebForm form;
    for (auto& [k, v] : c.fields) form.AddField(k, v);
    EXPECT_EQ(form.Encode(), c.encoded);
  }
}

TEST_F(NetTest, OutcomesAndErrorTexts) {
  // A route holds the status, the body, the delay in seconds and whether the connection fails.
  net_->Route("http://host/ok", {200, "ciao", 0, false});
  net_->Route("http://host/missing", {404, "nope", 0, false});
  net_->Route("http://host/broken", {500, "", 0, false});
  net_->Route("http://host/down", {0, "", 0, true});
  struct Case { const char* url; WebResult result; long code; const char* text; const char* error; };
  // The last address has no route, which the backend reports as a host that cannot be resolved. A
  // 404 still keeps its body, while connection failures have response code 0.
  const Case cases[] = {
      {"http://host/ok", WebResult::Success, 200, "ciao", ""},
      {"http://host/missing", WebResult::ProtocolError, 404, "nope", "HTTP/1.1 404 Not Found"},
      {"http://host/broken", WebResult::ProtocolError, 500, "", "HTTP/1.1 500 Internal Server Error"},
      {"http://host/down", WebResult::ConnectionError, 0, "", "Cannot connect to destination host"},
      {"http://elsewhere/", WebResult::ConnectionError, 0, "", "Cannot resolve destination host"},
  };
  for (const Case& c : cases) {
    int calls = 0;
    // The callback captures locals by reference, so each request must finish within its own round
    // of the loop, which the single frame below ensures.
    auto r = WebRequest::Get(c.url, 5, [&](WebRequest& done) {
      ++calls;
      EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FALSE(r->IsDone());  // never inside the call that started it
    EXPECT_EQ(calls, 0);
    Frames(1);
    SCOPED_TRACE(c.url);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->Result(), c.result);
    EXPECT_EQ(r->IsNetworkError(), c.result == WebResult::ConnectionError);
    EXPECT_EQ(r->IsHttpError(), c.result == WebResult::ProtocolError);
    EXPECT_EQ(r->ResponseCode(), c.code);
    EXPECT_EQ(r->Text(), c.text);
    EXPECT_EQ(r->Error(), c.error);
  }
}

TEST_F(NetTest, TimeOutEndsASlowRequestOnceAndTheLateAnswerIsIgnored) {
  // The answer takes 3 seconds, beyond the first request's limit of 1 second. The second request
  // has a limit of 0, so it waits for the answer.
  net_->Route("http://host/slow", {200, "late", 3.0, false});
  int calls = 0;
  auto slow = WebRequest::Get("http://host/slow", 1.0, [&](WebRequest&) { ++calls; });
  auto patient = WebRequest::Get("http://host/slow", 0);  // no time-out
  Frames(9);  // 0.9 s
  EXPECT_FALSE(slow->IsDone());
  // Goes to 1.1 s and not just 1.0 s, so rounding in the summed 0.1 steps cannot decide the
  // result.
  Frames(2);
  EXPECT_TRUE(slow->IsDone());
  EXPECT_EQ(slow->Error(), "Request timeout");
  EXPECT_TRUE(slow->IsNetworkError());
  EXPECT_EQ(net_->ActiveCount(), 1);  // the backend dropped the timed-out transfer
  // Brings the total to 4.1 s, well past the 3 seconds of the answer. The timed-out request must
  // still show one callback and no text.
  Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(patient->Succeeded());
  EXPECT_EQ(patient->Text(), "late");
  EXPECT_EQ(slow->Text(), "");
}

TEST_F(NetTest, PostSendsTheFormAndAbortSilencesTheCallback) {
  net_->Route("http://host/up", {200, "ok", 0.5, false});
  WebForm form;
  form.AddField("ValoreCaricato", "7 8");
  bool called = false;
  auto post = WebRequest::Post("http://host/up", form, 0);
  auto aborted = WebRequest::Get("http://host/up", 0, [&](WebRequest&) { called = true; });
  // Both requests reach the backend as soon as they are started, before any frame runs; only their
  // completion waits.
  ASSERT_EQ(net_->Requests().size(), 2u);
  EXPECT_EQ(net_->Requests()[0].method, "POST");
  EXPECT_EQ(net_->Requests()[0].body, "ValoreCaricato=7+8");
  EXPECT_EQ(post->ContentType(), "application/x-www-form-urlencoded");
  // The result changes at once, without a frame, and the callback is not run for an aborted
  // request.
  aborted->Abort();
  EXPECT_EQ(aborted->Result(), WebResult::Aborted);
  // 0.6 s is past the 0.5 s delay, so an aborted request that was still alive would have called
  // back by now.
  Frames(6);
  EXPECT_FALSE(called);
  EXPECT_TRUE(post->Succeeded());
  EXPECT_EQ(Net::ActiveCount(), 0);
}

TEST_F(NetTest, ARequestRunsToItsEndWithoutAHandleAndMayStartAnother) {
  net_->Route("http://host/a", {200, "a", 0, false});
  net_->Route("http://host/b", {200, "b", 0, false});
  std::vector<std::string> got;
  // The returned handle is dropped at once, so the request has to be kept alive elsewhere until
  // its callback has run.
  WebRequest::Get("http://host/a", 0, [&](WebRequest& r) {
    got.push_back(r.Text());
    // Started during the net update, this request still waits for the next frame, even with a
    // delay of 0. That is why "b" is missing after the first frame.
    WebRequest::Get("http://host/b", 0, [&](WebRequest& r2) { got.push_back(r2.Text()); });
  });
  Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"a"});
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NetTest, ReplacingTheBackendFailsWhatWasRunning) {
  // The 10-second delay makes sure the request is still running when the backend is replaced.
  net_->Route("http://host/slow", {200, "x", 10, false});
  auto r = WebRequest::Get("http://host/slow");
  // The running request fails inside this call, with no frame needed. Net gives up the scripted
  // backend here, so net_ must not be used from this point on.
  Net::SetBackend(nullptr);
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_EQ(r->Error(), "Request interrupted");
  // The fresh backend is offline.
  auto offline = WebRequest::Get("http://host/slow");
  // Even a request that is bound to fail offline reports it only in the next frame.
  Frames(1);
  EXPECT_TRUE(offline->IsNetworkError());
}

}  // namespace
}  // namespace vc
