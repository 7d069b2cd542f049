// IControllerGioco: what the lower floors (play, ladder, meta …) may ask of
// the game controller without including it: the save record, the mode, and
// recording a result. shell/Controller implements it; Attivo() is null in a
// bare scene without a controller.
#pragma once

#include "core/SalvataggioVerticora.h"
#include "play/Modalita.h"

namespace vc {

class Livello;

class IControllerGioco {
 public:
  virtual ~IControllerGioco() = default;

  static IControllerGioco* Attivo() { return attivo_; }

  virtual SalvataggioVerticora& Salvataggio() = 0;
  virtual Modalita GetModalita() const = 0;
  virtual void Salva(bool salvaAncheInCloud = true) = 0;
  virtual void SalvaProgressoLivello(const Livello* livello, int stelle) = 0;
  virtual void AumentaMortiProgressoLivello(const Livello* livello) = 0;
  virtual void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) = 0;
  virtual int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const = 0;

 protected:
  static void ImpostaAttivo(IControllerGioco* controller) { attivo_ = controller; }

 private:
  static inline IControllerGioco* attivo_ = nullptr;
};

}  // namespace vc
