// The tween life cycle: callback order across frames, delays, time scale,
// zero durations, lost objects, cancelling, pausing and the walk rules.
// Frames of 0.25 s keep every progress sum exact in binary.
#include "framework/OrvelTween.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vc {
namespace {

using Tipo = Tween::TipoTween;

// Builds tweens on one game object, steps the engine and compares a text log with the expected
// sequence. Frames puts a numbered marker in the log before each step and the callbacks append
// their names, so an entry's place tells in which frame it ran. A finished tween reports
// completion one advance after its last value, so many cases run one frame more than the duration
// needs. The engine is reset before the object is created and again in TearDown, while the log
// that the callbacks write to still exists.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    go = GameObject::Create("Oggetto");
  }
  void TearDown() override { Engine::ResetForTests(); }

  // Runs `n` frames, writing a frame marker to the log before each.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) {
      log.push_back("#" + std::to_string(++frame));
      Engine::Frame(dt);
    }
  }
  // Captures the fixture pointer and a copy of the text, so the caller's string may go away but
  // the callback must not run after the fixture is gone.
  std::function<void()> Scrivi(std::string s) {
    return [this, s] { log.push_back(s); };
  }
  // Records start, update, completion and cancel of `t` under `nome`.
  void Osserva(const TweenPtr& t, const std::string& nome) {
    t->SetOnStart(Scrivi(nome + ".start"))
        ->SetOnUpdate(Scrivi(nome + ".update"))
        ->SetOnComplete(Scrivi(nome + ".complete"))
        ->SetOnCancel(Scrivi(nome + ".cancel"));
  }

  GameObject* go = nullptr;
  std::vector<std::string> log;
  // Keeps counting across calls to Frames and is not reset by log.clear(), so marker numbers stay
  // unique within a test.
  int frame = 0;
};

TEST_F(TweenTest, CallbacksRunInOrderAndCompletionComesOneFrameLate) {
  TweenPtr t = OrvelTween::Valore(go, 0.0f, 10.0f, 0.5f);
  Osserva(t, "t");
  // The overload taking a float is kept beside the plain update callback set by Osserva, and runs
  // before it: both "v=5" and "t.update" appear in the log.
  t->SetOnUpdate(std::function<void(float)>([this](float v) { log.push_back("v=" + std::to_string(int(v))); }));
  EXPECT_FALSE(t->isPlaying());  // not started before its first advance
  EXPECT_TRUE(OrvelTween::IsTweening(go));
  Frames(4);
  // With 0.5 s at 0.25 s per frame, frame 1 reaches 5 and frame 2 reaches 10. Completion is
  // reported in frame 3, and frame 4 stays empty because the tween has left.
  const std::vector<std::string> atteso = {"#1", "t.start", "v=5", "t.update", "#2", "v=10", "t.update",
                                           "#3", "t.complete", "#4"};
  EXPECT_EQ(log, atteso);
  EXPECT_FALSE(OrvelTween::IsTweening(t));
  EXPECT_FALSE(OrvelTween::IsTweening(go));
  EXPECT_EQ(t->GetPercentualeProgresso(), 1.0f);
}

