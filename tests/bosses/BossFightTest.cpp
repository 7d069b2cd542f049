// The boss fight in the play scene: a boss level of plain rungs, the boss's
// hands left idle unless a test lets them act, the climber's launchers fired
// through the controller the taps reach.
#include "bosses/Boss.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "bosses/OrologioDaPolso.h"
#include "bosses/ProiettileBoss.h"
#include "framework/PoolSystem.h"
#include "framework/SquashAndStretch.h"
#include "presentation/ManoGrafica.h"
#include "tests/integration/ModesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc::test {
namespace {

class BossFightTest : public ModesTest {
 protected:
  void Livello(const std::function<void(VariabiliLivello&)>& variabili) {
    mosseLivello.sparaDestra = mosseLivello.sparaSinistra = true;
    Costruisci(Modalita::Story, Piana(30), [&](ControllerLivello& c) {
      c.developmentMode = true;  // the short intro
      if (auto livello = ScenaGioco::GetLivello()) variabili(livello->variabili);
    });
  }
  void Boss(float difficolta = 0.5f) {
    Livello([&](VariabiliLivello& v) {
      v.isBoss = true;
      v.difficoltaBoss = difficolta;
      v.skinBossSinistra = Skin::Carcerato;
      v.skinBossDestra = Skin::Carcerato;
    });
    boss = controller->boss.Get();
    ASSERT_NE(boss, nullptr);
    boss->CPU = false;  // the hands act only when a test says so
    lanciaRazzi = dynamic_cast<ControllerLanciaRazzi*>(giocatore->controllerLanciaRazzi);
    ASSERT_NE(lanciaRazzi, nullptr);
    Secondi(0.5);
    ASSERT_TRUE(lanciaRazzi->inizializzato);
    ASSERT_NE(boss->manoSinistra.Get(), nullptr);
    destra = boss->manoDestra.Get();
    sinistra = boss->manoSinistra.Get();
  }
  // A projectile of `mano` launched from `altezza` towards the climber's hand, counting arrivals.
  ProiettileBoss* Lancia(ManoBoss* mano, float altezza, float tempo = 3.0f) {
    GameObject* o = mano->poolProiettili->Instantiate(Vector3(20, altezza, 40));
    ProiettileBoss* p = mano->PrendiProiettile(o);
    if (p) p->Spawna(giocatore->manoSinistra->GetTransform(), tempo, [this] { ++arrivati; });
    return p;
  }

  class Boss* boss = nullptr;
  ControllerLanciaRazzi* lanciaRazzi = nullptr;
  ManoBoss* destra = nullptr;
  ManoBoss* sinistra = nullptr;
  int arrivati = 0;
};

TEST_F(BossFightTest, TheBossHandsWearTheLevelsSkinsAtGiantScaleWithMaterialsOfTheirOwn) {
  Boss();
  for (ManoBoss* m : {destra, sinistra}) {
    ASSERT_TRUE(m->manoGrafica->IsVestita());
    EXPECT_EQ(m->manoGrafica->skin, Skin::Carcerato);
    EXPECT_EQ(m->vita, boss->parametriDifficolta.vitaMano);
    EXPECT_EQ(m->poolProiettiliInizializzato, true);
  }
  EXPECT_LT(sinistra->manoGrafica->nodoSkin->LocalScale().x, 0.0f);  // the left one is mirrored
  // Mirrored across the ladder's axis.
  EXPECT_NEAR(destra->GetTransform()->Position().x + sinistra->GetTransform()->Position().x,
              2.0f * boss->GetTransform()->Position().x, 1e-3f);
  // A damage flash on one boss hand shows on no other hand.
  EXPECT_NE(destra->manoGrafica->materialiNormali[0], sinistra->manoGrafica->materialiNormali[0]);
  EXPECT_EQ(sinistra->bersaglioProiettili.Get(), giocatore->manoDestra->GetTransform());
  EXPECT_EQ(destra->bersaglioProiettili.Get(), giocatore->manoSinistra->GetTransform());
  // Both wrists show the launcher face.
  for (Mano* m : {giocatore->manoDestra, giocatore->manoSinistra}) {
    auto* o = dynamic_cast<OrologioDaPolso*>(m->manoGrafica->orologio);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tipo, TipoOrologio::Lanciarazzi);
    EXPECT_TRUE(o->lanciaRazzi->GetGameObject()->ActiveInHierarchy());
  }
}

