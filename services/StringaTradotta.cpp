/*
 * Chooses the entry of a translation list that fits a language, and converts such texts to and
 * from JSON. Both getters go through LinguaInUso and Trova on each call and cache nothing, so text
 * and size come from the same entry. Reading can recurse: from_json calls Carica when the JSON is
 * a path, and a counter shared by the nested reads limits the depth.
 */
#include "services/StringaTradotta.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace vc {

namespace {
// A text file naming another text file must not send the reader round in circles.
int& Profondita() {
  static int depth = 0;
  return depth;
}
}  // namespace

// The result points into the list, so it is valid only until the list changes. Of duplicate
// entries the first wins.
const Traduzione* TrovaTraduzione(const std::vector<Traduzione>& lista, SystemLanguage lingua) {
  for (const Traduzione& t : lista)
    if (t.lingua == lingua) return &t;
  return lista.empty() ? nullptr : &lista.front();
}

SystemLanguage StringaTradotta::LinguaInUso() const { return debug ? lingua : Application::GetSystemLanguage(); }

const Traduzione* StringaTradotta::Trova(SystemLanguage l) const { return TrovaTraduzione(listaTraduzioni, l); }

std::string StringaTradotta::GetStringaTradotta() const {
  const Traduzione* t = Trova(LinguaInUso());
  return t ? t->testo : std::string();
}

int StringaTradotta::GetResize() const {
  const Traduzione* t = Trova(LinguaInUso());
  return t ? t->resize : 0;
}

std::optional<StringaTradotta> StringaTradotta::Carica(std::string_view percorso) {
  return Resources::LoadRecord<StringaTradotta>(percorso);
}

std::shared_ptr<StringaTradotta> StringaTradotta::CaricaCondivisa(std::string_view percorso) {
  auto s = Carica(percorso);
  return s ? std::make_shared<StringaTradotta>(std::move(*s)) : nullptr;
}

void to_json(Json& j, const StringaTradotta& s) {
  j = Json::object();
  j["debug"] = s.debug;
  j["lingua"] = std::string(SystemLanguageName(s.lingua));
  j["listaTraduzioni"] = s.listaTraduzioni;
}

void from_json(const Json& j, StringaTradotta& s) {
  if (j.is_string()) {
    const std::string percorso = j.get<std::string>();
    // Four references may be nested. A file that names itself is loaded four times, then the fifth
    // reference is refused and `s` keeps its values.
    if (Profondita() >= 4) {
      Debug::LogWarning("StringaTradotta: \"" + percorso + "\" rimanda a se stessa");
      return;
    }
    ++Profondita();
    auto letta = StringaTradotta::Carica(percorso);
    --Profondita();
    // A failed load leaves `s` as it was.
    if (letta) s = std::move(*letta);
    return;
  }
  if (!j.is_object()) return;
  detail::ReadField(j, "debug", s.debug);
  if (auto it = j.find("lingua"); it != j.end() && it->is_string()) {
    // An unknown name keeps the present language, without a warning here.
    if (auto l = Traduzione::LinguaDaNome(it->get<std::string>())) s.lingua = *l;
  } else if (it != j.end() && it->is_number_integer()) {
    // Goes through Traduzione's reader to share its range check; a number out of range yields
    // English, the default of `t`.
    Traduzione t;
    from_json(Json{{"lingua", *it}}, t);
    s.lingua = t.lingua;
  }
  detail::ReadField(j, "listaTraduzioni", s.listaTraduzioni);
}

}  // namespace vc
