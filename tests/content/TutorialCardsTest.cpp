// The six tutorial cards as shipped: each reads, speaks every language the
// game ships, shows a finger animation that has an animator trigger, closes on
// a gesture its own moves allow (or waits for its button), and teaches the
// gesture its name promises.
#include "play/DatiTutorial.h"
#include "tests/support/FreshEngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vc {
namespace {

using C = TipoComandoInput;
using A = TipoAnimazioneDitoTutorial;

struct Carta {
  const char* nome;
  A animazione;
  std::vector<C> comandi;  // as a set: the order does not matter
  bool attesa;
};

const std::vector<Carta> kCarte = {
    {"TapToClimb", A::Tap, {C::Tap}, false},
    {"TapToHang", A::Tap, {C::Tap}, false},
    {"SwipeToSwap", A::SwipeLeftRight, {C::SwipeRight, C::SwipeLeft}, false},
    {"TapToShoot", A::TapLeftRight, {C::TapLeft, C::TapRight}, false},
    {"BreakEnergySphere", A::TapLeftRight, {C::TapLeft, C::TapRight}, false},
    {"DontTapToExplode", A::DontTap, {}, true},
};

// Whether the move a command makes is on in `m` (the card's own moves, kept afterwards).
bool ComandoConsentito(C comando, const DatiMosseConsentite& m, const std::string& carta) {
  switch (comando) {
    // A tap climbs on a rung and hangs on in the air: the hang card's tap is a hang.
    case C::Tap: return carta == "TapToHang" ? m.appendiAttivo : m.saliAttivo;
    case C::SwipeRight:
    case C::SwipeLeft: return m.scambiaManiAttivo;
    case C::TapLeft: return m.sparaSinistra;
    case C::TapRight: return m.sparaDestra;
    case C::SwipeUp: return m.saltaAttivo;
    case C::SwipeDown: return m.scendiAttivo;
    default: return false;
  }
}

class TutorialCardsTest : public test::FreshEngineFixture<> {};

TEST_F(TutorialCardsTest, EveryCardReadsAndTeachesItsGesture) {
  for (const Carta& atteso : kCarte) {
    SCOPED_TRACE(atteso.nome);
    std::shared_ptr<DatiTutorial> carta = CaricaDatiTutorial(DatiTutorial::PercorsoRisorsa(atteso.nome));
    ASSERT_NE(carta, nullptr);
    EXPECT_EQ(carta->animazioneDito, atteso.animazione);
    EXPECT_NE(TriggerDitoTutorial(carta->animazioneDito), nullptr);
    EXPECT_EQ(std::set<C>(carta->comandoPerProseguire.begin(), carta->comandoPerProseguire.end()),
              std::set<C>(atteso.comandi.begin(), atteso.comandi.end()));
    EXPECT_EQ(carta->modalitaAttesa, atteso.attesa);
    // A card nobody can close by a gesture must wait for its button, or it would hold the game frozen.
    if (carta->comandoPerProseguire.empty()) {
      EXPECT_TRUE(carta->modalitaAttesa);
    }
    for (C comando : carta->comandoPerProseguire)
      EXPECT_TRUE(ComandoConsentito(comando, carta->mosseConsentite, atteso.nome))
          << "command " << static_cast<int>(comando) << " closes the card but its move is off";
  }
}

TEST_F(TutorialCardsTest, EveryCardSpeaksTheSixLanguages) {
  const std::vector<SystemLanguage> lingue = {SystemLanguage::Italian, SystemLanguage::English, SystemLanguage::Spanish,
                                              SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Portuguese};
  for (const Carta& c : kCarte) {
    SCOPED_TRACE(c.nome);
    std::shared_ptr<DatiTutorial> carta = CaricaDatiTutorial(DatiTutorial::PercorsoRisorsa(c.nome));
    ASSERT_NE(carta, nullptr);
    std::set<std::string> testi;
    for (SystemLanguage lingua : lingue) {
      const Traduzione* t = TrovaTraduzione(carta->scritta.listaTraduzioni, lingua);
      ASSERT_NE(t, nullptr);
      // The lookup falls back to the first entry: a missing language would come back as English.
      EXPECT_EQ(t->lingua, lingua) << SystemLanguageName(lingua) << " is missing";
      EXPECT_FALSE(t->testo.empty()) << SystemLanguageName(lingua);
      testi.insert(t->testo);
    }
    // Six different sentences: no language left as a copy of another.
    EXPECT_EQ(testi.size(), lingue.size());
  }
}

}  // namespace
}  // namespace vc