TEST_F(BossFightTest, ThreeShotsBreakThreeProjectilesLowestFirstAndTheFourthHitsTheHand) {
  Boss();
  ProiettileBoss* alto = Lancia(destra, 120);
  ProiettileBoss* basso = Lancia(destra, 60);
  ProiettileBoss* medio = Lancia(destra, 90);
  ASSERT_TRUE(alto && basso && medio);
  Lancia(sinistra, 30);  // the other hand's: never a target of the left launcher
  std::vector<IBersaglioPerMissile*> scelti;
  for (int i = 0; i < 4; ++i) scelti.push_back(ControllerLanciaRazzi::ScegliBersaglio(destra));
  EXPECT_EQ(scelti[0], basso);
  EXPECT_EQ(scelti[1], medio);
  EXPECT_EQ(scelti[2], alto);
  EXPECT_EQ(scelti[3], destra);
  EXPECT_FALSE(destra->bersagliato);  // the hand is never marked

  // Fired for real, the left launcher's missiles break them and none gets through.
  for (ProiettileBoss* p : {alto, basso, medio}) p->bersagliato = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(lanciaRazzi->Spara(Direzione::Left));
    Secondi(0.32);
  }
  Secondi(0.5);
  for (ProiettileBoss* p : {alto, basso, medio}) EXPECT_FALSE(p->attivo);
  EXPECT_EQ(boss->proiettiliRotti, 3);
  const int vita = destra->vita;
  EXPECT_TRUE(lanciaRazzi->Spara(Direzione::Left));
  Secondi(0.6);
  EXPECT_EQ(destra->vita, vita - 1);
  Secondi(4);
  EXPECT_EQ(arrivati, 1) << "only the other hand's projectile arrived";
}

TEST_F(BossFightTest, ABrokenProjectileNeverKillsAndARecycledOneCanBeTargetedAgain) {
  Boss();
  ProiettileBoss* p = Lancia(destra, 100, 2.0f);
  ASSERT_NE(p, nullptr);
  p->bersagliato = true;
  Secondi(1.0);
  p->ColpitoDalMissile(nullptr);
  Secondi(3.0);
  EXPECT_EQ(arrivati, 0);
  EXPECT_FALSE(giocatore->isMorto);
  EXPECT_FALSE(p->GetGameObject()->ActiveSelf());  // back in the pool after its 1.7 s break-up
  // The pool gives the same object again, untargeted.
  for (int i = 0; i < 6 && Lancia(destra, 100) != p;) ++i;
  EXPECT_TRUE(p->attivo);
  EXPECT_FALSE(p->bersagliato);
  EXPECT_EQ(p->missileCheMiBersaglia, nullptr);
}

TEST_F(BossFightTest, AProjectileThatGetsThroughKillsTheClimberByFalling) {
  Boss();
  destra->Spara(1, false);
  Secondi(0.3 + boss->parametriDifficolta.tempoProiettile + 0.2);
  EXPECT_TRUE(giocatore->isMorto);
  EXPECT_EQ(controller->tipoMorte, TipoMorte::Caduta);
  EXPECT_EQ(boss->proiettiliArrivati, 1);
}

TEST_F(BossFightTest, TheDefaultLauncherNeverOverheatsButAHotterShotDoes) {
  Boss();
  LanciaRazzi* l = lanciaRazzi->lanciaRazziSinistra;
  float picco = 0.0f;
  for (int i = 0; i < 40; ++i) {  // a tap as soon as the launcher is free, for about 12 s
    EXPECT_TRUE(l->Lancia(destra)) << i;
    for (int f = 0; f < 60 && (f == 0 || l->isLanciando); ++f) {
      Frames(1);
      picco = std::max(picco, l->riscaldamento);
    }
    EXPECT_FALSE(l->isSurriscaldato) << i;
  }
  EXPECT_LT(picco, l->sogliaRiscaldamento);
  l->aumentoRiscaldamentoPerColpo = 0.5f;
  bool surriscaldato = false;
  for (int i = 0; i < 10 && !surriscaldato; ++i) {
    l->Lancia(destra);
    for (int f = 0; f < 60 && (f == 0 || l->isLanciando); ++f) Frames(1);
    surriscaldato = l->isSurriscaldato;
  }
  EXPECT_TRUE(surriscaldato);
  EXPECT_FALSE(lanciaRazzi->Spara(Direzione::Left));  // a dry click: nothing fires
  Secondi(1.2);  // cooled all the way to 0
  EXPECT_FALSE(l->isSurriscaldato);
}

