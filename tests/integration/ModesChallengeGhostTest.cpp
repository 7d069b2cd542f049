// The daily Arcade challenge and the ghost of the best race in the "Gioco"
// scene: a seed asked for (a challenge link) builds the same ladder whatever
// the shared random source did before and between the blocks; the day's
// challenge keeps its own best; a record race leaves its ghost in the save
// record, and the next race replays it sample for sample and tells the gap.
#include "core/GiornoDellaSettimana.h"
#include "core/SfidaArcade.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "menus/ControllerMenu.h"
#include "menus/KitMenu.h"
#include "menus/MenuPostRace.h"
#include "ladder/Piolo.h"
#include "play/ControllerFantasma.h"
#include "play/RisultatiArcade.h"
#include "render/ui/Text.h"
#include "scenes/menu/SchermateMenu.h"
#include "tests/integration/ModesFixture.h"

#include <map>
#include <set>
#include <utility>

namespace vc::test {
namespace {

class ModesChallengeGhostTest : public ModesTest {
 protected:
  void TearDown() override {
    SfidaArcade::ChiediSeme(std::nullopt);
    ModesTest::TearDown();
  }

  // Slot → kind and orientation of every rung standing now.
  std::map<int, std::pair<TipoPiolo, int>> Scala() const {
    std::map<int, std::pair<TipoPiolo, int>> m;
    for (Transform* t : editor->containerPioli->Children()) {
      if (t->GetGameObject()->IsDestroyed()) continue;
      const Piolo* p = t->GetGameObject()->GetComponent<Piolo>();
      if (!p) continue;
      const DatiPiolo& d = p->dati;
      const int orientamento = static_cast<int>(d.lato) * 100 + static_cast<int>(d.latoCentrale) * 10 +
                               static_cast<int>(d.movimento) + static_cast<int>(d.fase * 1000.0f) * 1000;
      m[EditorLivelli::SlotDaAltezza(t->Position().y)] = {d.tipo, orientamento};
    }
    return m;
  }

