// The framework's web client on the offline backend's scripted answers:
// every request ends in its success or its failure callback — a second
// request of a kind waits its turn instead of vanishing, an error status is
// a failure, and an upload to a server that never answers times out and
// lets the next one through.
#include "framework/NetworkManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Net.h"
#include "engine/NullNetBackend.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class Host : public Component {};

class NetworkManagerTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because Net::SetBackend takes ownership and leaves
  // the local pointer empty.
  void SetUp() override {
    Engine::ResetForTests();
    Net::ResetForTests();
    auto backend = std::make_unique<NullNetBackend>();
    net_ = backend.get();
    net_->Route("http://m/ok.txt", {200, "valore", 0.05});
    net_->Route("http://m/missing.txt", {404, "nope"});
    net_->Route("http://m/down.txt", {0, "", 0, true});
    // The delay of 1e9 seconds lies far beyond the time any test simulates, so only a timeout can
    // end this request.
    net_->Route("http://m/hung.php", {200, "late", 1e9});
    net_->Route("http://m/up.php", {200, "salvato"});
    Net::SetBackend(std::move(backend));
    host_ = GameObject::Create("host")->AddComponent<Host>();
    nm_ = std::make_unique<NetworkManager>(host_);
  }
  // The manager goes first, while its host and the backend still exist.
  void TearDown() override {
    nm_.reset();
    Engine::ResetForTests();
    Net::ResetForTests();
  }
  // Runs simulated time in whole frames of 1/60 s, dropping a fraction: 1.5 s gives 90 frames.
  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60); i < n; ++i) Engine::Frame(1.0 / 60.0);
  }
  // The tag is captured by value because the callback runs after this call has returned. All
  // callbacks share log_, so its order shows which request ended first.
  NetworkManager::AzioneTesto Record(const std::string& tag) {
    return [this, tag](const std::string& t) { log_.push_back(tag + ":" + t); };
  }
  NullNetBackend* net_ = nullptr;
  Component* host_ = nullptr;
  std::unique_ptr<NetworkManager> nm_;
  std::vector<std::string> log_;
};

TEST_F(NetworkManagerTest, DownloadsEndInSuccessOrFailureInTheOrderAsked) {
  nm_->ScaricaValore("http://m/ok.txt", Record("ok1"), Record("ko1"));
  nm_->ScaricaValore("http://m/missing.txt", Record("ok2"), Record("ko2"));  // while the first runs
  nm_->ScaricaValore("http://m/down.txt", Record("ok3"), Record("ko3"));
  EXPECT_TRUE(nm_->isScaricandoValore);
  Seconds(1);
  // The first answer takes 0.05 s, about three frames, while the other two have no delay. Run side
  // by side, they would be logged before ok1.
  EXPECT_EQ(log_, (std::vector<std::string>{"ok1:valore", "ko2:HTTP/1.1 404 Not Found",
                                             "ko3:Cannot connect to destination host"}));
  EXPECT_FALSE(nm_->isScaricandoValore);
}

TEST_F(NetworkManagerTest, AHungUploadTimesOutAndTheNextOneGoesThrough) {
  nm_->CaricaValore("http://m/hung.php", "uno", Record("ok1"), Record("ko1"), 2);
  nm_->CaricaValore("http://m/up.php", "due", Record("ok2"), Record("ko2"), 2);
  Seconds(1);
  // After 1 s the first upload is still within its 2 s limit, and the second is still waiting,
  // though its server answers without delay.
  EXPECT_TRUE(log_.empty());
  Seconds(1.5);
  EXPECT_EQ(log_, (std::vector<std::string>{"ko1:Request timeout", "ok2:salvato"}));
  // Stops the test here if a request is lacking, since the next lines index the second one.
  ASSERT_EQ(net_->Requests().size(), 2u);
  EXPECT_EQ(net_->Requests()[1].method, "POST");
  EXPECT_EQ(net_->Requests()[1].body, "ValoreCaricato=due");
}

TEST_F(NetworkManagerTest, TheConnectionCheckSetsConnessoEitherWay) {
  int ok = 0, ko = 0;
  nm_->CheckConnection([&] { ++ok; }, [&] { ++ko; }, 5, "http://m/ok.txt", false);
  Seconds(0.5);
  EXPECT_TRUE(nm_->connesso);
  // Starting from true, the failed check has to clear the flag itself. The counts below show that
  // each check called just one callback.
  nm_->CheckConnection([&] { ++ok; }, [&] { ++ko; }, 5, "http://m/down.txt", false);
  Seconds(0.5);
  EXPECT_FALSE(nm_->connesso);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(ko, 1);
}

TEST_F(NetworkManagerTest, NoCallbackRunsOnceTheHostIsGone) {
  nm_->ScaricaValore("http://m/ok.txt", Record("ok"), Record("ko"));
  // The host goes before any frame has run, so the answer, due after 0.05 s, can only come once it
  // is gone.
  Object::Destroy(host_->GetGameObject());
  Seconds(1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(NetworkManagerTest, TheServerAddressComesFromConfiguration) {
  NetworkManager::SetIndirizzoServer("http://maker.example:9000/");
  EXPECT_EQ(NetworkManager::UrlConnectionTest(), "http://maker.example:9000/Games/ConnectionTest.txt");
  // The address is set on the class, not on nm_, so this call keeps the example one from later
  // tests.
  NetworkManager::SetIndirizzoServer("");
}

}  // namespace
}  // namespace vc
