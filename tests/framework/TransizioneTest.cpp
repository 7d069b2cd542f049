// Transitions: the four parts of an appear and a disappear from their offset
// state back to rest and out again, the end on game time while the parts run
// on real time, the deactivation at the end, interruptions and repeats, the
// onEnable appear, sounds, and the shortcuts on objects without a transition.
// Frames of 1/16 s with binary-exact delays and durations. A delayed call
// (the end of a direction) runs at the first advance after its delay, like
// every tween's delay.
#include "framework/Transizione.h"

#include "TweenDoubles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/RiproduttoreSuoni.h"
#include "framework/TransizioneExtensionMethod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

class TransizioneTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 16.0;

  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    go = GameObject::Create("Pannello");
    go->GetTransform()->SetPosition({1, 2, 3});
    grafica = go->AddComponent<test::FintaGrafica>();
    t = go->AddComponent<Transizione>();
  }
  void TearDown() override {
    RiproduttoreSuoni::Rimuovi();
    Time::SetTimeScale(1);
    Engine::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }
  Transizione::Azione Scrivi(std::string s) {
    return [this, s] { log.push_back(s); };
  }
  static void Tempi(ParametriAnimazione& p, float delay, float durata) {
    p.delay = delay;
    p.durata = durata;
  }

  GameObject* go = nullptr;
  test::FintaGrafica* grafica = nullptr;
  Transizione* t = nullptr;
  std::vector<std::string> log;
};

TEST_F(TransizioneTest, AnOpacityAppearFadesAfterItsDelayAndEndsOnTime) {
  t->animazioneEntrata.OPACITA = true;
  t->animazioneEntrata.opacita.opacita = 0;
  Tempi(t->animazioneEntrata.opacita.parametri, 0.125f, 0.25f);
  t->animazioneEntrata.eventoAnimazioneFinita.AddPersistent(Scrivi("finita"));
  t->Appari(Scrivi("azione"));
  EXPECT_EQ(grafica->colore.a, 0.0f);
  EXPECT_TRUE(t->isAppearing);
  Frames(2);  // the delay
  EXPECT_EQ(grafica->colore.a, 0.0f);
  Frames(2);
  EXPECT_GT(grafica->colore.a, 0.0f);
  EXPECT_LT(grafica->colore.a, 1.0f);
  Frames(2);  // 0.375 s: the longest part is over
  EXPECT_EQ(grafica->colore.a, 1.0f);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"finita", "azione"}));
  EXPECT_FALSE(t->isAppearing);
}

TEST_F(TransizioneTest, PartsRunOnRealTimeButTheEndWaitsForGameTime) {
  t->animazioneEntrata.OPACITA = true;
  Tempi(t->animazioneEntrata.opacita.parametri, 0, 0.25f);
  Time::SetTimeScale(0);
  t->Appari(Scrivi("azione"));
  Frames(10);
  EXPECT_EQ(grafica->colore.a, 1.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t->isAppearing);
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"azione"}));

  // Without timeIndipendent the parts stand still too.
  t->timeIndipendent = false;
  Time::SetTimeScale(0);
  t->Scompari(false);
  t->Appari();
  Frames(4);
  EXPECT_EQ(grafica->colore.a, 0.0f);
}

TEST_F(TransizioneTest, EveryPartLeavesItsOffsetStateForRestAndTheDisappearEndsHidden) {
  Transform* tr = go->GetTransform();
  tr->SetLocalScale({2, 2, 2});
  auto& in = t->animazioneEntrata;
  in.SCALA = in.MOVIMENTO = in.ROTAZIONE = in.OPACITA = true;
  in.scala.scala = {0, 0, 0};
  in.movimento.vettoreMovimento = {0, -5, 0};
  in.rotazione.rotazione = {0, 0, 90};
  in.opacita.opacita = 0.25f;
  Tempi(in.movimento.parametri, 0, 0.5f);  // the longest part: 8 frames
  auto& out = t->animazioneUscita;
  out.SCALA = out.MOVIMENTO = out.OPACITA = true;
  out.scala.scala = {3, 3, 3};
  out.movimento.vettoreMovimento = {4, 0, 0};
  out.opacita.opacita = 0;
  Tempi(out.opacita.parametri, 0.25f, 0.125f);  // 6 frames

  t->Appari();
  EXPECT_EQ(tr->LocalScale(), Vector3(0));
  EXPECT_EQ(tr->Position(), Vector3(1, -3, 3));
  EXPECT_NEAR(tr->LocalEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(grafica->colore.a, 0.25f);
  Frames(8);
  EXPECT_EQ(tr->LocalScale(), Vector3(2));
  EXPECT_EQ(tr->Position(), Vector3(1, 2, 3));
  EXPECT_NEAR(tr->LocalEulerAngles().z, 0.0f, 1e-3f);
  EXPECT_EQ(grafica->colore.a, 1.0f);
  Frames(1);
  EXPECT_FALSE(t->isAppearing);

  t->Scompari(Scrivi("nascosto"));
  Frames(6);
  EXPECT_EQ(tr->LocalScale(), Vector3(3));
  EXPECT_EQ(tr->Position(), Vector3(5, 2, 3));
  EXPECT_EQ(grafica->colore.a, 0.0f);
  EXPECT_TRUE(go->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"nascosto"}));

  // The next appear starts again from the appear's own offsets.
  t->Appari();
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(tr->Position(), Vector3(1, -3, 3));
  EXPECT_EQ(tr->LocalScale(), Vector3(0));
}

