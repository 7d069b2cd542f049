// What each rung kind does to the hand that grips it and to the climber. The
// left hand reaches slot 4 on the third tap (left 40, right 30); the special
// rung sits there.
#include "ClimbFixture.h"

#include <numeric>

namespace vc::test {
namespace {

using ManoContattiTest = ClimbTest;

std::vector<int> Slot(int da, int a) {
  std::vector<int> v(a - da + 1);
  std::iota(v.begin(), v.end(), da);
  return v;
}

DatiPiolo Dati(TipoPiolo tipo, DatiPiolo::Lato lato = DatiPiolo::Lato::Sinistra) {
  DatiPiolo d(tipo);
  d.lato = lato;
  return d;
}

// Three taps: the left hand closes on slot 4.
void AlQuartoPiolo(ScalaDiProva& s) {
  for (int i = 0; i < 3; ++i) {
    s.giocatore->Tap();
    ScalaDiProva::Secondi(0.3);
  }
}

float Y(const Mano* m) { return ScalaDiProva::Y(m); }

TEST_F(ManoContattiTest, ABouncyRungThrowsTheClimberTwelveRungsUpEvenWhereJumpsAreNotAllowed) {
  ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Salterino)}, {15, Dati(TipoPiolo::Normale)},
                              {16, Dati(TipoPiolo::Normale)}});
  ASSERT_FALSE(s.giocatore->mosseConsentite.saltaAttivo);
  AlQuartoPiolo(s);
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Saltando);
  EXPECT_FALSE(s.giocatore->canTap);
  ScalaDiProva::Secondi(2.5);
  EXPECT_FALSE(s.giocatore->isMorto);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 150.0f);  // the lower hand jumped from 30
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 160.0f);
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Idle);
  EXPECT_TRUE(s.giocatore->canTap);  // input comes back after the jump
}

TEST_F(ManoContattiTest, ATeleportRungMovesBothHandsTwentyRungsUp) {
  ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Teletrasporto)}, {23, Dati(TipoPiolo::Normale)},
                              {24, Dati(TipoPiolo::Normale)}});
  AlQuartoPiolo(s);
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Teletrasportando);
  ScalaDiProva::Secondi(0.5);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 230.0f);
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 240.0f);
  EXPECT_EQ(s.Sinistra()->pioloCorrente.Get(), s.pioli[24]);
  EXPECT_FALSE(s.giocatore->isMorto);
  EXPECT_EQ(s.Sinistra()->GetTransform()->LocalScale(), Vector3(-1, 1, 1));  // the scale punch came back
}

TEST_F(ManoContattiTest, AnInvertingRungSwapsTheHandsOnce) {
  ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Invertito)}});
  AlQuartoPiolo(s);
  ScalaDiProva::Secondi(0.5);
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 30.0f);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 40.0f);
  EXPECT_TRUE(s.pioli[4]->moduloInvertito->usato);
  EXPECT_TRUE(s.giocatore->canTap);
}

// Iced and cracked rungs act only on the hand of the record's side; the left
// hand slips or falls back two rungs (to slot 2), the right side lets it stay.
TEST_F(ManoContattiTest, IcedAndCrackedRungsThrowBackOnlyTheHandOfTheirSide) {
  struct Caso {
    TipoPiolo tipo;
    DatiPiolo::Lato lato;
    float sinistra;
  };
  for (const Caso& c : {Caso{TipoPiolo::Ghiacciato, DatiPiolo::Lato::Sinistra, 20},
                        Caso{TipoPiolo::Ghiacciato, DatiPiolo::Lato::Destra, 40},
                        Caso{TipoPiolo::Spezzato, DatiPiolo::Lato::Sinistra, 20},
                        Caso{TipoPiolo::Spezzato, DatiPiolo::Lato::Destra, 40}}) {
    SCOPED_TRACE(NomeTipoPiolo(c.tipo) + " " + std::to_string(static_cast<int>(c.lato)));
    Engine::ResetForTests();
    ScalaDiProva s(Slot(1, 6), {{4, Dati(c.tipo, c.lato)}});
    AlQuartoPiolo(s);
    const bool respinta = c.sinistra < 40;
    EXPECT_EQ(s.giocatore->combo, respinta ? 1 : 2);  // a throw-back grip is not counted
    ScalaDiProva::Secondi(1.0);
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), c.sinistra);
    EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);
    EXPECT_FALSE(s.giocatore->isMorto);
    EXPECT_TRUE(s.giocatore->canTap);
    if (c.tipo == TipoPiolo::Spezzato) {
      EXPECT_EQ(s.pioli[4]->moduloSpezzato->spezzato, respinta);
    }
  }
}

