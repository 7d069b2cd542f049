/*
 * Turns environment assets into JSON and back, and loads them from the content folder. Templates
 * are written as names and looked up again on reading, so the scenery has to be registered before
 * any lookup. from_json writes over an existing object: a missing key generally keeps the value
 * already there, while an explicit null clears a template. It never sees the file's path, so the
 * two loading functions run Verifica afterwards to settle which environment the asset belongs to.
 */
#include "presentation/AssetAmbientazione.h"

#include "engine/Log.h"
#include "presentation/NumeroNelNome.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "presentation/ScenariAmbientazioni.h"


namespace vc {

namespace {

// No template becomes a JSON null, which LeggiTemplate reads back as none without a warning.
Json NomeTemplate(const Template* t) { return t ? Json(t->name) : Json(nullptr); }

const Template* LeggiTemplate(const Json& nome, const char* campo) {
  if (nome.is_null()) return nullptr;
  if (!nome.is_string()) {
    Debug::LogWarning(std::string("AssetAmbientazione: ") + campo + " deve essere il nome di un template");
    return nullptr;
  }
  return Templates::Find(nome.get<std::string>());  // logs an unknown name
}

// Separates a missing key from a null one: without "oggettoMenu" the field keeps `finora`, with
// "oggettoMenu": null it becomes nullptr.
const Template* LeggiTemplate(const Json& j, const char* campo, const Template* finora) {
  auto it = j.find(campo);
  if (it == j.end()) return finora;
  return LeggiTemplate(*it, campo);
}

void LeggiDescrizione(const Json& j, const char* campo, DescrizioneBlocco& d) {
  detail::ReadField(j, campo, d);
  // Each Quota pairs a pointer to a share member with its JSON name, so one loop checks them all
  // and the warning can name the wrong one. A share of -5 becomes 0.
  for (const DescrizioneBlocco::Quota& q : DescrizioneBlocco::Quote()) {
    if (d.*q.percentuale >= 0.0f) continue;
    Debug::LogWarning(std::string("AssetAmbientazione: ") + campo + "." + q.nomePercentuale + " negativa, uso 0");
    d.*q.percentuale = 0.0f;
  }
  if (d.densita < 0.0f) {
    Debug::LogWarning(std::string("AssetAmbientazione: ") + campo + ".densita negativa, uso 0");
    d.densita = 0.0f;
  }
  // Comes last because the counts derive from the shares: run earlier, it would use the negative
  // values. It also runs when the key is missing, so the counts fit whatever shares were kept.
  d.CalcolaNumeroPioli();
}

// The environment number of "AssetAmbientazione_<n>_<name>", or -1.
int NumeroDaPercorso(const std::string& percorso) {
  const int n = NumeroNelNome(percorso, "AssetAmbientazione_");
  return n >= 0 && IsAmbientazioneValida(static_cast<Ambientazione>(n)) ? n : -1;
}

// The file name decides which environment an asset is; the member is checked against it.
void Verifica(AssetAmbientazione& asset, const std::string& percorso) {
  const int n = NumeroDaPercorso(percorso);
  // A path without a valid number proves nothing, so the member stays. Otherwise the name wins: a
  // file numbered 4 that declares 2 becomes 4. This also corrects a file that omits the member and
  // was left with the default Cielo.
  if (n < 0 || static_cast<int>(asset.ambientazione) == n) return;
  Debug::LogWarning("AssetAmbientazione: " + percorso + " dichiara l'ambientazione " +
                    std::to_string(static_cast<int32_t>(asset.ambientazione)) + ", uso " +
                    NomeAmbientazione(static_cast<Ambientazione>(n)));
  asset.ambientazione = static_cast<Ambientazione>(n);
}

}  // namespace

std::string AssetAmbientazione::PercorsoRisorsa(Ambientazione a) {
  // Appended in place: GCC 12 -O2 warns falsely (-Warray-bounds) on a chain of + from a temporary.
  std::string percorso(cartella);
  // The same prefix that NumeroDaPercorso searches for. Change both together, or Verifica finds no
  // number and checks nothing.
  percorso += "/AssetAmbientazione_";
  percorso += std::to_string(static_cast<int32_t>(a));
  percorso += '_';
  percorso += NomeAmbientazione(a);
  return percorso;
}

void to_json(Json& j, const AssetAmbientazione& a) {
  j = Json::object();
  j["ambientazione"] = a.ambientazione;
  j["tracceMusicali"] = a.tracceMusicali;
  j["tintaUberMaterial"] = a.tintaUberMaterial;
  j["coloreCielo"] = a.coloreCielo;
  Json volanti = Json::array();
  // A null entry is written as null and dropped on reading, so the list can come back shorter.
  for (const Template* t : a.oggettiVolanti) volanti.push_back(NomeTemplate(t));
  j["oggettiVolanti"] = volanti;
  j["oggettiAllaBase"] = NomeTemplate(a.oggettiAllaBase);
  j["oggettiAncoratiAlGiocatore"] = NomeTemplate(a.oggettiAncoratiAlGiocatore);
  j["oggettiPermanenti"] = NomeTemplate(a.oggettiPermanenti);
  j["oggettiTunnel"] = NomeTemplate(a.oggettiTunnel);
  j["oggettoMenu"] = NomeTemplate(a.oggettoMenu);
  j["pezziArcadeDifficoltaMinima"] = a.pezziArcadeDifficoltaMinima;
  j["pezziArcadeDifficoltaMassima"] = a.pezziArcadeDifficoltaMassima;
}

void from_json(const Json& j, AssetAmbientazione& a) {
  if (!j.is_object()) {
    Debug::LogWarning("AssetAmbientazione: il contenuto non è un oggetto");
    return;
  }
  ScenariAmbientazioni::Registra();  // the templates the asset names
  detail::ReadField(j, "ambientazione", a.ambientazione);
  if (!IsAmbientazioneValida(a.ambientazione)) {
    Debug::LogWarning("AssetAmbientazione: ambientazione " + std::to_string(static_cast<int32_t>(a.ambientazione)) +
                      " non valida, uso Cielo");
    // Only provisional for an asset loaded from a file: Verifica can still replace it with the
    // number in the file name.
    a.ambientazione = Ambientazione::Cielo;
  }
  if (auto it = j.find("tracceMusicali"); it != j.end() && it->is_array()) {
    a.tracceMusicali.clear();
    for (const Json& t : *it) {
      // The name is tested before the conversion, so one bad entry costs only itself and the rest
      // of the list is kept.
      if (t.is_object() && t.contains("nomeBrano") && t["nomeBrano"].is_string())
        a.tracceMusicali.push_back(t.get<TracciaMusicale>());
      else
        Debug::LogWarning("AssetAmbientazione: traccia musicale illeggibile ignorata");
    }
  }
  detail::ReadField(j, "tintaUberMaterial", a.tintaUberMaterial);
  detail::ReadField(j, "coloreCielo", a.coloreCielo);
  if (auto it = j.find("oggettiVolanti"); it != j.end()) {
    // Cleared as soon as the key exists, whatever its type: null empties the list silently, a
    // wrong type empties it with a warning. The music list above differs, being replaced only by
    // an array.
    a.oggettiVolanti.clear();
    if (it->is_array()) {
      for (const Json& nome : *it)
        if (const Template* t = LeggiTemplate(nome, "oggettiVolanti")) a.oggettiVolanti.push_back(t);
    } else if (!it->is_null()) {
      Debug::LogWarning("AssetAmbientazione: oggettiVolanti deve essere una lista di template");
    }
  }
  a.oggettiAllaBase = LeggiTemplate(j, "oggettiAllaBase", a.oggettiAllaBase);
  a.oggettiAncoratiAlGiocatore = LeggiTemplate(j, "oggettiAncoratiAlGiocatore", a.oggettiAncoratiAlGiocatore);
  a.oggettiPermanenti = LeggiTemplate(j, "oggettiPermanenti", a.oggettiPermanenti);
  a.oggettiTunnel = LeggiTemplate(j, "oggettiTunnel", a.oggettiTunnel);
  a.oggettoMenu = LeggiTemplate(j, "oggettoMenu", a.oggettoMenu);
  LeggiDescrizione(j, "pezziArcadeDifficoltaMinima", a.pezziArcadeDifficoltaMinima);
  LeggiDescrizione(j, "pezziArcadeDifficoltaMassima", a.pezziArcadeDifficoltaMassima);
}

std::shared_ptr<AssetAmbientazione> CaricaAssetAmbientazioneDaRisorse(Ambientazione a) {
  const std::string percorso = AssetAmbientazione::PercorsoRisorsa(a);
  auto asset = Resources::Load<AssetAmbientazione>(percorso);
  if (asset) Verifica(*asset, percorso);
  return asset;
}

std::vector<std::shared_ptr<AssetAmbientazione>> CaricaTuttiAssetAmbientazioneDaRisorse() {
  std::vector<std::shared_ptr<AssetAmbientazione>> tutti;
  for (const std::string& percorso : Resources::List(AssetAmbientazione::cartella)) {
    auto asset = Resources::Load<AssetAmbientazione>(percorso);
    if (!asset) continue;  // Resources logged why
    Verifica(*asset, percorso);
    // Skipped files leave no gap, so a position in the list is not an environment number; read the
    // asset's `ambientazione` instead.
    tutti.push_back(std::move(asset));
  }
  return tutti;
}

}  // namespace vc
