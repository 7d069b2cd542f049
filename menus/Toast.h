// Toast: a short message that slides in at the top or the bottom, stays for
// its time (real time) and slides out, then goes back to the controller's
// pool (its object is switched off). The toast object comes from the game
// controller's pool (Controller::Toast), which initialises it. Its slides run
// on real time too: a toast shown while the game is paused (a tutorial card)
// still leaves and frees its pool object.
#pragma once

#include "engine/Component.h"
#include "framework/Tween.h"
#include "shell/IToast.h"

#include <string>

namespace vc {

class Image;
class RectTransform;
class Text;

class Toast : public Component, public IToast {
 public:
  // ---- configuration (set by the builder) ----
  Text* scritta = nullptr;       // the text without an icon
  Text* scrittaIcona = nullptr;  // the text beside an icon
  Image* icona = nullptr;
  RectTransform* myRectTransform = nullptr;

  // ---- state ----
  bool isAttivo = false;
  float timerVita = 0.0f;  // real seconds shown

  static constexpr float kTempoEntrata = 0.2f;
  static constexpr float kTempoUscita = 0.4f;

  void Update() override;

  void Inizializza(const DatiToast& dati, TipoToast direzione, Controller* controller, float durata = 3.0f) override;
  void Scompari() override;
  bool IsAttivo() const override { return isAttivo; }
  std::string TestoMostrato() const override { return testo_; }
  TipoToast Direzione() const override { return direzione_; }
  float Durata() const { return durata_; }
  // The icon name on show (empty without one), for the drawing of the icon.
  const std::string& NomeIcona() const { return nomeIcona_; }

 private:
  RectTransform* Posto(bool nascosto) const;
  float durata_ = 3.0f;
  TweenPtr tweenMovimento_;
  TipoToast direzione_ = TipoToast::Alto;
  Controller* controller_ = nullptr;
  std::string testo_;
  std::string nomeIcona_;
};

}  // namespace vc
