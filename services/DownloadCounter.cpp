/*
 * Registers an installation with a remote counter and remembers when that has succeeded. Start
 * hooks the state into the run report and launches Conta, which waits, stops if the setting is
 * already stored, and otherwise chains a connection check and a request through callbacks. Those
 * callbacks set the state that the report later reads.
 */
#include "services/DownloadCounter.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PersistentSettings.h"
#include "engine/RunReport.h"
#include "engine/WebForm.h"

#include <random>

namespace vc {

std::string DownloadCounter::Nome(Stato s) {
  switch (s) {
    case Stato::InAttesa: return "waiting";
    case Stato::GiaRegistrato: return "alreadyCounted";
    case Stato::SenzaConnessione: return "noConnection";
    case Stato::Fallito: return "failed";
    case Stato::Registrato: return "counted";
  }
  return "?";
}

std::string DownloadCounter::IdInstallazione() {
  std::string id = PersistentSettings::GetString(kChiaveId);
  // An id shorter than 8 characters, the empty one of a first run included, is replaced by a new
  // one.
  if (id.size() >= 8) return id;
  std::random_device device;
  std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
  static const char* cifre = "0123456789abcdef";
  id.clear();
  // Each pass keeps the low 4 bits of a draw as one hexadecimal digit, giving 32 digits.
  for (int i = 0; i < 32; ++i) id += cifre[rng() & 15];
  PersistentSettings::SetString(kChiaveId, id);
  return id;
}

void DownloadCounter::Start() {
  // The contributor holds a Ref, not a bare pointer, so it can tell when the component is gone and
  // add nothing.
  Ref<DownloadCounter> self(this);
  RunReport::SetContributor("downloadCounter", [self](Json& sezione) {
    DownloadCounter* d = self.Get();
    if (!d) return;
    sezione["state"] = Nome(d->stato);
    if (!d->ultimoErrore.empty()) sezione["error"] = d->ultimoErrore;
    sezione["stored"] = PersistentSettings::HasKey(kChiaveRegistrato);
  });
  StartRoutine(Conta());
}

void DownloadCounter::OnDestroy() { RunReport::RemoveContributor("downloadCounter"); }

Routine DownloadCounter::Conta() {
  co_await WaitRealtime{delay};
  if (PersistentSettings::HasKey(kChiaveRegistrato)) {
    stato = Stato::GiaRegistrato;
    co_return;
  }
  // Kept in a member because Conta ends right after starting the check; a local manager would be
  // destroyed while the check may still be running.
  networkManager = std::make_unique<NetworkManager>(this);
  networkManager->CheckConnection(
      [this] {
        const std::string url = (urlFilePHP.empty() ? NetworkManager::IndirizzoServer() + kPercorso : urlFilePHP) +
                                "?id=" + WebForm::Escape(IdInstallazione());
        networkManager->ScaricaValore(
            url,
            [this](const std::string& risposta) {
              // Only the counter's own answer counts: a page that merely loaded proves nothing.
              std::string motivo;
              auto json = ParseJson(risposta, motivo);
              // The answer must be known to be an object holding the key before the key is looked
              // up. Anything else ends as a failure with the setting left unset.
              if (!json || !json->is_object() || !json->contains("counted") || !(*json)["counted"].is_boolean()) {
                stato = Stato::Fallito;
                ultimoErrore = "risposta non valida";
                Debug::Log("DownloadCounter: risposta non valida; riprovo al prossimo avvio");
                return;
              }
              // This stored key is what makes Conta return early on later starts, so it is written
              // only after the answer has passed the test above.
              PersistentSettings::SetInt(kChiaveRegistrato, 1);
              stato = Stato::Registrato;
              Debug::Log("DownloadCounter: installazione registrata");
            },
            [this](const std::string& errore) {
              stato = Stato::Fallito;
              ultimoErrore = errore;
            },
            tempoTimeOut);
      },
      [this] { stato = Stato::SenzaConnessione; }, tempoTimeOut, "", true);
}

}  // namespace vc
