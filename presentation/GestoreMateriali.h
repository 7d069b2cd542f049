// GestoreMateriali: pushes an environment's sky colours into every material
// that draws the sky. Only the member the ladder builder calls exists so far;
// the environments work fills it in.
#pragma once

#include "framework/Singleton.h"

namespace vc {

class AssetAmbientazione;

class GestoreMateriali : public SingletonIstanziabile<GestoreMateriali> {
 public:
  // The sky materials take the asset's colours: filled by the environments work.
  void ImpostaMateriali(const AssetAmbientazione& asset);
};

}  // namespace vc
