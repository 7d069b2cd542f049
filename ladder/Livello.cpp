/*
 * Reads level JSON into a Livello, repairing or dropping bad parts with a warning instead of
 * refusing the level. The two loaders fetch the text, from a resource or from a file, and hand it
 * to LeggiLivello, which parses it, sets the name and calls from_json. That reader takes the plain
 * fields, filters the events, cuts the map to its limit and passes it to CorreggiMappa. The name
 * has to be set before from_json runs, because the warnings take it from the level. Only text that
 * cannot be read or parsed, or a root that is not an object, gives no level.
 */
#include "ladder/Livello.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace vc {

namespace {

std::string Etichetta(const std::string& nome) { return nome.empty() ? std::string("(senza nome)") : nome; }

void Avviso(const std::string& nome, const std::string& testo) {
  Debug::LogWarning("LIVELLO: " + Etichetta(nome) + ": " + testo);
}

template <typename T>
void LeggiCampo(const Json& j, const char* campo, T& valore) {
  detail::ReadField(j, campo, valore);
}

// One map entry, read member by member so a bad member spoils only itself.
DatiPiolo LeggiPiolo(const Json& j, size_t indice, const std::string& nome) {
  DatiPiolo d;
  // A bad entry still yields a record, so the slot is kept and the rungs above it do not shift
  // down by one.
  if (!j.is_object()) {
    Avviso(nome, "piolo " + std::to_string(indice) + " non è un oggetto, diventa Nessuno");
    return d;
  }
  from_json(j, d);  // a member of the wrong type keeps its default (logged)
  return d;
}

}  // namespace

// Repairs the map in place and returns false if anything had to change. The enums are compared as
// int32_t because one filled from JSON can hold a number that matches none of its values. The
// limits 1, 2 and 3 are written out by hand: a value added to one of those enums needs its limit
// raised here, or it will be reset to Sinistra.
bool CorreggiMappa(std::vector<DatiPiolo>& mappa, const std::string& nome) {
  bool corretta = true;
  for (size_t i = 0; i < mappa.size(); ++i) {
    DatiPiolo& d = mappa[i];
    const std::string dove = "piolo " + std::to_string(i);
    auto tipo = static_cast<int32_t>(d.tipo);
    if (tipo < 0 || tipo > static_cast<int32_t>(TipoPiolo::Spinato)) {
      Avviso(nome, dove + " di tipo sconosciuto " + std::to_string(tipo) + ", diventa Nessuno");
      // The whole record is reset, not just the kind, so the remaining checks have nothing to look
      // at and are skipped.
      d = DatiPiolo();
      corretta = false;
      continue;
    }
    auto lato = static_cast<int32_t>(d.lato);
    if (lato < 0 || lato > 1) {
      Avviso(nome, dove + ": lato sconosciuto " + std::to_string(lato) + ", diventa Sinistra");
      d.lato = DatiPiolo::Lato::Sinistra;
      corretta = false;
    }
    auto centrale = static_cast<int32_t>(d.latoCentrale);
    if (centrale < 0 || centrale > 2) {
      Avviso(nome, dove + ": latoCentrale sconosciuto " + std::to_string(centrale) + ", diventa Sinistra");
      d.latoCentrale = DatiPiolo::LatoCentrale::Sinistra;
      corretta = false;
    }
    auto movimento = static_cast<int32_t>(d.movimento);
    if (movimento < 0 || movimento > 3) {
      Avviso(nome, dove + ": movimento sconosciuto " + std::to_string(movimento) + ", diventa Sinistra");
      d.movimento = DatiPiolo::MovimentoMobile::Sinistra;
      corretta = false;
    }
    // NaN is neither below 0 nor above 1, so it needs the isfinite test. A phase of 1.7 becomes 1
    // and -0.2 becomes 0, while NaN and both infinities become 0: positive infinity is not clamped
    // to 1.
    if (!std::isfinite(d.fase) || d.fase < 0.0f || d.fase > 1.0f) {
      float corretto = std::isfinite(d.fase) ? std::fmin(std::fmax(d.fase, 0.0f), 1.0f) : 0.0f;
      std::ostringstream testo;
      testo << dove << ": fase " << d.fase << " fuori da [0, 1], diventa " << corretto;
      Avviso(nome, testo.str());
      d.fase = corretto;
      corretta = false;
    }
  }
  return corretta;
}

// nome is left out: it tells where the level was loaded from, and LeggiLivello sets it again on
// reading.
void to_json(Json& j, const Livello& l) {
  j = Json::object();
  j["ambientazione"] = l.ambientazione;
  j["variabili"] = l.variabili;
  j["mosseConsentite"] = l.mosseConsentite;
  j["sovrascriviMusica"] = l.sovrascriviMusica;
  j["tracciaMusicale"] = l.tracciaMusicale;
  j["eventiPiolo"] = l.eventiPiolo;
  j["eventiUpdate"] = l.eventiUpdate;
  j["mappa"] = l.mappa;
}

