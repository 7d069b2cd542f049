/*
 * Parses a comma-separated key list and plays it back through the input system. Leggi fills two
 * parallel lists, and Update walks them with one index, spending one call on the press and the
 * next on the release.
 */
#include "tools/editor/TastiIniziali.h"

#include "engine/Input.h"

#include <cctype>
#include <optional>

namespace vc {

bool TastiIniziali::Leggi(std::string_view elenco, std::vector<KeyCode>& tasti, std::vector<bool>& conShift,
                          std::string& errato) {
  constexpr std::string_view prefisso = "shift+";
  size_t inizio = 0;
  // The <= lets an empty list, or the end after a trailing comma, be looked up as an empty entry.
  // Entries read before a failure stay in the output lists.
  while (inizio <= elenco.size()) {
    size_t fine = elenco.find(',', inizio);
    if (fine == std::string_view::npos) fine = elenco.size();
    const std::string_view voce = elenco.substr(inizio, fine - inizio);
    std::string_view nome = voce;
    bool shift = false;
    if (nome.size() > prefisso.size()) {
      std::string inizioVoce(nome.substr(0, prefisso.size()));
      for (char& c : inizioVoce) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (inizioVoce == prefisso) {
        shift = true;
        nome.remove_prefix(prefisso.size());
      }
    }
    std::optional<KeyCode> tasto = KeyCodeFromName(nome);
    if (!tasto || *tasto == KeyCode::None) {
      errato = std::string(voce);
      return false;
    }
    tasti.push_back(*tasto);
    conShift.push_back(shift);
    inizio = fine + 1;
  }
  return true;
}

bool TastiIniziali::ConShift(size_t i) const { return i < conShift.size() && conShift[i]; }

void TastiIniziali::Update() {
  // Fed now, the events are seen at the next frame's start.
  if (giu_) {
    Input::FeedKey(tasti[prossimo_], false);
    if (ConShift(prossimo_)) Input::FeedKey(KeyCode::Shift, false);
    giu_ = false;
    ++prossimo_;
    return;
  }
  if (prossimo_ >= tasti.size()) return;
  // Shift goes down before its key and up after it, so it covers the whole press.
  if (ConShift(prossimo_)) Input::FeedKey(KeyCode::Shift, true);
  Input::FeedKey(tasti[prossimo_], true);
  giu_ = true;
}

}  // namespace vc
