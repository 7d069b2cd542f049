// The hand's moves and their completion on a small ladder: grips, the
// step-down off the other hand's rung, recoveries, falls and the snap.
#include "ClimbFixture.h"

#include "engine/Time.h"

namespace vc::test {
namespace {

using ManoTest = ClimbTest;

// Climbs with one tap and waits for the move to finish.
void Tap(ScalaDiProva& s) {
  s.giocatore->Tap();
  ScalaDiProva::Secondi(0.3);
}

TEST_F(ManoTest, ATapClimbsTheLowerHandTwoRungsOverTheOther) {
  ScalaDiProva s({1, 2, 3, 4});
  ASSERT_TRUE(s.giocatore->ManiInizializzate());
  EXPECT_EQ(s.Sinistra()->GetTransform()->Position(), Vector3(-5, 0, 0));
  EXPECT_EQ(s.Sinistra()->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
  EXPECT_EQ(s.Destra()->pioloCorrente.Get(), s.pioli[1]);  // gripped at creation

  Tap(s);
  EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Sinistra()), 20.0f);
  EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Destra()), 10.0f);
  EXPECT_EQ(s.Sinistra()->pioloCorrente.Get(), s.pioli[2]);
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Idle);
  EXPECT_TRUE(s.pioli[2]->IsManoSulPiolo(s.Sinistra()));

  Tap(s);
  Tap(s);
  EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Destra()), 30.0f);
  EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Sinistra()), 40.0f);
  EXPECT_EQ(s.Sinistra()->ultimoPioloPreso.Get(), s.pioli[4]);
  EXPECT_EQ(s.Sinistra()->penultimoPioloPreso.Get(), s.pioli[2]);
  EXPECT_FALSE(s.pioli[2]->IsManoSulPiolo(s.Sinistra()));  // let go on leaving
}

TEST_F(ManoTest, AHandLandingOnTheOtherHandsRungStepsDownUnlessAllowed) {
  for (bool permetti : {false, true}) {
    SCOPED_TRACE(permetti);
    Engine::ResetForTests();
    ScalaDiProva s({1, 2, 3});
    Tap(s);  // left 20, right 10
    s.Destra()->Sali(1, false, true, permetti);
    ScalaDiProva::Secondi(0.6);
    EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Destra()), permetti ? 20.0f : 10.0f);
    EXPECT_EQ(s.Destra()->pioloCorrente.Get(), s.pioli[permetti ? 2 : 1]);
  }
}

TEST_F(ManoTest, ADescendingHandThatFindsNoRungClimbsBack) {
  ScalaDiProva s({1, 2, 3});
  Tap(s);  // left 20, right 10; nothing at slot 0
  float minimo = ScalaDiProva::Y(s.Sinistra());
  s.Sinistra()->Scendi(2);
  for (int i = 0; i < 60; ++i) {
    ScalaDiProva::Frames(1);
    minimo = std::min(minimo, ScalaDiProva::Y(s.Sinistra()));
  }
  EXPECT_FLOAT_EQ(minimo, 0.0f);
  EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Sinistra()), 20.0f);
  EXPECT_EQ(s.Sinistra()->pioloCorrente.Get(), s.pioli[2]);
  EXPECT_FALSE(s.giocatore->isMorto);
}

TEST_F(ManoTest, AJumpIntoEmptySlotsKillsTheClimber) {
  ScalaDiProva s({1, 2});
  s.giocatore->mosseConsentite.saltaAttivo = true;
  Tap(s);
  s.giocatore->Salta();
  EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Saltando);
  ScalaDiProva::Secondi(2.0);
  EXPECT_TRUE(s.giocatore->isMorto);
}