TEST_F(ManoContattiTest, ALiveElectricRungElectrocutesTheHandThatClosesOnItOrHoldsIt) {
  for (bool primaDellaPresa : {true, false}) {
    SCOPED_TRACE(primaDellaPresa);
    Engine::ResetForTests();
    ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Elettrico)}});
    Piolo* elettrico = s.pioli[4];
    elettrico->moduloElettrico->intervalloTempo = Vector2(1000, 1000);  // no cycle of its own
    if (primaDellaPresa) elettrico->SetElettrizzato(true);
    for (int i = 0; i < 2; ++i) {
      s.giocatore->Tap();
      ScalaDiProva::Secondi(0.3);
    }
    s.giocatore->Tap();
    while (s.Sinistra()->pioloCorrente.Get() != elettrico) ScalaDiProva::Frames(1);
    if (!primaDellaPresa) {
      EXPECT_EQ(s.giocatore->combo, 2);
      ScalaDiProva::Secondi(0.2);
      EXPECT_FLOAT_EQ(Y(s.Sinistra()), 40.0f);
      elettrico->SetElettrizzato(true);  // switching on shocks the hands on it
    }
    EXPECT_FALSE(s.giocatore->canTap);
    EXPECT_EQ(s.giocatore->combo, 0);  // the combo is interrupted
    EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Scendendo);
    ScalaDiProva::Secondi(0.45);
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), 40.0f);  // the fall waits half a second
    ScalaDiProva::Secondi(0.6);
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), 20.0f);
    EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);  // the higher hand alone goes down
    EXPECT_TRUE(s.giocatore->canTap);
    EXPECT_FALSE(s.giocatore->isMorto);
  }
}

// A death while the electrocuted hand waits to drop: the late step down must
// not cut the fall short nor bring a dead climber back to Idle.
TEST_F(ManoContattiTest, ADeathCancelsTheDelayedDropOfAnElectrocutedHand) {
  ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Elettrico)}});
  s.pioli[4]->moduloElettrico->intervalloTempo = Vector2(1000, 1000);
  AlQuartoPiolo(s);
  s.pioli[4]->SetElettrizzato(true);
  ASSERT_FALSE(s.giocatore->canTap);
  s.giocatore->Muori(TipoMorte::Caduta);
  ScalaDiProva::Secondi(2.5);
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Morendo);
  EXPECT_LT(Y(s.Sinistra()), 15.0f);  // still on its way down to the ground
  EXPECT_TRUE(s.giocatore->isMorto);
}

// Spikes out on the gripping hand's side kill the climber outside rage mode
// and cost the rage mode (and two rungs) in it; spikes on the other side are
// harmless and retract for good.
TEST_F(ManoContattiTest, SpikesOnTheHandsSideKillOrCostTheRageMode) {
  struct Caso {
    ModuloSpinato::Lato spine;
    bool rage;
    bool morto;
    float sinistra;
  };
  for (const Caso& c : {Caso{ModuloSpinato::Lato::Sinistra, false, true, 40},
                        Caso{ModuloSpinato::Lato::Sinistra, true, false, 20},
                        Caso{ModuloSpinato::Lato::Destra, false, false, 40}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.spine)) + (c.rage ? " rage" : ""));
    Engine::ResetForTests();
    ScalaDiProva s(Slot(1, 6), {{4, Dati(TipoPiolo::Spinato)}});
    ModuloSpinato* spine = s.pioli[4]->moduloSpinato;
    spine->sogliaCambiaSpine = 1000.0f;
    spine->latoSpinato = c.spine;
    for (int i = 0; i < 2; ++i) {
      s.giocatore->Tap();
      ScalaDiProva::Secondi(0.3);
    }
    s.giocatore->isRageMode = c.rage;
    s.giocatore->Tap();
    ScalaDiProva::Secondi(1.0);
    EXPECT_TRUE(spine->toccato);
    EXPECT_EQ(s.giocatore->isMorto, c.morto);
    EXPECT_FALSE(s.giocatore->isRageMode);
    if (!c.morto) {
      EXPECT_FLOAT_EQ(Y(s.Sinistra()), c.sinistra);
      EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);
    }
  }
}

