/*
 * Asks the Adverts service for a rewarded advert and passes the outcome to one of two callbacks
 * kept in the manager. Start only delays the service's initialisation; ShowRewardedAd runs it too,
 * so a request does not depend on that delay. A nonzero richiestaInCorso blocks new requests and
 * ties the service's answer to the stored callbacks, until that answer clears it.
 */
#include "meta/AdManager.h"

#include "engine/Adverts.h"
#include "engine/Log.h"

namespace vc {

void AdManager::Start() { StartRoutine(InizializzaDopoAttesa()); }

Routine AdManager::InizializzaDopoAttesa() {
  co_await WaitSeconds{delayInizializzazione};
  Inizializza();
}

void AdManager::Inizializza() {
  Adverts& servizio = Adverts::Instance();
  if (!servizio.IsSupported() || servizio.IsInitialized()) return;
  servizio.Initialize(gameIdAndroid, testMode);
  Debug::Log("AdManager: servizio pubblicitario inizializzato");
}

bool AdManager::CheckRewardedAd() const {
  return !simulaConnessioneAssente && Adverts::Instance().IsReady(kPlacement) &&
         rewardedAdMostrati < rewardedAdMassimiInUnaSessione;
}

void AdManager::ShowRewardedAd(Callback callbackSuccesso, Callback callbackFallimento) {
  Inizializza();
  // One advert at a time: a second request would take over the first one's callbacks.
  if (richiestaInCorso != 0 || !CheckRewardedAd()) {
    Debug::Log("AdManager: nessun rewarded AD disponibile");
    if (callbackFallimento) callbackFallimento();
    return;
  }
  successo = std::move(callbackSuccesso);
  fallimento = std::move(callbackFallimento);
  // Counted when the advert is requested, so skipped and failed adverts also use up the cap.
  ++rewardedAdMostrati;
  const uint64_t numero = ++ultimaRichiesta;
  // Stored before Show, so an answer given during that call already matches.
  richiestaInCorso = numero;
  Ref<AdManager> self(this);
  Adverts::Instance().Show(kPlacement, [self, numero](const std::string& placement, AdResult esito,
                                                      const std::string& messaggio) {
    AdManager* m = self.Get();
    if (!m || m->richiestaInCorso != numero) return;  // late or repeated answer
    // Both callbacks are moved out and the request closed before either runs, so a callback may
    // start another request without its new callbacks being wiped.
    Callback ok = std::move(m->successo), ko = std::move(m->fallimento);
    m->successo = nullptr;
    m->fallimento = nullptr;
    m->richiestaInCorso = 0;
    if (placement != kPlacement) return;
    switch (esito) {
      case AdResult::Failed:
        if (ko) ko();
        Debug::LogWarning("AdManager: " + messaggio + " a causa di un errore l'AD non è stato completato");
        break;
      case AdResult::Skipped:
        if (ko) ko();
        break;
      case AdResult::Finished:
        if (ok) ok();
        break;
    }
  });
}

}  // namespace vc