// A hang ends a jump: the higher hand snaps to the line above (it was rising),
// the other to the line below that; when only one of them finds a rung the
// other recovers towards it, and when neither does the climber falls.
TEST_F(ManoTest, AHangIsSavedWhenEitherHandFindsARung) {
  struct Caso {
    std::vector<int> pioli;
    bool morto;
    float sinistra, destra;
  };
  for (const Caso& c : {Caso{{1, 2, 8, 9}, false, 80, 90},  // only the higher line: the lower hand climbs 2
                        Caso{{1, 2, 6, 7}, false, 60, 70},  // only the lower line: the higher hand steps down 2
                        Caso{{1, 2}, true, 0, 0}}) {
    SCOPED_TRACE(c.pioli.size());
    Engine::ResetForTests();
    ScalaDiProva s(c.pioli);
    s.giocatore->mosseConsentite.saltaAttivo = true;
    Tap(s);  // left 20, right 10
    s.giocatore->Salta();
    while (ScalaDiProva::Y(s.Sinistra()) < 72.0f) ScalaDiProva::Frames(1);
    s.giocatore->Appenditi();  // left (higher) to 80, right to 70
    EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Appenditi);
    ScalaDiProva::Secondi(0.6);
    EXPECT_EQ(s.giocatore->isMorto, c.morto);
    if (c.morto) continue;
    EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Sinistra()), c.sinistra);
    EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Destra()), c.destra);
    EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Idle);
  }
}

TEST_F(ManoTest, AFallingDeathGoesFiftyRungsDownButNeverBelowTheGround) {
  for (auto [partenza, arrivo] : {std::pair{20.0f, 0.0f}, std::pair{600.0f, 100.0f}}) {
    SCOPED_TRACE(partenza);
    Engine::ResetForTests();
    ScalaDiProva s({1});
    s.Sinistra()->GetTransform()->SetPosition(Vector3(-5, partenza, 0));
    s.giocatore->Muori(TipoMorte::Caduta);
    ScalaDiProva::Secondi(3.5);
    EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Sinistra()), arrivo);
    EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Morendo);
  }
}

TEST_F(ManoTest, SnapToTheRungGrid) {
  ScalaDiProva s({1});
  Mano* m = s.Sinistra();
  struct Caso {
    float y;
    TipoSnap tipo;
    float atteso;
  };
  for (const Caso& c : {Caso{14.9f, TipoSnap::Snap, 10}, Caso{15.0f, TipoSnap::Snap, 20}, Caso{12, TipoSnap::Ceil, 20},
                        Caso{18, TipoSnap::Floor, 10}, Caso{20, TipoSnap::Floor, 20}, Caso{20, TipoSnap::Ceil, 20},
                        Caso{19.9999f, TipoSnap::Floor, 20}, Caso{-3, TipoSnap::Snap, 0},
                        Caso{-6, TipoSnap::Snap, -10}}) {
    m->GetTransform()->SetPosition(Vector3(-5, c.y, 0));
    EXPECT_FLOAT_EQ(m->CoordinataPioloPiuVicino(c.tipo), c.atteso) << c.y << " " << static_cast<int>(c.tipo);
  }
}

TEST_F(ManoTest, TheLastTwoGripsAreRememberedAndLettingGoKeepsThem) {
  ScalaDiProva s({1, 2, 3});
  Mano* m = s.Destra();
  m->SetPioloCorrente(s.pioli[2]);
  m->SetPioloCorrente(nullptr);
  EXPECT_EQ(m->pioloCorrente.Get(), nullptr);
  EXPECT_EQ(m->ultimoPioloPreso.Get(), s.pioli[2]);
  EXPECT_EQ(m->penultimoPioloPreso.Get(), s.pioli[1]);
  m->SetPioloCorrente(s.pioli[3]);
  EXPECT_EQ(m->ultimoPioloPreso.Get(), s.pioli[3]);
  EXPECT_EQ(m->penultimoPioloPreso.Get(), s.pioli[2]);
}

TEST_F(ManoTest, AMissedGripCostsTheRageModeInsteadOfTheClimb) {
  for (bool rage : {true, false}) {
    SCOPED_TRACE(rage);
    Engine::ResetForTests();
    ScalaDiProva s({1, 2, 3, 4});  // nothing at slot 5
    for (int i = 0; i < 3; ++i) Tap(s);  // left 40, right 30
    s.giocatore->isRageMode = rage;
    Tap(s);  // right to 50: air
    ScalaDiProva::Secondi(1.5);
    EXPECT_FALSE(s.giocatore->isRageMode);
    EXPECT_EQ(s.giocatore->isMorto, !rage);
    if (rage) {
      EXPECT_FLOAT_EQ(ScalaDiProva::Y(s.Destra()), 30.0f);
      EXPECT_EQ(s.Destra()->pioloCorrente.Get(), s.pioli[3]);
    }
  }
}

}  // namespace
}  // namespace vc::test