void from_json(const Json& j, Livello& l) {
  // Leaves l untouched and logs nothing; LeggiLivello reports a non-object root before calling
  // this.
  if (!j.is_object()) return;
  LeggiCampo(j, "ambientazione", l.ambientazione);
  // Runs whether or not the member was present, so an invalid value already held by l is replaced
  // too.
  if (!IsAmbientazioneValida(l.ambientazione)) {
    Avviso(l.nome, "ambientazione sconosciuta " + std::to_string(static_cast<int32_t>(l.ambientazione)) +
                       ", diventa Cielo");
    l.ambientazione = Ambientazione::Cielo;
  }
  LeggiCampo(j, "variabili", l.variabili);
  LeggiCampo(j, "mosseConsentite", l.mosseConsentite);
  LeggiCampo(j, "sovrascriviMusica", l.sovrascriviMusica);
  LeggiCampo(j, "tracciaMusicale", l.tracciaMusicale);
  for (auto [campo, eventi] : {std::pair{"eventiPiolo", &l.eventiPiolo}, std::pair{"eventiUpdate", &l.eventiUpdate}}) {
    // Cleared before the member is looked up, so reading into a level already in use keeps no old
    // events, even when the list is absent or malformed.
    eventi->clear();
    auto it = j.find(campo);
    if (it == j.end() || it->is_null()) continue;
    if (!it->is_array()) {
      Avviso(l.nome, std::string(campo) + " non è una lista, ignorato");
      continue;
    }
    for (const Json& e : *it) {
      if (!e.is_object()) {
        Avviso(l.nome, std::string("un evento di ") + campo + " non è un oggetto, ignorato");
        continue;
      }
      EventoLivello evento;
      from_json(e, evento);
      // Rung numbers past the longest map can never fire (and would overflow
      // the height they fire at): such an event is left out.
      if (evento.piolo < 0 || evento.piolo > Livello::lunghezzaMassimaMappa + 1) {
        Avviso(l.nome, std::string("un evento di ") + campo + " ha il piolo " + std::to_string(evento.piolo) +
                           " fuori da [0, " + std::to_string(Livello::lunghezzaMassimaMappa + 1) + "], ignorato");
        continue;
      }
      eventi->push_back(std::move(evento));
    }
  }
  l.mappa.clear();
  auto it = j.find("mappa");
  // An absent or null map gives no warning here; the empty-map warning at the end covers it.
  if (it != j.end() && !it->is_null() && !it->is_array()) Avviso(l.nome, "la mappa non è una lista, ignorata");
  if (it != j.end() && it->is_array()) {
    size_t n = it->size();
    // The cut comes before the conversion, so the dropped entries cost no memory for rungs and log
    // no warnings of their own.
    if (n > static_cast<size_t>(Livello::lunghezzaMassimaMappa)) {
      Avviso(l.nome, "la mappa ha " + std::to_string(n) + " pioli, tengo i primi " +
                         std::to_string(Livello::lunghezzaMassimaMappa));
      n = Livello::lunghezzaMassimaMappa;
    }
    l.mappa.reserve(n);
    for (size_t i = 0; i < n; ++i) l.mappa.push_back(LeggiPiolo((*it)[i], i, l.nome));
  }
  // LeggiPiolo has dealt with entries and members of the wrong type; this pass deals with values
  // of the right type but out of range.
  CorreggiMappa(l.mappa, l.nome);
  if (l.mappa.empty()) Avviso(l.nome, "la mappa è vuota");
}

std::optional<Livello> LeggiLivello(std::string_view testo, const std::string& nome) {
  std::optional<Json> json = ParseJson(testo, "LIVELLO: " + Etichetta(nome));
  if (!json) {
    Debug::LogError("LIVELLO: " + Etichetta(nome) + " non è un JSON valido, livello non caricato");
    return std::nullopt;
  }
  if (!json->is_object()) {
    Debug::LogError("LIVELLO: " + Etichetta(nome) + " non è un oggetto JSON, livello non caricato");
    return std::nullopt;
  }
  Livello livello;
  livello.nome = nome;
  from_json(*json, livello);
  return livello;
}

std::shared_ptr<Livello> CaricaLivelloDaRisorse(const std::string& percorsoRisorsa) {
  std::optional<std::string> testo = Resources::LoadText(percorsoRisorsa);
  if (!testo) {
    Debug::LogError("LIVELLO: " + percorsoRisorsa + " non trovato");
    return nullptr;
  }
  std::optional<Livello> livello = LeggiLivello(*testo, percorsoRisorsa);
  return livello ? std::make_shared<Livello>(std::move(*livello)) : nullptr;
}

std::shared_ptr<Livello> CaricaLivelloDaFile(const std::string& percorsoFile) {
  // Binary mode keeps the bytes as they are on disk, with no newline conversion. An empty file
  // opens well but gives empty text, which is not valid JSON, so the result is still null.
  std::ifstream in(percorsoFile, std::ios::binary);
  if (!in) {
    Debug::LogError("LIVELLO: non riesco a leggere il file " + percorsoFile);
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::optional<Livello> livello = LeggiLivello(ss.str(), percorsoFile);
  return livello ? std::make_shared<Livello>(std::move(*livello)) : nullptr;
}

// Two rockets, ten other rungs and five empty slots give 2 * 3 + 10 * 0.3 = 9 seconds.
float Livello::GetTempoLivello() const {
  float tempo = 0.0f;
  for (const DatiPiolo& d : mappa) {
    if (d.tipo == TipoPiolo::Razzo)
      tempo += 3.0f;
    else if (d.tipo != TipoPiolo::Nessuno)
      tempo += 0.3f;
  }
  return tempo;
}

}  // namespace vc
