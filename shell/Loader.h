// Loader: the full-screen loading curtain, also the splash at start-up. Each
// time it comes in it shows one of its localised hints, drawn at random and
// never the one it showed last. It comes and goes either at once (its object
// switched on or off) or by fading its canvas group, on real time: a scene
// change or a start-up never waits on a paused game.
#pragma once

#include "engine/Component.h"
#include "framework/Tween.h"
#include "services/StringaTradotta.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vc {

class CanvasGroup;
class Text;

class Loader : public Component {
 public:
  // ---- configuration (set by the builder) ----
  std::vector<StringaTradotta> frasiLoader;  // the hints
  Text* scritta = nullptr;                   // where the hint is written
  CanvasGroup* gruppo = nullptr;             // what fades (none: at once only)
  float tempoEntrata = 0.3f;                 // s of real time
  float tempoUscita = 0.4f;

  // ---- state ----
  int ultimaFrase = -1;  // index of the hint shown last (-1: none yet)
  bool isDentro = false;

  void Awake() override;

  void Entra(bool immediato = false);
  void Esci(bool immediato = false);
  float TempoEntrata() const;
  float TempoUscita() const;
  std::string FraseMostrata() const;
  // A new hint index in [0, quante): never `precedente` when there are two or more.
  static int ScegliFrase(int quante, int precedente, std::mt19937& generatore);

 private:
  void MostraFrase();
  void Dissolvi(float da, float a, float tempo, bool disattiva);
  TweenPtr tween_;
  std::mt19937 generatore_;  // its own sequence: the hints never move the game's random draws
};

}  // namespace vc