TEST_F(TweenTest, DelayHoldsStillThenMovesAndStartValuesAreReadAtTheFirstAdvance) {
  go->GetTransform()->SetPosition({1, 2, 3});
  TweenPtr t = OrvelTween::MuoviY(go, 10, 1)->SetDelay(0.5f);
  Osserva(t, "t");
  // MuoviY targets only y, so x and z must keep these later values; a start captured at creation
  // would bring back 1 and 3.
  go->GetTransform()->SetPosition({4, 2, 6});  // after creation, before the first advance
  Frames(2);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(4, 2, 6));
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "#2"}));
  // The two delay frames moved nothing and did not fire the start callback. Four more frames cover
  // the one-second move, and the seventh frame reports completion.
  Frames(4);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(4, 10, 6));
  EXPECT_FALSE(std::count(log.begin(), log.end(), "t.complete"));
  Frames(1);
  EXPECT_EQ(log.back(), "t.complete");
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstAdvance) {
  // The step of 0.0 checks that a zero duration reaches its target even when no time passes.
  for (double dt : {0.25, 0.0}) {
    log.clear();
    float valore = -1;
    TweenPtr t = OrvelTween::Valore(go, 0.0f, 7.0f, 0.0f);
    Osserva(t, "t");
    t->SetOnUpdate(std::function<void(float)>([&](float v) { valore = v; }));
    Frames(1, dt);
    EXPECT_EQ(valore, 7.0f) << dt;
    EXPECT_TRUE(t->completato);
    Frames(1, dt);
    EXPECT_EQ(log.back(), "t.complete") << dt;
    EXPECT_FALSE(OrvelTween::IsTweening(t));
  }
}

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
  Time::SetTimeScale(0);
  float gioco = -1, reale = -1;
  TweenPtr g = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnUpdate(std::function<void(float)>([&](float v) { gioco = v; }));
  TweenPtr r = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)
                   ->SetIgnoreTimeScale()
                   ->SetOnUpdate(std::function<void(float)>([&](float v) { reale = v; }));
  Frames(4);
  // The change from -1 to 0 shows that the update callback still runs at time scale 0, with
  // progress held at 0.
  EXPECT_EQ(gioco, 0.0f);
  EXPECT_EQ(g->GetPercentualeProgresso(), 0.0f);
  EXPECT_EQ(reale, 1.0f);
  Frames(1);
  EXPECT_FALSE(OrvelTween::IsTweening(r));
  EXPECT_TRUE(OrvelTween::IsTweening(g));
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_EQ(gioco, 1.0f);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensQuietly) {
  // The callbacks reach the counter through the component, so a call after its deletion would read
  // freed memory, while the counter itself lives on the test's stack.
  struct Segna : Component {
    int* contatore = nullptr;
  };
  int chiamate = 0;
  Segna* c = go->AddComponent<Segna>();
  c->contatore = &chiamate;
  auto tocca = [c] { ++*c->contatore; };  // would touch a dead component if it ran late
  TweenPtr a = OrvelTween::Scala(go, 3.0f, 1.0f);
  a->SetOnUpdate(tocca)->SetOnComplete(tocca)->SetOnCancel(tocca);
  TweenPtr b = OrvelTween::Muovi(c, Vector3(5), 1.0f)->SetNonCancellabile()->SetOnCancel(tocca);
  Frames(1);
  // Only the first tween has an update callback; the second would count only a cancel.
  EXPECT_EQ(chiamate, 1);
  Object::Destroy(go);
  Frames(1);  // still alive during this frame, deleted at its end
  // Taken after the frame in which the object dies, since callbacks may still run during that
  // frame. From here on the count must stay fixed, with no cancel reported even for the
  // non-cancellable tween.
  const int primaDellaFine = chiamate;
  Frames(2);
  EXPECT_EQ(chiamate, primaDellaFine);
  EXPECT_FALSE(OrvelTween::IsTweening(a));
  EXPECT_FALSE(OrvelTween::IsTweening(b));
  EXPECT_EQ(OrvelTween::Instance()->tweenAttivi, 0);
}

TEST_F(TweenTest, TweenWithoutObjectIsCancelledAtItsFirstAdvance) {
  // The cast picks the GameObject overload for a bare null. Creation accepts it; the missing
  // object is noticed at the first advance, before the start callback could run.
  TweenPtr t = OrvelTween::Valore(static_cast<GameObject*>(nullptr), 0.0f, 1.0f, 1.0f);
  Osserva(t, "t");
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "t.cancel"}));
  EXPECT_FALSE(OrvelTween::IsTweening(t));
}

TEST_F(TweenTest, DelayedCallRunsActionAndCompletionOnTheSameFrame) {
  TweenPtr zero = OrvelTween::DelayedCall(go, Scrivi("zero"), 0)->SetOnComplete(Scrivi("zero.complete"));
  TweenPtr mezzo = OrvelTween::DelayedCall(go, Scrivi("mezzo"), 0.5f)->SetOnComplete(Scrivi("mezzo.complete"));
  Frames(3);
  // Unlike a value tween, a delayed call does not wait a frame for completion. A delay of 0.5 s
  // uses up frames 1 and 2, so the action runs in frame 3.
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "zero", "zero.complete", "#2", "#3", "mezzo", "mezzo.complete"}));
}

