// DownloadCounter: reports this installation once to the maker's install
// counter. On creation it waits `delay` seconds of real time; unless the
// persistent setting "DownloadCounter_Registrato" says the install was
// counted, it checks the connection and asks the counter, sending the
// install's own id (made once and kept in "DownloadCounter_Id", so a retry
// is the same install to the server). The setting is stored only once the
// counter has answered that it counted it (status 200 and its JSON answer):
// a failed, timed-out or garbled answer leaves it unset, and the next start
// tries again.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/NetworkManager.h"

#include <memory>
#include <string>

namespace vc {

class DownloadCounter : public Component {
 public:
  static constexpr const char* kChiaveRegistrato = "DownloadCounter_Registrato";
  static constexpr const char* kChiaveId = "DownloadCounter_Id";
  static constexpr const char* kPercorso = "/Games/OrvelFramework/DownloadCounter/DownloadCounter.php";

  std::string urlFilePHP;  // empty: the maker's server + kPercorso
  float delay = 4;
  float tempoTimeOut = 20;

  enum class Stato { InAttesa, GiaRegistrato, SenzaConnessione, Fallito, Registrato };
  Stato stato = Stato::InAttesa;
  std::string ultimoErrore;

  void Start() override;
  void OnDestroy() override;
  static std::string Nome(Stato stato);
  // The install's id, made and stored on first use.
  static std::string IdInstallazione();

 private:
  Routine Conta();
  std::unique_ptr<NetworkManager> networkManager;
};

}  // namespace vc
