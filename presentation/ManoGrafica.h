// ManoGrafica: the drawn hand — a skinned model dressed with a skin, its
// animator driven through named states and triggers, material effects and the
// wrist watch. Only the members the climb calls exist so far; the hand
// graphics work fills them in.
#pragma once

#include "bosses/OrologioDaPolso.h"
#include "engine/Component.h"
#include "ladder/TipoMano.h"
#include "presentation/Skin.h"

#include <cstdint>
#include <string>

namespace vc {

// Bool parameters of the hand's animator.
enum class StatoAnimazione : int32_t {
  IsSalendo = 0,
  IsSaltando = 1,
  IsShimmy = 2,
  IsMorendoCaduta = 3,
  IsScendendo = 4,
  IsMorendoEsploso = 5,
  IsRinascendo = 6,
};

// Triggers of the hand's animator.
enum class TriggerAnimazione : int32_t {
  Salta = 0,
  Idle = 1,
  IdleNegozio = 2,
  Share = 3,
  Boss_Idle = 4,
  Boss_Snap = 5,
  Boss_Spara = 6,
  Boss_Entra = 7,
  Boss_Muori = 8,
};

class ManoGrafica : public Component {
 public:
  OrologioDaPolso* orologio = nullptr;  // the wrist watch
  Skin skin = Skin::Normale;

  void Inizializza(Skin nuovaSkin);  // dressing: filled by the hand graphics work
  void SetStatoAnimazione(StatoAnimazione stato, bool valore);  // filled by the hand graphics work
  void SetStatoAnimazione(StatoAnimazione stato, bool valore, float velocitaAnimazione);  // likewise
  void SetAnimationSpeed(float velocita);  // filled by the hand graphics work
  void SetTriggerAnimazione(TriggerAnimazione trigger);  // filled by the hand graphics work
  void BloccaAnimazioni();  // filled by the hand graphics work
  void SetBruciato(float delay = 0.0f, float velocitaBruciatura = 2.0f);  // filled by the hand graphics work
  void SetElettrizzato(bool valore);  // filled by the hand graphics work
  void SetRageMode(bool valore);  // filled by the hand graphics work
  void EvidenziaMano(float valore);  // filled by the hand graphics work
  // Shows a watch face: filled by the hand graphics and launcher work.
  void AttivaOrologio(TipoMano tipo, TipoOrologio tipoOrologio = TipoOrologio::Cronometro,
                      const std::string& scrittaIniziale = "");
};

}  // namespace vc
