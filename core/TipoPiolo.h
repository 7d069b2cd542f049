// The fifteen rung kinds. The values are stored in level files, so they never change.
#pragma once

#include <cstdint>
#include <string>

namespace vc {

enum class TipoPiolo : int32_t {
  Nessuno = 0,        // empty slot, no rung object (the stretch above a long obstacle)
  Normale = 1,        // plain rung
  Mezzo = 2,          // half rung: only side `lato` exists
  Elettrico = 3,      // electrified on a timed cycle, `fase` = start delay
  Spezzato = 4,       // cracked: side `lato` breaks under a hand
  Incandescente = 5,  // glowing hot: a hand on it starts to burn
  Mobile = 6,         // driven by pistons, `movimento` and `fase`
  Ghiacciato = 7,     // iced on side `lato`
  Salterino = 8,      // bouncy: throws the climber up
  Razzo = 9,          // rocket: carries both hands up
  Ghost = 10,         // visible only near the climber, piece at `latoCentrale`
  Magnetico = 11,     // moves until gripped, `fase` = animation phase
  Teletrasporto = 12, // moves both hands up
  Invertito = 13,     // swaps the hands once
  Spinato = 14,       // spikes alternating side to side, `fase` = timer fraction
};

// The member's name ("Normale"), or the number for a value outside the enumeration.
std::string NomeTipoPiolo(TipoPiolo tipo);

}  // namespace vc
