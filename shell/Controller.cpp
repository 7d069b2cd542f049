#include "shell/Controller.h"

#include "engine/DurableWriter.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RunReport.h"
#include "ladder/Livello.h"
#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"
#include "services/MusicManager.h"
#include "services/VibrationManager.h"
#include "shell/OpzioniManager.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string_view>

namespace vc {

namespace {
IControllerGioco* ControllerAttivo() { return Controller::IsCreato() ? Controller::Instance() : nullptr; }
}  // namespace

Controller::Controller() {
  IControllerGioco::ImpostaFornitore(&ControllerAttivo);
  // The managers are looked up when an event arrives: they may be set after the controller wakes.
  eventiAchievement.achievement.AddPersistent([this](EventoAchievement evento, int valore) {
    if (achievementManager) achievementManager->ControllaAchievement(evento, valore);
  });
  eventiAchievement.dailyReward.AddPersistent([this](EventoDailyReward evento, int valore) {
    if (dailyRewardManager) dailyRewardManager->ControllaDailyReward(evento, valore);
  });
  eventiAchievement.dailyRewardCompleto.AddPersistent([this](EventoDailyReward evento) {
    if (dailyRewardManager) dailyRewardManager->CompletaDailyReward(evento);
  });
}

RisultatoArcade Controller::NuovoPunteggioArcade(int metriPercorsi) const {
  // Only a distance beyond the record is new; an equal one is not.
  return metriPercorsi > salvataggio.recordArcade ? RisultatoArcade::NewRecord : RisultatoArcade::Normal;
}

void Controller::Awake() {
  if (Instance() != this) return;  // a second controller leaves at once
  Ref<Controller> self(this);
  RunReport::SetContributor("save", [self](Json& sezione) {
    if (Controller* c = self.Get()) c->CompilaRapporto(sezione);
  });
  RunReport::SetContributor("shell", [self](Json& sezione) {
    if (Controller* c = self.Get()) c->CompilaRapportoShell(sezione);
  });
  AvviaMeta();
}

// The meta-game's managers live with the controller (the advert manager is built with the shell's
// objects); their diamonds' toasts show at the bottom for 2 s.
void Controller::AvviaMeta() {
  if (!achievementManager) achievementManager = GetGameObject()->AddComponent<AchievementManager>();
  if (!dailyRewardManager) dailyRewardManager = DailyRewardManager::Instance();
  Ref<Controller> self(this);
  auto toast = [self](const std::string& testo) {
    Controller* c = self.Get();
    if (!c) return;
    DatiToast dati;
    dati.scritta.listaTraduzioni = {Traduzione(dati.scritta.LinguaInUso())};
    dati.scritta.listaTraduzioni[0].testo = testo;
    dati.icona = "diamante";
    c->Toast(dati, 2.0f, TipoToast::Basso);
  };
  achievementManager->onToast.AddPersistent(toast);
  dailyRewardManager->onToast.AddPersistent(toast);
  // The meta-game as tests read it: diamonds, owned and equipped skins, spins, achievements, daily goals.
  RunReport::SetContributor("meta", [self](Json& m) {
    Controller* c = self.Get();
    if (!c) return;
    const SalvataggioVerticora& r = c->salvataggio;
    m["diamonds"] = r.diamanti;
    Json possedute = Json::array();
    for (size_t i = 0; i < r.listaManiSbloccate.size(); ++i) {
      const std::string nome(NomeSkin(static_cast<Skin>(i)));
      if (r.listaManiSbloccate[i].sinistra) possedute.push_back(nome + ":left");
      if (r.listaManiSbloccate[i].destra) possedute.push_back(nome + ":right");
    }
    m["ownedHands"] = std::move(possedute);
    Json nomi = Json::array();
    for (int i = 0; i < kNumeroSkin; ++i) nomi.push_back(std::string(NomeSkin(static_cast<Skin>(i))));
    m["skinNames"] = std::move(nomi);
    m["equippedLeft"] = std::string(NomeSkin(r.manoSinistraEquipaggiata));
    m["equippedRight"] = std::string(NomeSkin(r.manoDestraEquipaggiata));
    m["spins"] = r.tentativiTotaliAcquistoMani;
    m["missedSpins"] = r.tentativiFallitiAcquistoMani;
    int completati = 0;
    for (const ProgressoAchievement& p : r.listaProgressoAchievement) completati += p.completato;
    m["achievements"] = completati;
    m["daily"] = {{"story", static_cast<int>(r.dailyReward.story)}, {"arcade", static_cast<int>(r.dailyReward.arcade)},
                  {"race", static_cast<int>(r.dailyReward.race)}, {"date", r.dailyReward.dataObiettivi}};
  });
}

void Controller::CompilaRapporto(Json& s) const {
  const SalvataggioVerticora& r = salvataggio;
  s["enabled"] = !salvataggioDisattivato;
  s["folder"] = salvataggioDisattivato ? std::string() : SaveManager::PrendiPercorsoSalvataggio();
  s["chosen"] = isSalvataggioScelto;
  s["origin"] = origineSalvataggio;
  s["startups"] = r.accensioniTotaliUtente;
  s["diamonds"] = r.diamanti;
  Json stelle = Json::array();
  for (const ProgressoLivello& p : r.listaProgressoLivelli) stelle.push_back(p.stelline);
  s["stars"] = std::move(stelle);
  s["recordArcade"] = r.recordArcade;
  s["recordRace"] = r.recordRace;
  s["longestCombo"] = r.comboPiuLunga;
  s["playTime"] = r.tempoDiGioco;
}

// The last saves land before the controller (and the app) goes.
void Controller::OnDestroy() {
  RunReport::RemoveContributor("save");
  RunReport::RemoveContributor("meta");
  RunReport::RemoveContributor("shell");
  DurableWriter::Flush();
}

int64_t Controller::TickOrologioLocale() {
  using namespace std::chrono;
  const auto adesso = system_clock::now();
  const std::time_t t = system_clock::to_time_t(adesso);
  std::tm locale{};
  localtime_r(&t, &locale);
  constexpr int64_t kTickDal0001Al1970 = 621355968000000000;
  const int64_t tickUtc = duration_cast<microseconds>(adesso.time_since_epoch()).count() * 10;
  return kTickDal0001Al1970 + tickUtc + static_cast<int64_t>(locale.tm_gmtoff) * 10000000;
}

void Controller::ApplicaImpostazioni() {
  OpzioniManager* opzioni = OpzioniManager::IsCreato() ? OpzioniManager::Instance() : nullptr;
  if (!opzioni) return;
  VibrationManager::Instance()->SetVibrazioneAttiva(opzioni->opzioniVarie.vibrazione);
  ImpostaVolumeMusica(opzioni->opzioniAudio.volumeMusica);
}

void Controller::ImpostaVolumeMusica(float valore) { MusicManager::Instance()->ImpostaVolumeMassimo(valore); }

namespace {
constexpr std::string_view kPrefissoLivello = "Livelli/Livello_";
}

void Controller::CaricaListaLivelli() {
  listaLivelli.clear();
  // The story ends at the first number with no level: that is the list's end, not a fault. A
  // level that is there but unreadable still ends the list, and its loader says why.
  for (int n = 1;; ++n) {
    const std::string percorso = std::string(kPrefissoLivello) + std::to_string(n);
    if (!Resources::Exists(percorso)) break;
    std::shared_ptr<Livello> l = CaricaLivelloDaRisorse(percorso);
    if (!l) break;
    listaLivelli.push_back(std::move(l));
  }
  numeroLivelliStoria_ = static_cast<int>(listaLivelli.size());
}

void Controller::ContaLivelliStoria() {
  int n = 0;
  while (Resources::Exists(std::string(kPrefissoLivello) + std::to_string(n + 1))) ++n;
  numeroLivelliStoria_ = n;
}

int Controller::GetNumeroLivello(const Livello* livello, bool parteDaZero) const {
  if (!livello) return 0;
  const std::string_view nome = livello->nome;
  if (nome.substr(0, kPrefissoLivello.size()) != kPrefissoLivello) return 0;
  const std::string_view cifre = nome.substr(kPrefissoLivello.size());
  // Exactly the list's own names: digits, no leading zero, within the story.
  if (cifre.empty() || cifre.size() > 6 || cifre[0] == '0') return 0;
  int numero = 0;
  for (char c : cifre) {
    if (c < '0' || c > '9') return 0;
    numero = numero * 10 + (c - '0');
  }
  if (numero > numeroLivelliStoria_) return 0;
  return parteDaZero ? numero - 1 : numero;
}

ProgressoLivello* Controller::ProgressoDi(const Livello* livello, const char* cosa) {
  // GetNumeroLivello's 0 for a level outside the list is also the first level's
  // index: such a result would land on another level's entry.
  const int numero = GetNumeroLivello(livello, false);
  auto& lista = salvataggio.listaProgressoLivelli;
  if (numero < 1 || numero > static_cast<int>(lista.size())) {
    Debug::LogWarning(std::string("Controller: ") + cosa + " di un livello fuori dalla lista (" +
                      (livello ? livello->nome : std::string("nessuno")) + "): non registrato");
    return nullptr;
  }
  return &lista[static_cast<size_t>(numero - 1)];
}

void Controller::SalvaProgressoLivello(const Livello* livello, int stelle) {
  if (ProgressoLivello* p = ProgressoDi(livello, "stelle")) {
    p->stelline = std::clamp(stelle, 0, 4);
    Salva(true);
  }
}

void Controller::AumentaMortiProgressoLivello(const Livello* livello) {
  if (ProgressoLivello* p = ProgressoDi(livello, "morte")) {
    ++p->numeroMorti;
    Salva(false);
  }
}

void Controller::AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) {
  if (!std::isfinite(secondi) || secondi <= 0.0f) return;  // a broken timer never poisons the totals
  salvataggio.tempoDiGioco += secondi;
  switch (modalitaGioco) {
    case Modalita::Story: salvataggio.tempoModalitaStoria += secondi; break;
    case Modalita::Arcade: salvataggio.tempoModalitaArcade += secondi; break;
    case Modalita::Race: salvataggio.tempoModalitaRace += secondi; break;
  }
  Salva(false);
}

