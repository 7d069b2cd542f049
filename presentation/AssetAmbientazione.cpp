#include "presentation/AssetAmbientazione.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace vc {

namespace {

Json NomeTemplate(const Template* t) { return t ? Json(t->name) : Json(nullptr); }

const Template* LeggiTemplate(const Json& j, const char* campo) {
  auto it = j.find(campo);
  if (it == j.end() || it->is_null()) return nullptr;
  if (!it->is_string()) {
    Debug::LogWarning(std::string("AssetAmbientazione: ") + campo + " deve essere il nome di un template");
    return nullptr;
  }
  return Templates::Find(it->get<std::string>());  // logs an unknown name
}

}  // namespace

std::string AssetAmbientazione::PercorsoRisorsa(Ambientazione a) {
  return "AssetAmbientazioni/AssetAmbientazione_" + std::to_string(static_cast<int32_t>(a)) + "_" +
         NomeAmbientazione(a);
}

void to_json(Json& j, const AssetAmbientazione& a) {
  j = Json::object();
  j["ambientazione"] = a.ambientazione;
  j["tracceMusicali"] = a.tracceMusicali;
  j["tintaUberMaterial"] = a.tintaUberMaterial;
  j["coloreCielo"] = a.coloreCielo;
  Json volanti = Json::array();
  for (const Template* t : a.oggettiVolanti) volanti.push_back(NomeTemplate(t));
  j["oggettiVolanti"] = volanti;
  j["oggettiAllaBase"] = NomeTemplate(a.oggettiAllaBase);
  j["oggettiAncoratiAlGiocatore"] = NomeTemplate(a.oggettiAncoratiAlGiocatore);
  j["oggettiPermanenti"] = NomeTemplate(a.oggettiPermanenti);
  j["oggettiTunnel"] = NomeTemplate(a.oggettiTunnel);
}

void from_json(const Json& j, AssetAmbientazione& a) {
  if (!j.is_object()) return;
  detail::ReadField(j, "ambientazione", a.ambientazione);
  detail::ReadField(j, "tracceMusicali", a.tracceMusicali);
  detail::ReadField(j, "tintaUberMaterial", a.tintaUberMaterial);
  detail::ReadField(j, "coloreCielo", a.coloreCielo);
  a.oggettiVolanti.clear();
  if (auto it = j.find("oggettiVolanti"); it != j.end() && it->is_array())
    for (const Json& nome : *it)
      if (nome.is_string())
        if (const Template* t = Templates::Find(nome.get<std::string>())) a.oggettiVolanti.push_back(t);
  a.oggettiAllaBase = LeggiTemplate(j, "oggettiAllaBase");
  a.oggettiAncoratiAlGiocatore = LeggiTemplate(j, "oggettiAncoratiAlGiocatore");
  a.oggettiPermanenti = LeggiTemplate(j, "oggettiPermanenti");
  a.oggettiTunnel = LeggiTemplate(j, "oggettiTunnel");
}

std::shared_ptr<AssetAmbientazione> CaricaAssetAmbientazioneDaRisorse(Ambientazione a) {
  return Resources::Load<AssetAmbientazione>(AssetAmbientazione::PercorsoRisorsa(a));
}

}  // namespace vc