TEST_F(TransizioneTest, ADisappearWithNoPartsHidesAtTheFirstAdvanceAndNotTwice) {
  t->Scompari(Scrivi("a"));
  t->Scompari(Scrivi("ripetuto"));  // ignored while one is under way
  EXPECT_TRUE(go->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  t->Scompari(Scrivi("inattivo"));  // an inactive object: nothing, not even the action
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(TransizioneTest, AnAppearRightAfterADisappearCancelsItsEnd) {
  t->animazioneEntrata.SCALA = t->animazioneUscita.SCALA = true;
  t->animazioneEntrata.scala.scala = {0.5f, 0.5f, 0.5f};
  t->animazioneUscita.scala.scala = {0, 0, 0};
  t->Scompari(Scrivi("uscita"));
  t->Appari(Scrivi("entrata"));
  t->Appari(Scrivi("ripetuta"));
  EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(0.5f));
  Frames(8);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(1));
  EXPECT_EQ(log, (std::vector<std::string>{"entrata"}));
}

TEST_F(TransizioneTest, AnExplicitAppearOfAnInactiveOnEnableObjectRunsOnce) {
  t->onEnable = true;
  t->animazioneEntrata.OPACITA = true;
  t->animazioneEntrata.opacita.opacita = 0;
  t->animazioneEntrata.eventoAnimazioneIniziata.AddPersistent(Scrivi("iniziata"));
  Frames(1);  // the first frame's appear of a fresh onEnable object
  Frames(4);
  log.clear();
  go->SetActive(false);
  t->Appari(Scrivi("azione"));
  EXPECT_TRUE(go->ActiveSelf());
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"iniziata", "azione"}));
  EXPECT_EQ(grafica->colore.a, 1.0f);

  // A plain re-enable appears by itself.
  log.clear();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"iniziata"}));
  EXPECT_EQ(grafica->colore.a, 0.0f);
}

TEST_F(TransizioneTest, SoundsPlayOnlyWithAPlayer) {
  std::vector<float> suonati;
  auto clip = AudioClip::Create("Whoosh", 1, 8000, std::vector<float>(8, 0.0f));
  t->animazioneEntrata.SUONO = true;
  t->animazioneEntrata.suono.suono = {clip};
  t->animazioneEntrata.suono.pitch = 1.5f;
  t->Appari();
  Frames(2);
  bool esiste = false;
  RiproduttoreSuoni::Imposta([&] { return esiste; },
                             [&](const AudioClipPtr& c, float pitch, float, float) {
                               if (c == clip) suonati.push_back(pitch);
                             });
  t->Scompari(false);
  t->Appari();  // a player that reports it does not exist yet
  esiste = true;
  t->Scompari(false);
  t->Appari();
  EXPECT_EQ(suonati, (std::vector<float>{1.5f}));
}

TEST_F(TransizioneTest, ShortcutsWorkWithAndWithoutATransition) {
  GameObject* semplice = GameObject::Create("Semplice");
  TransizioneExtensionMethod::Scompari(semplice, false, Scrivi("nascosto"));
  EXPECT_FALSE(semplice->ActiveSelf());  // deactivated even though disattiva is false
  TransizioneExtensionMethod::Appari(semplice->GetTransform(), Scrivi("mostrato"));
  EXPECT_TRUE(semplice->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"nascosto", "mostrato"}));

  log.clear();
  TransizioneExtensionMethod::Scompari(go, [this] { log.push_back("via"); });
  EXPECT_TRUE(go->ActiveSelf());  // through the transition: at its end
  Frames(1);
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"via"}));
}

}  // namespace
}  // namespace vc
