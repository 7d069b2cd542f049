// The save store's stored text: the envelope and its Base64 form. Pure
// functions without files or logs, shared by the worker thread's checks and
// the fuzz targets.
#include "framework/OrvelFramework.h"
#include "shell/SaveManager.h"

namespace vc {

std::string SaveManager::ConvertiInStringa(const std::string& chiave, const Json& valore, bool criptato) {
  Json pacchetto = Json::object();
  pacchetto["chiave"] = chiave;
  pacchetto["valore"] = valore;
  std::string json = DumpJson(pacchetto, false);
  return criptato ? OrvelFramework::ToBase64(json) : json;
}

std::optional<Json> SaveManager::ConvertiInOggetto(std::string_view stringa, std::string* errore) {
  Json pacchetto = Json::parse(stringa.begin(), stringa.end(), nullptr, false);
  if (pacchetto.is_discarded()) {
    if (errore) *errore = "non è JSON";
    return std::nullopt;
  }
  if (!pacchetto.is_object() || !pacchetto.contains("valore")) {
    if (errore) *errore = "non è un pacchetto {\"chiave\",\"valore\"}";
    return std::nullopt;
  }
  return std::move(pacchetto["valore"]);
}

std::optional<Json> SaveManager::LeggiTesto(std::string_view testo, bool valoreCriptato, std::string* errore) {
  if (!valoreCriptato) return ConvertiInOggetto(testo, errore);
  std::optional<std::string> json = OrvelFramework::FromBase64(testo);
  if (!json) {
    if (errore) *errore = "non è Base64";
    return std::nullopt;
  }
  return ConvertiInOggetto(*json, errore);
}

}  // namespace vc
