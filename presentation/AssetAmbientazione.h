// AssetAmbientazione: the authored data of one environment — sky colours,
// the tint of the shared scenery material, the scenery templates and the
// tracks. Loaded by name from "AssetAmbientazioni/AssetAmbientazione_" +
// number + "_" + name (a JSON file; templates are named by their registered
// template name, an unknown name reads as none and is logged).
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"
#include "presentation/Ambientazione.h"
#include "services/TracciaMusicale.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

struct Template;

class ColoreCielo {
 public:
  bool invertiDirezioneInMenu = false;  // the menu sky shows the two colours swapped
  Color coloreInBasso = Color::White();
  Color coloreInAlto = Color::White();
};

VC_RECORD(ColoreCielo, invertiDirezioneInMenu, coloreInBasso, coloreInAlto)

class AssetAmbientazione {
 public:
  Ambientazione ambientazione = Ambientazione::Cielo;
  std::vector<TracciaMusicale> tracceMusicali;
  Color tintaUberMaterial = Color::White();
  ColoreCielo coloreCielo;
  std::vector<const Template*> oggettiVolanti;  // flying-object sets, one picked at random
  const Template* oggettiAllaBase = nullptr;
  const Template* oggettiAncoratiAlGiocatore = nullptr;
  const Template* oggettiPermanenti = nullptr;
  const Template* oggettiTunnel = nullptr;

  // "AssetAmbientazioni/AssetAmbientazione_" + number + "_" + name.
  static std::string PercorsoRisorsa(Ambientazione a);
};

void to_json(Json& j, const AssetAmbientazione& asset);
void from_json(const Json& j, AssetAmbientazione& asset);

// The environment asset of `a` from content, or null (logged) when it is missing or unreadable.
std::shared_ptr<AssetAmbientazione> CaricaAssetAmbientazioneDaRisorse(Ambientazione a);

}  // namespace vc
