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
//
// Every run has a seed (core/SfidaArcade): the one a link or the daily
// challenge asked for, else a draw of the one random source. Each block is
// generated from the seed mixed with its first slot, and the blend it gets
// is the difficulty at the description mark's height, not at the climber's
// (which differs by a step between two players), so one seed gives one
// ladder whatever happened in between.
#pragma once

#include "play/RegoleModalita.h"
#include "core/Ambientazione.h"
#include "ladder/BloccoLivello.h"

#include <cstdint>
#include <optional>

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
  // The blend of the next environment at the difficulty of height `altezza` (world units).
  void CambiaDescrizioneBloccoAllAltezza(float altezza);

  uint32_t Seme() const { return seme_; }
  bool IsSfidaGiornaliera() const { return giornoSfida_.has_value(); }

 private:
  BloccoLivello GeneraBlocco(int slotIniziale);
  float DifficoltaA(float altezza) const;

  uint32_t seme_ = 0;
  std::optional<int64_t> giornoSfida_;  // the UTC day whose challenge this run plays
};

}  // namespace vc
