// The climb in the real "Gioco" scene: small story levels built from a map by
// the level controller and its builder, played with the climber's touch
// handlers at a fixed step. The right hand starts on slot 1 (map entry 0), the
// left on the ground.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "framework/Tocco.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "play/ControllerLivello.h"
#include "presentation/Interfaccia.h"
#include "scenes/ScenaGioco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace vc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class ClimbGiocoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    ScenaGioco::Registra();
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }

  // A story level of `lunghezza` slots, Normale unless `speciali` says otherwise
  // (a Nessuno entry leaves the slot empty).
  void Gioca(int lunghezza, const std::map<int, DatiPiolo>& speciali = {}, DatiMosseConsentite mosse = {}) {
    std::vector<DatiPiolo> mappa(lunghezza, DatiPiolo(TipoPiolo::Normale));
    for (auto& [slot, dati] : speciali) mappa[slot - 1] = dati;
    auto livello = std::make_shared<Livello>(mappa);
    livello->nome = "Livelli/Prova";
    livello->mosseConsentite = mosse;
    ScenaGioco::SetLivello(livello);
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Frames(3);
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    livelloInCorso = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_NE(livelloInCorso, nullptr);
    // The climb alone: the HUD's restart of a story level after a death would replace the scene these checks read.
    livelloInCorso->interfaccia.Reset(nullptr);
    ASSERT_NE(giocatore, nullptr);
    ASSERT_TRUE(giocatore->ManiInizializzate());
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
  }
  static void Secondi(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }

  void Tocca(float x = 0.5f) {
    Tocco t;
    t.posizioneScreen = Vector3(x, 0.5f, 0);
    giocatore->OnTap(t);
  }
  void TapEAttendi(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Tocca();
      Secondi(0.3);
    }
  }
  float Sinistra() const { return giocatore->manoSinistra->GetTransform()->Position().y; }
  float Destra() const { return giocatore->manoDestra->GetTransform()->Position().y; }
  Piolo* PioloA(int slot) const { return livelloInCorso->editorLivelli->PrendiPiolo(10.0f * slot); }

  Giocatore* giocatore = nullptr;
  ControllerLivello* livelloInCorso = nullptr;
};

DatiPiolo Dati(TipoPiolo tipo, DatiPiolo::Lato lato = DatiPiolo::Lato::Sinistra) {
  DatiPiolo d(tipo);
  d.lato = lato;
  return d;
}

TEST_F(ClimbGiocoTest, TapsClimbTheLowerHandAndATapDuringAMoveIsQueuedThenReplaced) {
  Gioca(12);
  EXPECT_FALSE(livelloInCorso->isPartito);
  Tocca();
  Frames(1);
  EXPECT_TRUE(livelloInCorso->isPartito);  // the first executed command starts the level
  EXPECT_EQ(giocatore->stato, StatoGiocatore::Salendo);
  Secondi(0.3);
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);
  EXPECT_FLOAT_EQ(Destra(), 10.0f);
  EXPECT_EQ(giocatore->manoSinistra->pioloCorrente.Get(), PioloA(2));

  Tocca();
  Frames(2);
  ASSERT_EQ(giocatore->stato, StatoGiocatore::Salendo);  // the right hand is on its way to 30
  giocatore->SwipeLeft();                                   // refused: not idle
  Tocco swipe;
  swipe.direzioneSwipeScreen = Vector3(-1, 0.1f, 0);
  giocatore->OnSwipe(swipe);
  Tocca();  // replaces the queued swap
  EXPECT_EQ(giocatore->comandoInCoda, TipoComandoInput::Tap);
  Secondi(0.6);
  EXPECT_FLOAT_EQ(Destra(), 30.0f);
  EXPECT_FLOAT_EQ(Sinistra(), 40.0f);
  EXPECT_EQ(livelloInCorso->metriPercorsi, 3);

  // A hand sent onto the other hand's rung steps back down.
  giocatore->manoDestra->Sali(1);
  Secondi(0.6);
  EXPECT_FLOAT_EQ(Destra(), 30.0f);
  EXPECT_EQ(giocatore->manoDestra->pioloCorrente.Get(), PioloA(3));
}

