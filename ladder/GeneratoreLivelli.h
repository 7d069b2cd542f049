// GeneratoreLivelli: the map-producing core of the ladder builder. From a
// block description it produces the map of one block of ladder:
//   1. the length L = wanted length + the stretches of the long obstacles;
//   2. the long obstacles (bouncy, teleport, rocket rungs), spread evenly at a
//      spacing a = wanted length / (N + 1), each followed by empty slots;
//   3. the ten scattered kinds, in a random order of kinds, each rung at a
//      random free position accepted by the placement test (10 attempts, then
//      the rung is dropped);
//   4. plain rungs everywhere else.
// Every random value comes from vc::Random in a fixed order, so a seeded run
// repeats its blocks. The builder (EditorLivelli) wraps this with the rung
// objects; nothing here touches the scene.
#pragma once

#include "core/DescrizioneBlocco.h"
#include "ladder/BloccoLivello.h"
#include "ladder/DatiPiolo.h"
#include "ladder/PosizioniLibere.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vc {

class GeneratoreLivelli {
 public:
  static constexpr int tentativiMassimi = 10;
  // Slots taken by one long obstacle, its own slot included.
  static constexpr int ingombroSalterino = 12;
  static constexpr int ingombroTeletrasporto = 20;
  static constexpr int ingombroRazzo = 53;
  // The longest block generated; a longer description is refused (logged).
  static constexpr int64_t lunghezzaMassima = 1'000'000;

  // A map under construction: an absent entry will become a plain rung.
  using MappaParziale = std::vector<std::optional<DatiPiolo>>;

  // Generates one block at `posizioneIniziale` into `mappa` (L records, entry 0
  // the lowest; entry i belongs at slot posizioneIniziale + i + 1) and returns
  // BloccoLivello(posizioneIniziale, posizioneIniziale + L). A description whose
  // block would exceed lunghezzaMassima, or end past the last int slot, logs an
  // error and gives an empty map and BloccoLivello(posizioneIniziale, posizioneIniziale).
  BloccoLivello GeneraLivelloCasuale(const DescrizioneBlocco& descrizione, int posizioneIniziale,
                                     std::vector<DatiPiolo>& mappa);
  // The same operation under the name the arcade run calls.
  BloccoLivello GeneraBloccoLivello(const DescrizioneBlocco& descrizione, int posizioneIniziale,
                                    std::vector<DatiPiolo>& mappa) {
    return GeneraLivelloCasuale(descrizione, posizioneIniziale, mappa);
  }

  // L of a description; counts below zero count as none.
  static int64_t LunghezzaBlocco(const DescrizioneBlocco& descrizione);

  // The long obstacle to place for draw `v` with `s` bouncy, `t` teleport and
  // `r` rocket rungs still to place (at least one above 0).
  static TipoPiolo ScegliOstacoloLungo(float v, int s, int t, int r);
  static int Ingombro(TipoPiolo ostacoloLungo);

  // The scattered kinds, in the list the random order of kinds is drawn from.
  static const std::array<TipoPiolo, 10>& TipiSparsi();

  // The candidate of one attempt from its draws: `v` gives both the side
  // (Destra when v > 0.5) and the phase (v to one decimal, half to even).
  static DatiPiolo CreaCandidato(TipoPiolo tipo, float v, int movimento, int latoCentrale);
  static float ArrotondaFase(float v);

  // The placement test of candidate `d` at map position `p`: the candidate's
  // own needs against its neighbours p−3 … p+2 (an absent neighbour never refuses).
  static bool PuoMetterePezzo(const DatiPiolo& d, int p, std::span<const std::optional<DatiPiolo>> mappa);

  // With a candidate already written at `p`: whether every scattered rung
  // placed before it nearby still passes its own placement test. The test
  // above only looks from the candidate's side, so without this a magnetic
  // rung could land right above another one.
  static bool RispettaVicini(int p, std::span<const std::optional<DatiPiolo>> mappa);

 private:
  void PiazzaOstacoliLunghi(const DescrizioneBlocco& descrizione, int s, int t, int r);
  void PiazzaPioliSparsi(const DescrizioneBlocco& descrizione);
  bool TentaPiazzamento(TipoPiolo tipo);

  // Working state, kept between calls so repeated blocks reuse their buffers.
  MappaParziale mappa_;
  std::vector<uint8_t> liberi_;
  PosizioniLibere posizioni_;
};

}  // namespace vc