TEST_F(TweenTest, CancellingByObjectIsSilentThroughTheTweenIsNot) {
  TweenPtr a = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnCancel(Scrivi("a.cancel"));
  TweenPtr b = OrvelTween::Scala(go, 2.0f, 1.0f)->SetOnCancel(Scrivi("b.cancel"))->SetNonCancellabile();
  // Cancelling by object also removes the tween marked non-cancellable, and neither cancel
  // callback runs.
  OrvelTween::Cancella(go);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(OrvelTween::IsTweening(go));

  TweenPtr c = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnCancel(Scrivi("c.cancel"));
  TweenPtr d = OrvelTween::Scala(go, 2.0f, 1.0f)->SetOnCancel(Scrivi("d.cancel"))->SetNonCancellabile();
  TweenPtr e = OrvelTween::MuoviX(go, 2.0f, 1.0f)->SetOnCancel(Scrivi("e.cancel"))->SetOnComplete(Scrivi("e.complete"));
  OrvelTween::Cancella(c);
  OrvelTween::CancellaTutti();  // walks last to first; d refuses
  EXPECT_EQ(log, (std::vector<std::string>{"c.cancel", "e.cancel"}));
  EXPECT_TRUE(OrvelTween::IsTweening(d));
  OrvelTween::Cancella(go, Tipo::Scala);  // by kind, regardless of nonCancellabile
  EXPECT_FALSE(OrvelTween::IsTweening(d));
  // Six frames are more than the five that the cancelled one-second tween would have needed to
  // report completion.
  Frames(6);
  EXPECT_EQ(std::count(log.begin(), log.end(), "e.complete"), 0);
  OrvelTween::Cancella(TweenPtr());       // none: nothing
  OrvelTween::Cancella(OggettoTween(static_cast<GameObject*>(nullptr)));
}

TEST_F(TweenTest, CancelAllOfOneKindAndCancelAllButOne) {
  TweenPtr s1 = OrvelTween::Scala(go, 2.0f, 1.0f)->SetOnCancel(Scrivi("s1"));
  TweenPtr m1 = OrvelTween::MuoviX(go, 2.0f, 1.0f)->SetOnCancel(Scrivi("m1"));
  TweenPtr s2 = OrvelTween::Scala(go, 3.0f, 1.0f)->SetOnCancel(Scrivi("s2"));
  // Cancelling by kind across all objects does call the cancel callbacks, and walks from the
  // newest tween to the oldest, hence s2 before s1.
  OrvelTween::CancellaTutti(Tipo::Scala);
  EXPECT_EQ(log, (std::vector<std::string>{"s2", "s1"}));
  EXPECT_TRUE(OrvelTween::IsTweening(m1));

  TweenPtr m2 = OrvelTween::MuoviY(go, 2.0f, 1.0f);
  TweenPtr m3 = OrvelTween::MuoviZ(go, 2.0f, 1.0f);
  // MuoviX, MuoviY and MuoviZ share the kind Muovi, so m1 and m3 leave and m2 stays. Since m1 has
  // a cancel callback, an unchanged log size proves the removal silent.
  OrvelTween::CancellaTranne(go, m2, Tipo::Muovi);
  EXPECT_EQ(OrvelTween::Instance()->TweenSuOggetto(go), (std::vector<TweenPtr>{m2}));
  EXPECT_EQ(log.size(), 2u);  // no callbacks
}

TEST_F(TweenTest, IsTweeningFromCreationToLeavingAndForKeptCompletedTweens) {
  TweenPtr t = OrvelTween::Scala(go, 2.0f, 0.25f)->SetNonEliminareOnComplete()->SetOnComplete(Scrivi("done"));
  EXPECT_TRUE(OrvelTween::IsTweening(go));
  EXPECT_TRUE(OrvelTween::IsTweening(go, Tipo::Scala));
  EXPECT_FALSE(OrvelTween::IsTweening(go, Tipo::Muovi));
  // The third argument is left out of the search, and t is the only tween of this kind on the
  // object.
  EXPECT_FALSE(OrvelTween::IsTweening(go, Tipo::Scala, t));
  Frames(4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "done"), 1);  // kept, never advanced again
  // The tween is marked ready for removal but stays in the list, so it still counts as tweening
  // until CancellaTweenCompletati takes it out.
  EXPECT_TRUE(t->prontoPerEssereEliminato);
  EXPECT_TRUE(OrvelTween::IsTweening(go));
  OrvelTween::CancellaTweenCompletati();
  EXPECT_FALSE(OrvelTween::IsTweening(go));
  EXPECT_FALSE(OrvelTween::IsTweening(TweenPtr()));
}

