// The bot's plan on small ladders written as rung text: which first move it
// picks from a state and how high the climb can get — the swap a one-sided
// rung needs, a pair of sides no swap can fix, and a bouncy rung whose
// landing is bad, which only a hang during the jump gets past.
#include "tools/bot/PianoScalata.h"
#include "tools/levels/SchemaPioli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

struct Caso {
  const char* nome;
  const char* schema;  // slot 1 first
  bool scambio, appendi;
  StatoMani da;
  AzioneBot prima;
  int raggiunto;  // the highest slot the plan reaches from `da`
};

PianoScalata Piano(const std::string& schema, bool scambio, bool appendi) {
  std::string errore;
  std::vector<DatiPiolo> mappa = SchemaPioli::Leggi(schema, errore).value();
  std::vector<Casella> caselle(mappa.size() + 1);  // slot 0 is the ground
  for (size_t i = 0; i < mappa.size(); ++i) {
    caselle[i + 1].presente = mappa[i].tipo != TipoPiolo::Nessuno;
    caselle[i + 1].dati = mappa[i];
  }
  PianoScalata piano;
  piano.Imposta(caselle, static_cast<int>(mappa.size()), scambio, PianoScalata::Costi{}, appendi);
  piano.Calcola(1, static_cast<int>(mappa.size()));
  return piano;
}

constexpr TipoMano S = TipoMano::Sinistra, D = TipoMano::Destra;

TEST(PianoScalataTest, FirstMoveAndReachOnSmallLadders) {
  const std::vector<Caso> casi = {
      {"plain ladder", "-----", true, true, {1, D}, AzioneBot::Sali, 5},
      {"a half rung on the side the hands come to", "-->--", true, true, {1, D}, AzioneBot::Sali, 5},
      // Slot 3 comes to the right hand; the left one must hold it, so the hands swap on slots 1-2.
      {"a half rung that needs a swap", "--<--", true, true, {2, S}, AzioneBot::Scambia, 5},
      {"the same without the swap", "--<--", false, true, {2, S}, AzioneBot::Nessuna, 2},
      // Left half at 2, right half at 4: no swap is possible while a hand is on a half rung.
      {"opposite halves one slot apart", "-<->--", true, true, {1, D}, AzioneBot::Sali, 3},
      // Below a gap a swap is possible but leads no higher: the plan does nothing rather than swap forever.
      {"stuck below a gap", "----_-", true, true, {4, D}, AzioneBot::Nessuna, 4},
      // Both landings of the bouncy rung at 3 are on the inverting rung at 14.
      {"a bad landing, hanging on", "--J---------- V----", true, true, {2, S}, AzioneBot::Sali, 18},
      {"a bad landing, no hang", "--J---------- V----", true, false, {2, S}, AzioneBot::Nessuna, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    PianoScalata piano = Piano(c.schema, c.scambio, c.appendi);
    EXPECT_EQ(piano.Migliore(c.da), c.prima);
    EXPECT_EQ(piano.Valore(c.da).raggiunto, c.raggiunto);
  }
}

TEST(PianoScalataTest, WhichHandTakesWhichRung) {
  // The side a kind names is the good side for a half rung and the bad one for cracked and iced rungs.
  struct Lato {
    const char* schema;
    bool sinistra, destra;
  };
  for (const Lato& l : std::vector<Lato>{{"<", true, false}, {">", false, true}, {"x", false, true}, {"X", true, false},
                                          {"y", false, true}, {"Y", true, false}, {"{", true, false}, {"}", false, true},
                                          {"O", true, true}, {"(", true, false}, {")", false, true}, {"-", true, true}}) {
    SCOPED_TRACE(l.schema);
    std::string errore;
    Casella c;
    c.presente = true;
    c.dati = SchemaPioli::Leggi(l.schema, errore).value().at(0);
    EXPECT_EQ(PianoScalata::PuoPrendere(TipoMano::Sinistra, c), l.sinistra);
    EXPECT_EQ(PianoScalata::PuoPrendere(TipoMano::Destra, c), l.destra);
  }
  Casella rotto;
  rotto.presente = true;
  rotto.rotto = true;
  rotto.dati = DatiPiolo(TipoPiolo::Spezzato);
  EXPECT_TRUE(PianoScalata::PuoPrendere(TipoMano::Destra, rotto));  // the whole half still stands
  EXPECT_FALSE(PianoScalata::PuoPrendere(TipoMano::Sinistra, Casella{}));  // nothing there
}

}  // namespace
}  // namespace vc
