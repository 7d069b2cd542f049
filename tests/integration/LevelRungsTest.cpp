// Every special rung kind in the stand-alone play scene: what the rung does
// by itself and what happens when a hand of the climbing climber reaches it.
// With the hands at slots 0 (left) and 1 (right), tap k takes a hand to slot
// k + 1: the left hand takes the even slots, the right hand the odd ones.
#include "engine/BoxCollider.h"
#include "framework/Muovi.h"
#include "ladder/StantuffoPioloMobile.h"
#include "render/MeshRenderer.h"
#include "tests/ladder/LevelFixture.h"

namespace vc::test {
namespace {

using LevelRungsTest = LevelTest;

std::vector<DatiPiolo> MappaCon(const std::string& testo, int slot, DatiPiolo dati) {
  std::vector<DatiPiolo> m = Mappa(testo);
  m[static_cast<size_t>(slot - 1)] = dati;
  return m;
}

DatiPiolo Con(TipoPiolo tipo, DatiPiolo::Lato lato) {
  DatiPiolo d(tipo);
  d.lato = lato;
  return d;
}

TEST_F(LevelRungsTest, AnElectricRungSwitchesOnAfterItsPhaseAndShocksTheHandOnIt) {
  DatiPiolo e(TipoPiolo::Elettrico);
  e.fase = 0.7f;
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 3, e));
  Piolo* piolo = p.PioloAllo(3);
  piolo->moduloElettrico->intervalloTempo = Vector2(1.0f, 5.0f);  // 1 s off, then 5 s on
  p.Tap();
  p.Tap();  // the right hand grips slot 3 while it is off
  ASSERT_EQ(p.Destra()->pioloCorrente.Get(), piolo);
  EXPECT_FALSE(piolo->moduloElettrico->elettrizzato);
  const float prima = PartitaDiProva::Y(p.Destra());
  // The phase delays the cycle by 0.7 s, then 1 s off: it goes live 1.7 s after the rung was built.
  while (!piolo->moduloElettrico->elettrizzato && Time::GetTime() < 3.0) Frames(1);
  EXPECT_NEAR(Time::GetTime(), 1.7 + 3 * kPasso, 0.1);
  EXPECT_FALSE(p.giocatore->canTap);
  Secondi(1.2);
  EXPECT_LT(PartitaDiProva::Y(p.Destra()), prima);  // both hands stepped down off it
  EXPECT_FALSE(piolo->IsManoSulPiolo(p.Destra()));
  EXPECT_FALSE(p.giocatore->isMorto);
  piolo->moduloElettrico->canElettrizzare = false;
  Frames(1);
  EXPECT_FALSE(piolo->moduloElettrico->elettrizzato);
}

TEST_F(LevelRungsTest, ACrackedRungBreaksUnderTheHandOnItsSideAndStaysBroken) {
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 3, Con(TipoPiolo::Spezzato, DatiPiolo::Lato::Destra)));
  Piolo* piolo = p.PioloAllo(3);
  ModuloSpezzato* m = piolo->moduloSpezzato;
  EXPECT_NEAR(m->piolo->GetTransform()->LocalEulerAngles().y, 180.0f, 1e-3);
  p.Tap();
  p.giocatore->Tap();  // the right hand onto the breaking side
  Secondi(0.3);
  EXPECT_TRUE(m->spezzato);
  EXPECT_FALSE(m->colliderSpezzato->IsEnabled());
  Secondi(1.5);
  EXPECT_FALSE(m->pezzoDaRompere->ActiveSelf());
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 10.0f);  // fell back two rungs
  EXPECT_FALSE(p.giocatore->isMorto);
}

TEST_F(LevelRungsTest, ACrackedRungHoldsTheHandOfTheOtherSide) {
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 3, Con(TipoPiolo::Spezzato, DatiPiolo::Lato::Sinistra)));
  p.Tap();
  p.Tap();
  EXPECT_FALSE(p.PioloAllo(3)->moduloSpezzato->spezzato);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 30.0f);
}