TEST_F(TweenTest, PausedTweensFreezeDelayAndProgress) {
  TweenPtr t = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetDelay(0.25f);
  Frames(1);
  OrvelTween::Pausa(go);
  Frames(3);
  EXPECT_EQ(t->delayTrascorso, 0.25f);
  EXPECT_EQ(t->GetPercentualeProgresso(), 0.0f);
  EXPECT_FALSE(t->isPlaying());
  OrvelTween::Riprendi(go);
  // The delay was used up before the pause, so both frames go to progress: 0.5 s of 1 s.
  Frames(2);
  EXPECT_EQ(t->GetPercentualeProgresso(), 0.5f);
  EXPECT_TRUE(t->isPlaying());
}

TEST_F(TweenTest, TweenCreatedPausedCapturesItsStartWhenResumed) {
  go->GetTransform()->SetLocalScale(Vector3(1));
  TweenPtr t = OrvelTween::Scala(go, 3.0f, 0.5f)->SetIniziaInPausa();
  Frames(2);
  go->GetTransform()->SetLocalScale(Vector3(2));
  EXPECT_FALSE(t->inizializzato);
  t->PlayTween();
  Frames(1);
  // One frame is half of the duration, so a start of 2 and a target of 3 give 2.5. A start
  // captured before the pause ended would have been 1 and given 2.
  EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(2.5f));
}

TEST_F(TweenTest, WalkReachesTweensAddedDuringItAndSkipsRemovedOnes) {
  TweenPtr vittima;
  TweenPtr figlio;
  // The lambda captures by reference because vittima is assigned only after this tween exists. It
  // runs during Frames, when both variables are ready.
  TweenPtr primo = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnStart([&] {
    log.push_back("primo.start");
    OrvelTween::Cancella(vittima);
    figlio = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnStart(Scrivi("figlio.start"));
  });
  vittima = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnStart(Scrivi("vittima.start"))->SetOnCancel(Scrivi("vittima.cancel"));
  Frames(1);
  // The victim is removed before the walk gets to it, so it reports a cancel but no start. The
  // child is added behind it and starts in the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "primo.start", "vittima.cancel", "figlio.start"}));
  EXPECT_EQ(OrvelTween::Instance()->ListaTween(), (std::vector<TweenPtr>{primo, figlio}));
}

TEST_F(TweenTest, TweenCancellingItselfInItsCallbackStopsThere) {
  TweenPtr t = OrvelTween::Valore(go, 0.0f, 1.0f, 0.25f);
  // A TweenPtr captured in the tween's own callback would make it own itself and keep it alive, so
  // the callback holds a weak pointer.
  std::weak_ptr<Tween> debole = t;
  t->SetOnUpdate([debole, this] {
    log.push_back("update");
    debole.lock()->Cancella();
  });
  t->SetOnComplete(Scrivi("complete"))->SetOnCancel(Scrivi("cancel"));
  // Cancelling drops the manager's reference while the callback is still running, so the tween
  // must survive until its advance returns. The first update is also the last one, yet no
  // completion may follow the cancel.
  t.reset();  // only the manager holds it now
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "update", "cancel", "#2", "#3"}));
}

TEST_F(TweenTest, SameKindRulesAtStart) {
  // ignoraSeIsTweening: the newcomer leaves without applying or calling back.
  go->GetTransform()->SetLocalScale(Vector3(1));
  TweenPtr primo = OrvelTween::Scala(go, 2.0f, 1.0f);
  TweenPtr secondo = OrvelTween::Scala(go, 9.0f, 1.0f)->SetIgnoraSeIsTweening()->SetOnCancel(Scrivi("cancel"));
  Frames(1);
  EXPECT_FALSE(OrvelTween::IsTweening(secondo));
  EXPECT_TRUE(OrvelTween::IsTweening(primo));
  // A quarter of the way from 1 to 2 is 1.25. The newcomer's target of 9 would have given 3.
  EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(1.25f));
  // cancellaTweenDelloStessoTipo: the others of that kind leave silently.
  TweenPtr terzo = OrvelTween::Scala(go, 1.0f, 1.0f)->SetCancellaTweenSimili();
  // Set only so that a cancel would show in the log, which must hold nothing but frame markers at
  // the end.
  primo->SetOnCancel(Scrivi("primo.cancel"));
  Frames(1);
  EXPECT_FALSE(OrvelTween::IsTweening(primo));
  EXPECT_EQ(OrvelTween::Instance()->TweenSuOggetto(go), (std::vector<TweenPtr>{terzo}));
  EXPECT_EQ(log, (std::vector<std::string>{"#1", "#2"}));
}

