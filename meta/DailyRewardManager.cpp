/*
 * Draws a story and an Arcade goal for the day, compares play results with them and moves a mode's
 * state from to do, through waiting diamond, to collected. The lasting state sits in the active
 * controller's save record, and the goal fields here are working copies of it. AggiornaDailyReward
 * therefore has to run before results are checked or dialog texts built, or they would use the
 * default values.
 */
#include "meta/DailyRewardManager.h"

#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/OrvelFramework.h"
#include "meta/Orologio.h"
#include "meta/TestiMeta.h"

#include <algorithm>
#include <array>

namespace vc {

namespace {
// Points into the save record itself, so writing through the result changes the save. A value
// outside the three modes gives nullptr, which callers must check.
StatoDailyReward* StatoDi(ProgressoDailyReward& d, Modalita m) {
  switch (m) {
    case Modalita::Story: return &d.story;
    case Modalita::Arcade: return &d.arcade;
    case Modalita::Race: return &d.race;
  }
  return nullptr;
}

Modalita ModalitaDi(EventoDailyReward e) {
  switch (e) {
    case EventoDailyReward::PartitaArcadeCompletata: return Modalita::Arcade;
    case EventoDailyReward::CorsaCompletata: return Modalita::Race;
    default: return Modalita::Story;
  }
}

// The story target: one of the levels already completed, else the third level.
int32_t ObiettivoStoria(const SalvataggioVerticora& s) {
  // Targets are 0-based. With no level completed, an empty list gives 2, a list of two levels
  // gives min(2, 1) = 1 and a list of ten gives min(2, 9) = 2.
  const auto& livelli = s.listaProgressoLivelli;
  const int completati = s.PrendiLivelloDaGiocare();  // levels before the next to play
  if (!livelli.empty() && livelli[0].stelline != 0 && completati > 0) return Random::Range(0, completati);
  if (!livelli.empty() && livelli[0].stelline != 0) return 0;  // only one level, completed
  // A new player: the third level, or the last one when there are fewer.
  return livelli.empty() ? 2 : std::min<int32_t>(2, static_cast<int32_t>(livelli.size()) - 1);
}
}  // namespace

void DailyRewardManager::AggiornaDailyReward() {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return;
  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  ProgressoDailyReward& daily = salvataggio.dailyReward;
  const DataCalendario oggi = Orologio::Oggi();
  // Keys compare as plain numbers: 20270102 stored against 20270101 today keeps the stored goals
  // and logs the warning, while 20270103 today goes on to a new draw.
  if (daily.dataObiettivi >= oggi.Chiave()) {
    if (daily.dataObiettivi > oggi.Chiave())
      Debug::LogWarning("DailyRewardManager: l'orologio è tornato indietro, tengo gli obiettivi del " +
                        std::to_string(daily.dataObiettivi));
    // The working copies start at their defaults in each run, so they are reloaded even when
    // today's goals were drawn earlier.
    obiettivoArcade.valore = daily.valoreArcade;
    obiettivoStoria.valore = daily.valoreStory;
    return;
  }
  Debug::Log("Daily Reward aggiornate!");
  daily.AzzeraObiettivi();
  // The old day must move to ieri before oggi is overwritten. Both are days of the year; the
  // decision to draw rests on dataObiettivi alone.
  daily.ieri = daily.oggi;
  daily.oggi = oggi.GiornoDellAnno();
  daily.dataObiettivi = oggi.Chiave();
  daily.valoreStory = ObiettivoStoria(salvataggio);
  static constexpr std::array<int32_t, 3> kMetri{100, 200, 300};
  // Paired with kMetri by position; the weights add up to 1.
  static constexpr std::array<float, 3> kPesi{0.4f, 0.35f, 0.25f};
  daily.valoreArcade = OrvelFramework::ValoreCasuale(kMetri, kPesi);
  obiettivoStoria.valore = daily.valoreStory;
  obiettivoArcade.valore = daily.valoreArcade;
  controller->Salva(false);
}

// The Race ignores valore, Arcade treats its goal as a minimum and the story needs the exact
// level: with a goal of 200, a run of 250 metres passes, but level 3 does not meet a story goal of
// 2.
void DailyRewardManager::ControllaDailyReward(EventoDailyReward evento, int valore) {
  switch (evento) {
    case EventoDailyReward::CorsaCompletata: CompletaDailyReward(evento); break;
    case EventoDailyReward::PartitaArcadeCompletata:
      if (valore >= obiettivoArcade.valore) CompletaDailyReward(evento);
      break;
    case EventoDailyReward::LivelloStoriaCompletato:
      if (valore == obiettivoStoria.valore) CompletaDailyReward(evento);
      break;
  }
}

void DailyRewardManager::CompletaDailyReward(EventoDailyReward evento) {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return;
  StatoDailyReward* stato = StatoDi(controller->Salvataggio().dailyReward, ModalitaDi(evento));
  // A goal met again after its diamond was collected stays collected, so replaying the level
  // cannot earn a second one that day.
  if (stato && *stato == StatoDailyReward::DaFare) *stato = StatoDailyReward::DaRitirareDiamante;
  controller->Salva(true);
}

bool DailyRewardManager::RitiraDiamanteDailyReward(Modalita modalita) {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) {
    Debug::LogWarning("DailyRewardManager: nessun Controller, il diamante resta da ritirare");
    return false;
  }
  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  StatoDailyReward* stato = StatoDi(salvataggio.dailyReward, modalita);
  // Only a waiting diamond can be collected: a second press must not credit another.
  if (!stato || *stato != StatoDailyReward::DaRitirareDiamante) return false;
  *stato = StatoDailyReward::Completata;
  // The state and the diamond change together before the single save, so the record saved here
  // never holds one without the other.
  salvataggio.diamanti += 1;
  controller->Salva(true);
  onToast.Invoke(TestiMeta::Testo("Testi/Toast/DiamanteDaily"));
  return true;
}

StatoDailyReward DailyRewardManager::Stato(Modalita modalita) const {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return StatoDailyReward::DaFare;
  StatoDailyReward* stato = StatoDi(controller->Salvataggio().dailyReward, modalita);
  return stato ? *stato : StatoDailyReward::DaFare;
}

TestiModaleDaily DailyRewardManager::ImpostaModaleDaily(Modalita modalita) const {
  auto t = [](const char* nome) { return TestiMeta::Testo(std::string("Testi/Daily/") + nome); };
  switch (modalita) {
    case Modalita::Story: {
      // The stored index counts from 0 and the player's level number from 1: index 2 is shown as
      // 3.
      const std::string n = std::to_string(obiettivoStoria.valore + 1);
      return {t("TitoloStoria") + " " + n, t("SottotitoloStoriaParteUno") + " " + n + " " + t("SottotitoloStoriaParteDue")};
    }
    case Modalita::Arcade: {
      const std::string m = std::to_string(obiettivoArcade.valore);
      return {m + " " + t("TitoloArcade"), t("SottotitoloArcadeParteUno") + " " + m + " " + t("SottotitoloArcadeParteDue")};
    }
    case Modalita::Race: return {t("TitoloRace"), t("SottotitoloRace")};
  }
  return {};
}

}  // namespace vc