// What each special rung at slot 4 (the left hand's third grip) does, with the
// real rung templates: where the hands end and whether the grip was a throw-back.
TEST_F(ClimbGiocoTest, SpecialRungsActOnTheHandsInThePlayScene) {
  struct Caso {
    const char* nome;
    DatiPiolo dati;
    float sinistra, destra;
    double attesa;
  };
  const std::vector<Caso> casi{
      {"bouncy", Dati(TipoPiolo::Salterino), 160, 150, 2.5},
      {"teleport", Dati(TipoPiolo::Teletrasporto), 240, 230, 0.6},
      {"inverting", Dati(TipoPiolo::Invertito), 30, 40, 0.6},
      {"iced on the left", Dati(TipoPiolo::Ghiacciato, DatiPiolo::Lato::Sinistra), 20, 30, 1.0},
      {"iced on the right", Dati(TipoPiolo::Ghiacciato, DatiPiolo::Lato::Destra), 40, 30, 1.0},
      {"cracked on the left", Dati(TipoPiolo::Spezzato, DatiPiolo::Lato::Sinistra), 20, 30, 1.0},
      {"cracked on the right", Dati(TipoPiolo::Spezzato, DatiPiolo::Lato::Destra), 40, 30, 1.0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Engine::ResetForTests();
    ScenaGioco::Registra();
    Gioca(30, {{4, c.dati}});
    TapEAttendi(3);
    Secondi(c.attesa);
    EXPECT_FALSE(giocatore->isMorto);
    EXPECT_FLOAT_EQ(Sinistra(), c.sinistra);
    EXPECT_FLOAT_EQ(Destra(), c.destra);
    EXPECT_EQ(giocatore->stato, StatoGiocatore::Idle);
    EXPECT_TRUE(giocatore->canTap);
  }
}

TEST_F(ClimbGiocoTest, ALiveElectricRungShocksTheHandAndThrowsItBack) {
  Gioca(12, {{4, Dati(TipoPiolo::Elettrico)}});
  Piolo* elettrico = PioloA(4);
  ASSERT_NE(elettrico, nullptr);
  elettrico->moduloElettrico->intervalloTempo = Vector2(1000, 1000);
  elettrico->SetElettrizzato(true);
  TapEAttendi(2);
  Tocca();
  while (giocatore->manoSinistra->pioloCorrente.Get() != elettrico) Frames(1);
  EXPECT_FALSE(giocatore->canTap);
  EXPECT_EQ(giocatore->combo, 0);
  Secondi(1.0);
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);
  EXPECT_FLOAT_EQ(Destra(), 30.0f);
  EXPECT_TRUE(giocatore->canTap);
  EXPECT_FALSE(giocatore->isMorto);
}

TEST_F(ClimbGiocoTest, AMissCostsTheRageModeInRageAndTheClimbOutsideIt) {
  for (bool rage : {true, false}) {
    SCOPED_TRACE(rage);
    Engine::ResetForTests();
    ScenaGioco::Registra();
    Gioca(12, {{5, DatiPiolo(TipoPiolo::Nessuno)}});
    TapEAttendi(3);  // left 40, right 30
    if (rage) giocatore->EntraInRageMode();
    TapEAttendi(1);  // the right hand closes on the empty slot 5
    Secondi(2.0);
    EXPECT_FALSE(giocatore->isRageMode);
    EXPECT_EQ(giocatore->isMorto, !rage);
    if (rage) {
      EXPECT_FLOAT_EQ(Destra(), 30.0f);
      EXPECT_EQ(livelloInCorso->morti, 0);
    } else {
      EXPECT_EQ(livelloInCorso->morti, 1);
      EXPECT_EQ(livelloInCorso->tipoMorte, TipoMorte::Caduta);
      EXPECT_LT(Destra(), 30.0f);  // falling
    }
  }
}

