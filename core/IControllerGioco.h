// IControllerGioco: the game controller as the floors below the shell see it
// (the save record, the mode and level to play, recording results, scene
// changes, the play events for achievements and daily goals). The shell's
// `Controller` implements it; `Attivo()` is null in a scene played without a
// game controller, where nothing is recorded.
#pragma once

#include "core/EventiAchievement.h"
#include "core/Modalita.h"
#include "core/RisultatoArcade.h"
#include "core/SalvataggioVerticora.h"
#include "core/TipoMenu.h"

#include <memory>
#include <string>

namespace vc {

class Livello;

class IControllerGioco {
 public:
  // The game controller of this run, or null when there is none.
  static IControllerGioco* Attivo();
  // The shell tells where the game controller is found (its singleton slot).
  using Fornitore = IControllerGioco* (*)();
  static void ImpostaFornitore(Fornitore fornitore);

  EventiAchievement eventiAchievement;

  // ---- state ----
  virtual SalvataggioVerticora& Salvataggio() = 0;             // the one record of progress
  virtual Modalita PrendiModalita() const = 0;                 // the mode being played
  virtual std::shared_ptr<Livello> PrendiLivelloDaCaricare() const = 0;  // the level the play scene builds
  virtual bool IsResetting() const = 0;                        // the play scene reloads after a death
  virtual void SetResetting(bool resetting) = 0;

  // ---- saving and results ----
  virtual void Salva(bool salvaAncheInCloud = true) = 0;
  // The level's position in the story list (1-based, or 0-based).
  virtual int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const = 0;
  virtual void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) = 0;
  virtual void AumentaMortiProgressoLivello(const Livello* livello) = 0;
  virtual void SalvaProgressoLivello(const Livello* livello, int stelle) = 0;
  // NewRecord when the distance (metres) beats the stored record; the caller stores it.
  virtual RisultatoArcade NuovoPunteggioArcade(int metriPercorsi) const = 0;
  virtual void SubmitRecordArcadeOnline() = 0;
  virtual void SubmitRecordStoryOnline() = 0;
  virtual void SubmitRecordRaceOnline(int giorno) = 0;

  // ---- scenes ----
  virtual void CambiaScena(TipoMenu menu) = 0;
  virtual void CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco) = 0;

 protected:
  IControllerGioco() = default;
  ~IControllerGioco() = default;
};

}  // namespace vc
