// Piolo: one live rung of the ladder. The builder (EditorLivelli) instantiates
// the template of the rung's kind and calls Inizializza with a copy of the
// rung record; the rung then initialises the module of its kind and, every
// frame, runs the kind's own behaviour: the electric cycle (here, on the
// rung's timer), the pistons and the magnet following the obstacle pause, the
// ice and the ghost appearing as the climber nears, the rocket's countdown and
// the spikes' side cycle (in their modules). The hands find the rung through
// its box collider on the probe layer and call Toccato / Lasciato and the
// module operations; what a touch does to the hand is the hand's business.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ladder/DatiPiolo.h"
#include "ladder/ModuloElettrico.h"
#include "ladder/ModuloGhiaccio.h"
#include "ladder/ModuloGhost.h"
#include "ladder/ModuloIncandescente.h"
#include "ladder/ModuloInvertito.h"
#include "ladder/ModuloMagnetico.h"
#include "ladder/ModuloMezzo.h"
#include "ladder/ModuloMobile.h"
#include "ladder/ModuloRazzo.h"
#include "ladder/ModuloSalterino.h"
#include "ladder/ModuloSpezzato.h"
#include "ladder/ModuloSpinato.h"
#include "ladder/ModuloTeletrasporto.h"

#include <vector>

namespace vc {

class Collider;
class IControllerLivello;
class Mano;

class Piolo : public Component {
 public:
  // The modules under the rung's own names (Piolo::ModuloSpinato::Lato, …).
  using Modulo = vc::Modulo;
  using ModuloMezzo = vc::ModuloMezzo;
  using ModuloElettrico = vc::ModuloElettrico;
  using ModuloSpezzato = vc::ModuloSpezzato;
  using ModuloIncandescente = vc::ModuloIncandescente;
  using ModuloMobile = vc::ModuloMobile;
  using ModuloGhiaccio = vc::ModuloGhiaccio;
  using ModuloSalterino = vc::ModuloSalterino;
  using ModuloRazzo = vc::ModuloRazzo;
  using ModuloGhost = vc::ModuloGhost;
  using ModuloMagnetico = vc::ModuloMagnetico;
  using ModuloTeletrasporto = vc::ModuloTeletrasporto;
  using ModuloInvertito = vc::ModuloInvertito;
  using ModuloSpinato = vc::ModuloSpinato;

  Ref<IControllerLivello> controller;
  DatiPiolo dati;
  bool toccato = false;              // a hand has touched it
  std::vector<Ref<Mano>> maniSulPiolo;
  Collider* collisore = nullptr;     // the box the hands' probe finds

  // Editor-set on each template; only the module of the rung's own kind is used.
  ModuloMezzo* moduloMezzo = nullptr;
  ModuloElettrico* moduloElettrico = nullptr;
  ModuloSpezzato* moduloSpezzato = nullptr;
  ModuloIncandescente* moduloIncandescente = nullptr;
  ModuloMobile* moduloMobile = nullptr;
  ModuloGhiaccio* moduloGhiacciato = nullptr;
  ModuloSalterino* moduloSalterino = nullptr;
  ModuloRazzo* moduloRazzo = nullptr;
  ModuloGhost* moduloGhost = nullptr;
  ModuloMagnetico* moduloMagnetico = nullptr;
  ModuloTeletrasporto* moduloTeletrasporto = nullptr;
  ModuloInvertito* moduloInvertito = nullptr;
  ModuloSpinato* moduloSpinato = nullptr;

  float timer = 0.0f;        // seconds into the electric phase (on or off)
  float timerOffset = 0.0f;  // seconds waited of the record's start delay

  // Stores the level controller and the record, then initialises the kind's module.
  void Inizializza(IControllerLivello* controllerLivello, const DatiPiolo& datiPiolo);
  // The module of the record's kind (null for Normale, Nessuno, or a template without it).
  Modulo* ModuloDelTipo() const;

  float Posizione() const;  // world height
  void Toccato(Mano* mano);
  // Removes the hand; a started rocket then explodes harmlessly.
  void Lasciato(Mano* mano);
  bool IsManoSulPiolo(const Mano* mano) const;

  bool PuoScambiareMani() const { return dati.PuoScambiareMani(); }
  bool IsNormale() const { return dati.IsNormale(); }
  bool IsMezzo() const { return dati.IsMezzo(); }
  bool IsElettrico() const { return dati.IsElettrico(); }
  bool IsSpezzato() const { return dati.IsSpezzato(); }
  bool IsIncandescente() const { return dati.IsIncandescente(); }
  bool IsMobile() const { return dati.IsMobile(); }
  bool IsGhiacciato() const { return dati.IsGhiacciato(); }
  bool IsSalterino() const { return dati.IsSalterino(); }
  bool IsRazzo() const { return dati.IsRazzo(); }
  bool IsGhost() const { return dati.IsGhost(); }
  bool IsMagnetico() const { return dati.IsMagnetico(); }
  bool IsTeletrasporto() const { return dati.IsTeletrasporto(); }
  bool IsInvertito() const { return dati.IsInvertito(); }
  bool IsSpinato() const { return dati.IsSpinato(); }

  void DisattivaCollider();

  // Rocket: start (first call only) and explosion (once).
  void PartenzaRazzo(Mano* mano);
  void RazzoEsplodi();
  // Electric: switch on or off (switching on electrocutes the hands on it).
  void SetElettrizzato(bool valore);
  bool IsElettrizzato() const;  // an electric rung that is on now

  // The level's frame time (the controller's deltaTime, or the engine's without a controller).
  float DeltaTimeLivello() const;
  bool IsOstacoliFermi() const;
  // The climber's hand midpoint height, when there is a climber.
  bool AltezzaGiocatore(float& altezza) const;

  void Update() override;

 private:
  void AggiornaElettrico();
};

}  // namespace vc
