// A level goes through the editor mode and comes back as it went in: every
// rung's kind, side, piece, pistons and phase, the gaps between them, and the
// fields the ladder does not show (environment, variables, events, music,
// allowed moves). The ladder is left running for a few seconds first, so
// rungs that move or count down by themselves have had their chance to drift.
#include "tests/tools/editor/EditorFixture.h"

namespace vc::test {
namespace {

using Lato = DatiPiolo::Lato;
using LatoCentrale = DatiPiolo::LatoCentrale;
using Movimento = DatiPiolo::MovimentoMobile;

DatiPiolo Piolo(TipoPiolo tipo, Lato lato = Lato::Sinistra, LatoCentrale centrale = LatoCentrale::Sinistra,
                Movimento movimento = Movimento::Sinistra, float fase = 0.0f) {
  DatiPiolo d(tipo);
  d.lato = lato;
  d.latoCentrale = centrale;
  d.movimento = movimento;
  d.fase = fase;
  return d;
}

// Every kind in every orientation it reads, phases off the defaults, fields a
// kind ignores set anyway (the record still carries them), and empty slots.
std::vector<DatiPiolo> OgniPiolo() {
  std::vector<DatiPiolo> m;
  auto vuoto = [&m] { m.push_back(DatiPiolo()); };
  m.push_back(Piolo(TipoPiolo::Normale));
  m.push_back(Piolo(TipoPiolo::Normale, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato, 0.4f));
  for (Lato l : {Lato::Sinistra, Lato::Destra}) {
    m.push_back(Piolo(TipoPiolo::Mezzo, l));
    m.push_back(Piolo(TipoPiolo::Spezzato, l));
    m.push_back(Piolo(TipoPiolo::Ghiacciato, l));
  }
  vuoto();
  m.push_back(Piolo(TipoPiolo::Elettrico, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::Sinistra, 0.3f));
  m.push_back(Piolo(TipoPiolo::Incandescente));
  for (int mv = 0; mv < 4; ++mv)
    m.push_back(Piolo(TipoPiolo::Mobile, Lato::Sinistra, LatoCentrale::Sinistra, static_cast<Movimento>(mv),
                      0.1f * static_cast<float>(mv + 5)));
  for (int c = 0; c < 3; ++c) m.push_back(Piolo(TipoPiolo::Ghost, Lato::Sinistra, static_cast<LatoCentrale>(c)));
  m.push_back(Piolo(TipoPiolo::Magnetico, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::Sinistra, 0.7f));
  m.push_back(Piolo(TipoPiolo::Invertito));
  m.push_back(Piolo(TipoPiolo::Spinato, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::Sinistra, 1.0f));
  m.push_back(Piolo(TipoPiolo::Normale));
  m.push_back(Piolo(TipoPiolo::Salterino));
  for (int i = 0; i < 3; ++i) vuoto();
  m.push_back(Piolo(TipoPiolo::Teletrasporto));
  vuoto();
  m.push_back(Piolo(TipoPiolo::Razzo));
  m.push_back(Piolo(TipoPiolo::Normale));
  return m;
}

Livello LivelloCompleto() {
  Livello l(OgniPiolo());
  l.ambientazione = Ambientazione::Ghiaccio;
  l.variabili.isBoss = true;
  l.variabili.difficoltaBoss = 0.6f;
  l.variabili.bomba = true;
  l.variabili.timerBomba = 35;
  l.mosseConsentite.saltaAttivo = true;
  l.mosseConsentite.sparaSinistra = false;
  l.sovrascriviMusica = true;
  l.tracciaMusicale.nomeBrano = "Boss";
  l.eventiPiolo = {EventoLivello{3, "TutorialTapToClimb"}};
  l.eventiUpdate = {EventoLivello{0, "AttivaBomba"}};
  return l;
}

void AspettaStessaMappa(const std::vector<DatiPiolo>& atteso, const std::vector<DatiPiolo>& letto) {
  ASSERT_EQ(letto.size(), atteso.size());
  for (size_t i = 0; i < atteso.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i) + " (" + NomeTipoPiolo(atteso[i].tipo) + ")");
    EXPECT_EQ(letto[i].tipo, atteso[i].tipo);
    EXPECT_EQ(letto[i].lato, atteso[i].lato);
    EXPECT_EQ(letto[i].latoCentrale, atteso[i].latoCentrale);
    EXPECT_EQ(letto[i].movimento, atteso[i].movimento);
    EXPECT_FLOAT_EQ(letto[i].fase, atteso[i].fase);
  }
}

class EditorRoundTripTest : public EditorTest {};

