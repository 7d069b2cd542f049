// The game controller's own objects, kept across scene loads with it: the
// loading curtain with its hints, the world-touch interceptor, the toast
// pool (template "Shell/Toast") with its four places, the menu router and the
// rewarded-advert manager.
#pragma once

namespace vc {

class Controller;

class TemplateShell {
 public:
  TemplateShell() = delete;

  static constexpr int ordineToast = 900;           // canvases' drawing order: toasts over screens,
  static constexpr int ordineIntercettatore = 950;  // the interceptor over toasts,
  static constexpr int ordineLoader = 1000;         // the curtain over everything

  // Builds them under the controller's object and wires them to it.
  static void Costruisci(Controller* controller);
  // The hints' text resources "Testi/Loader/Frase_1" … (as many as exist).
  static int NumeroFrasi();
};

}  // namespace vc