TEST_F(BossFightTest, ATapOnAPluggedLauncherForbidsTapsAndTheClimberExplodesAboutASecondLater) {
  Boss();
  LanciaRazzi* l = lanciaRazzi->lanciaRazziSinistra;
  destra->Tappa(false);  // the right boss hand plugs the left launcher
  Secondi(1.1);  // the snap, then the plug's appear
  ASSERT_TRUE(l->isTappato);
  EXPECT_TRUE(l->tappo->ActiveSelf());
  EXPECT_EQ(boss->tappi, 1);
  EXPECT_FALSE(lanciaRazzi->Spara(Direzione::Left));
  EXPECT_FALSE(giocatore->canTap);
  Secondi(1.0);
  EXPECT_FALSE(giocatore->isMorto);
  Secondi(0.2);
  EXPECT_TRUE(giocatore->isMorto);
  EXPECT_TRUE(l->isTappato);  // the plug stays on
  Secondi(1.5);
  EXPECT_EQ(controller->tipoMorte, TipoMorte::Esploso);
}

TEST_F(BossFightTest, APlugComesOffByItselfAfterItsTime) {
  Boss();
  LanciaRazzi* l = lanciaRazzi->lanciaRazziDestra;
  sinistra->Tappa(false);  // the left boss hand plugs the right launcher
  Secondi(1.1);  // the snap, then the plug's appear
  ASSERT_TRUE(l->isTappato);
  Secondi(boss->parametriDifficolta.tempoTappo + 0.1);
  EXPECT_FALSE(l->isTappato);
  EXPECT_TRUE(l->tappo->ActiveSelf()) << "the plug shrinks away";
  Secondi(0.3);
  EXPECT_FALSE(l->tappo->ActiveSelf());
  EXPECT_TRUE(lanciaRazzi->Spara(Direzione::Right));
}

TEST_F(BossFightTest, ASurvivingHandFinishesItsActionThenIdlesAndTheFightEndsWhenBothDie) {
  Boss(1.0f);
  boss->CPU = true;
  destra->IniziaCPU();
  sinistra->IniziaCPU();
  Secondi(0.5);
  sinistra->vita = 1;
  sinistra->PrendiDanno();
  EXPECT_TRUE(sinistra->isMorto);
  EXPECT_FALSE(boss->CPU);
  const int azioni = destra->azioniCompiute;
  Secondi(12);
  EXPECT_LE(destra->azioniCompiute, azioni + 1);  // at most the action under way
  EXPECT_FALSE(destra->isAzioneInCorso);
  // A hit on the dead hand changes nothing.
  sinistra->PrendiDanno();
  EXPECT_EQ(sinistra->vita, 0);
  EXPECT_FALSE(sinistra->GetGameObject()->ActiveSelf());  // gone 4 s after its death
  EXPECT_FALSE(boss->finito);
  if (!giocatore->isMorto) {
    destra->vita = 1;
    destra->PrendiDanno();
    EXPECT_TRUE(boss->finito);
    EXPECT_FALSE(giocatore->modalitaLanciaRazzi);  // back to climbing
  }
}

