// AssetAmbientazione: the authored data of one environment — sky colours,
// the tint of the shared scenery material, the scenery templates, the music
// list and the two arcade block descriptions. One JSON file per environment,
// "AssetAmbientazioni/AssetAmbientazione_" + number + "_" + name.
//
// Templates are written by their registered name (the procedural scenery of
// ScenariAmbientazioni registers itself before the first asset is read). Bad
// members are survived, each with a warning: an unknown template or a wrong
// type reads as none, an unreadable colour or description keeps its default,
// an environment number out of range or at odds with the file name takes the
// file name's, a negative share becomes 0.
#pragma once

#include "core/Ambientazione.h"
#include "core/DescrizioneBlocco.h"
#include "engine/Json.h"
#include "engine/Math.h"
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
  Color tintaUberMaterial = Color::White();  // "Colore" of the shared scenery material
  ColoreCielo coloreCielo;
  std::vector<const Template*> oggettiVolanti;  // flying-object sets, one picked at random
  const Template* oggettiAllaBase = nullptr;
  const Template* oggettiAncoratiAlGiocatore = nullptr;
  const Template* oggettiPermanenti = nullptr;
  const Template* oggettiTunnel = nullptr;
  const Template* oggettoMenu = nullptr;  // the flying object behind the menus
  DescrizioneBlocco pezziArcadeDifficoltaMinima;  // counts derived from the shares on reading
  DescrizioneBlocco pezziArcadeDifficoltaMassima;

  // "AssetAmbientazioni/AssetAmbientazione_" + number + "_" + name.
  static std::string PercorsoRisorsa(Ambientazione a);
  static constexpr const char* cartella = "AssetAmbientazioni";
};

void to_json(Json& j, const AssetAmbientazione& asset);
void from_json(const Json& j, AssetAmbientazione& asset);

// The environment asset of `a` from content, or null (logged) when it is missing or unreadable.
std::shared_ptr<AssetAmbientazione> CaricaAssetAmbientazioneDaRisorse(Ambientazione a);
// Every asset of the folder in loading order (unreadable files left out, logged).
std::vector<std::shared_ptr<AssetAmbientazione>> CaricaTuttiAssetAmbientazioneDaRisorse();

}  // namespace vc
