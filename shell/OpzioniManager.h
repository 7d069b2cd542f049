// OpzioniManager: the player's settings, three records in three files of the
// save store (neither value nor file name encoded), plus the accessibility
// switches in a fourth, loaded 0.1 s after the manager is created and applied
// 0.1 s later: frame-rate target, render scale, listener volume and the
// accessibility switches (framework/Accessibilita) here; vibration and music
// volume by the game controller. A file that cannot be read gives that record's defaults (the
// store keeps the bad file aside); values out of range are clamped on load.
#pragma once

#include "engine/EventList.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "shell/OpzioniAccessibilita.h"
#include "shell/OpzioniAudio.h"
#include "shell/OpzioniGrafiche.h"
#include "shell/OpzioniVarie.h"

namespace vc {

class OpzioniManager : public Singleton<OpzioniManager> {
 public:
  OpzioniGrafiche opzioniGrafiche;
  OpzioniAudio opzioniAudio;
  OpzioniVarie opzioniVarie;
  OpzioniAccessibilita opzioniAccessibilita;
  EventList<> eventoApplicaImpostazioni;  // after every apply

  void SetRenderScale(float scala) { opzioniGrafiche.renderScale = scala; }
  void SetFpsMassimi(int fps) { opzioniGrafiche.fpsMassimi = fps; }
  void SetFpsMassimi(float fps);  // truncated
  void SetVolumeGlobale(float volume) { opzioniAudio.volume = volume; }
  void SetVolumeMusica(float volume) { opzioniAudio.volumeMusica = volume; }
  void SetVolumeSFX(float volume) { opzioniAudio.volumeSFX = volume; }
  void SetVibrazione(bool attiva) { opzioniVarie.vibrazione = attiva; }
  void SetMovimentoRidotto(bool attivo) { opzioniAccessibilita.movimentoRidotto = attivo; }
  void SetPioliDaltonici(bool attivi) { opzioniAccessibilita.pioliDaltonici = attivi; }
  void SetTestoGrande(bool attivo) { opzioniAccessibilita.testoGrande = attivo; }

  void ApplicaImpostazioni();
  void SalvaImpostazioni();
  void CaricaImpostazioni();
  // Loads now unless a load already ran (before settings are changed and saved early).
  void AssicuraCaricate();
  bool IsCaricate() const { return isCaricate; }

  void Start() override;

 private:
  Routine RoutineAvvio();
  bool isCaricate = false;
};

}  // namespace vc
