// ContattiMano: a hand's side of a finished move. The probe at the palm finds
// a rung or air. On a rung the hand grips it (the winning rung ends the
// level), applies that kind's effect on the hand and the climber (electric,
// broken, iced, bouncy, rocket, magnetic, teleport, inverting, spiked …; the
// rung's own side lives in Piolo and its modules) and reports the grip; a
// hand on the other's rung steps down one. On air it recovers (climbs back,
// steps down) or the climber falls; in rage mode a miss costs the rage and
// two rungs instead of the climb. The hand's operations of the same names
// forward here.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

namespace vc {

class Mano;
class Piolo;
enum class TipoAzione : int32_t;

class ContattiMano {
 public:
  explicit ContattiMano(Mano& mano) : mano_(mano) {}

  void AzioneCompletata(TipoAzione azione, bool nonContareCombo, bool canTapAttivo,
                        bool permettiDueManiSulloStessoPiolo);
  void PioloToccato(Piolo* piolo);
  void ToccaPioloElettrico(Piolo* piolo);
  void ToccaPioloSpezzato(Piolo* piolo);
  void ToccaPioloMobile(Piolo* piolo);
  void ToccaPioloMagnetico(Piolo* piolo);
  void ToccaPioloGhiacciato(Piolo* piolo);
  void ToccaPioloIncandescente(Piolo* piolo);
  void ToccaPioloSalterino(Piolo* piolo);
  void ToccaPioloRazzo(Piolo* piolo);
  void ToccaPioloTeletrasporto(Piolo* piolo);
  void ToccaPioloInvertito(Piolo* piolo);
  void ToccaPioloSpinato(Piolo* piolo);

 private:
  Routine RoutineElettrico();
  Routine RoutineCanTapDopo(float attesa);
  Routine RoutineGhiacciato(Ref<Piolo> piolo);
  Routine RoutineRazzo(float delay);
  // Broken and iced rungs: the record's side is this hand's side.
  bool LatoDelPioloIsMio(const Piolo* piolo) const;

  Mano& mano_;
};

}  // namespace vc
