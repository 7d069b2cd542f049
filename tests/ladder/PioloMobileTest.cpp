// A moving rung from its real template under the hands of the test climber:
// each piston draws its half of the bar in and out, and a hand closes only on
// a half that is out under its palm. The left hand reaches slot 4 on the third
// tap, the right hand slot 5 on the fourth.
#include "ClimbFixture.h"

#include "framework/Scala.h"
#include "ladder/StantuffoPioloMobile.h"
#include "scenes/TemplatePioli.h"

namespace vc::test {
namespace {

using M = DatiPiolo::MovimentoMobile;

class PioloMobileTest : public ClimbTest {
 protected:
  // The moving rung's template at `slot`, built among the test rungs.
  static Piolo* Mobile(ScalaDiProva& s, int slot, M movimento) {
    const Template* t = TemplatePioli::Templates()[static_cast<size_t>(TipoPiolo::Mobile)];
    GameObject* go = Instantiate(t, nullptr, Vector3(0, 10.0f * static_cast<float>(slot), 0));
    Piolo* p = go->GetComponent<Piolo>();
    DatiPiolo d(TipoPiolo::Mobile);
    d.movimento = movimento;
    p->Inizializza(nullptr, d);
    s.pioli[slot] = p;
    ScalaDiProva::Frames(1);  // the pistons start
    return p;
  }

  // Puts every working piston at the top of its stroke (bar out) or at the bottom (drawn in).
  static void Corsa(Piolo* p, bool fuori) {
    for (StantuffoPioloMobile* st : {p->moduloMobile->stantuffoSX, p->moduloMobile->stantuffoDX}) {
      Scala* sc = st->scriptMovimentoPiolo;
      float progresso = sc->offsetAnimazione + (fuori ? 0.0f : 0.5f);
      progresso -= std::floor(progresso);
      sc->percentualeProgresso = sc->progressoPrecedente = progresso;
    }
  }

  static void Taps(ScalaDiProva& s, int n, Piolo* p, bool fuori) {
    for (int i = 0; i < n; ++i) {
      if (i == n - 1) Corsa(p, fuori);
      s.giocatore->Tap();
      ScalaDiProva::Secondi(0.3);
    }
  }
};

TEST_F(PioloMobileTest, AHalfHoldsOnlyItsOwnSidesHandAndOnlyWhileItIsOut) {
  struct Caso {
    M movimento;
    TipoMano mano;  // the hand that closes on the moving rung
    bool fuori;     // the bars are out when it closes
    bool presa;
  };
  const Caso casi[] = {
      {M::Sinistra, TipoMano::Sinistra, true, true},   {M::Sinistra, TipoMano::Destra, true, false},
      {M::Destra, TipoMano::Destra, true, true},       {M::Destra, TipoMano::Sinistra, true, false},
      {M::Sinistra, TipoMano::Sinistra, false, false}, {M::Destra, TipoMano::Destra, false, false},
      {M::CentraleSimmetrico, TipoMano::Sinistra, true, true},
      {M::CentraleSimmetrico, TipoMano::Destra, true, true},
      {M::CentraleSimmetrico, TipoMano::Sinistra, false, false},
      {M::CentraleAlternato, TipoMano::Destra, true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(NomeMovimentoMobile(c.movimento) + (c.mano == TipoMano::Destra ? " right" : " left") +
                 (c.fuori ? " out" : " in"));
    Engine::ResetForTests();
    const bool destra = c.mano == TipoMano::Destra;
    const int slot = destra ? 5 : 4;
    std::vector<int> slots;
    for (int i = 1; i <= 8; ++i)
      if (i != slot) slots.push_back(i);
    ScalaDiProva s(slots);
    Piolo* p = Mobile(s, slot, c.movimento);
    Taps(s, destra ? 4 : 3, p, c.fuori);
    Mano* mano = destra ? s.Destra() : s.Sinistra();
    EXPECT_EQ(s.giocatore->isMorto, !c.presa);
    if (!c.presa) {
      EXPECT_EQ(mano->pioloCorrente.Get(), nullptr);
      EXPECT_FALSE(p->moduloMobile->bloccato);
      continue;
    }
    EXPECT_EQ(mano->pioloCorrente.Get(), p);
    EXPECT_TRUE(p->moduloMobile->bloccato);
    // Stopped for good with its bars out: the hand keeps its hold.
    const Vector3 scala = p->moduloMobile->stantuffoSX->scriptMovimentoPiolo->GetTransform()->LocalScale();
    ScalaDiProva::Secondi(2.0);
    EXPECT_EQ(p->moduloMobile->stantuffoSX->scriptMovimentoPiolo->GetTransform()->LocalScale(), scala);
    EXPECT_EQ(mano->pioloCorrente.Get(), p);
    EXPECT_FALSE(s.giocatore->isMorto);
  }
}

// In rage mode a grip on the gap costs the rage mode and a step down, not the climb.
TEST_F(PioloMobileTest, AGripOnAClosedGapInRageModeDropsBackInsteadOfFalling) {
  ScalaDiProva s({1, 2, 3, 5, 6, 7, 8});
  Piolo* p = Mobile(s, 4, M::CentraleSimmetrico);
  for (int i = 0; i < 2; ++i) {
    s.giocatore->Tap();
    ScalaDiProva::Secondi(0.3);
  }
  s.giocatore->EntraInRageMode();
  ASSERT_TRUE(s.giocatore->isRageMode);
  Corsa(p, false);
  s.giocatore->Tap();
  ScalaDiProva::Secondi(1.5);
  EXPECT_FALSE(s.giocatore->isMorto);
  EXPECT_FALSE(s.giocatore->isRageMode);
  EXPECT_LT(ScalaDiProva::Y(s.Sinistra()), 40.0f);
  EXPECT_FALSE(p->moduloMobile->bloccato);
}

}  // namespace
}  // namespace vc::test
