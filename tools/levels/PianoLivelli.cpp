/*
 * Turns a JSON plan into playable levels in two passes. Leggi checks the outline of the plan and
 * keeps each entry's raw JSON; Costruisci later converts one such entry into a Livello, so a bad
 * move, event or map stretch shows up only there. Map stretches are appended in order to one
 * growing vector, whose size tells a generated block where it starts. A failure at either pass
 * gives nullopt and a message in `errore`.
 */
#include "tools/levels/PianoLivelli.h"

#include "engine/Random.h"
#include "ladder/GeneratoreLivelli.h"
#include "ladder/LetturaDescrizioneBlocco.h"
#include "ladder/Livello.h"
#include "tools/levels/SchemaPioli.h"

namespace vc {

namespace {

// Exact, case-sensitive match against the names of the enum's values; `out` is left untouched when
// none fits.
bool LeggiAmbientazione(const std::string& nome, Ambientazione& out) {
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    if (NomeAmbientazione(static_cast<Ambientazione>(i)) == nome) {
      out = static_cast<Ambientazione>(i);
      return true;
    }
  }
  return false;
}

// The list is exhaustive: all eight switches are cleared first, then the named ones are set.
// ["sali", "salta"] leaves the other six off, and an empty list turns off all eight. Repeating a
// name is harmless. On failure `m` has already been reset.
bool LeggiMosse(const Json& lista, DatiMosseConsentite& m, std::string& errore) {
  m = DatiMosseConsentite();
  m.saliAttivo = m.scendiAttivo = m.scambiaManiAttivo = m.saltaAttivo = false;
  m.shimmyAttivo = m.appendiAttivo = m.sparaDestra = m.sparaSinistra = false;
  if (!lista.is_array()) {
    errore = "\"mosse\" must be a list of move names";
    return false;
  }
  for (const Json& v : lista) {
    // An entry that is not a string becomes an empty name, matches no move and is refused below.
    const std::string nome = v.is_string() ? v.get<std::string>() : std::string();
    bool* campo = nome == "sali"            ? &m.saliAttivo
                  : nome == "scendi"        ? &m.scendiAttivo
                  : nome == "scambia"       ? &m.scambiaManiAttivo
                  : nome == "salta"         ? &m.saltaAttivo
                  : nome == "shimmy"        ? &m.shimmyAttivo
                  : nome == "appendi"       ? &m.appendiAttivo
                  : nome == "sparaDestra"   ? &m.sparaDestra
                  : nome == "sparaSinistra" ? &m.sparaSinistra
                                            : nullptr;
    if (!campo) {
      errore = "unknown move \"" + nome + "\"";
      return false;
    }
    *campo = true;
  }
  return true;
}

// Appends to `eventi` as it goes, so entries before a bad one stay in the vector when this returns
// false.
bool LeggiEventi(const Json& lista, std::vector<EventoLivello>& eventi, std::string& errore) {
  if (!lista.is_array()) {
    errore = "events must be a list";
    return false;
  }
  for (const Json& e : lista) {
    if (!e.is_object() || !e.contains("piolo") || !e["piolo"].is_number_integer() || !e.contains("evento") ||
        !e["evento"].is_string()) {
      errore = "an event needs an integer \"piolo\" and an \"evento\" name";
      return false;
    }
    eventi.push_back({e["piolo"].get<int>(), e["evento"].get<std::string>()});
  }
  return true;
}

bool AggiungiTratto(const Json& tratto, int tentativo, std::vector<DatiPiolo>& mappa, std::string& errore) {
  // The text is parsed once and its rungs copied `volte` times. With 0 or less nothing is added,
  // but the text must still parse.
  auto testo = [&](const std::string& schema, int volte) {
    std::optional<std::vector<DatiPiolo>> pezzo = SchemaPioli::Leggi(schema, errore);
    if (!pezzo) return false;
    for (int i = 0; i < volte; ++i) mappa.insert(mappa.end(), pezzo->begin(), pezzo->end());
    return true;
  };
  if (tratto.is_string()) return testo(tratto.get<std::string>(), 1);
  if (tratto.is_object() && tratto.contains("ripeti")) {
    // Read as Json first so the type can be checked before the conversion to int: 2.5 is refused,
    // not truncated.
    if (!tratto["ripeti"].is_string() || !tratto.value("volte", Json(0)).is_number_integer()) {
      errore = "\"ripeti\" needs a text and a whole \"volte\"";
      return false;
    }
    return testo(tratto["ripeti"].get<std::string>(), tratto.value("volte", 0));
  }
  if (tratto.is_object() && tratto.contains("blocco")) {
    // Slots already placed: after a 12-slot text the block is checked and generated for position
    // 12.
    const int posizione = static_cast<int>(mappa.size());
    std::optional<DescrizioneBlocco> d = LeggiDescrizioneBloccoVerificata(tratto["blocco"], posizione, errore);
    if (!d) return false;
    const Json seme = tratto.value("seme", Json(0));
    if (!seme.is_number_unsigned()) {
      errore = "\"seme\" must be a whole number of at least 0";
      return false;
    }
    // Reseeding just before each block makes it depend on its own seed and the attempt, not on
    // numbers drawn earlier. A `seme` of 40 gives 40 at attempt 0 and 42 at attempt 2; text
    // stretches stay the same.
    Random::Seed(seme.get<uint32_t>() + static_cast<uint32_t>(tentativo));
    GeneratoreLivelli generatore;
    std::vector<DatiPiolo> blocco;
    generatore.GeneraLivelloCasuale(*d, posizione, blocco);
    mappa.insert(mappa.end(), blocco.begin(), blocco.end());
    return true;
  }
  errore = "a stretch is a text, {\"ripeti\", \"volte\"} or {\"blocco\", \"seme\"}";
  return false;
}

}  // namespace

