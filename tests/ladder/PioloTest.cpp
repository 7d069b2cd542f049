// Rung initialisation by kind on the real templates, without a climber.
#include "engine/Collider.h"
#include "engine/Template.h"
#include "framework/Muovi.h"
#include "framework/Scala.h"
#include "framework/SquashAndStretch.h"
#include "ladder/StantuffoPioloMobile.h"
#include "tests/ladder/LevelFixture.h"

namespace vc::test {
namespace {

// Each test builds its rungs through Crea and reads the state that Inizializza leaves behind. Time
// runs only in the rocket part of the spike and rocket test, through Secondi.
class PioloTest : public LevelTest {
 protected:
  Piolo* Crea(const DatiPiolo& dati) {
    // The enum value of the kind is the index into the template table, so the two orders must stay
    // in step. Slot 0 is null, so a record passed here needs a kind from 1 to 14.
    const Template* t = TemplatePioli::Templates()[static_cast<size_t>(dati.tipo)];
    GameObject* go = Instantiate(t, nullptr, Vector3(0, 50, 0));
    Piolo* p = go->GetComponent<Piolo>();
    p->Inizializza(nullptr, dati);
    return p;
  }
};

TEST_F(PioloTest, EveryKindHasATemplateWithItsModuleAndAColliderOnTheRungLayer) {
  const auto templates = TemplatePioli::Templates();
  EXPECT_EQ(templates[0], nullptr);
  for (int k = 1; k <= 14; ++k) {
    const auto tipo = static_cast<TipoPiolo>(k);
    Piolo* p = Crea(DatiPiolo(tipo));
    ASSERT_NE(p, nullptr) << NomeTipoPiolo(tipo);
    ASSERT_NE(p->collisore, nullptr) << NomeTipoPiolo(tipo);
    // The layer is read from the object that carries the collider, which need not be the root of
    // the rung.
    EXPECT_EQ(p->collisore->GetGameObject()->Layer(), TemplatePioli::layerPioli) << NomeTipoPiolo(tipo);
    // Comparing two booleans tests both directions: Normale must have no module, and each other
    // kind must have one.
    EXPECT_EQ(p->ModuloDelTipo() == nullptr, tipo == TipoPiolo::Normale) << NomeTipoPiolo(tipo);
    EXPECT_FLOAT_EQ(p->Posizione(), 50.0f);
  }
}

TEST_F(PioloTest, SidedPiecesTurnToTheRecordsSide) {
  struct Caso {
    TipoPiolo tipo;
    DatiPiolo::Lato lato;
    float angolo;  // y rotation of the turned piece
  };
  // Ghiacciato turns the opposite way to the other two: Destra leaves its block at 0, where the
  // Mezzo and Spezzato pieces turn to 180.
  const Caso casi[] = {
      {TipoPiolo::Mezzo, DatiPiolo::Lato::Destra, 180}, {TipoPiolo::Mezzo, DatiPiolo::Lato::Sinistra, 0},
      {TipoPiolo::Spezzato, DatiPiolo::Lato::Destra, 180}, {TipoPiolo::Spezzato, DatiPiolo::Lato::Sinistra, 0},
      {TipoPiolo::Ghiacciato, DatiPiolo::Lato::Destra, 0}, {TipoPiolo::Ghiacciato, DatiPiolo::Lato::Sinistra, 180},
  };
  for (const Caso& c : casi) {
    DatiPiolo d(c.tipo);
    d.lato = c.lato;
    Piolo* p = Crea(d);
    // Only the branch of the case's own kind follows a module pointer. The last branch takes
    // whatever is not Mezzo or Spezzato as Ghiacciato, so a further kind in casi needs its own
    // branch.
    GameObject* pezzo = c.tipo == TipoPiolo::Mezzo       ? p->moduloMezzo->blocco
                        : c.tipo == TipoPiolo::Spezzato ? p->moduloSpezzato->piolo
                                                        : p->moduloGhiacciato->blocco;
    // The comparison does not wrap, so a piece at rest has to report an angle near 0 and not near
    // 360.
    EXPECT_NEAR(pezzo->GetTransform()->LocalEulerAngles().y, c.angolo, 1e-3) << NomeTipoPiolo(c.tipo);
    // The half that exists (or breaks) covers the hand column of its side.
    if (c.tipo == TipoPiolo::Mezzo) {
      const Bounds b = p->collisore->GetBounds();
      // For Destra the collider must span x = 20 and leave out x = -5, and the reverse for
      // Sinistra. The second check is what fails if the collider covers the whole rung.
      const float colonna = c.lato == DatiPiolo::Lato::Destra ? 20.0f : -5.0f;
      const float altra = c.lato == DatiPiolo::Lato::Destra ? -5.0f : 20.0f;
      EXPECT_TRUE(b.min.x < colonna && colonna < b.max.x);
      EXPECT_FALSE(b.min.x < altra && altra < b.max.x);
    }
  }
}

TEST_F(PioloTest, PistonsFollowTheMovementPatternAndThePhase) {
  using M = DatiPiolo::MovimentoMobile;
  struct Caso {
    M movimento;
    float fase;
    bool destro, sinistro;
    float faseDestro, faseSinistro;
  };
  // CentraleAlternato sets the left piston half a cycle from the right one, so 0.3 gives 0.3 and
  // 0.8. With Destra alone the phase reaches only the right piston, and the left one stays at 0.
  const Caso casi[] = {
      {M::Sinistra, 0.0f, false, true, 0.0f, 0.0f},
      {M::Destra, 0.0f, true, false, 0.0f, 0.0f},
      {M::CentraleSimmetrico, 0.0f, true, true, 0.0f, 0.0f},
      {M::CentraleAlternato, 0.0f, true, true, 0.0f, 0.5f},
      {M::CentraleAlternato, 0.3f, true, true, 0.3f, 0.8f},
      {M::Destra, 0.6f, true, false, 0.6f, 0.0f},
  };
  for (const Caso& c : casi) {
    DatiPiolo d(TipoPiolo::Mobile);
    d.movimento = c.movimento;
    d.fase = c.fase;
    ModuloMobile* m = Crea(d)->moduloMobile;
    const std::string nome = NomeMovimentoMobile(c.movimento) + " " + std::to_string(c.fase);
    // A piston that the pattern does not use is deactivated rather than removed, so its phase can
    // still be read below.
    EXPECT_EQ(m->stantuffoDX->GetGameObject()->ActiveSelf(), c.destro) << nome;
    EXPECT_EQ(m->stantuffoSX->GetGameObject()->ActiveSelf(), c.sinistro) << nome;
    EXPECT_FLOAT_EQ(m->stantuffoDX->fase, c.faseDestro) << nome;
    EXPECT_FLOAT_EQ(m->stantuffoSX->fase, c.faseSinistro) << nome;
    EXPECT_EQ(m->IsCentraleSimmetrico(), c.movimento == M::CentraleSimmetrico) << nome;
  }
  // The rod runs half a cycle behind its rung end and fires its event at the rung's phase.
  DatiPiolo d(TipoPiolo::Mobile);
  d.movimento = M::CentraleAlternato;
  d.fase = 0.3f;
  StantuffoPioloMobile* sx = Crea(d)->moduloMobile->stantuffoSX;
  EXPECT_FLOAT_EQ(sx->scriptMovimentoPiolo->offsetAnimazione, 0.8f);
  // The left phase is 0.3 + 0.5 = 0.8, and another half cycle gives 1.3, which wraps to 0.3. The
  // event below keeps the unwrapped rung phase of 0.8.
  EXPECT_NEAR(sx->scriptMovimentoStantuffo->offsetAnimazione, 0.3f, 1e-6);
  EXPECT_FLOAT_EQ(sx->scriptMovimentoStantuffo->eventiAnimazione[0].percentualeProgresso, 0.8f);
}

TEST_F(PioloTest, TheMagnetsCycleIsShiftedByThePhaseAndWrapped) {
  DatiPiolo d(TipoPiolo::Magnetico);
  // With 0.7 the second event has to pass the end of the cycle: half a cycle plus 0.7 is 1.2,
  // which wraps to 0.2. A phase below 0.5 would leave the wrap untested.
  d.fase = 0.7f;
  ModuloMagnetico* m = Crea(d)->moduloMagnetico;
  EXPECT_FLOAT_EQ(m->scriptMuovi->offsetAnimazione, 0.7f);
  EXPECT_FLOAT_EQ(m->scriptMuovi->eventiAnimazione[0].percentualeProgresso, 0.7f);
  EXPECT_NEAR(m->scriptMuovi->eventiAnimazione[1].percentualeProgresso, 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(m->scriptSquash->offsetAnimazione, 0.7f);
  m->Blocca();
  EXPECT_TRUE(m->bloccato);
  EXPECT_FALSE(m->scriptMuovi->isPlaying || m->scriptSquash->isPlaying);
}

TEST_F(PioloTest, TheSpikeTimerStartsAtThePhaseAndTheRocketAtRest) {
  DatiPiolo x(TipoPiolo::Spinato);
  x.fase = 0.25f;
  // The timer does not use the unit of the phase: a phase of 0.25 reads as 0.5, which fits a cycle
  // of length 2.
  EXPECT_FLOAT_EQ(Crea(x)->moduloSpinato->timer, 0.5f);
  ModuloRazzo* r = Crea(DatiPiolo(TipoPiolo::Razzo))->moduloRazzo;
  EXPECT_FALSE(r->isPartito || r->isCountdownAttivo || r->esploso);
  Secondi(2);
  EXPECT_FALSE(r->esploso);  // a rocket nobody gripped never counts down
  r->Esplodi();
  r->Esplodi();  // once only
  Secondi(0.5);
  EXPECT_FALSE(r->containerRazzo->ActiveSelf());
}

TEST_F(PioloTest, OnlyKindsWithACycleOrADistanceTickEveryFrame) {
  for (int k = 1; k <= 14; ++k) {
    const auto tipo = static_cast<TipoPiolo>(k);
    // These seven kinds must start enabled and the other seven disabled. The equality below fails
    // either way, so a kind that gains or loses per-frame work has to be changed here too.
    const bool attivo = tipo == TipoPiolo::Elettrico || tipo == TipoPiolo::Mobile || tipo == TipoPiolo::Ghiacciato ||
                        tipo == TipoPiolo::Razzo || tipo == TipoPiolo::Ghost || tipo == TipoPiolo::Magnetico ||
                        tipo == TipoPiolo::Spinato;
    EXPECT_EQ(Crea(DatiPiolo(tipo))->IsEnabled(), attivo) << NomeTipoPiolo(tipo);
  }
}

}  // namespace
}  // namespace vc::test