TEST_F(TweenTest, AdditiveTargetsAreRelativeToTheStart) {
  go->GetTransform()->SetPosition({1, 2, 3});
  OrvelTween::Muovi(go, Vector3(10, 0, 0), 0.25f)->SetAdditivo();
  Frames(1);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(11, 2, 3));
  // One axis: only that coordinate moves by the amount.
  OrvelTween::MuoviY(go, 5, 0.25f)->SetAdditivo();
  // One frame covers the whole duration, taking y from 2 to 7. The first move is already at its
  // end, and x must stay at 11 rather than grow again.
  Frames(1);
  EXPECT_EQ(go->GetTransform()->Position(), Vector3(11, 7, 3));
}

TEST_F(TweenTest, IdsCountCreatedTweens) {
  TweenPtr a = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f);
  TweenPtr b = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(a->id, 0);
  EXPECT_EQ(b->id, 1);
  OrvelTween* m = OrvelTween::Instance();
  EXPECT_EQ(m->tweenGenerati, 2);
  EXPECT_EQ(m->tweenAttivi, 2);
  // Cancelling lowers the count of active tweens but not the count of generated ones, which
  // matches the next id.
  OrvelTween::Cancella(a);
  EXPECT_EQ(m->tweenAttivi, 1);
  EXPECT_EQ(m->tweenGenerati, 2);
}

TEST_F(TweenTest, ManagerOutlivesSceneLoadsAndTheOldSceneTweensEndQuietly) {
  SceneManager::Register("Menu", [] {});
  // Capturing must begin before Crea, or the creation message would be missed.
  LogCapture catturati;
  OrvelTween::Crea();
  OrvelTween* m = OrvelTween::Instance();
  EXPECT_TRUE(catturati.Contains("SINGLETON: OrvelTween creato!"));
  EXPECT_EQ(m->GetGameObject()->Name(), "OrvelTween");
  GameObject* tenuto = GameObject::Create("Tenuto");
  SceneManager::DontDestroyOnLoad(tenuto);
  TweenPtr diScena = OrvelTween::Valore(go, 0.0f, 1.0f, 1.0f)->SetOnCancel(Scrivi("scena.cancel"));
  TweenPtr vivo = OrvelTween::Valore(tenuto, 0.0f, 1.0f, 1.0f)->SetOnComplete(Scrivi("vivo.complete"));
  Frames(1);
  SceneManager::Load("Menu");
  // The surviving tween has had one of its four frames, so three more finish it and the next
  // reports completion. The other tween's object belongs to the replaced scene, and its cancel
  // callback must stay silent.
  Frames(5);
  EXPECT_EQ(OrvelTween::Instance(), m);
  EXPECT_FALSE(OrvelTween::IsTweening(diScena));
  EXPECT_EQ(std::count(log.begin(), log.end(), "scena.cancel"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "vivo.complete"), 1);
}

TEST_F(TweenTest, PhysicsStepTweensAdvanceByTheFixedStep) {
  // At one 0.02 s physics step per frame, 0.08 s takes four steps, so the first gives 0.25.
  // Completion again comes one step after the last value, in the fifth frame.
  TweenPtr t = OrvelTween::Valore(go, 0.0f, 1.0f, 0.08f)->SetRunOnFixedUpdate()->SetOnComplete(Scrivi("complete"));
  Frames(1, 0.02);  // one physics step per frame
  EXPECT_EQ(t->GetPercentualeProgresso(), 0.25f);
  Frames(3, 0.02);
  EXPECT_TRUE(t->completato);
  EXPECT_NE(log.back(), "complete");
  Frames(1, 0.02);
  EXPECT_EQ(log.back(), "complete");
}

}  // namespace
}  // namespace vc
