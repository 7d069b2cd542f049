// RegoleArcade: the rules of the Arcade run. The ladder is generated in
// blocks just ahead of the climber: two at the start, and one more each time
// the metres pass the end of the block being climbed, when the block behind
// is removed — so at most three blocks (about 300 rungs) ever stand, whatever
// the height. Difficulty is the climber's height over
// metriPerDifficoltaMassimaArcade; it sets the global time scale every frame
// and the blend of the environment's easy and hard block descriptions each
// time the checkpoint's description mark is passed. Environments follow the
// cycle 0 … 9, skipping the excluded ones. The first death ends the run:
// time back to 1, the distance against the record, the share screen; the one
// continue restores the time scale.
#pragma once

#include "play/RegoleModalita.h"
#include "core/Ambientazione.h"

#include <vector>

namespace vc {

class RegoleArcade : public RegoleModalita {
 public:
  explicit RegoleArcade(ControllerLivello& livello) : RegoleModalita(livello) {}

  void Inizia(const Livello* livello) override;
  void Aggiorna() override;
  void Muori() override;
  void Rinasci() override;
  void ResettaLivello() override;
  void CompilaRapporto(Json& sezione) const override;

  void CambiaDescrizioneBloccoAmbientazione(bool prendiSuccessiva);
  void CambiaAmbientazioneSuccessiva();

  // The environment after `a` in the cycle 0 … 9 (wrapping), skipping every
  // excluded one; `a` itself when every other one is excluded.
  static Ambientazione ProssimaAmbientazione(Ambientazione a, const std::vector<Ambientazione>& escluse);
  // The next environment of this run: also skips those without an asset.
  Ambientazione ProssimaAmbientazioneArcade(Ambientazione a) const;
  bool IsEsclusa(Ambientazione a) const;
};

}  // namespace vc
