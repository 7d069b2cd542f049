// NetworkManager: the framework's small web client, bound to a host
// component that runs its requests as timed routines: a connection check of
// the maker's server, downloading a text value, uploading a value as a form.
// Each kind of request runs one at a time; a call while one of its kind runs
// waits its turn (at most kMaxInAttesa waiting, past that it fails at once),
// and every request ends in its success or its failure callback: each has a
// time-out (uploads included; a time-out of 0 or less means the default 20 s),
// so a server that never answers cannot hold later requests back. An error
// status of the response is a failure like a network error. Callbacks run on
// the main thread in a later frame; none runs once the host is gone.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/WebForm.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace vc {

enum class ErroreNetwork : int32_t {
  NessunErrore = 0,
  ErroreParsing = 1,
  CampoNonDisponibile = 2,
  UsernameNonDisponibile = 3,
  MailNonDisponibile = 4,
  PasswordErrata = 5,
  UsernameNonTrovato = 6,
  MailNonTrovata = 7,
  MailNecessaria = 8,
  ErroreDiRete = 9,
  ErroreSconosciuto = 10,
};

class NetworkManager {
 public:
  using Azione = std::function<void()>;
  using AzioneTesto = std::function<void(const std::string&)>;

  static constexpr const char* kPercorsoConnectionTest = "/Games/ConnectionTest.txt";
  static constexpr size_t kMaxInAttesa = 16;
  static constexpr float kTimeOutPredefinito = 20;

  explicit NetworkManager(Component* scriptPadre);
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  Ref<Component> scriptPadre;
  bool connesso = false;
  bool isCheckingConnection = false;
  bool isScaricandoValore = false;
  bool isCaricandoValore = false;

  // An empty URL tests the maker's server (IndirizzoServer() + the connection-test path).
  void CheckConnection(Azione callbackSuccesso, Azione callbackFallimento, float tempoTimeOut = kTimeOutPredefinito,
                       std::string urlDaTestare = "", bool debug = true);
  void ScaricaValore(std::string urlFileTXT, AzioneTesto callbackSuccesso, AzioneTesto callbackFallimento,
                     float tempoTimeOut = kTimeOutPredefinito);
  void ScaricaValore(std::string urlFileTXT);
  void CaricaValore(std::string urlDoveCaricare, std::string valoreDaCaricare, AzioneTesto callbackSuccesso = {},
                    AzioneTesto callbackFallimento = {}, float tempoTimeOut = kTimeOutPredefinito);
  void CaricaValore(std::string urlDoveCaricare, const WebForm& formDaCaricare, AzioneTesto callbackSuccesso,
                    AzioneTesto callbackFallimento, float tempoTimeOut = kTimeOutPredefinito);
  static void AzioneVuota() {}

  // The maker's server: VERTICORA_SERVER when set, else the page's own origin in the browser and
  // http://127.0.0.1:8080 (./dev web) on the desktop; SetIndirizzoServer overrides (tests).
  static std::string IndirizzoServer();
  static void SetIndirizzoServer(std::string indirizzo);  // "" returns to the default
  static std::string UrlConnectionTest();

 private:
  enum class Tipo { Connessione, Scarica, Carica };
  struct Richiesta {
    Tipo tipo = Tipo::Connessione;
    std::string url;
    bool post = false;
    WebForm form;
    float timeOut = kTimeOutPredefinito;
    bool debug = true;
    AzioneTesto successo, fallimento;
  };
  void Accoda(Richiesta richiesta);
  Routine Esegui(Tipo tipo);
  std::deque<Richiesta>& Coda(Tipo tipo);
  bool& InCorso(Tipo tipo);

  std::deque<Richiesta> code_[3];
  RoutineHandle routine_[3]{};
  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace vc