TEST_F(EditorRoundTripTest, ALevelOpenedAndSavedWithTheKeyLoadsBackToTheSameLevel) {
  const Livello originale = LivelloCompleto();
  const std::string sorgente = ScriviLivello("sorgente.json", originale);
  const std::string salvato = File("salvato.json");
  Apri(sorgente, salvato);
  ASSERT_EQ(editor->numeroPioli, static_cast<int>(originale.mappa.size()));
  Frames(240);  // pistons, magnets, countdowns and ghosts run for four seconds
  Premi("up,up,s");

  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(salvato);
  ASSERT_TRUE(letto);
  AspettaStessaMappa(originale.mappa, letto->mappa);
  EXPECT_EQ(letto->ambientazione, originale.ambientazione);
  EXPECT_EQ(letto->variabili, originale.variabili);
  EXPECT_EQ(letto->mosseConsentite, originale.mosseConsentite);
  EXPECT_EQ(letto->sovrascriviMusica, originale.sovrascriviMusica);
  EXPECT_EQ(letto->tracciaMusicale, originale.tracciaMusicale);
  EXPECT_EQ(letto->eventiPiolo, originale.eventiPiolo);
  EXPECT_EQ(letto->eventiUpdate, originale.eventiUpdate);
  EXPECT_FALSE(sessione->IsModificato());
  EXPECT_EQ(sessione->Cursore(), 3) << "saving leaves the cursor where it was";

  // The saved file opens in the editor to the same ladder, rung for rung.
  Engine::ResetForTests();
  Apri(salvato);
  AspettaStessaMappa(originale.mappa, editor->SerializzaLivello()->mappa);
}

TEST_F(EditorRoundTripTest, ALadderBuiltWithKeysLoadsBackAsBuilt) {
  const std::string salvato = File("nuovo.json");
  Apri(salvato);  // a file that does not exist yet: a new level saved there
  EXPECT_EQ(sessione->DestinazioneSalvataggio(), salvato);
  // Normale at 1; Mezzo on the right at 2; a gap at 3; Elettrico with phase 0.3 at 4;
  // Ghost centre piece at 5; Mobile with alternating pistons at 6, then the top rung at 7.
  Premi("space,tab,o,space,up,tab,f,f,f,space");
  Premi("tab,tab,tab,tab,tab,tab,tab,o,o,space");                  // Elettrico → Ghost, centre
  Premi("shift+tab,shift+tab,shift+tab,shift+tab,o,o,o,space");     // back to Mobile, alternating
  Premi("shift+tab,shift+tab,shift+tab,shift+tab,shift+tab,space,s");  // back to Normale
  ASSERT_TRUE(FileSystem::FileExists(salvato)) << sessione->Stato();

  std::vector<DatiPiolo> atteso(7);
  atteso[0] = Piolo(TipoPiolo::Normale);
  atteso[1] = Piolo(TipoPiolo::Mezzo, Lato::Destra);
  atteso[3] = Piolo(TipoPiolo::Elettrico, Lato::Destra, LatoCentrale::Sinistra, Movimento::Sinistra, 0.3f);
  atteso[4] = Piolo(TipoPiolo::Ghost, Lato::Destra, LatoCentrale::Centro, Movimento::Sinistra, 0.3f);
  atteso[5] = Piolo(TipoPiolo::Mobile, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato, 0.3f);
  atteso[6] = Piolo(TipoPiolo::Normale, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato, 0.3f);
  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(salvato);
  ASSERT_TRUE(letto);
  AspettaStessaMappa(atteso, letto->mappa);
  EXPECT_EQ(editor->numeroPioli, 7);
  EXPECT_FLOAT_EQ(editor->traguardo->GetTransform()->Position().y, 70.0f) << "the finish stands on the top rung";
}

TEST_F(EditorRoundTripTest, AShippedLevelOpensByNumberOrNameAndWouldSaveBackToItsOwnFile) {
  struct Caso {
    const char* richiesta;
    const char* risorsa;
  };
  const Caso casi[] = {
      {"1", "Livelli/Livello_1"},
      {"Lunedi", "Livelli/Livello_Lunedi"},
      {"Livello_Lunedi", "Livelli/Livello_Lunedi"},
      {"Livelli/Livello_2", "Livelli/Livello_2"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.richiesta);
    Engine::ResetForTests();
    Apri(c.richiesta);
    std::shared_ptr<Livello> atteso = CaricaLivelloDaRisorse(c.risorsa);
    ASSERT_TRUE(atteso);
    EXPECT_EQ(sessione->NomeLivello(), c.risorsa);
    EXPECT_EQ(sessione->DestinazioneSalvataggio(), Resources::FindFile(c.risorsa).value_or("?"));
    AspettaStessaMappa(atteso->mappa, editor->SerializzaLivello()->mappa);
  }
}

TEST_F(EditorRoundTripTest, EmptySlotsAboveTheTopRungAreNotSavedAndTheFinishMovesDownToIt) {
  std::vector<DatiPiolo> mappa = Normali(5);
  mappa.resize(9);  // four empty slots on top: a level nobody could finish
  const std::string sorgente = ScriviLivello("cima.json", Livello(mappa));
  Apri(sorgente);
  EXPECT_EQ(editor->numeroPioli, 9);
  Premi("s");
  std::shared_ptr<Livello> letto = CaricaLivelloDaFile(sorgente);
  ASSERT_TRUE(letto);
  AspettaStessaMappa(Normali(5), letto->mappa);
  EXPECT_EQ(editor->numeroPioli, 5);
  EXPECT_FLOAT_EQ(editor->traguardo->GetTransform()->Position().y, 50.0f);
}

}  // namespace
}  // namespace vc::test
