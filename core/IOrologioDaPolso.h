// IOrologioDaPolso: what the hands, the climber and the level controller ask
// of a wrist watch. The watch itself (its faces, the launcher it carries)
// sits on a higher floor; the hand graphics hold it through this.
#pragma once

#include "core/TipoOrologio.h"

#include <cstdint>
#include <string>

namespace vc {

enum class TipoMano : int32_t;
class Transform;

class IOrologioDaPolso {
 public:
  virtual ~IOrologioDaPolso() = default;

  // Shows a face at a scale (the skin's watch scale), mirrored for the left hand.
  virtual void Attiva(TipoMano tipoMano, float scala, TipoOrologio tipo, const std::string& stringaIniziale) = 0;
  virtual void Scompari() = 0;                               // the whole watch leaves
  virtual void SetScritta(const std::string& scritta) = 0;   // the digits on the face
  virtual void SetVelocitaEsplosivi(float velocita) = 0;     // dynamite pulse rate
  virtual void FadeOutMiccia() = 0;                          // the fuse sound fades out over 1 s
  virtual Transform* GetTransform() const = 0;               // the node that follows the wrist
};

}  // namespace vc