TEST_F(LevelRungsTest, TheIceComesOutTwoRungsAheadAndTheHandOnTheIcedSideSlipsOff) {
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 4, Con(TipoPiolo::Ghiacciato, DatiPiolo::Lato::Sinistra)));
  ModuloGhiaccio* m = p.PioloAllo(4)->moduloGhiacciato;
  EXPECT_NEAR(m->blocco->GetTransform()->LocalEulerAngles().y, 180.0f, 1e-3);
  // The iced side shows its frost at once, before the ice comes out.
  EXPECT_EQ(m->ghiaccio->GetTransform()->LocalScale(), Vector3(1, m->scalaBrina, m->scalaBrina));
  EXPECT_GT(m->scalaBrina, 0.2f);
  p.Tap();  // midpoint 15: the rung is 25 above
  EXPECT_FALSE(m->ghiaccioSputato);
  p.Tap();  // midpoint 25: 15 above, within 20
  EXPECT_TRUE(m->ghiaccioSputato);
  Secondi(0.4);
  EXPECT_EQ(m->ghiaccio->GetTransform()->LocalScale(), Vector3(1, 1, 1));
  p.giocatore->Tap();  // the left hand onto the iced side
  Secondi(0.8);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Sinistra()), 20.0f);
  EXPECT_FALSE(p.giocatore->isMorto);
}

TEST_F(LevelRungsTest, ABouncyRungThrowsTheClimberTwelveRungsUp) {
  PartitaDiProva p(Mappa("nns..........nnnnnnn"));
  p.Tap();
  p.giocatore->Tap();  // the right hand onto the bouncy rung at slot 3
  Secondi(2.5);
  EXPECT_FALSE(p.giocatore->isMorto);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Sinistra()), 140.0f);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 150.0f);
}

TEST_F(LevelRungsTest, ARiddenRocketThatRunsOutExplodesWithTheClimber) {
  PartitaDiProva p(Mappa("nnr" + std::string(60, 'n')));
  Piolo* razzo = p.PioloAllo(3);
  ModuloRazzo* m = razzo->moduloRazzo;
  p.Tap();
  p.giocatore->Tap();
  Secondi(0.3);
  ASSERT_TRUE(m->isPartito);
  EXPECT_EQ(m->lifeTime, p.giocatore->impostazioniMano.velocitaVolo);
  Secondi(m->delay);
  EXPECT_TRUE(m->isCountdownAttivo);
  std::vector<int> mostrati;
  while (!m->esploso && Time::GetTime() < 10.0) {
    Frames(1);
    if (mostrati.empty() || mostrati.back() != m->secondiInteri) mostrati.push_back(m->secondiInteri);
  }
  EXPECT_EQ(mostrati, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_TRUE(p.giocatore->isMorto);
  EXPECT_GT(razzo->Posizione(), 30.0f + 400.0f);  // carried up with the hands
  Secondi(1.5);
  EXPECT_EQ(p.controller->tipoMorte, TipoMorte::Esploso);
}

TEST_F(LevelRungsTest, JumpingOffARocketMakesItExplodeHarmlessly) {
  PartitaDiProva p(Mappa("nnr" + std::string(120, 'n')));
  ModuloRazzo* m = p.PioloAllo(3)->moduloRazzo;
  p.Tap();
  p.giocatore->Tap();
  Secondi(0.3 + m->delay + 0.8);
  ASSERT_EQ(p.giocatore->stato, StatoGiocatore::VolandoRazzo);
  p.giocatore->Tap();  // jump off
  Frames(2);
  EXPECT_TRUE(m->esploso);
  EXPECT_FALSE(p.PioloAllo(3) && p.PioloAllo(3)->collisore->IsEnabled());
  Secondi(3.0);
  EXPECT_FALSE(p.giocatore->isMorto);
  EXPECT_GT(PartitaDiProva::Y(p.Destra()), 200.0f);
}

TEST_F(LevelRungsTest, ATeleportRungMovesBothHandsTwentyRungsUp) {
  PartitaDiProva p(Mappa("nnt" + std::string(18, '.') + "nnnnn"));
  p.Tap();
  p.giocatore->Tap();
  Secondi(1.0);
  EXPECT_FALSE(p.giocatore->isMorto);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Sinistra()), 220.0f);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 230.0f);
}

TEST_F(LevelRungsTest, AnInvertingRungSwapsTheHandsOnce) {
  PartitaDiProva p(Mappa("nnin" + std::string(8, 'n')));
  ModuloInvertito* m = p.PioloAllo(3)->moduloInvertito;
  p.Tap();
  p.giocatore->Tap();  // the right hand onto slot 3
  Secondi(0.8);
  EXPECT_TRUE(m->usato);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 20.0f);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Sinistra()), 30.0f);
  p.Tap();  // the right hand, now the lower, climbs past it
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 40.0f);
}

