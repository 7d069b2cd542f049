// DatiTutorial: the authored content of one tutorial card — the sentence, the
// finger animation that mimics the gesture, the commands that close the card,
// the moves it allows (kept afterwards) and whether it waits for its button.
// Cards are JSON files under content/Resources/DatiTutorial/.
#pragma once

#include "engine/Json.h"
#include "ladder/DatiMosseConsentite.h"
#include "ladder/TipiGiocatore.h"
#include "services/StringaTradotta.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The finger's animation; each value fires its own animator trigger.
enum class TipoAnimazioneDitoTutorial : int32_t {
  Tap = 0,             // "Tap"
  SwipeLeftRight = 1,  // "SwipeHorizontally"
  TapLeftRight = 2,    // "TapLeftRight"
  DontTap = 3,         // "DontTap"
  TapLeft = 4,         // "TapLeft"
};

// The animator trigger of a finger animation; null for a value outside the enumeration.
const char* TriggerDitoTutorial(TipoAnimazioneDitoTutorial animazione);

class DatiTutorial {
 public:
  StringaTradotta scritta;  // translated when the card shows
  TipoAnimazioneDitoTutorial animazioneDito = TipoAnimazioneDitoTutorial::Tap;
  std::vector<TipoComandoInput> comandoPerProseguire;  // the commands that close the card
  DatiMosseConsentite mosseConsentite;                 // allowed while the card is up, granted afterwards
  bool modalitaAttesa = false;  // the card waits for its button and lets no touch through

  // "DatiTutorial/DatiTutorial_" + name.
  static std::string PercorsoRisorsa(const std::string& nome);
};

VC_RECORD(DatiTutorial, scritta, animazioneDito, comandoPerProseguire, mosseConsentite, modalitaAttesa)

// A card from its JSON text; null (logged, naming `nome`) when the text is not
// a JSON object. Commands outside TipoComandoInput (and Nessuno) are dropped
// with a warning: nobody could ever give them.
std::shared_ptr<DatiTutorial> LeggiDatiTutorial(std::string_view testo, const std::string& nome);
// A card from content ("DatiTutorial/DatiTutorial_TapToClimb"); null (logged) when it cannot be read.
std::shared_ptr<DatiTutorial> CaricaDatiTutorial(const std::string& percorsoRisorsa);

}  // namespace vc