TEST_F(BossFightTest, TheTutorialCountsHitsOnLivingHandsAndADeadHandNeverActsForIt) {
  Livello([](VariabiliLivello& v) {
    v.isBoss = true;
    v.tutorialBossNecessario = true;
    v.difficoltaBoss = 0.5f;
  });
  boss = controller->boss.Get();
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->CPU);
  Secondi(0.5);
  destra = boss->manoDestra.Get();
  sinistra = boss->manoSinistra.Get();
  // The first hit is the right hand's last: the lesson's projectile comes from the left one.
  destra->vita = 1;
  destra->PrendiDanno();
  EXPECT_TRUE(destra->isMorto);
  EXPECT_EQ(boss->colpiRicevuti, 1);
  EXPECT_EQ(sinistra->ultimaAzione, TipoAzioneBoss::Spara);
  EXPECT_TRUE(sinistra->isAzioneInCorso);
  destra->PrendiDanno();  // a dead hand's hit does not count
  EXPECT_EQ(boss->colpiRicevuti, 1);
  sinistra->vita = 100;
  while (boss->colpiRicevuti < 11) sinistra->PrendiDanno();
  Secondi(10);
  const int azioniMorta = destra->azioniCompiute;
  sinistra->PrendiDanno();  // the 12th: the living hand starts acting, the dead one never
  EXPECT_TRUE(boss->CPU);
  Secondi(0.1);
  EXPECT_TRUE(sinistra->isAzioneInCorso || sinistra->tempoAzione < 0.2f);
  EXPECT_FALSE(destra->isAzioneInCorso);
  EXPECT_EQ(destra->azioniCompiute, azioniMorta);
}

TEST_F(BossFightTest, AThreeSecondBombCountsDownPulsingFastAndExplodesAtZero) {
  // Watched from the first frame: the start shows the whole countdown.
  std::vector<std::string> viste;
  std::vector<float> velocita;
  int frame = 0;
  double morto = -1;
  OrologioDaPolso* orologio = nullptr;
  dopoOgniFrame = [&] {
    ++frame;
    if (!orologio && giocatore && giocatore->manoDestra && giocatore->manoDestra->manoGrafica)
      orologio = dynamic_cast<OrologioDaPolso*>(giocatore->manoDestra->manoGrafica->orologio);
    if (!orologio || orologio->scritta.empty()) return;
    if (viste.empty() || orologio->scritta != viste.back()) {
      viste.push_back(orologio->scritta);
      velocita.push_back(orologio->dinamiteDestra->velocita);
    }
    if (giocatore->isMorto && morto < 0) morto = frame * kPassoModi;
  };
  Livello([](VariabiliLivello& v) {
    v.bomba = true;
    v.timerBomba = 3;
  });
  ASSERT_NE(orologio, nullptr);
  EXPECT_EQ(orologio->tipo, TipoOrologio::Esplosivo);
  EXPECT_TRUE(orologio->esplosiviOrologio->ActiveInHierarchy());
  for (int f = 0; f < 240 && morto < 0; ++f) Frames(1);
  // The starting 3 is written when the face is shown, and the first frame's countdown is already under it.
  EXPECT_EQ(viste, (std::vector<std::string>{"2", "1", "0"}));
  ASSERT_EQ(velocita.size(), 3u);
  EXPECT_FLOAT_EQ(velocita[0], 4.0f);
  EXPECT_NEAR(morto, 2.0, 0.1);  // as soon as less than one whole second is left
  Secondi(1.5);                  // the level hears of an explosion a second later
  EXPECT_EQ(controller->tipoMorte, TipoMorte::Esploso);
}

TEST_F(BossFightTest, ARaceShowsTheSecondsOnTheLeftWristOnly) {
  mosseLivello.saliAttivo = true;
  Costruisci(Modalita::Race, Piana(30));
  auto* sinistraO = dynamic_cast<OrologioDaPolso*>(giocatore->manoSinistra->manoGrafica->orologio);
  auto* destraO = dynamic_cast<OrologioDaPolso*>(giocatore->manoDestra->manoGrafica->orologio);
  ASSERT_TRUE(sinistraO && destraO);
  EXPECT_EQ(sinistraO->tipo, TipoOrologio::Cronometro);
  EXPECT_TRUE(sinistraO->orologio->ActiveSelf());
  EXPECT_FALSE(destraO->orologio->ActiveSelf());
  EXPECT_EQ(sinistraO->scritta, "0");
  EXPECT_FALSE(sinistraO->lanciaRazzi->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace vc::test
