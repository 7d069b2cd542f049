// Rewarded adverts: the per-run cap, skipped, failed and unfilled adverts,
// offline, answers that come late or twice, and the house advert end to end.
#include "engine/Adverts.h"
#include "meta/AdManager.h"
#include "tests/meta/MetaFixture.h"

namespace vc::test {
namespace {

// An advertising service whose answers the test gives, when and as often as it likes.
class AdvertsFinti : public Adverts {
 public:
  bool pronto = true;
  // Callbacks stay here after being run, in the order of the Show calls, so a test can answer the
  // same advert twice by its index.
  std::vector<Done> inAttesa;
  // Counts the adverts that reached the service; one refused by the manager leaves it unchanged.
  int mostrati = 0;
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return inizializzato; }
  void Initialize(const std::string&, bool) override { inizializzato = true; }
  // Does not depend on inizializzato, so tests can show adverts without first stepping frames
  // through the initialisation delay.
  bool IsReady(const std::string& p) const override { return pronto && p == "rewardedVideo"; }
  void Show(const std::string&, Done done) override {
    ++mostrati;
    inAttesa.push_back(std::move(done));
  }
  void Rispondi(size_t i, AdResult r, const std::string& placement = "rewardedVideo") {
    inAttesa.at(i)(placement, r, "errore di prova");
  }
  bool inizializzato = false;
};

// Puts the scripted service behind a fresh AdManager. The service belongs to Adverts once
// installed, and servizio is a plain pointer to it, valid until TearDown removes it.
class AdManagerTest : public MetaFixture {
 protected:
  void SetUp() override {
    // The base resets the engine, so it has to run before the AdManager object is created.
    MetaFixture::SetUp();
    auto a = std::make_unique<AdvertsFinti>();
    servizio = a.get();
    Adverts::Install(std::move(a));
    ad = GameObject::Create("AdManager")->AddComponent<AdManager>();
  }
  void TearDown() override {
    Adverts::Install(nullptr);
    MetaFixture::TearDown();
  }
  // Shows an advert; the callbacks count into `ok` and `ko`.
  void Mostra() {
    ad->ShowRewardedAd([this] { ++ok; }, [this] { ++ko; });
  }
  AdvertsFinti* servizio = nullptr;
  AdManager* ad = nullptr;
  int ok = 0, ko = 0;
};

TEST_F(AdManagerTest, EachResultRunsItsOneCallback) {
  struct Caso {
    AdResult esito;
    int ok, ko;
  };
  for (const Caso& c : {Caso{AdResult::Finished, 1, 0}, Caso{AdResult::Skipped, 0, 1}, Caso{AdResult::Failed, 0, 1}}) {
    ok = ko = 0;
    // Earlier callbacks are still in the list, so its size is the index the next advert will get:
    // 0, 1, then 2.
    const size_t i = servizio->inAttesa.size();
    Mostra();
    EXPECT_TRUE(ad->IsMostrando());
    servizio->Rispondi(i, c.esito);
    // After a skipped or failed advert this late Finished would raise ok to 1 if the callbacks
    // were still held.
    servizio->Rispondi(i, AdResult::Finished);  // the service answers twice
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(ko, c.ko);
    EXPECT_FALSE(ad->IsMostrando());
  }
  // Skipped and failed adverts count as shown too.
  EXPECT_EQ(ad->rewardedAdMostrati, 3);
}

TEST_F(AdManagerTest, TheSixthAdvertOfARunShowsNothingAndFails) {
  for (int i = 0; i < 5; ++i) {
    Mostra();
    // Each advert is answered before the next request, since one still showing would refuse it.
    servizio->Rispondi(static_cast<size_t>(i), AdResult::Finished);
  }
  EXPECT_EQ(ok, 5);
  EXPECT_FALSE(ad->CheckRewardedAd());
  Mostra();
  EXPECT_EQ(servizio->mostrati, 5);
  EXPECT_EQ(ok, 5);
  EXPECT_EQ(ko, 1);  // the screen hears the refusal
}

TEST_F(AdManagerTest, NoFillOfflineOrAnAdvertShowingFailsAtOnce) {
  servizio->pronto = false;
  EXPECT_FALSE(ad->CheckRewardedAd());
  Mostra();
  EXPECT_EQ(ko, 1);
  servizio->pronto = true;
  ad->simulaConnessioneAssente = true;
  EXPECT_FALSE(ad->CheckRewardedAd());
  Mostra();
  EXPECT_EQ(ko, 2);
  ad->simulaConnessioneAssente = false;
  Mostra();
  int altroOk = 0, altroKo = 0;
  ad->ShowRewardedAd([&] { ++altroOk; }, [&] { ++altroKo; });  // while the first still plays
  EXPECT_EQ(altroKo, 1);
  // Index 0 is the first advert that got through, because the two earlier refusals did not reach
  // Show.
  servizio->Rispondi(0, AdResult::Finished);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(altroOk, 0);
  EXPECT_EQ(servizio->mostrati, 1);
  // Refused requests do not use up the run's allowance.
  EXPECT_EQ(ad->rewardedAdMostrati, 1);
}

// An answer for another placement ends the showing state without reporting success or failure to
// the caller.
TEST_F(AdManagerTest, AnotherPlacementsAnswerRunsNoCallback) {
  Mostra();
  servizio->Rispondi(0, AdResult::Finished, "interstitial");
  EXPECT_EQ(ok + ko, 0);
  EXPECT_FALSE(ad->IsMostrando());
}

TEST_F(AdManagerTest, TheServiceIsInitialisedAfterTheDelay) {
  EXPECT_FALSE(servizio->IsInitialized());
  // Five frames of 0.05 s give the delay 0.25 s to run out.
  for (int i = 0; i < 5; ++i) Engine::Frame(0.05f);
  EXPECT_TRUE(servizio->IsInitialized());
}

}  // namespace
}  // namespace vc::test