// All or nothing: the first bad entry discards those already read.
std::optional<std::vector<VoceLivello>> PianoLivelli::Leggi(const Json& piano, std::string& errore) {
  if (!piano.is_object() || !piano.contains("livelli") || !piano["livelli"].is_array()) {
    errore = "the plan must be an object with a \"livelli\" list";
    return std::nullopt;
  }
  std::vector<VoceLivello> voci;
  for (const Json& v : piano["livelli"]) {
    if (!v.is_object() || !v.contains("nome") || !v["nome"].is_string() || v["nome"].get<std::string>().empty()) {
      errore = "every level needs a \"nome\"";
      return std::nullopt;
    }
    VoceLivello voce;
    voce.nome = v["nome"].get<std::string>();
    const std::string modo = v.value("modalita", std::string("story"));
    if (modo == "race") {
      voce.modalita = Modalita::Race;
    } else if (modo != "story") {
      errore = "level " + voce.nome + ": \"modalita\" is story or race";
      return std::nullopt;
    }
    voce.voce = v;
    // One block anywhere in the map is enough. Without blocks every attempt builds the same map,
    // so retrying is pointless.
    if (v.contains("mappa") && v["mappa"].is_array())
      for (const Json& t : v["mappa"]) voce.haBlocchi |= t.is_object() && t.contains("blocco");
    voci.push_back(std::move(voce));
  }
  return voci;
}

std::optional<Livello> PianoLivelli::Costruisci(const VoceLivello& voce, int tentativo, std::string& errore) {
  const Json& v = voce.voce;
  Livello livello;
  livello.nome = "Livelli/Livello_" + voce.nome;
  // The helpers write to `perche`, and this puts the level's name in front before it reaches
  // `errore`.
  auto fallito = [&](const std::string& perche) {
    errore = "level " + voce.nome + ": " + perche;
    return std::nullopt;
  };
  if (!LeggiAmbientazione(v.value("ambientazione", std::string("Cielo")), livello.ambientazione))
    return fallito("unknown environment \"" + v.value("ambientazione", std::string()) + "\"");
  std::string perche;
  // Without "mosse" the level keeps the default moves, unlike an empty list, which switches them
  // off.
  if (v.contains("mosse") && !LeggiMosse(v["mosse"], livello.mosseConsentite, perche)) return fallito(perche);
  const std::string musica = v.value("musica", std::string());
  livello.sovrascriviMusica = !musica.empty();
  livello.tracciaMusicale.nomeBrano = musica;
  if (v.contains("eventiPiolo") && !LeggiEventi(v["eventiPiolo"], livello.eventiPiolo, perche)) return fallito(perche);
  if (v.contains("eventiUpdate") && !LeggiEventi(v["eventiUpdate"], livello.eventiUpdate, perche))
    return fallito(perche);
  if (v.contains("variabili")) {
    if (!v["variabili"].is_object()) return fallito("\"variabili\" must be an object");
    // The JSON conversion reports a wrong type by throwing; here it becomes an ordinary error.
    try {
      livello.variabili = v["variabili"].get<VariabiliLivello>();
    } catch (const std::exception& e) {
      return fallito(std::string("bad \"variabili\": ") + e.what());
    }
  }
  if (!v.contains("mappa") || !v["mappa"].is_array() || v["mappa"].empty()) return fallito("no \"mappa\"");
  for (const Json& tratto : v["mappa"])
    if (!AggiungiTratto(tratto, tentativo, livello.mappa, perche)) return fallito(perche);
  // A non-empty list can still yield no slots, for instance a single "ripeti" with "volte" 0. This
  // must come before the next check, since back() needs at least one element.
  if (livello.mappa.empty()) return fallito("the map is empty");
  if (livello.mappa.back().tipo == TipoPiolo::Nessuno) return fallito("the top slot is empty: nobody could win");
  return livello;
}

}  // namespace vc