// A rocket ride that nobody jumps off ends in an explosion; the respawn then
// skips the rocket's whole stretch: 53 and 54 rungs above the higher of the
// two hands' previous rungs (slot 3, the right hand's).
TEST_F(ClimbGiocoTest, ARocketRideWithoutAJumpExplodesAndTheRespawnLandsBeyondIt) {
  std::map<int, DatiPiolo> speciali{{4, Dati(TipoPiolo::Razzo)}};
  for (int slot = 5; slot <= 55; ++slot) speciali[slot] = DatiPiolo(TipoPiolo::Nessuno);
  Gioca(70, speciali);
  TapEAttendi(3);
  ASSERT_EQ(giocatore->manoSinistra->penultimoPioloPreso.Get(), PioloA(2));
  Secondi(0.3);
  EXPECT_FLOAT_EQ(Destra(), 40.0f);  // both hands on the rocket
  ASSERT_EQ(giocatore->manoDestra->penultimoPioloPreso.Get(), PioloA(3));
  Secondi(1.5);
  EXPECT_EQ(giocatore->stato, StatoGiocatore::VolandoRazzo);
  Secondi(4.5);  // the countdown runs out
  EXPECT_TRUE(giocatore->isMorto);
  EXPECT_EQ(livelloInCorso->tipoMorte, TipoMorte::Esploso);
  EXPECT_EQ(livelloInCorso->morti, 1);

  livelloInCorso->Rinasci();
  Secondi(2.5);
  EXPECT_FALSE(giocatore->isMorto);
  EXPECT_EQ(giocatore->stato, StatoGiocatore::Idle);
  EXPECT_FLOAT_EQ(Sinistra(), 560.0f);
  EXPECT_FLOAT_EQ(Destra(), 570.0f);
  EXPECT_EQ(giocatore->manoSinistra->pioloCorrente.Get(), PioloA(56));
  TapEAttendi(1);
  EXPECT_FLOAT_EQ(Sinistra(), 580.0f);  // play goes on from there

  livelloInCorso->Rinasci();  // a second respawn in the same run does nothing
  Secondi(0.5);
  EXPECT_FLOAT_EQ(Sinistra(), 580.0f);
}

TEST_F(ClimbGiocoTest, JumpingOffARocketLeavesItToExplodeHarmlessly) {
  Gioca(120, {{4, Dati(TipoPiolo::Razzo)}});
  Piolo* razzo = PioloA(4);
  TapEAttendi(3);
  Secondi(1.8);
  ASSERT_EQ(giocatore->stato, StatoGiocatore::VolandoRazzo);
  ASSERT_TRUE(giocatore->canTap);
  const float quota = Sinistra();
  Tocca();
  Secondi(2.5);
  EXPECT_FALSE(giocatore->isMorto);
  EXPECT_TRUE(razzo->moduloRazzo->esploso);
  EXPECT_EQ(livelloInCorso->morti, 0);
  EXPECT_NE(giocatore->manoSinistra->pioloCorrente.Get(), nullptr);
  EXPECT_GE(std::max(Sinistra(), Destra()), quota + 170.0f);
}

TEST_F(ClimbGiocoTest, GrippingTheTopSlotWinsAStoryLevelAndKeepsTheCombo) {
  Gioca(4);
  TapEAttendi(3);  // the left hand grips slot 4, the top
  EXPECT_TRUE(giocatore->vinto);
  EXPECT_EQ(giocatore->combo, 1);  // the winning grip itself is not counted
  Secondi(1.2);
  EXPECT_TRUE(livelloInCorso->vinto);
  TapEAttendi(1);
  EXPECT_FLOAT_EQ(Destra(), 30.0f);  // no input after the win
}

TEST_F(ClimbGiocoTest, TheDebugLogTracesARocketRideAndATeleport) {
  Gioca(120, {{4, Dati(TipoPiolo::Teletrasporto)}, {27, Dati(TipoPiolo::Razzo)}});
  giocatore->debugLog = true;
  LogCapture log;
  TapEAttendi(3);  // the left hand takes the teleport: left 240, right 230
  Secondi(0.5);
  ASSERT_FLOAT_EQ(Sinistra(), 240.0f);
  TapEAttendi(3);  // right 250, left 260, right onto the rocket at 270
  Secondi(1.8);
  ASSERT_EQ(giocatore->stato, StatoGiocatore::VolandoRazzo);
  Tocca();
  Secondi(2.5);
  for (const char* riga : {"Salgo", "Sinistra sale", "Sinistra Toccato piolo Teletrasporto", "Destra teletrasporta",
                           "Sinistra teletrasporta", "Destra Toccato piolo Razzo", "Sinistra volaaa!",
                           "Destra volaaa!", "Salta dal razzo!", "Sinistra salta", "Destra segue il salto"})
    EXPECT_TRUE(log.Contains(riga)) << riga;
}

}  // namespace
}  // namespace vc
