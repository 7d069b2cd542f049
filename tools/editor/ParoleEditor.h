// ParoleEditor: the words the editor shows a designer. Rung kinds are named as
// the README and the level plan name them, with the internal name (the one in
// level files and logs) beside them; the inspection of a rung groups its flags
// under what they are about, each flag in plain words (the log's ControllaPiolo
// text keeps the internal flag names).
#pragma once

#include "core/TipoPiolo.h"
#include "ladder/DatiPiolo.h"

#include <string>

namespace vc {

// "half rung (Mezzo)"; an unknown value reads as its number.
std::string NomeTipoEditor(TipoPiolo tipo);
// The kind's settings in words: "side right", "bad side left", "piece centre",
// "both pistons in phase"; empty for a kind without one.
std::string ImpostazioneEditor(const DatiPiolo& dati);
// Whether a kind's cycle starts at its phase (electric, pistons, magnetic, spiked).
bool UsaFaseEditor(TipoPiolo tipo);
// The inspection panel's text: the kind, then "Hands", "Danger", "Placement in
// random blocks" and "Settings", one flag a line as "words: yes".
std::string TestoIspezioneEditor(const DatiPiolo& dati);

}  // namespace vc
