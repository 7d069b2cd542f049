/*
 * Pays each achievement once, when a reported event first reaches its threshold.
 * ControllaAchievement picks the candidates, ProgressoDi finds their entries in the save, and
 * CompletaAchievement rewards and saves. The entry's completato flag is what stops a second
 * payment, and without an active game controller nothing happens.
 */
#include "meta/AchievementManager.h"

#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "meta/MobileServicesManager.h"
#include "meta/TestiMeta.h"

#include <algorithm>

namespace vc {

// Built on the first call and shared afterwards. The id is the key into the save, so entries
// without one are dropped, and of two with the same id the first wins; otherwise both would share
// one flag.
const std::vector<std::shared_ptr<const Achievement>>& AchievementManager::ListaAutorata() {
  static const std::vector<std::shared_ptr<const Achievement>> lista = [] {
    std::vector<std::shared_ptr<const Achievement>> out;
    for (std::shared_ptr<Achievement>& a : Resources::LoadAll<Achievement>("Achievement")) {
      if (a->idAchievement.empty()) {
        Debug::LogWarning("AchievementManager: un achievement senza idAchievement, ignorato");
        continue;
      }
      const bool doppio = std::any_of(out.begin(), out.end(), [&](const auto& b) { return b->idAchievement == a->idAchievement; });
      if (doppio) {
        Debug::LogWarning("AchievementManager: idAchievement ripetuto, ignorato: " + a->idAchievement);
        continue;
      }
      out.push_back(std::move(a));
    }
    return out;
  }();
  return lista;
}

std::vector<std::string> AchievementManager::IdentificativiAchievement() {
  std::vector<std::string> id;
  for (const auto& a : ListaAutorata()) id.push_back(a->idAchievement);
  return id;
}

// May add an entry to the list, so do not keep the reference across a later call.
ProgressoAchievement& AchievementManager::ProgressoDi(SalvataggioVerticora& salvataggio, const std::string& id) {
  auto& lista = salvataggio.listaProgressoAchievement;
  auto it = std::find_if(lista.begin(), lista.end(), [&](const ProgressoAchievement& p) { return p.idAchievement == id; });
  if (it != lista.end()) return *it;
  return lista.emplace_back(id);
}

void AchievementManager::Awake() {
  // A list filled in beforehand is kept.
  if (listaAchievement.empty()) listaAchievement = ListaAutorata();
}

void AchievementManager::ControllaAchievement(EventoAchievement evento, int valore) {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return;
  for (size_t i = 0; i < listaAchievement.size(); ++i) {
    const Achievement& a = *listaAchievement[i];
    // The threshold itself counts: a value of 10 completes an achievement set at 10. One report
    // can complete several.
    if (a.condizioneRealizzazione != evento || valore < a.valoreRealizzazione) continue;
    if (ProgressoDi(controller->Salvataggio(), a.idAchievement).completato) continue;
    CompletaAchievement(a, static_cast<int>(i));
  }
}

void AchievementManager::CompletaAchievement(const Achievement& achievement, int) {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return;
  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  ProgressoAchievement& progresso = ProgressoDi(salvataggio, achievement.idAchievement);
  if (progresso.completato) return;  // paid once, whoever asks again
  if (MobileServicesManager::IsCreato()) MobileServicesManager::Instance()->SbloccaAchievement(achievement.idAchievement);
  // Flag and diamond change together before Salva, so the save written below holds both.
  progresso.completato = true;
  salvataggio.diamanti += 1;
  Debug::Log("AchievementManager: completato " + achievement.idAchievement);
  onToast.Invoke(TestiMeta::Testo("Testi/Toast/DiamanteAchievement"));
  controller->Salva(true);
}

}  // namespace vc
