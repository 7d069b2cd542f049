// DatiPiolo: the record of one rung slot — its kind plus three orientation
// fields and a phase. It is the unit of level maps, of the block generator and
// of the runtime rung, which keeps its own copy. Kinds that ignore a field still
// carry it (the generator fills every field of a special rung at random).
//
// The predicates classify a rung for the generator's placement rules, the hand
// swap and the respawn. They read only the fields that matter for the kind:
// a Normale with lato = Destra is still neither right- nor left-handed.
#pragma once

#include "core/TipoPiolo.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace vc {

class DatiPiolo {
 public:
  enum class Lato : int32_t { Sinistra = 0, Destra = 1 };
  enum class LatoCentrale : int32_t { Sinistra = 0, Destra = 1, Centro = 2 };
  enum class MovimentoMobile : int32_t {
    Sinistra = 0,            // only the left piston works
    Destra = 1,              // only the right piston works
    CentraleSimmetrico = 2,  // both pistons in phase
    CentraleAlternato = 3,   // both pistons, half a cycle apart
  };

  TipoPiolo tipo = TipoPiolo::Nessuno;
  Lato lato = Lato::Sinistra;                   // the side for Mezzo, Spezzato, Ghiacciato
  LatoCentrale latoCentrale = LatoCentrale::Sinistra;  // the piece for Ghost
  MovimentoMobile movimento = MovimentoMobile::Sinistra;  // the pistons of Mobile
  float fase = 0.0f;                            // phase in [0, 1]

  DatiPiolo() = default;
  DatiPiolo(const DatiPiolo&) = default;
  DatiPiolo& operator=(const DatiPiolo&) = default;
  explicit DatiPiolo(TipoPiolo tipoPiolo) : tipo(tipoPiolo) {}

  friend bool operator==(const DatiPiolo&, const DatiPiolo&) = default;

  bool IsNormale() const { return tipo == TipoPiolo::Normale; }
  bool IsMezzo() const { return tipo == TipoPiolo::Mezzo; }
  bool IsElettrico() const { return tipo == TipoPiolo::Elettrico; }
  bool IsSpezzato() const { return tipo == TipoPiolo::Spezzato; }
  bool IsIncandescente() const { return tipo == TipoPiolo::Incandescente; }
  bool IsMobile() const { return tipo == TipoPiolo::Mobile; }
  bool IsGhiacciato() const { return tipo == TipoPiolo::Ghiacciato; }
  bool IsSalterino() const { return tipo == TipoPiolo::Salterino; }
  bool IsRazzo() const { return tipo == TipoPiolo::Razzo; }
  bool IsGhost() const { return tipo == TipoPiolo::Ghost; }
  bool IsMagnetico() const { return tipo == TipoPiolo::Magnetico; }
  bool IsTeletrasporto() const { return tipo == TipoPiolo::Teletrasporto; }
  bool IsInvertito() const { return tipo == TipoPiolo::Invertito; }
  bool IsSpinato() const { return tipo == TipoPiolo::Spinato; }

  bool IsGhostSafe() const;        // Ghost with the centre piece
  bool IsMobileSafe() const;       // Mobile with both pistons in phase
  bool IsMobileAlternato() const;  // Mobile with both pistons half a cycle apart

  // Moves the climber by itself: Teletrasporto, Salterino, Razzo.
  bool IsUnsafe() const;
  // Grippable by both hands with no effect that forces a move.
  bool IsCompletelySafe() const;
  // The hands may be swapped while a hand holds this rung.
  bool PuoScambiareMani() const;
  // May sit right above an empty stretch.
  bool IsSpawnabileDopoIlVuoto() const;
  bool NecessitaPioloSafeSotto() const;
  bool NecessitaPioloSafeSopra() const { return true; }
  bool NecessitaDuePioliSafeSopra() const;
  // Only the right hand can use it (for Spezzato and Ghiacciato `lato` is the bad side).
  bool IsDestro() const;
  // Only the left hand can use it.
  bool IsSinistro() const;
  bool IsDestraPraticabile() const { return IsCompletelySafe() || IsDestro(); }
  bool IsSinistraPraticabile() const { return IsCompletelySafe() || IsSinistro(); }
};

VC_RECORD(DatiPiolo, tipo, lato, latoCentrale, movimento, fase)

std::string NomeLato(DatiPiolo::Lato lato);
std::string NomeLatoCentrale(DatiPiolo::LatoCentrale latoCentrale);
std::string NomeMovimentoMobile(DatiPiolo::MovimentoMobile movimento);

// The level editor's inspection text of one rung: its kind in bold, every
// classification as True/False, then phase and orientations.
std::string TestoIspezionePiolo(const DatiPiolo& dati);

// Logs the inspection text of the rung under the editor's cursor, or "NULL" without one.
void ControllaPiolo(const DatiPiolo* dati);

}  // namespace vc
