/*
 * Applies remote settings from two sources in turn. Start first applies the text saved by an
 * earlier session, then starts the delayed download; both texts pass through Applica and so
 * through the same range checks. The outcome is kept in stato and the accepted values in
 * applicati, and the run report reads both.
 */
#include "services/ValoriRemoti.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PersistentSettings.h"
#include "engine/RunReport.h"
#include "framework/RisoluzioneDinamica.h"
#include "services/ShareManager.h"

namespace vc {

namespace {
// The value as an integer within [lo, hi], or none (logged).
std::optional<double> Numero(const Json& valori, const char* nome, double lo, double hi) {
  auto it = valori.find(nome);
  if (it == valori.end()) return std::nullopt;
  // The range test is negated so that a NaN, which fails every comparison, is refused too. The
  // limits themselves are accepted: for 1 to 100, both 1 and 100 pass.
  if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi)) {
    Debug::LogWarning(std::string("ValoriRemoti: \"") + nome + "\" ignorato (serve un numero da " +
                      std::to_string(static_cast<int>(lo)) + " a " + std::to_string(static_cast<int>(hi)) + ")");
    return std::nullopt;
  }
  return it->get<double>();
}
}  // namespace

void ValoriRemoti::Start() {
  const std::string ultimi = PersistentSettings::GetString(kChiave);
  if (!ultimi.empty()) Applica(ultimi);
  Ref<ValoriRemoti> self(this);
  RunReport::SetContributor("remoteValues", [self](Json& sezione) {
    ValoriRemoti* v = self.Get();
    if (!v) return;
    sezione["state"] = v->stato == Stato::Arrivati ? "arrived" : v->stato == Stato::Falliti ? "failed" : "waiting";
    sezione["applied"] = v->applicati;
  });
  StartRoutine(Scarica());
}

void ValoriRemoti::OnDestroy() { RunReport::RemoveContributor("remoteValues"); }

Routine ValoriRemoti::Scarica() {
  co_await WaitRealtime{delay};
  // Held in a member, not a local, so that it outlives this routine, which ends once the request
  // is handed over.
  networkManager = std::make_unique<NetworkManager>(this);
  networkManager->ScaricaValore(
      url.empty() ? NetworkManager::IndirizzoServer() + kPercorso : url,
      [this](const std::string& testo) {
        if (Applica(testo)) {
          stato = Stato::Arrivati;
          // Saved only after Applica has accepted it, so a broken answer can't replace the last
          // usable text.
          PersistentSettings::SetString(kChiave, testo);
        } else {
          stato = Stato::Falliti;
          Debug::Log("ValoriRemoti: risposta non valida, restano i valori in uso");
        }
      },
      [this](const std::string&) { stato = Stato::Falliti; }, tempoTimeOut);
}

bool ValoriRemoti::Applica(const std::string& testo) {
  std::string motivo;
  auto json = ParseJson(testo, motivo);
  if (!json || !json->is_object()) return false;
  if (auto q = Numero(*json, "qualitaEsportazioneGIF", 1, 100)) {
    // The cast drops a fraction, so 72.9 is applied as 72; fpsDesiderati keeps its fraction.
    applicati["qualitaEsportazioneGIF"] = static_cast<int>(*q);
    if (ShareManager::IsCreato()) ShareManager::Instance()->qualitaEsportazioneGIF = static_cast<int>(*q);
  }
  if (auto f = Numero(*json, "fpsDesiderati", 10, 120)) {
    applicati["fpsDesiderati"] = static_cast<float>(*f);
    for (RisoluzioneDinamica* r : GameObject::FindObjectsOfType<RisoluzioneDinamica>(true))
      r->fpsDesiderati = static_cast<float>(*f);
  }
  // True means the text was a JSON object, even if its values were missing or refused; Scarica
  // then still counts it as arrived and saves it.
  return true;
}

}  // namespace vc
