// IToast: a pooled toast object as the game controller drives it. The menus'
// Toast component implements it; the controller finds it on the objects of its
// toast pool.
#pragma once

#include "core/TipoToast.h"

#include <string>

namespace vc {

class Controller;
struct DatiToast;

class IToast {
 public:
  virtual void Inizializza(const DatiToast& dati, TipoToast direzione, Controller* controller, float durata = 3.0f) = 0;
  virtual void Scompari() = 0;
  virtual bool IsAttivo() const = 0;
  virtual std::string TestoMostrato() const = 0;  // the text on show (for the report)
  virtual TipoToast Direzione() const = 0;

 protected:
  ~IToast() = default;
};

}  // namespace vc
