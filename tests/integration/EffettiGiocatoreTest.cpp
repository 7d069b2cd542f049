// The climber's and the hands' particle effects in the built "Gioco" scene:
// each one, driven the way the climb drives it (played once, played and
// stopped, or given its rate by rage, the climb or a fall), puts particles out; none shows while
// the climber idles; the fireworks go off as several bursts spread over about
// a second and a half; the climber's effects go off at the hands, not at the
// foot of the ladder; the flames last while the hand burns and die out after.
#include "presentation/Effetti.h"
#include "presentation/ManoGrafica.h"
#include "render/ParticleSystem.h"
#include "tests/integration/ModesFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vc::test {
namespace {

class EffettiGiocatoreTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    Costruisci(Modalita::Story, Piana(40));
    for (int i = 0; i < 4; ++i) Tap();
    Secondi(1.5);  // idle: whatever the climb emitted has died out
  }

  // Live particles of a system and the systems under it (the fireworks are several).
  static int Vivi(ParticleSystem* ps) {
    int n = 0;
    for (ParticleSystem* s : ps->GetComponentsInChildren<ParticleSystem>()) n += s->ParticleCount();
    return n;
  }

  struct Campo {
    std::string nome;
    ParticleSystem* sistema;
    std::function<void()> guida;  // what the climb does to it
  };
  std::vector<Campo> Campi() {
    Giocatore* g = giocatore;
    auto play = [](ParticleSystem* ps) { return [ps] { Effetti::Play(ps); }; };
    std::vector<Campo> campi = {
        // Rage comes from a long combo; the combo window is held open so only the effect is under test.
        {"RageMode", g->particelleRageMode, [g] {
           g->timerCombo = 0;
           g->timerComboBloccato = true;
           g->EntraInRageMode();
         }},
        // The climb and fall effects take their rate from the hands' speed every frame.
        {"Salita", g->particelleSalita, [g] { g->Tap(); }},
        {"Vittoria", g->particelleVittoria, play(g->particelleVittoria)},
        {"Rinascita", g->particelleRinascita, play(g->particelleRinascita)},
        {"Esplosione", g->particelleEsplosione, play(g->particelleEsplosione)},
    };
    for (Mano* m : {g->manoDestra, g->manoSinistra}) {
      const std::string lato = m == g->manoDestra ? "destra." : "sinistra.";
      campi.push_back({lato + "Preso", m->particellePreso, play(m->particellePreso)});
      campi.push_back({lato + "Mancato", m->particelleMancato, play(m->particelleMancato)});
      campi.push_back({lato + "Fumo", m->particelleFumo, play(m->particelleFumo)});
      campi.push_back({lato + "Bruciando", m->particelleBruciando, [m] { m->SetBruciando(true); }});
      campi.push_back({lato + "Bucato", m->particelleBucato, play(m->particelleBucato)});
    }
    // Last: a fall ends the run.
    campi.push_back({"Caduta", g->particelleCaduta, [g] { g->Muori(TipoMorte::Caduta); }});
    return campi;
  }
};

TEST_F(EffettiGiocatoreTest, EveryEffectIsSilentAtRestAndEmitsWhenDriven) {
  const std::vector<Campo> campi = Campi();
  for (const Campo& c : campi) {
    SCOPED_TRACE(c.nome);
    ASSERT_NE(c.sistema, nullptr);
    EXPECT_EQ(Vivi(c.sistema), 0) << "shows while the climber idles";
  }
  // The rate-driven ones are running from the start: the climb only sets their rate.
  for (ParticleSystem* ps : {giocatore->particelleRageMode, giocatore->particelleCaduta, giocatore->particelleSalita})
    EXPECT_TRUE(ps->IsPlaying());
  for (const Campo& c : campi) {
    SCOPED_TRACE(c.nome);
    c.guida();
    int massimo = 0;
    for (int f = 0; f < 30; ++f) {
      Frames(1);
      massimo = std::max(massimo, Vivi(c.sistema));
    }
    EXPECT_GT(massimo, 0);
  }
}