  // An Arcade run on the shipped environments with the shared random source
  // drawn `rumore` times first: its first two blocks, then the third, chained
  // after `rumore` more draws.
  std::pair<std::map<int, std::pair<TipoPiolo, int>>, std::map<int, std::pair<TipoPiolo, int>>> Corsa(
      std::optional<uint32_t> seme, uint32_t semeCondiviso, int rumore) {
    Engine::ResetForTests();
    Random::Seed(semeCondiviso);
    for (int i = 0; i < rumore; ++i) Random::Next();
    SfidaArcade::ChiediSeme(seme);
    Costruisci(Modalita::Arcade);
    auto primi = Scala();
    for (int i = 0; i < rumore; ++i) Random::Next();
    controller->metriPercorsi = controller->prossimoCheckpoint + 1;  // past the first block: the third is made
    Frames(1);
    auto tutti = Scala();
    std::map<int, std::pair<TipoPiolo, int>> terzo;
    for (const auto& [slot, piolo] : tutti)
      if (slot > 200) terzo[slot] = piolo;
    return {primi, terzo};
  }
};

TEST_F(ModesChallengeGhostTest, AChallengeSeedStartsTheSameBlocksWhateverRanBefore) {
  const auto [primiA, terzoA] = Corsa(4242u, 1, 0);
  ASSERT_GT(primiA.size(), 150u);
  ASSERT_GT(terzoA.size(), 60u);
  EXPECT_EQ(controller->SemeArcade(), 4242u);
  std::set<TipoPiolo> tipi;
  for (const auto& [slot, piolo] : primiA) tipi.insert(piolo.first);
  ASSERT_GT(tipi.size(), 2u);  // a real mix, so equal ladders mean something

  const auto [primiB, terzoB] = Corsa(4242u, 77, 313);
  EXPECT_EQ(primiB, primiA);
  EXPECT_EQ(terzoB, terzoA);

  const auto [primiC, terzoC] = Corsa(4243u, 1, 0);
  EXPECT_NE(primiC, primiA);
  EXPECT_NE(terzoC, terzoA);

  // Without a link each run draws its seed from the shared source.
  const auto [primiD, terzoD] = Corsa(std::nullopt, 5, 0);
  const uint32_t semeD = controller->SemeArcade();
  const auto [primiE, terzoE] = Corsa(std::nullopt, 6, 0);
  EXPECT_NE(controller->SemeArcade(), semeD);
  EXPECT_NE(primiE, primiD);
}

TEST_F(ModesChallengeGhostTest, TheDaysChallengeKeepsItsOwnBestBesideTheRecord) {
  AmbientazioniPiane();
  Controller* gioco = CreaController(Modalita::Arcade);
  gioco->salvataggio.recordArcade = 500;
  const int64_t oggi = SfidaArcade::GiornoUtcOggi();
  gioco->salvataggio.RegistraSfidaDelGiorno(oggi - 1, 900);  // yesterday's is another day's
  SfidaArcade::ChiediSeme(SfidaArcade::SemeDelGiorno(oggi));
  Costruisci(Modalita::Arcade);
  SaliFino(60.0f);
  giocatore->Muori(TipoMorte::Caduta);
  Frames(2);
  const RisultatiArcade& r = controller->risultatiArcade;
  const int metri = controller->metriPercorsi;
  ASSERT_GT(metri, 0);
  EXPECT_TRUE(r.isSfidaGiornaliera);
  EXPECT_EQ(r.seme, SfidaArcade::SemeDelGiorno(oggi));
  EXPECT_EQ(r.recordSfidaGiornaliera, metri);
  EXPECT_NE(r.risultato, RisultatoArcade::NewRecord);
  EXPECT_EQ(gioco->salvataggio.recordArcade, 500);
  EXPECT_EQ(gioco->salvataggio.RecordSfidaDelGiorno(oggi), metri);
  EXPECT_EQ(gioco->salvataggio.RecordSfidaDelGiorno(oggi - 1), 900);

  // Another seed is no challenge: the day's best stays.
  Engine::ResetForTests();
  Controller* ancora = CreaController(Modalita::Arcade);
  ancora->salvataggio.RegistraSfidaDelGiorno(oggi, 3);
  SfidaArcade::ChiediSeme(SfidaArcade::SemeDelGiorno(oggi) + 1);
  Costruisci(Modalita::Arcade);
  SaliFino(60.0f);
  giocatore->Muori(TipoMorte::Caduta);
  Frames(2);
  EXPECT_FALSE(controller->risultatiArcade.isSfidaGiornaliera);
  EXPECT_EQ(ancora->salvataggio.RecordSfidaDelGiorno(oggi), 3);
}

// A first race sets the record and leaves its ghost; the second, slower by a
// pause, replays the stored samples at their own clock times exactly and ends
// behind the ghost by the pause.
TEST_F(ModesChallengeGhostTest, ARecordRaceLeavesAGhostThatTheNextRaceReplaysAndMeasuresItselfAgainst) {
  const auto giorno = static_cast<size_t>(Oggi());
  SalvataggioVerticora salvato;
  std::vector<CampioneFantasma> registrati;
  for (int giro : {0, 1}) {
    SCOPED_TRACE(giro);
    Engine::ResetForTests();
    Controller* gioco = CreaController(Modalita::Race);
    if (giro == 1) gioco->salvataggio = salvato;
    Costruisci(Modalita::Race, Piana(12));
    ControllerFantasma* fantasma = GameObject::FindObjectOfType<ControllerFantasma>();
    ASSERT_NE(fantasma, nullptr);
    Secondi(1.2);
    std::vector<std::pair<float, CampioneFantasma>> visti;  // the ghost's hands, frame by frame
    dopoOgniFrame = [&] {
      if (!controller->isPartito || controller->vinto) return;
      CampioneFantasma c;
      const Vector3 s = fantasma->manoFantasmaSinistra->Position(), d = fantasma->manoFantasmaDestra->Position();
      c.sinistra = Vector2(s.x, s.y);
      c.destra = Vector2(d.x, d.y);
      visti.emplace_back(controller->timerTempo, c);
    };
    for (int tap = 0; tap < 14 && !giocatore->vinto; ++tap) {
      Tap();
      if (giro == 1 && tap == 2) Secondi(0.5);  // the second race pauses
    }
    ASSERT_TRUE(giocatore->vinto);
    Secondi(1.5);
    dopoOgniFrame = nullptr;
    ASSERT_TRUE(controller->vinto);
    const RisultatiRace& r = controller->risultatiRace;
    // The result screen tells the gap to the ghost, and has no line without one.
    SchermateMenu::Registra();
    GameObject* schermata = Instantiate(Templates::Find(ControllerMenu::NomeTemplate(TipoMenu::PostRace)));
    ASSERT_NE(schermata, nullptr);
    auto* risultato = schermata->GetComponent<MenuPostRace>();
    ASSERT_NE(risultato, nullptr);
    risultato->OnCreazione();
    EXPECT_EQ(risultato->distaccoFantasma, fantasma->DistaccoCentesimi());
    EXPECT_EQ(risultato->scrittaDistacco->GetGameObject()->ActiveSelf(), giro == 1);
    if (giro == 1 && fantasma->DistaccoCentesimi()) {
      const int dietro = -*fantasma->DistaccoCentesimi();
      char quanto[32];
      std::snprintf(quanto, sizeof quanto, "%d:%02d.%02d", dietro / 6000, dietro / 100 % 60, dietro % 100);
      EXPECT_EQ(risultato->scrittaDistacco->GetText(), KitMenu::Testo("Testi/Race/DietroAlFantasma") + " " + quanto);
    }
    if (giro == 0) {
      EXPECT_TRUE(fantasma->Fantasma().empty());
      EXPECT_FALSE(fantasma->DistaccoCentesimi());
      EXPECT_FALSE(fantasma->manoFantasmaDestra->GetGameObject()->ActiveSelf());
      ASSERT_TRUE(r.isRecord);
      const FantasmaRace* f = gioco->salvataggio.Fantasma(giorno);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->tempo, r.tempoOttenuto);
      EXPECT_LT(f->campioni.size(), 4096u);  // a few KB at most
      registrati = fantasma->Registrati();
      // A sample every step of the clock, from its start to the finish.
      EXPECT_GE(static_cast<int>(registrati.size()), r.tempoOttenuto / RegistrazioneFantasma::passoCentesimi);
      EXPECT_GT(registrati.back().destra.y, registrati.front().destra.y + 50.0f);
      salvato = gioco->salvataggio;
    } else {
      ASSERT_EQ(fantasma->Fantasma().size(), registrati.size());
      const FantasmaRace* f = salvato.Fantasma(giorno);
      ASSERT_FALSE(r.isRecord);
      // Frame for frame: where the clock stands on a sample, the ghost is exactly there.
      int suiCampioni = 0;
      for (const auto& [t, c] : visti) {
        const float passo = t * 100.0f / static_cast<float>(RegistrazioneFantasma::passoCentesimi);
        const auto i = static_cast<size_t>(std::lround(passo));
        if (std::abs(passo - static_cast<float>(i)) > 1e-3f || i >= registrati.size()) continue;
        ++suiCampioni;
        const CampioneFantasma atteso = RegistrazioneFantasma::Quantizza(registrati[i]);
        EXPECT_NEAR(c.sinistra.y, atteso.sinistra.y, 0.05f) << "t " << t;
        EXPECT_NEAR(c.destra.y, atteso.destra.y, 0.05f) << "t " << t;
        EXPECT_NEAR(c.destra.x, atteso.destra.x, 0.05f) << "t " << t;
      }
      EXPECT_GT(suiCampioni, 3);
      ASSERT_TRUE(fantasma->DistaccoCentesimi());
      EXPECT_EQ(*fantasma->DistaccoCentesimi(), f->tempo - r.tempoOttenuto);
      EXPECT_LT(*fantasma->DistaccoCentesimi(), -40);  // behind by about the pause
      EXPECT_TRUE(fantasma->scrittaDistacco->GetGameObject()->ActiveSelf());
      EXPECT_EQ(fantasma->scrittaDistacco->GetText(), ControllerFantasma::TestoDistacco(*fantasma->DistaccoCentesimi()));
      EXPECT_EQ(gioco->salvataggio.Fantasma(giorno)->campioni, f->campioni);  // a slower race keeps the ghost
    }
  }
}

}  // namespace
}  // namespace vc::test
