// Risorse: the game's loader of authored content by name. Skin data are
// records under "DatiSkin/", environments under "AssetAmbientazioni/",
// levels under "Livelli/"; skin models are templates registered by code
// ("Skin/Skin_" + name, scenes/TemplateSkin).
//
// Skin data are checked as they load: a skin number outside the enumeration
// drops the record, a rarity outside Rarita becomes Common, a watch scale that
// is not a positive number becomes 1, and a record whose skin disagrees with
// its file name takes the file's skin; each repair is a warning naming the
// file. A missing or unreadable file is logged by Resources and gives none.
#pragma once

#include "core/Ambientazione.h"
#include "core/Skin.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class AssetAmbientazione;
class DatiSkin;
class Livello;

class Risorse {
 public:
  Risorse() = delete;

  // "DatiSkin/DatiSkin_14_Homer", "Skin/Skin_Punk".
  static std::string PercorsoDatiSkin(Skin skin);
  static std::string PercorsoModelloSkin(Skin skin);

  static std::shared_ptr<DatiSkin> PrendiDatiSkin(Skin skin);
  // Every readable record of the folder "DatiSkin", by skin number.
  static std::vector<std::shared_ptr<DatiSkin>> PrendiTuttiDatiSkin();

  static std::shared_ptr<AssetAmbientazione> PrendiAssetAmbientazione(Ambientazione ambientazione);
  // Every environment asset of the folder, in loading order.
  static std::vector<std::shared_ptr<AssetAmbientazione>> PrendiTuttiAssetAmbientazione();

  // The two level look-ups are defined with the ladder (ladder/RisorseLivelli.cpp),
  // which owns the level record; callers link the ladder library.
  // "Livelli/Livello_" + number (from 1); none if missing.
  static std::shared_ptr<Livello> PrendiLivello(int numero);
  // Levels 1, 2, 3, … up to the first missing number; otherwise every level
  // of the folder in loading order.
  static std::vector<std::shared_ptr<Livello>> PrendiTuttiLivelli(bool usaOrdineCorretto = true);
};

}  // namespace vc
