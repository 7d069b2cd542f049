// PartitaBot: one level played from start to end by the bot, in the
// stand-alone play scene "Gioco" run headless at a fixed step — the content
// checks' unit of work. The engine is reset before and after, so runs do not
// see each other.
#pragma once

#include "core/Modalita.h"
#include "tools/bot/BotScalatore.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vc {

class Livello;

// How far over a level's reference time a good climb may end: the three-star
// rule gives this much over the reference, so a level whose reference the
// bot cannot reach within it would deny a good player the stars.
inline constexpr float margineTempoRiferimento = 2.0f;

// A level's reference time: its climb's, and for a boss level the fight's
// too (the entry, then every life of both hands at a steady player's pace).
float TempoRiferimento(const Livello& livello);

struct EsitoPartitaBot {
  BotScalatore::Rapporto bot;
  float tempoRiferimento = 0.0f;  // s, the level's reference time
  long long frame = 0;            // frames played
  bool finitoNelTempo = true;     // false: the frame budget ran out first
  bool bossSconfitto = false;     // a boss level: both boss hands died
};

// Plays `livello` in `modalita` until the bot wins, dies or gives up, or
// `secondiMassimi` seconds of frames have passed; `dopoOgniFrame`, when given,
// looks at the scene after every frame (a picture test draws it there).
EsitoPartitaBot GiocaLivelloConBot(const std::shared_ptr<Livello>& livello, Modalita modalita,
                                   const BotScalatore::Opzioni& opzioni = {}, float dt = 1.0f / 60.0f,
                                   float secondiMassimi = 600.0f, const std::function<void()>& dopoOgniFrame = {});

// An Arcade run on the shipped environments from random seed `seme`: the bot
// climbs until it dies, gives up or `secondi` seconds of frames have passed
// (then the run is still on: esito InCorso, finitoNelTempo false).
// `dopoOgniFrame`, when given, looks at the scene after every frame (soaks, leak checks).
EsitoPartitaBot GiocaArcadeConBot(uint32_t seme, float secondi, const BotScalatore::Opzioni& opzioni = {},
                                  float dt = 1.0f / 60.0f, const std::function<void()>& dopoOgniFrame = {});

}  // namespace vc
