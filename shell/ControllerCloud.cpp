// The game controller's choice of the record at start-up and its cloud copy.
#include "engine/Log.h"
#include "engine/Time.h"
#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"
#include "meta/MobileServicesManager.h"
#include "shell/Controller.h"

namespace vc {

namespace {
// A cloud read's answer. Shared with the callback, which may come after the
// waiting routine has given up and ended.
struct LetturaCloud {
  bool letto = false;
  std::string dati;
  std::string errore;
};

std::shared_ptr<LetturaCloud> Leggi(MobileServicesManager* servizi) {
  auto stato = std::make_shared<LetturaCloud>();
  servizi->LeggiSalvataggioCloud(servizi->salvataggioCloud,
                                 [stato](SavedGamePtr, const std::string& dati, const std::string& errore) {
                                   stato->letto = true;
                                   stato->dati = dati;
                                   stato->errore = errore;
                                 });
  return stato;
}
}  // namespace

void Controller::AvviaSalvataggio() {
  ContaLivelliStoria();  // the record's size; the levels themselves are read when a menu shows them
  if (!salvataggioDisattivato) {
    SaveManager::Inizializza(TipoPercorsoSalvataggio::Automatico);
    localeAllAvvio = SaveManager::Carica<SalvataggioVerticora>(nomeSalvataggio, salvataggioCriptato, salvataggioCriptato);
    // Play and the menus see the player's own record while the services answer.
    if (localeAllAvvio->valore) {
      salvataggio = *localeAllAvvio->valore;
      salvataggio.isVergine = false;
      salvataggio.Normalizza(NumeroLivelliStoria(), {});
    }
  }
  MobileServicesManager::Instance();  // the package starts with its component
  StartRoutine(ScegliSalvataggio());
}

bool Controller::LeggiTestoCloud(const std::string& dati, SalvataggioVerticora& candidato) const {
  std::string errore;
  std::optional<Json> valore = SaveManager::LeggiTesto(dati, salvataggioCriptato, &errore);
  if (valore && !valore->is_object()) errore = "il valore non è un salvataggio";
  if (!valore || !valore->is_object()) {
    Debug::LogWarning("Controller: copia nel cloud illeggibile: " + errore);
    return false;
  }
  SalvataggioVerticora letto;
  from_json(*valore, letto);
  candidato = std::move(letto);
  return true;
}

Routine Controller::ScegliSalvataggio() {
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  Ref<MobileServicesManager> refServizi(servizi);
  float attesa = 0.0f;
  while (!servizi->isInizializzato() && attesa < tempoMassimoAttesa) {
    co_await NextFrame{};
    attesa += Time::UnscaledDeltaTime();
  }
  if (servizi->isInizializzato()) {
    servizi->InizializzaGameServices();
    attesa = 0.0f;
    // A failed sign-in is an answer: no need to wait for the whole time-out.
    while (!servizi->isGameServicesInizializzato() && !servizi->isAccessoFallito && attesa < tempoMassimoAttesa) {
      co_await NextFrame{};
      attesa += Time::UnscaledDeltaTime();
    }
  }
  const bool conServizi = servizi->isGameServicesInizializzato();

  RisultatoCaricamento<SalvataggioVerticora> locale;
  if (localeAllAvvio) locale = std::move(*localeAllAvvio);
  else if (!salvataggioDisattivato)
    locale = SaveManager::Carica<SalvataggioVerticora>(nomeSalvataggio, salvataggioCriptato, salvataggioCriptato);
  localeAllAvvio.reset();
  // A record read from a file has been saved, whatever its flag says (a new record's first save empties the lists).
  if (locale.valore) locale.valore->isVergine = false;
  const bool esisteLocale = locale.valore.has_value();
  const char* origineLocale = locale.origine == OrigineCaricamento::CopiaDiRiserva ? "backup" : "local";

  if (!conServizi) {
    Debug::Log("Nessuna connessione al cloud");
    if (esisteLocale) {
      Carica(std::move(locale.valore));
      origineSalvataggio = origineLocale;
      Debug::Log("SALVATAGGIO caricato dal LOCALE");
    } else {
      Carica(std::nullopt);
      origineSalvataggio = "new";
      Debug::Log("SALVATAGGIO creato dal nulla");
    }
    Salva(false);
  } else {
    SalvataggioVerticora candidato;
    Debug::Log(std::string("LOCALE ESISTE: ") + (esisteLocale ? "True" : "False"));
    const int64_t apertura = servizi->ApriSalvataggioCloud(nomeSalvataggioCloud);
    attesa = 0.0f;
    while (refServizi.Get() && servizi->apertureConcluse < apertura && attesa < tempoMassimoAttesa) {
      co_await NextFrame{};
      attesa += Time::UnscaledDeltaTime();
    }
    if (refServizi.Get() && servizi->apertureConcluse >= apertura && servizi->salvataggioCloud) {
      std::shared_ptr<LetturaCloud> lettura = Leggi(servizi);
      attesa = 0.0f;
      while (!lettura->letto && attesa < tempoMassimoAttesa) {
        co_await NextFrame{};
        attesa += Time::UnscaledDeltaTime();
      }
      // Only an answer tells what the cloud holds; a silence or an error leaves it unknown.
      isCloudNoto = lettura->letto && lettura->errore.empty();
      if (!lettura->letto) Debug::LogWarning("Controller: il cloud non ha risposto: la copia resta da conoscere");
      else if (!lettura->errore.empty()) Debug::LogWarning("Controller: lettura del cloud fallita: " + lettura->errore);
      else if (!lettura->dati.empty()) LeggiTestoCloud(lettura->dati, candidato);
    } else {
      Debug::LogWarning("Controller: salvataggio nel cloud non aperto: la copia resta da conoscere");
    }
    const bool esisteCloud = !candidato.isVergine;
    if (!esisteLocale && !esisteCloud) {
      Carica(std::nullopt);
      origineSalvataggio = "new";
      Debug::Log("SALVATAGGIO creato dal nulla");
      Salva(true);
    } else if (!esisteLocale) {
      Carica(std::move(candidato));
      origineSalvataggio = "cloud";
      Salva(true);
      Debug::Log("SALVATAGGIO caricato dal CLOUD");
    } else if (!esisteCloud) {
      Carica(std::move(locale.valore));
      origineSalvataggio = origineLocale;
      Salva(true);
      Debug::Log("SALVATAGGIO caricato dal LOCALE");
    } else {
      // The newer stamp wins (a tie keeps the local record); the other's lasting progress is kept.
      SalvataggioVerticora& loc = *locale.valore;
      const bool vinceCloud = candidato.timeStampSalvataggio > loc.timeStampSalvataggio;
      SalvataggioVerticora vincitore = vinceCloud ? std::move(candidato) : std::move(loc);
      vincitore.UnisciProgressiDa(vinceCloud ? loc : candidato);
      Carica(std::move(vincitore));
      origineSalvataggio = vinceCloud ? "cloud" : origineLocale;
      Debug::Log(vinceCloud ? "SALVATAGGIO caricato dal CLOUD" : "SALVATAGGIO caricato dal LOCALE");
      Salva(true);
    }
  }

  // Normalisation: the record fits the game's levels, achievements and skins (the levels were
  // counted when start-up began; the content does not change while the game runs).
  if (NumeroLivelliStoria() == 0) ContaLivelliStoria();
  const std::vector<std::string> idAchievement = AchievementManager::IdentificativiAchievement();
  for (const std::string& riga : salvataggio.Normalizza(NumeroLivelliStoria(), idAchievement))
    Debug::LogWarning("SALVATAGGIO: valore corretto: " + riga);
  ++salvataggio.accensioniTotaliUtente;
  Salva(true);
  if (dailyRewardManager) dailyRewardManager->AggiornaDailyReward();
  isSalvataggioScelto = true;
  // A play scene started on its own has no other start-up.
  if (!avvioShell_) inizializzato = true;
}

void Controller::SalvaInCloud(const std::string& testo) {
  if (salvataggioDisattivato || !MobileServicesManager::IsCreato()) return;
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  if (!servizi->isInizializzato() || !servizi->isGameServicesInizializzato()) return;
  if (isSalvandoInCloud) {
    // Sent when the running copy ends: the cloud never misses the newest save.
    testoCloudInAttesa = testo;
    return;
  }
  StartRoutine(RoutineSalvaInCloud(testo));
}

Routine Controller::RoutineSalvaInCloud(std::string testo) {
  isSalvandoInCloud = true;
  testoCloudInAttesa.reset();
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  Ref<MobileServicesManager> refServizi(servizi);
  // Waits for this copy's own open, not for a saved game an earlier open left.
  const int64_t apertura = servizi->ApriSalvataggioCloud(nomeSalvataggioCloud);
  float attesa = 0.0f;
  while (refServizi.Get() && servizi->apertureConcluse < apertura && attesa < tempoMassimoAttesa) {
    co_await NextFrame{};
    attesa += Time::UnscaledDeltaTime();
  }
  const bool aperto = refServizi.Get() && apertura > 0 && servizi->apertureConcluse >= apertura && servizi->salvataggioCloud;
  if (aperto && !isCloudNoto) {
    // What the cloud holds is not known yet: read it first and keep its progress.
    std::shared_ptr<LetturaCloud> lettura = Leggi(servizi);
    attesa = 0.0f;
    while (!lettura->letto && attesa < tempoMassimoAttesa) {
      co_await NextFrame{};
      attesa += Time::UnscaledDeltaTime();
    }
    if (lettura->letto && lettura->errore.empty()) {
      isCloudNoto = true;
      SalvataggioVerticora cloud;
      if (!lettura->dati.empty()) LeggiTestoCloud(lettura->dati, cloud);
      if (!cloud.isVergine) {
        salvataggio.UnisciProgressiDa(cloud);
        Salva(false);
        testo = stringaSalvataggio;
      }
    }
  }
  if (aperto && isCloudNoto) {
    // The newest text asked for meanwhile goes instead of this one.
    if (testoCloudInAttesa) testo = std::move(*testoCloudInAttesa);
    testoCloudInAttesa.reset();
    servizi->ScriviSalvataggioCloud(servizi->salvataggioCloud, testo, [](SavedGamePtr, const std::string& errore) {
      if (!errore.empty()) Debug::LogWarning(errore);
    });
  } else if (!aperto) {
    Debug::LogWarning("Controller: copia nel cloud non riuscita (salvataggio non aperto)");
  }
  isSalvandoInCloud = false;
  if (testoCloudInAttesa) {
    std::string prossimo = std::move(*testoCloudInAttesa);
    testoCloudInAttesa.reset();
    SalvaInCloud(prossimo);
  }
}

Routine Controller::CaricaDalCloud() {
  if (!MobileServicesManager::Instance()->isGameServicesInizializzato()) co_return;
  MobileServicesManager* servizi = MobileServicesManager::Instance();
  Ref<MobileServicesManager> refServizi(servizi);
  SalvataggioVerticora candidato;
  const int64_t apertura = servizi->ApriSalvataggioCloud(nomeSalvataggioCloud);
  float attesa = 0.0f;
  while (refServizi.Get() && servizi->apertureConcluse < apertura && attesa < tempoMassimoAttesa) {
    co_await NextFrame{};
    attesa += Time::UnscaledDeltaTime();
  }
  if (!refServizi.Get() || servizi->apertureConcluse < apertura || !servizi->salvataggioCloud) co_return;
  std::shared_ptr<LetturaCloud> lettura = Leggi(servizi);
  attesa = 0.0f;
  while (!lettura->letto && attesa < tempoMassimoAttesa) {
    co_await NextFrame{};
    attesa += Time::DeltaTime();
  }
  if (lettura->letto && lettura->errore.empty() && !lettura->dati.empty()) LeggiTestoCloud(lettura->dati, candidato);
  if (!candidato.isVergine) {
    isCloudNoto = true;
    Carica(std::move(candidato));
    Salva(true);
  }
}

}  // namespace vc
