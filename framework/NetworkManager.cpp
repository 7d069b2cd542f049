/*
 * Queues web requests by kind (connection test, download, upload) and runs them as routines on the
 * parent component. The public calls fill a Richiesta and pass it to Accoda, which starts Esegui
 * for that kind unless it is already running. Requests of one kind therefore run one at a time in
 * order, while different kinds may overlap. Callbacks run inside Esegui, except when a full queue
 * makes Accoda report the failure itself.
 */
#include "framework/NetworkManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

#include <cmath>
#include <cstdlib>

namespace vc {

namespace {
// One address for the whole program, shared by all managers; being local to the function, it is
// built on first use.
std::string& Override() {
  static std::string indirizzo;
  return indirizzo;
}

float TimeOutValido(float t) {
  return std::isfinite(t) && t > 0 ? t : NetworkManager::kTimeOutPredefinito;
}
}  // namespace

// An address set in code wins over the environment variable, which counts only when it is not
// empty; the platform decides last.
std::string NetworkManager::IndirizzoServer() {
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("VERTICORA_SERVER"); env && *env) return env;
  return Application::Platform() == RuntimePlatform::Web ? "" : "http://127.0.0.1:8080";
}

// Trailing slashes are dropped, so "host//" is stored as "host". An argument made only of slashes
// clears the override.
void NetworkManager::SetIndirizzoServer(std::string indirizzo) {
  while (!indirizzo.empty() && indirizzo.back() == '/') indirizzo.pop_back();
  Override() = std::move(indirizzo);
}

std::string NetworkManager::UrlConnectionTest() { return IndirizzoServer() + kPercorsoConnectionTest; }

NetworkManager::NetworkManager(Component* padre) : scriptPadre(padre) {}

// The flag falls first: an Esegui that is still on the stack, for instance because a callback
// destroyed this manager, then leaves without touching members.
NetworkManager::~NetworkManager() {
  *vivo_ = false;
  if (Component* padre = scriptPadre.Get())
    for (RoutineHandle h : routine_)
      if (h) padre->StopRoutine(h);
}

std::deque<NetworkManager::Richiesta>& NetworkManager::Coda(Tipo tipo) { return code_[static_cast<int>(tipo)]; }

// Returns a reference because Accoda raises the flag through it and Esegui lowers it.
bool& NetworkManager::InCorso(Tipo tipo) {
  switch (tipo) {
    case Tipo::Connessione: return isCheckingConnection;
    case Tipo::Scarica: return isScaricandoValore;
    case Tipo::Carica: break;
  }
  return isCaricandoValore;
}

void NetworkManager::CheckConnection(Azione successo, Azione fallimento, float tempoTimeOut, std::string url,
                                     bool debug) {
  Richiesta r;
  r.tipo = Tipo::Connessione;
  r.url = url.empty() ? UrlConnectionTest() : std::move(url);
  r.timeOut = tempoTimeOut;
  r.debug = debug;
  // The wrapper is set even when the caller's action is empty, so the emptiness test has to sit
  // inside it.
  r.successo = [successo](const std::string&) {
    if (successo) successo();
  };
  r.fallimento = [fallimento](const std::string&) {
    if (fallimento) fallimento();
  };
  Accoda(std::move(r));
}

void NetworkManager::ScaricaValore(std::string url, AzioneTesto successo, AzioneTesto fallimento, float tempoTimeOut) {
  Richiesta r;
  r.tipo = Tipo::Scarica;
  r.url = std::move(url);
  r.timeOut = tempoTimeOut;
  r.successo = std::move(successo);
  r.fallimento = std::move(fallimento);
  Accoda(std::move(r));
}

// The downloaded text is discarded, and a failure is only logged by Esegui.
void NetworkManager::ScaricaValore(std::string url) {
  ScaricaValore(std::move(url), [](const std::string&) { AzioneVuota(); }, {});
}

void NetworkManager::CaricaValore(std::string url, std::string valore, AzioneTesto successo, AzioneTesto fallimento,
                                  float tempoTimeOut) {
  WebForm form;
  form.AddField("ValoreCaricato", std::move(valore));
  CaricaValore(std::move(url), form, std::move(successo), std::move(fallimento), tempoTimeOut);
}

void NetworkManager::CaricaValore(std::string url, const WebForm& form, AzioneTesto successo, AzioneTesto fallimento,
                                  float tempoTimeOut) {
  Richiesta r;
  r.tipo = Tipo::Carica;
  r.url = std::move(url);
  r.post = true;
  r.form = form;
  r.timeOut = tempoTimeOut;
  r.successo = std::move(successo);
  r.fallimento = std::move(fallimento);
  Accoda(std::move(r));
}

void NetworkManager::Accoda(Richiesta r) {
  Component* padre = scriptPadre.Get();
  // Without a parent nothing can run the routine: the request is dropped with a warning and
  // neither callback is called.
  if (!padre) {
    Debug::LogWarning("NetworkManager: nessun componente su cui eseguire la richiesta a " + r.url);
    return;
  }
  std::deque<Richiesta>& coda = Coda(r.tipo);
  // The limit covers waiting requests only, since Esegui removes the running one from the queue.
  // Here fallimento runs before the call returns.
  if (coda.size() >= kMaxInAttesa) {
    Debug::LogWarning("NetworkManager: troppe richieste in attesa; " + r.url + " non parte");
    if (r.fallimento) r.fallimento("Troppe richieste in attesa");
    return;
  }
  const Tipo tipo = r.tipo;
  coda.push_back(std::move(r));
  // While the flag is up, a request only joins the queue and the running loop picks it up, even
  // when a callback queued it.
  if (!InCorso(tipo)) {
    InCorso(tipo) = true;
    routine_[static_cast<int>(tipo)] = padre->StartRoutine(Esegui(tipo));
  }
}

Routine NetworkManager::Esegui(Tipo tipo) {
  // This copy lives in the routine's own frame, so it can still be read once the manager has gone.
  std::shared_ptr<bool> vivo = vivo_;
  while (*vivo && !Coda(tipo).empty()) {
    // Taken out before the wait, so the request and its callbacks no longer depend on the queue.
    Richiesta r = std::move(Coda(tipo).front());
    Coda(tipo).pop_front();
    const double timeOut = TimeOutValido(r.timeOut);
    std::shared_ptr<WebRequest> req =
        r.post ? WebRequest::Post(r.url, r.form, timeOut) : WebRequest::Get(r.url, timeOut);
    while (!req->IsDone()) co_await NextFrame{};
    // The manager may have been destroyed during the wait, so this check comes before any member
    // is touched.
    if (!*vivo) co_return;
    const bool riuscita = req->Succeeded();
    const std::string errore = req->Error();
    if (tipo == Tipo::Connessione) {
      // Set before the callbacks, so they already see the new state.
      connesso = riuscita;
      if (!riuscita && r.debug)
        Debug::Log("<color='red'>♣ Connessione a Orvelmar assente:" + errore + "</color>");
    } else if (!riuscita) {
      Debug::Log(std::string(tipo == Tipo::Scarica ? "<color='red'>♣ SCARICA VALORE:" : "<color='red'>♣ CARICA VALORE:") +
                        errore + "</color>");
    }
    if (riuscita) {
      if (r.successo) r.successo(req->Text());
    } else if (r.fallimento) {
      r.fallimento(errore);
    }
  }
  // A callback may have destroyed the manager; otherwise the kind is marked idle, and the next
  // Accoda starts a new routine.
  if (*vivo) {
    InCorso(tipo) = false;
    routine_[static_cast<int>(tipo)] = {};
  }
}

}  // namespace vc