TEST_F(LevelRungsTest, SpikesCycleWithTheirPhaseAndHurtOnlyTheHandOnTheirSide) {
  DatiPiolo x(TipoPiolo::Spinato);
  x.fase = 0.5f;
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 3, x));
  ModuloSpinato* m = p.PioloAllo(3)->moduloSpinato;
  EXPECT_FLOAT_EQ(m->timer, 1.0f + 3 * static_cast<float>(kPasso));
  EXPECT_TRUE(m->IsSinistra());
  Secondi(1.0);  // the first change comes after the second half of the cycle
  EXPECT_TRUE(m->IsDestra());
  p.controller->FermaOstacoli(3.0f);
  Secondi(2.5);
  EXPECT_TRUE(m->IsDestra());  // still while obstacles are paused
  Secondi(0.6 + 2.0);
  EXPECT_TRUE(m->IsSinistra());
  p.Tap();
  p.giocatore->Tap();  // the right hand, spikes on the left: safe
  Secondi(0.5);
  EXPECT_TRUE(m->toccato);
  EXPECT_FALSE(p.giocatore->isMorto);
  Secondi(5.0);
  EXPECT_TRUE(m->IsSinistra());  // touched: the cycle is over
}

TEST_F(LevelRungsTest, GrippingTheSpikedSideKillsTheClimber) {
  PartitaDiProva p(MappaCon(std::string(12, 'n'), 3, DatiPiolo(TipoPiolo::Spinato)));
  p.PioloAllo(3)->moduloSpinato->latoSpinato = ModuloSpinato::Lato::Destra;
  p.Tap();
  p.giocatore->Tap();
  Secondi(0.5);
  EXPECT_TRUE(p.giocatore->isMorto);
}

TEST_F(LevelRungsTest, AGhostRungShowsItselfOneRungAheadAndCanBeGripped) {
  DatiPiolo sinistro(TipoPiolo::Ghost);
  sinistro.latoCentrale = DatiPiolo::LatoCentrale::Sinistra;
  PartitaDiProva p(MappaCon("nng" + std::string(9, 'n'), 4, sinistro));
  ModuloGhost* centrale = p.PioloAllo(3)->moduloGhost;
  ModuloGhost* laterale = p.PioloAllo(4)->moduloGhost;
  EXPECT_TRUE(centrale->pezzoCentrale->ActiveSelf());
  EXPECT_FALSE(centrale->pezzoSinistra->ActiveSelf() || centrale->pezzoDestra->ActiveSelf());
  EXPECT_TRUE(laterale->pezzoSinistra->ActiveSelf());
  EXPECT_FALSE(laterale->pezzoCentrale->ActiveSelf());
  EXPECT_FALSE(centrale->meshPezzoCentrale->IsEnabled());
  p.Tap();  // midpoint 15: slot 3 is 15 above
  EXPECT_FALSE(centrale->apparso);
  p.Tap();  // the right hand grips it
  EXPECT_TRUE(centrale->apparso);
  EXPECT_TRUE(centrale->meshPezzoCentrale->IsEnabled());
  EXPECT_EQ(p.Destra()->pioloCorrente.Get(), p.PioloAllo(3));
  EXPECT_FALSE(laterale->apparso);
  p.Tap();  // the left hand onto the left piece
  EXPECT_TRUE(laterale->apparso);
  EXPECT_TRUE(laterale->meshPezzoSinistra->IsEnabled());
  EXPECT_EQ(p.Sinistra()->pioloCorrente.Get(), p.PioloAllo(4));
}

TEST_F(LevelRungsTest, MagneticAndPistonRungsPauseWithObstaclesAndStopForGoodOnceGripped) {
  PartitaDiProva p(Mappa("nnmp" + std::string(8, 'n')));
  ModuloMagnetico* magnete = p.PioloAllo(3)->moduloMagnetico;
  ModuloMobile* pistoni = p.PioloAllo(4)->moduloMobile;
  EXPECT_TRUE(magnete->movimento);
  EXPECT_TRUE(pistoni->stantuffoDX->movimento && pistoni->stantuffoSX->movimento);
  p.controller->FermaOstacoli(1.0f);
  Frames(1);
  EXPECT_FALSE(magnete->movimento || magnete->scriptMuovi->isPlaying);
  EXPECT_FALSE(pistoni->stantuffoDX->movimento || pistoni->stantuffoSX->movimento);
  Secondi(1.1);
  EXPECT_TRUE(magnete->movimento && magnete->scriptMuovi->isPlaying);
  EXPECT_TRUE(pistoni->stantuffoDX->movimento);
  p.Tap();
  p.Tap();  // right hand on the magnet
  p.Tap();  // left hand on the pistons
  EXPECT_TRUE(magnete->bloccato);
  EXPECT_TRUE(pistoni->bloccato);
  p.controller->FermaOstacoli(0.5f);
  Secondi(1.0);
  EXPECT_FALSE(magnete->movimento || pistoni->stantuffoDX->movimento || pistoni->stantuffoSX->movimento);
}

}  // namespace
}  // namespace vc::test
