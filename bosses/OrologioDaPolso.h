// OrologioDaPolso: the wrist watch on each hand model, with one of three
// faces: the race chronometer, the bomb (dynamite sticks pulsing, a burning
// fuse, the seconds left) or the boss fight's rocket launcher.
#pragma once

#include "presentation/IOrologioDaPolso.h"

#include <string>

namespace vc {

class AudioSource;
class GameObject;
class LanciaRazzi;
class SquashAndStretch;
class TextMesh;

class OrologioDaPolso : public IOrologioDaPolso {
 public:
  // ---- configuration (scene-set) ----
  GameObject* orologio = nullptr;  // the whole watch
  AudioSource* miccia = nullptr;
  GameObject* esplosiviOrologio = nullptr;
  LanciaRazzi* lanciaRazzi = nullptr;
  SquashAndStretch* dinamiteDestra = nullptr;
  SquashAndStretch* dinamiteSinistra = nullptr;
  TextMesh* scrittaSecondi = nullptr;

  // ---- state ----
  TipoOrologio tipo = TipoOrologio::Cronometro;
  bool attivo = false;
  std::string scritta;

  void Attiva(TipoMano tipoMano, float scala = 1.0f, TipoOrologio tipo = TipoOrologio::Cronometro,
              const std::string& stringaIniziale = "") override;
  void Scompari() override;
  void SetScritta(const std::string& scritta) override;
  void SetVelocitaEsplosivi(float velocita) override;
  void FadeOutMiccia() override;
};

}  // namespace vc