void Controller::Carica(std::optional<SalvataggioVerticora> record) {
  salvataggio = record ? std::move(*record) : SalvataggioVerticora();
}

void Controller::Salva(bool salvaAncheInCloud) {
  if (salvataggio.isVergine) {
    // A new player's music starts low; the option file says so too.
    if (OpzioniManager* opzioni = OpzioniManager::IsCreato() ? OpzioniManager::Instance() : nullptr) {
      opzioni->AssicuraCaricate();
      opzioni->SetVolumeMusica(OpzioniAudio::volumeMusicaNuovoGiocatore);
      opzioni->SalvaImpostazioni();
    }
    salvataggio.Inizializza();
  }
  salvataggio.isVergine = false;
  // Stamps only grow within a run, so a clock set back never makes this save look older.
  ultimoTimeStamp = std::max(TickOrologioLocale(), ultimoTimeStamp + 1);
  salvataggio.timeStampSalvataggio = ultimoTimeStamp;
  if (salvataggioDisattivato) {
    stringaSalvataggio = SaveManager::ConvertiInStringa(nomeSalvataggio, Json(salvataggio), salvataggioCriptato);
    return;
  }
  stringaSalvataggio =
      SaveManager::Salva(nomeSalvataggio, salvataggio, salvataggioCriptato, salvataggioCriptato).value_or(std::string());
  if (salvaAncheInCloud && !stringaSalvataggio.empty()) SalvaInCloud(stringaSalvataggio);
}

}  // namespace vc
