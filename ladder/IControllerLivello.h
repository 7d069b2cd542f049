// IControllerLivello: the level controller as the ladder, the climber and the
// rungs see it (the play floor's `ControllerLivello` implements it). The
// climber tells it of the first command, a grip's rung events, a death and a
// victory; the rungs and the builder read the mode and the run state. It is a
// component, so builders and rungs keep a Ref to it that reads null once the
// controller is gone.
#pragma once

#include "core/Ambientazione.h"
#include "core/Skin.h"
#include "core/TipoMano.h"
#include "core/TipoMorte.h"
#include "engine/Component.h"
#include "ladder/TipiGiocatore.h"
#include "ladder/VariabiliLivello.h"

#include <vector>

namespace vc {

class EditorLivelli;
class Giocatore;
class IControllerGioco;
class Interfaccia;

class IControllerLivello : public Component {
 public:
  // ---- the mode and the game controller ----
  virtual bool IsStory() const = 0;
  virtual bool IsArcade() const = 0;
  virtual bool IsRace() const = 0;
  virtual bool IsControllerPresente() const = 0;
  // The game controller this level reports to, null when the scene runs on its own.
  virtual IControllerGioco* ControllerGioco() const = 0;
  virtual Skin PrendiSkin(TipoMano tipoMano) const = 0;

  // ---- the level's objects ----
  virtual Giocatore* PrendiGiocatore() const = 0;
  virtual EditorLivelli* PrendiEditorLivelli() const = 0;
  virtual Interfaccia* PrendiInterfaccia() const = 0;

  // ---- run state ----
  virtual bool IsPartito() const = 0;       // the climber's first command has run
  virtual bool IsOstacoliFermi() const = 0;  // moving rungs stand still while set
  virtual const VariabiliLivello& PrendiVariabili() const = 0;
  virtual int LunghezzaBlocchiArcade() const = 0;
  virtual void SetAmbientazione(Ambientazione a) = 0;  // the builder's environment change
  virtual bool IsTutorialAttivo() const = 0;
  virtual bool IsTutorialSkippabile() const = 0;
  // The commands that complete the open tutorial card.
  virtual const std::vector<TipoComandoInput>& ComandoNecessarioTutorial() const = 0;

  // ---- called by the climber and the builder ----
  virtual void Partito() = 0;
  virtual void EseguiEventiPiolo() = 0;
  virtual void FermaOstacoli(float time = 0) = 0;
  virtual void Muori(TipoMorte tipo) = 0;
  virtual void Vinto() = 0;
  virtual void TutorialCompleto(bool cancellato = false) = 0;
  virtual void OggettiTunnelImpostati() = 0;
  // A move wakes the climber a little in drowsy mode (the eyelids of the level modifiers).
  virtual void ApriGliOcchi(float modificatore) = 0;
};

}  // namespace vc