TEST_F(ManoContattiTest, AHandBurnsOutOnAGlowingRungUnlessItLetsGoInTime) {
  struct Caso {
    bool rage;
    bool lascia;  // climbs off before the threshold
    bool morto;
  };
  for (const Caso& c : {Caso{false, false, true}, Caso{true, false, false}, Caso{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.rage) + std::to_string(c.lascia));
    Engine::ResetForTests();
    ScalaDiProva s(Slot(1, 8), {{4, Dati(TipoPiolo::Incandescente)}});
    AlQuartoPiolo(s);
    Mano* sinistra = s.Sinistra();
    EXPECT_TRUE(sinistra->isBruciando);
    s.giocatore->isRageMode = c.rage;
    if (c.rage) s.giocatore->sogliaTempoCombo = 100.0f;  // rage mode ends with the combo window otherwise
    ScalaDiProva::Secondi(1.0);
    EXPECT_GT(sinistra->timerBruciato, 0.5f);
    if (c.lascia) {
      s.giocatore->Tap();  // right to 50
      ScalaDiProva::Secondi(0.3);
      s.giocatore->Tap();  // left off the hot rung to 60
      ScalaDiProva::Secondi(0.3);
      EXPECT_FALSE(sinistra->isBruciando);
      EXPECT_FLOAT_EQ(sinistra->timerBruciato, 0.0f);
    }
    ScalaDiProva::Secondi(1.5);
    EXPECT_EQ(s.giocatore->isMorto, c.morto);
    EXPECT_FALSE(sinistra->isBruciando);
    if (c.rage) {
      EXPECT_FALSE(s.giocatore->isRageMode);
      EXPECT_FLOAT_EQ(Y(sinistra), 20.0f);
    }
  }
}

TEST_F(ManoContattiTest, ARocketCarriesBothHandsFiftyRungsAndAJumpOffLeavesItToExplodeHarmlessly) {
  std::map<int, DatiPiolo> speciali{{4, Dati(TipoPiolo::Razzo)}};
  ScalaDiProva s(Slot(1, 90), speciali);
  ASSERT_FALSE(s.giocatore->mosseConsentite.saltaAttivo);  // the jump off needs no jump permission
  Piolo* razzo = s.pioli[4];
  AlQuartoPiolo(s);
  ScalaDiProva::Secondi(0.3);
  // The lower hand joined the left one on the rocket rung: no step-down there.
  EXPECT_FLOAT_EQ(Y(s.Destra()), 40.0f);
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 40.0f);
  EXPECT_TRUE(razzo->moduloRazzo->isPartito);
  EXPECT_FALSE(s.giocatore->canTap);
  EXPECT_TRUE(s.giocatore->timerComboBloccato);

  ScalaDiProva::Secondi(1.0);  // the rocket's delay
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::VolandoRazzo);
  ScalaDiProva::Secondi(0.6);
  EXPECT_TRUE(s.giocatore->canTap);
  const float quota = Y(s.Sinistra());
  EXPECT_GT(quota, 40.0f);
  EXPECT_FLOAT_EQ(Y(s.Destra()), quota);
  EXPECT_NEAR(razzo->Posizione(), quota, 0.5f);  // the rung flies with the hands

  s.giocatore->Tap();  // jump off
  ScalaDiProva::Secondi(0.1);
  EXPECT_TRUE(razzo->moduloRazzo->esploso);
  EXPECT_FALSE(s.giocatore->timerComboBloccato);
  ScalaDiProva::Secondi(2.5);
  EXPECT_FALSE(s.giocatore->isMorto);
  ASSERT_NE(s.Sinistra()->pioloCorrente.Get(), nullptr);
  ASSERT_NE(s.Destra()->pioloCorrente.Get(), nullptr);
  EXPECT_FLOAT_EQ(std::fabs(Y(s.Sinistra()) - Y(s.Destra())), 10.0f);
  EXPECT_GE(Y(s.Sinistra()), quota + 170.0f);  // 18 rungs from the snapped take-off
}

}  // namespace
}  // namespace vc::test
