/*
 * Builds tutorial cards from JSON and maps each finger animation to the trigger name its animator
 * expects. CaricaDatiTutorial fetches the text and passes it to LeggiDatiTutorial, which parses
 * it, checks its shape, converts it and then filters its commands. Text that cannot be parsed or
 * is not an object gives null, while an unusable command costs only itself.
 */
#include "play/DatiTutorial.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>

namespace vc {

const char* TriggerDitoTutorial(TipoAnimazioneDitoTutorial animazione) {
  switch (animazione) {
    case TipoAnimazioneDitoTutorial::Tap: return "Tap";
    case TipoAnimazioneDitoTutorial::SwipeLeftRight: return "SwipeHorizontally";
    case TipoAnimazioneDitoTutorial::TapLeftRight: return "TapLeftRight";
    case TipoAnimazioneDitoTutorial::DontTap: return "DontTap";
    case TipoAnimazioneDitoTutorial::TapLeft: return "TapLeft";
  }
  return nullptr;
}

std::string DatiTutorial::PercorsoRisorsa(const std::string& nome) { return "DatiTutorial/DatiTutorial_" + nome; }

std::shared_ptr<DatiTutorial> LeggiDatiTutorial(std::string_view testo, const std::string& nome) {
  std::optional<Json> json = ParseJson(testo, nome);  // logs a syntax error
  if (!json) return nullptr;
  if (!json->is_object()) {
    Debug::LogWarning("DatiTutorial: " + nome + " non e' un oggetto");
    return nullptr;
  }
  auto dati = std::make_shared<DatiTutorial>(json->get<DatiTutorial>());
  auto& comandi = dati->comandoPerProseguire;
  // SwipeLeft is the highest value accepted here, so a command numbered after it would be dropped
  // as unknown.
  const auto sconosciuto = [](TipoComandoInput c) {
    const auto v = static_cast<int32_t>(c);
    return v <= static_cast<int32_t>(TipoComandoInput::Nessuno) || v > static_cast<int32_t>(TipoComandoInput::SwipeLeft);
  };
  if (std::any_of(comandi.begin(), comandi.end(), sconosciuto)) {
    Debug::LogWarning("DatiTutorial: " + nome + " ha comandi sconosciuti, ignorati");
    // This can leave the list empty; Tutorial::Appari then makes the card wait for its button.
    comandi.erase(std::remove_if(comandi.begin(), comandi.end(), sconosciuto), comandi.end());
  }
  return dati;
}

std::shared_ptr<DatiTutorial> CaricaDatiTutorial(const std::string& percorsoRisorsa) {
  std::optional<std::string> testo = Resources::LoadText(percorsoRisorsa);  // logs a missing file
  return testo ? LeggiDatiTutorial(*testo, percorsoRisorsa) : nullptr;
}

}  // namespace vc
