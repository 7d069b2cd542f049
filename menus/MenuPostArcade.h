// MenuPostArcade: the Arcade result — the run's distance and the best one, a
// burst for a new record, and, once per run, the offer of a continuation for
// a rewarded advert: only after a fall (not an explosion) at 100 m or more,
// when the run has not been continued yet and an advert is ready. The offer's
// modal says how many metres the record is away. A watched advert continues
// the run where it ended and this screen leaves; a failed or skipped one
// leaves the offer open, its yes button ready again.
#pragma once

#include "core/TipoMorte.h"
#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "menus/DatiModale.h"
#include "menus/MenuInterfaccia.h"

#include <string>

namespace vc {

class ControllerLivello;
class GameObject;
class Modale;
class PolaroidShare;
class Text;
class Transform;
class Transizione;

class MenuPostArcade : public MenuInterfaccia {
 public:
  static constexpr int metriMinimiRinascita = 100;

  // ---- configuration (set by the builder) ----
  GameObject* intercettatore = nullptr;
  Transizione* gruppoInferiore = nullptr;
  Transizione* gruppoSuperiore = nullptr;
  Text* scrittaPunteggio = nullptr;
  Text* scrittaPunteggioRecord = nullptr;
  Transizione* gruppoPunteggio = nullptr;
  Modale* modaleRewardedAd = nullptr;
  DatiModale datiModaleRinasci;
  std::string stringaModaleRinasciParteUno = "Testi/Menu/RinasciParteUno";
  std::string stringaModaleRinasciParteDue = "Testi/Menu/RinasciParteDue";
  Transizione* bloccoNewRecord = nullptr;
  Transizione* bloccoYourBest = nullptr;
  AudioClipPtr suonoNewRecord, suonoMeh;
  // The share card with the run's clip, and the score panel it pushes aside.
  PolaroidShare* polaroid = nullptr;
  Transform* bloccoPunteggio = nullptr;
  Vector2 posizioneFinaleBloccoPunteggio{-250, 100};

  // ---- state ----
  ControllerLivello* controllerLivello = nullptr;
  int metri = 0;
  int record = 0;
  bool isNuovoRecord = false;
  bool isRinascitaOfferta = false;  // the offer has been made on this screen
  bool isAttesaAdvert = false;      // an advert is on: the yes button waits for its answer
  bool presentazioneFinita = false;

  void OnCreazione() override;
  void Start() override;

  void PremiHome();
  void PremiShop();
  void PremiRiprova();
  void ModaleCerto();
  void ModaleNo();
  // Opens the offer (the presentation does when PuoRinascere says so).
  void OffriRinascita();

  // Whether a run may be continued: not yet continued, ended by a fall, at least 100 m, an advert ready.
  static bool PuoRinascere(bool isRinato, TipoMorte tipoMorte, int metriPercorsi, bool advertPronto);
  // The offer's subtitle: the first part, the metres still missing in bold, the second part.
  static std::string TestoRinascita(const std::string& parteUno, int metriMancanti, const std::string& parteDue);

 private:
  Routine RoutinePresentazione();
  void Rinato();
  bool avviato_ = false;
};

}  // namespace vc
