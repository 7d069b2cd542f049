// The victory of a story level and of a race. A story level is scored with
// stars from the climber's combos and the level clock (RisultatiStory), the
// best result is kept in the save record, a first perfect result earns a
// diamond. A race is timed in hundredths of a second from the first command
// to the winning grip; a time becomes the weekday's record only when it is
// strictly lower than the record (or no record exists yet).
#include "core/GiornoDellaSettimana.h"
#include "core/IControllerGioco.h"
#include "engine/Analytics.h"
#include "engine/Log.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "play/ExtensionMethod.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/ManoGrafica.h"

#include <cmath>

namespace vc {

namespace {

ProgressoLivello* Progresso(IControllerGioco* controller, int numeroLivello) {
  auto& lista = controller->Salvataggio().listaProgressoLivelli;
  if (numeroLivello < 0 || numeroLivello >= static_cast<int>(lista.size())) return nullptr;
  return &lista[static_cast<size_t>(numeroLivello)];
}

}  // namespace

void ControllerLivello::VintoStory() {
  risultatiStory = RisultatiStory();
  const Livello* livello = LivelloCorrente();
  if (controllerPresente)
    StartRoutine(EntraCanvasShare(std::to_string(numeroLivelloParteDaUno)));
  else
    Debug::Log("Livello completato in " + std::to_string(timerTempo));

  Giocatore* g = giocatore.Get();
  if (hasVariabili && variabili.bomba && g)
    for (Mano* mano : {g->manoDestra, g->manoSinistra})
      if (mano && mano->manoGrafica && mano->manoGrafica->orologio) mano->manoGrafica->orologio->FadeOutMiccia();

  const float riferimento = livello ? livello->GetTempoLivello() : 0.0f;
  risultatiStory.stelleOttenute = RisultatiStory::CalcolaStelle(hasVariabili && variabili.isBoss, g ? g->comboCompletate : 0,
                                                               g ? g->comboInterrotte : 0, timerTempo, riferimento);
  if (!controllerPresente) return;  // nothing is saved or reported without the game controller

  RegistraTempoDiGioco(Modalita::Story);
  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  risultatiStory.stelleCheAvevaPrimaDiFinireIlLivello = salvataggio.ContaStelle(true);
  ProgressoLivello* progresso = Progresso(controller, numeroLivello);
  const int stellePrima = progresso ? progresso->stelline : 0;
  const int stelle = risultatiStory.stelleOttenute;
  if (stelle > stellePrima) {
    if (stelle == 4) ++salvataggio.diamanti;
    controller->SalvaProgressoLivello(livello, stelle);
    controller->SubmitRecordStoryOnline();
  }
  RiportaAchievement(EventoAchievement::LivelloCompletato, numeroLivello + 1);
  // Every level has stars: the story is complete with at least that many on each.
  const int completata = salvataggio.ControllaStoriaCompletata();
  if (completata >= 1 && completata <= 4) RiportaAchievement(EventoAchievement::StoriaCompletata, completata);
  controller->eventiAchievement.dailyReward.Invoke(EventoDailyReward::LivelloStoriaCompletato, numeroLivello);
  if (stellePrima == 0) {
    Analytics::CustomEvent("LivelloCompletato", {{"Livello", numeroLivelloParteDaUno},
                                                  {"Stelline", stelle},
                                                  {"Tempo", timerTempo},
                                                  {"TempoTotaleInModalitaStoria", salvataggio.tempoModalitaStoria},
                                                  {"Morti", progresso ? progresso->numeroMorti : 0}});
  }
}

void ControllerLivello::VintoRace() {
  risultatiRace = RisultatiRace();
  RegistraTempoDiGioco(Modalita::Race);
  const GiornoDellaSettimana oggi = Oggi();
  risultatiRace.giorno = static_cast<int>(oggi);
  const size_t giorno = static_cast<size_t>(risultatiRace.giorno);
  risultatiRace.recordAttuale = controllerPresente ? controller->Salvataggio().recordRace[giorno] : 0;
  risultatiRace.tempoOttenuto = static_cast<int>(std::trunc(timerTempo * 100.0f));
  StartRoutine(EntraCanvasShare(ExtensionMethod::ConvertiInStringaRecordCorsa(risultatiRace.tempoOttenuto)));
  risultatiRace.isRecord = RisultatiRace::IsNuovoRecord(risultatiRace.tempoOttenuto, risultatiRace.recordAttuale);
  if (!controllerPresente) return;  // nothing is saved or reported without the game controller

  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  if (risultatiRace.isRecord) {
    salvataggio.recordRace[giorno] = risultatiRace.tempoOttenuto;
    controller->Salva(true);
    controller->SubmitRecordRaceOnline(risultatiRace.giorno);
  }
  RiportaAchievement(EventoAchievement::GaraCompletata, risultatiRace.giorno);
  bool tutte = true;
  for (int32_t record : salvataggio.recordRace) tutte = tutte && record != 0;
  if (tutte) RiportaAchievement(EventoAchievement::GareCompletateTutte, 1);
  controller->eventiAchievement.dailyRewardCompleto.Invoke(EventoDailyReward::CorsaCompletata);
}

}  // namespace vc
