/*
 * Turns the end of a run, or a moment within it, into changes to the save record, online
 * submissions, achievement and daily events and analytics. Collega must run first: until it finds
 * a controller, the methods record nothing, though FineArcade still builds a result to show. The
 * order inside the victory methods matters, because old values are read before the new result
 * replaces them and the completion checks come after.
 */
#include "play/RegistroRisultati.h"

#include "engine/Analytics.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "play/RisultatiRace.h"
#include "play/RisultatiStory.h"
#include "core/IControllerGioco.h"

#include <string>

namespace vc {

namespace {

// The number counts from 0, and one outside the list gives null, which callers must handle. The
// pointer leads into the record's own list, so it sees later changes to the entry and must not
// outlive a resize.
ProgressoLivello* Progresso(IControllerGioco& gioco, int numeroLivello) {
  auto& lista = gioco.Salvataggio().listaProgressoLivelli;
  if (numeroLivello < 0 || numeroLivello >= static_cast<int>(lista.size())) return nullptr;
  return &lista[static_cast<size_t>(numeroLivello)];
}

}  // namespace

void RegistroRisultati::Collega() { gioco_ = IControllerGioco::Attivo(); }

void RegistroRisultati::TempoDiGioco(Modalita modalita) {
  if (!gioco_) return;
  // A death at 30 seconds adds 30; a victory at 45 on the same clock then adds 15. If the clock
  // has gone back, the difference is negative: nothing is added, but the mark still follows the
  // clock.
  const float nuovo = livello_.timerTempo - livello_.tempoDiGiocoRegistrato;
  livello_.tempoDiGiocoRegistrato = livello_.timerTempo;
  if (nuovo > 0.0f) gioco_->AggiungiTempoDiGioco(nuovo, modalita);
}

void RegistroRisultati::Achievement(EventoAchievement evento, int valore) const {
  if (gioco_) gioco_->eventiAchievement.achievement.Invoke(evento, valore);
}

void RegistroRisultati::InizioStory(int numeroLivello) const {
  if (!gioco_) return;
  const ProgressoLivello* progresso = Progresso(*gioco_, numeroLivello);
  if (progresso && progresso->stelline == 0)
    Analytics::CustomEvent("LivelloIniziato",
                           {{"Livello", std::to_string(numeroLivello + 1)}, {"Tentativo", progresso->numeroMorti}});
}

void RegistroRisultati::MorteStory(const Livello* livello) {
  if (!gioco_) return;
  TempoDiGioco(Modalita::Story);
  gioco_->AumentaMortiProgressoLivello(livello);
}

void RegistroRisultati::VittoriaStory(const Livello* livello, RisultatiStory& risultati) {
  if (!gioco_) return;
  TempoDiGioco(Modalita::Story);
  SalvataggioVerticora& salvataggio = gioco_->Salvataggio();
  const int numeroLivello = livello_.numeroLivello;
  risultati.stelleCheAvevaPrimaDiFinireIlLivello = salvataggio.ContaStelle(true);
  ProgressoLivello* progresso = Progresso(*gioco_, numeroLivello);
  // Copied as a number because progresso points at the live entry, which saving may change; the
  // first-completion test at the end needs the old count.
  const int stellePrima = progresso ? progresso->stelline : 0;
  const int stelle = risultati.stelleOttenute;
  if (stelle > stellePrima) {
    // Inside the improvement test, so repeating a four-star result earns no second diamond.
    if (stelle == 4) ++salvataggio.diamanti;
    gioco_->SalvaProgressoLivello(livello, stelle);
    gioco_->SubmitRecordStoryOnline();
  }
  // Sent for every recorded victory, even one that does not improve the stars.
  Achievement(EventoAchievement::LivelloCompletato, numeroLivello + 1);
  // Every level has stars: the story is complete with at least that many on each.
  const int completata = salvataggio.ControllaStoriaCompletata();
  if (completata >= 1 && completata <= 4) Achievement(EventoAchievement::StoriaCompletata, completata);
  gioco_->eventiAchievement.dailyReward.Invoke(EventoDailyReward::LivelloStoriaCompletato, numeroLivello);
  if (stellePrima == 0) {
    Analytics::CustomEvent("LivelloCompletato", {{"Livello", livello_.numeroLivelloParteDaUno},
                                                  {"Stelline", stelle},
                                                  {"Tempo", livello_.timerTempo},
                                                  {"TempoTotaleInModalitaStoria", salvataggio.tempoModalitaStoria},
                                                  {"Morti", progresso ? progresso->numeroMorti : 0}});
  }
}

int RegistroRisultati::RecordRace(size_t giorno) const {
  // An index past the end reads as 0, the same answer as a day without a record.
  if (!gioco_ || giorno >= gioco_->Salvataggio().recordRace.size()) return 0;
  return gioco_->Salvataggio().recordRace[giorno];
}

void RegistroRisultati::VittoriaRace(const RisultatiRace& risultati) {
  if (!gioco_) return;
  SalvataggioVerticora& salvataggio = gioco_->Salvataggio();
  const auto giorno = static_cast<size_t>(risultati.giorno);
  // A negative day becomes a huge number in the size_t cast and fails this bound.
  if (risultati.isRecord && giorno < salvataggio.recordRace.size()) {
    salvataggio.recordRace[giorno] = risultati.tempoOttenuto;
    gioco_->Salva(true);
    gioco_->SubmitRecordRaceOnline(risultati.giorno);
  }
  Achievement(EventoAchievement::GaraCompletata, risultati.giorno);
  bool tutte = true;
  // Runs after the new time is stored, so the race that fills the last empty day counts. A single
  // 0 is enough to hold the achievement back.
  for (int32_t record : salvataggio.recordRace) tutte = tutte && record != 0;
  if (tutte) Achievement(EventoAchievement::GareCompletateTutte, 1);
  gioco_->eventiAchievement.dailyRewardCompleto.Invoke(EventoDailyReward::CorsaCompletata);
}

RisultatiArcade RegistroRisultati::FineArcade(int metri, std::optional<int64_t> giornoSfida) {
  // A scene played on its own has no record to compare with or save.
  if (!gioco_) {
    RisultatiArcade r(0, metri, RisultatoArcade::Normal);
    r.isSfidaGiornaliera = giornoSfida.has_value();
    r.recordSfidaGiornaliera = giornoSfida ? metri : 0;
    return r;
  }
  SalvataggioVerticora& salvataggio = gioco_->Salvataggio();
  // The score is judged before recordArcade is overwritten below; afterwards the run would be
  // compared with itself.
  const RisultatoArcade risultato = gioco_->NuovoPunteggioArcade(metri);
  TempoDiGioco(Modalita::Arcade);
  // The day's challenge keeps its own best, beside the all-time record.
  const bool recordDelGiorno = giornoSfida && salvataggio.RegistraSfidaDelGiorno(*giornoSfida, metri);
  if (risultato == RisultatoArcade::NewRecord) salvataggio.recordArcade = metri;
  // One save serves both records, but only the all-time one is submitted online.
  if (risultato == RisultatoArcade::NewRecord || recordDelGiorno) gioco_->Salva(true);
  if (risultato == RisultatoArcade::NewRecord) gioco_->SubmitRecordArcadeOnline();
  // Reads recordArcade after the update, so on a new record the result carries this run's own
  // metres as the record.
  RisultatiArcade risultati(salvataggio.recordArcade, metri, risultato);
  risultati.isSfidaGiornaliera = giornoSfida.has_value();
  if (giornoSfida) risultati.recordSfidaGiornaliera = salvataggio.RecordSfidaDelGiorno(*giornoSfida);
  Achievement(EventoAchievement::ArcadeMorto, metri);
  gioco_->eventiAchievement.dailyReward.Invoke(EventoDailyReward::PartitaArcadeCompletata, metri);
  return risultati;
}

}  // namespace vc
