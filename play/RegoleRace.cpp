/*
 * Plays the race through the level controller: the clock, the flags and the results live there,
 * and the one thing kept here is the second last written on the watch. Inizia prepares the climber
 * and the overlay, Partito clears the overlay at the first command, and Aggiorna then follows the
 * clock. Muori stores no race time; Vinto fills the results and hands them to the record keeper.
 */
#include "play/RegoleRace.h"

#include "presentation/IOrologioDaPolso.h"
#include "engine/GameObject.h"
#include "framework/TransizioneExtensionMethod.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "play/ExtensionMethod.h"
#include "core/GiornoDellaSettimana.h"
#include "play/RegistroRisultati.h"
#include "presentation/ManoGrafica.h"
#include "render/ui/Image.h"
#include "services/AudioManager.h"
#include "core/IControllerGioco.h"

#include <cmath>
#include <string>

namespace vc {

void RegoleRace::Inizia(const Livello* livello) {
  ControllerLivello& c = livello_;
  c.timerTempo = 0.0f;
  Giocatore* g = c.giocatore.Get();
  if (g && g->manoSinistra && g->manoSinistra->manoGrafica)
    g->manoSinistra->manoGrafica->AttivaOrologio(TipoMano::Sinistra, TipoOrologio::Cronometro, "0");
  if (GameObject* overlay = c.overlayRace.Get()) TransizioneExtensionMethod::Appari(overlay);
  if (g && livello) g->mosseConsentite = livello->mosseConsentite;
  // The routine gets its own Ref and looks the image up again after the wait, so it needs nothing
  // from this rule set.
  c.StartRoutine(InizioRace(c.overlayRaceIntercettatore));
}

Routine RegoleRace::InizioRace(Ref<Image> intercettatore) {
  co_await WaitRealtime{1.0f};
  if (Image* immagine = intercettatore.Get()) immagine->SetRaycastTarget(false);
}

void RegoleRace::Partito() {
  ControllerLivello& c = livello_;
  if (GameObject* overlay = c.overlayRace.Get()) TransizioneExtensionMethod::Scompari(overlay);
  if (c.suonoInizioRace) AudioManagerExtensionMethod::Play(c.suonoInizioRace);
}

void RegoleRace::Aggiorna() {
  ControllerLivello& c = livello_;
  Giocatore* g = c.giocatore.Get();
  // Rounded down: the watch reads 12 from 12.00 to 12.99. The stored second starts at 0, like the
  // "0" set by Inizia, so the first write comes once the clock reaches 1.
  const int secondi = static_cast<int>(std::floor(c.timerTempo));
  // Written when the whole second changes: no text is built on the other frames.
  if (!c.isPartito || c.vinto || !g || !g->manoDestra || !g->manoSinistra || secondi == secondiCronometro_) return;
  secondiCronometro_ = secondi;
  if (IOrologioDaPolso* orologio = g->manoSinistra->manoGrafica ? g->manoSinistra->manoGrafica->orologio : nullptr)
    orologio->SetScritta(std::to_string(secondi));
}

void RegoleRace::Muori() {
  livello_.Registro().TempoDiGioco(Modalita::Race);
  livello_.FineRegistrazione();
}

void RegoleRace::Vinto() {
  ControllerLivello& c = livello_;
  RisultatiRace& r = c.risultatiRace;
  r = RisultatiRace();
  c.Registro().TempoDiGioco(Modalita::Race);
  r.giorno = static_cast<int>(Oggi());
  // Read before VittoriaRace receives the result, so the time is compared with the earlier record
  // and not with itself.
  r.recordAttuale = c.Registro().RecordRace(static_cast<size_t>(r.giorno));
  // Cut, not rounded: 12.349 s gives 1234. Against a record of 1234 that is no record, while 1233
  // would be.
  r.tempoOttenuto = static_cast<int>(std::trunc(c.timerTempo * 100.0f));
  c.StartRoutine(c.EntraCanvasShare(ExtensionMethod::ConvertiInStringaRecordCorsa(r.tempoOttenuto)));
  r.isRecord = RisultatiRace::IsNuovoRecord(r.tempoOttenuto, r.recordAttuale);
  c.Registro().VittoriaRace(r);
}

void RegoleRace::ResettaLivello() {
  IControllerGioco* gioco = livello_.Registro().Gioco();
  if (!gioco) return;
  livello_.Registro().TempoDiGioco(Modalita::Race);
  gioco->CaricaLivello(NomeGiornoDellaSettimana(Oggi()), Modalita::Race);
}

void RegoleRace::CompilaRapporto(Json& s) const {
  const ControllerLivello& c = livello_;
  const int centesimi =
      c.vinto ? c.risultatiRace.tempoOttenuto : static_cast<int>(std::trunc(c.timerTempo * 100.0f));
  s["raceTime"] = centesimi;
  s["raceTimeText"] = ExtensionMethod::ConvertiInStringaRecordCorsa(centesimi);
  // Left out until the race is won, because Vinto is what decides isRecord.
  if (c.vinto) s["raceRecord"] = c.risultatiRace.isRecord;
}

}  // namespace vc
