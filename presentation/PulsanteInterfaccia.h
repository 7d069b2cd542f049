// PulsanteInterfaccia: a plain pressable HUD widget (the home button, the
// stand-in result screen's button). It shrinks a little while held and runs
// `onClick` when released over itself; the menus' full button replaces it
// where a screen needs more looks and sounds.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "render/ui/PointerEvents.h"

namespace vc {

class PulsanteInterfaccia : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
 public:
  float scalaPremuto = 0.9f;  // while held
  EventList<> onClick;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace vc
