/*
 * Builds the resource paths of skins and loads their records, putting each through one repair step
 * before a caller sees it. The single and the bulk look-up share that step, so both drop or mend a
 * record in the same way. Environment look-ups are passed straight to their own loader.
 */
#include "presentation/Risorse.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/DatiSkin.h"
#include "presentation/NumeroNelNome.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr std::string_view kCartellaDatiSkin = "DatiSkin";

// The skin number of ".../DatiSkin_<n>_<name>", or -1.
int NumeroDaPercorso(const std::string& percorso) {
  // Gives 14 for "DatiSkin/DatiSkin_14_Homer"; a number outside the enumeration counts as no
  // number.
  const int n = NumeroNelNome(percorso, "DatiSkin_");
  return n >= 0 && IsSkinValida(static_cast<Skin>(n)) ? n : -1;
}

// False when the record cannot stand for any skin.
bool Ripara(DatiSkin& d, const std::string& percorso) {
  // The file name is applied before the validity test below, so a record with an impossible number
  // in a well-named file is rescued instead of dropped. With -1 the record's own number stands.
  const int daNome = NumeroDaPercorso(percorso);
  if (daNome >= 0 && static_cast<int>(d.skin) != daNome) {
    Debug::LogWarning("DatiSkin: " + percorso + " dichiara la skin " + std::to_string(static_cast<int32_t>(d.skin)) +
                      ", uso " + std::string(NomeSkin(static_cast<Skin>(daNome))));
    d.skin = static_cast<Skin>(daNome);
  }
  if (!IsSkinValida(d.skin)) {
    Debug::LogWarning("DatiSkin: " + percorso + " ha la skin " + std::to_string(static_cast<int32_t>(d.skin)) +
                      " che non esiste, la salto");
    return false;
  }
  const int r = static_cast<int>(d.rarita);
  if (r < 0 || r >= kNumeroRarita) {
    Debug::LogWarning("DatiSkin: " + percorso + " ha la rarità " + std::to_string(r) + ", uso Common");
    d.rarita = Rarita::Common;
  }
  // NaN compares false with `<= 0`, so the finite test is what catches it.
  if (!std::isfinite(d.scalaOrologio) || d.scalaOrologio <= 0) {
    Debug::LogWarning("DatiSkin: " + percorso + " ha la scala dell'orologio " + std::to_string(d.scalaOrologio) +
                      ", uso 1");
    d.scalaOrologio = 1.0f;
  }
  return true;
}

// Repairs are written into the loaded object itself. Null means either that nothing loaded or that
// the record was dropped.
std::shared_ptr<DatiSkin> CaricaDatiSkin(const std::string& percorso) {
  std::shared_ptr<DatiSkin> d = Resources::Load<DatiSkin>(percorso);
  if (!d || !Ripara(*d, percorso)) return nullptr;
  return d;
}

}  // namespace

std::string Risorse::PercorsoDatiSkin(Skin skin) {
  // Appended in place: GCC 12 -O2 warns falsely (-Warray-bounds) on a chain of + from a temporary.
  std::string percorso(kCartellaDatiSkin);
  percorso += "/DatiSkin_";
  percorso += std::to_string(static_cast<int32_t>(skin));
  percorso += '_';
  percorso += NomeSkin(skin);
  return percorso;
}

std::string Risorse::PercorsoModelloSkin(Skin skin) { return "Skin/Skin_" + std::string(NomeSkin(skin)); }

std::shared_ptr<DatiSkin> Risorse::PrendiDatiSkin(Skin skin) {
  // Refused before a path is built, so no load is tried.
  if (!IsSkinValida(skin)) {
    Debug::LogWarning("Risorse: nessuna skin numero " + std::to_string(static_cast<int32_t>(skin)));
    return nullptr;
  }
  return CaricaDatiSkin(PercorsoDatiSkin(skin));
}

std::vector<std::shared_ptr<DatiSkin>> Risorse::PrendiTuttiDatiSkin() {
  std::vector<std::shared_ptr<DatiSkin>> tutti;
  for (const std::string& percorso : Resources::List(kCartellaDatiSkin))
    if (auto d = CaricaDatiSkin(percorso)) tutti.push_back(std::move(d));
  // Two files declaring the same skin are both kept, and the stable sort leaves them in listing
  // order.
  std::stable_sort(tutti.begin(), tutti.end(), [](const auto& a, const auto& b) {
    return static_cast<int>(a->skin) < static_cast<int>(b->skin);
  });
  return tutti;
}

std::shared_ptr<AssetAmbientazione> Risorse::PrendiAssetAmbientazione(Ambientazione ambientazione) {
  return CaricaAssetAmbientazioneDaRisorse(ambientazione);
}

std::vector<std::shared_ptr<AssetAmbientazione>> Risorse::PrendiTuttiAssetAmbientazione() {
  return CaricaTuttiAssetAmbientazioneDaRisorse();
}

}  // namespace vc
