// MenuOptions: the options screen — volume, music (up to 0.3), resolution,
// battery saver, vibration and the accessibility rows (reduced motion,
// colour-blind-safe rungs, larger HUD text), each applied the moment it
// changes and saved when the screen closes; the rows sit in a vertical list
// that scrolls when the phone is too short for them all. And the account: sign
// in, sign out (on phones), load the saved game from the cloud. The three
// account actions are refused while one of them runs.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Routine.h"
#include "menus/MenuInterfaccia.h"
#include "menus/RigheAccessibilita.h"
#include "shell/DatiToast.h"

namespace vc {

class GameObject;
class Image;
class OpzioniManager;
class ScrollRect;
class Slider;
class Toggle;

class MenuOptions : public MenuInterfaccia {
 public:
  static constexpr float volumeMusicaMassimo = 0.3f;
  static constexpr float attesaServizi = 5.0f;  // s of frame time for a sign-in or sign-out to answer

  // ---- configuration (set by the builder) ----
  AudioClipPtr suonoVolumeCambiato;
  GameObject* bottoneLogin = nullptr;
  GameObject* bottoneSignOut = nullptr;
  GameObject* bottoneCaricaDalCloud = nullptr;
  DatiToast toastLoginFallito, toastLoginEffettuato, toastLogoutEffettuato, toastSalvataggioCaricato;
  Slider* sliderVolume = nullptr;
  Slider* sliderMusica = nullptr;
  Slider* sliderRisoluzione = nullptr;
  Toggle* toggleVibrazione = nullptr;
  Toggle* toggleBatterySave = nullptr;
  Toggle* toggleMovimentoRidotto = nullptr;
  Toggle* togglePioliDaltonici = nullptr;
  Toggle* toggleTestoGrande = nullptr;
  ScrollRect* lista = nullptr;  // the rows' scrolling list

  // ---- state ----
  bool isLoading = false;
  OpzioniManager* opzioniManager = nullptr;

  void OnCreazione() override;
  void Chiudi() override;

  void VolumeCambiato(float valore);
  void MusicaCambiata(float valore);
  void RisoluzioneCambiata(float valore);
  void BatteriaCambiata(bool attivo);
  void VibrazioneCambiata(bool attiva);
  void AccessibilitaCambiata(RigheAccessibilita::Riga riga, bool attiva);
  void PremiLogin();
  void PremiSignOut();
  void PremiCaricaDalCloud();
  // The account buttons for a signed-in or signed-out player.
  void ImpostaBottoniAccount(bool loggato);

 private:
  Routine RoutineLogin();
  Routine RoutineSignOut();
  Routine RoutineCaricaDalCloud();
  void Toast(const DatiToast& toast);
};

}  // namespace vc