TEST_F(EffettiGiocatoreTest, TheFireworksAreSeveralBurstsOverASecondAndAHalf) {
  ParticleSystem* vittoria = giocatore->particelleVittoria;
  const std::vector<ParticleSystem*> sistemi = vittoria->GetComponentsInChildren<ParticleSystem>();
  std::vector<double> inizio(sistemi.size(), -1.0);
  Effetti::Play(vittoria);
  for (int f = 1; f <= 120; ++f) {
    Frames(1);
    for (size_t i = 0; i < sistemi.size(); ++i)
      if (inizio[i] < 0 && sistemi[i]->ParticleCount() > 0) inizio[i] = f * kPassoModi;
  }
  std::vector<double> partiti;
  for (double t : inizio)
    if (t >= 0) partiti.push_back(t);
  ASSERT_GE(partiti.size(), 4u) << "fewer than four bursts";
  ASSERT_EQ(partiti.size(), sistemi.size()) << "a burst never went off";
  const auto [primo, ultimo] = std::minmax_element(partiti.begin(), partiti.end());
  EXPECT_LT(*primo, 0.1);  // the first one with the victory itself
  EXPECT_GT(*ultimo - *primo, 1.0);
  EXPECT_LT(*ultimo, 1.7);
}

TEST_F(EffettiGiocatoreTest, TheClimbersEffectsGoOffAtTheHandsNotAtTheFootOfTheLadder) {
  for (int i = 0; i < 8; ++i) Tap();
  const Vector3 mani = giocatore->BaricentroMani();
  ASSERT_GT(mani.y - giocatore->GetTransform()->Position().y, 60.0f) << "the climb did not get far from the base";
  std::vector<Vector3> posizioni;
  for (ParticleSystem* ps : {giocatore->particelleEsplosione, giocatore->particelleRinascita}) {
    Effetti::Play(ps);
    Frames(2);
    ps->GetPositions(posizioni);
    ASSERT_FALSE(posizioni.empty());
    Vector3 media(0);
    for (const Vector3& p : posizioni) media += p;
    media /= static_cast<float>(posizioni.size());
    EXPECT_LT(std::fabs(media.y - mani.y), 12.0f) << ps->GetGameObject()->Name();
    EXPECT_LT(std::fabs(media.x - mani.x), 12.0f) << ps->GetGameObject()->Name();
  }
}

TEST_F(EffettiGiocatoreTest, TheFlamesLastWhileTheHandBurnsAndDieOutAfter) {
  Mano* mano = giocatore->manoDestra;
  mano->SetBruciando(true);
  Secondi(1.3);  // past one emission cycle, short of burning out
  EXPECT_GT(mano->particelleBruciando->ParticleCount(), 5);
  mano->SetBruciando(false);
  Secondi(1.0);
  EXPECT_EQ(mano->particelleBruciando->ParticleCount(), 0);
}

// Rage burns below the hands while the climber keeps climbing: the climber's blaze stays under both
// hands and each hand's own blaze under that hand, so no flame covers a hand or rises into the rungs
// above them, the ones the player reads next.
TEST_F(EffettiGiocatoreTest, TheRageFireStaysBelowTheHandsAndOffTheRungsAhead) {
  giocatore->timerCombo = 0;
  giocatore->timerComboBloccato = true;
  giocatore->EntraInRageMode();
  struct Fuoco {
    const char* nome;
    ParticleSystem* sistema;
    std::vector<Mano*> sopra;  // the hands it must stay under
    int visti = 0;
  };
  Mano* sinistra = giocatore->manoSinistra;
  Mano* destra = giocatore->manoDestra;
  ASSERT_TRUE(sinistra->manoGrafica && destra->manoGrafica);
  std::vector<Fuoco> fuochi = {{"climber", giocatore->particelleRageMode, {sinistra, destra}},
                               {"left hand", sinistra->manoGrafica->particelleRage, {sinistra}},
                               {"right hand", destra->manoGrafica->particelleRage, {destra}}};
  std::vector<Vector3> posizioni;
  for (int f = 0; f < 150; ++f) {
    if (f % 20 == 0) giocatore->Tap();
    Frames(1);
    for (Fuoco& fuoco : fuochi) {
      SCOPED_TRACE(fuoco.nome);
      float mano = 1e9f;
      for (Mano* m : fuoco.sopra) mano = std::min(mano, m->GetTransform()->Position().y);
      fuoco.sistema->GetPositions(posizioni);
      fuoco.visti += static_cast<int>(posizioni.size());
      for (const Vector3& p : posizioni) {
        ASSERT_LT(p.y, mano - 2.0f) << "a flame at " << p.y << " by a hand at " << mano << ", frame " << f;
      }
    }
  }
  for (const Fuoco& fuoco : fuochi) EXPECT_GT(fuoco.visti, 100) << fuoco.nome;
}

}  // namespace
}  // namespace vc::test
