// SaveManager: the store of named values, one file per key in one folder
// ("saveData" under the app's private files folder). A file holds the JSON
// envelope {"chiave":…,"valore":…} of its value, optionally Base64-encoded;
// the file name is the key, or its safe-mode Base64 form.
//
// Writes go through the engine's durable writer: temporary file, fsync,
// rename, folder fsync, and the file it replaces kept as "<file>.bak" when
// that file reads back whole. A value that cannot be read (not Base64, not an
// envelope) never stops the game and is never lost: the file is moved aside
// ("<file>.illeggibile-<time>"), the last good copy is read instead when there
// is one, and the caller learns which of these happened from the result.
#pragma once

#include "engine/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vc {

enum class TipoPercorsoSalvataggio : int32_t { Automatico = 0, Portable = 1, Manuale = 2 };

// Where a loaded value came from.
enum class OrigineCaricamento : int32_t {
  Nessuna = 0,         // no file: the type's default
  File = 1,            // the key's file
  CopiaDiRiserva = 2,  // the file was missing or unreadable; its last good copy
  Illeggibile = 3,     // the file was unreadable (moved aside) and there is no good copy: the default
};

template <typename T>
struct RisultatoCaricamento {
  std::optional<T> valore;  // none with Nessuna and Illeggibile
  OrigineCaricamento origine = OrigineCaricamento::Nessuna;
  std::string fileMessoDaParte;  // the unreadable file's new path
};

class SaveManager {
 public:
  SaveManager() = delete;

  static inline std::string cartellaSalvataggio = "saveData";
  static inline std::string estensione = ".dat";

  // Places the store's folder (base + "/" + cartellaSalvataggio), creates it and
  // clears the temporary files of a write a crash cut short. An empty manual
  // path, or no path from the platform, falls back to the engine's data folder.
  static void Inizializza(TipoPercorsoSalvataggio percorsoSalvataggio = TipoPercorsoSalvataggio::Automatico,
                          const std::string& percorsoManuale = "");
  static std::string PrendiPercorsoSalvataggio();
  // The app's private files folder: the platform's internal one, else the engine's data folder.
  static std::string GetDataPath();

  // Stores the value; the text written, or none for an empty key (nothing written).
  template <typename T>
  static std::optional<std::string> Salva(const std::string& chiave, const T& valore, bool valoreCriptato = true,
                                          bool nomeFileCriptato = false) {
    return SalvaJson(chiave, Json(valore), valoreCriptato, nomeFileCriptato);
  }
  template <typename T>
  static RisultatoCaricamento<T> Carica(const std::string& chiave, bool valoreCriptato = true, bool nomeFileCriptato = false) {
    RisultatoCaricamento<Json> letto = CaricaJson(chiave, valoreCriptato, nomeFileCriptato, &Converte<T>);
    RisultatoCaricamento<T> r;
    r.origine = letto.origine;
    r.fileMessoDaParte = std::move(letto.fileMessoDaParte);
    if (letto.valore) {
      T v{};
      Converte<T>(*letto.valore, &v);
      r.valore = std::move(v);
    }
    return r;
  }
  static bool Esiste(const std::string& chiave, bool criptato = true);
  static bool Cancella(const std::string& chiave, bool nomeFileCriptato = true);
  static void CancellaTutto();

  // The stored text of a value: the envelope's JSON, Base64 when `criptato`.
  static std::string ConvertiInStringa(const std::string& chiave, const Json& valore, bool criptato = true);
  // The envelope's "valore" in a JSON text (not Base64-decoded); none, with the
  // reason, when the text is not an envelope. Never logs (worker threads use it).
  static std::optional<Json> ConvertiInOggetto(std::string_view stringa, std::string* errore = nullptr);
  // A stored text as written (Base64 first when `valoreCriptato`) to its "valore".
  static std::optional<Json> LeggiTesto(std::string_view testo, bool valoreCriptato, std::string* errore = nullptr);
  static std::string PercorsoFile(const std::string& chiave, bool nomeFileCriptato);

  // Tests: forget the folder, so the next call initialises again.
  static void ReimpostaPerTest();

 private:
  using Convertitore = bool (*)(const Json& valore, void* destinazione);  // null destination: only check
  template <typename T>
  static bool Converte(const Json& valore, void* destinazione) {
    // A record's value is an object: anything else is a damaged file, not a new record.
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>)
      if (!valore.is_object()) return false;
    try {
      T v{};
      valore.get_to(v);
      if (destinazione) *static_cast<T*>(destinazione) = std::move(v);
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
  static std::optional<std::string> SalvaJson(const std::string& chiave, const Json& valore, bool valoreCriptato,
                                              bool nomeFileCriptato);
  static RisultatoCaricamento<Json> CaricaJson(const std::string& chiave, bool valoreCriptato, bool nomeFileCriptato,
                                               Convertitore convertitore);
  static void InizializzaSeServe();
};

}  // namespace vc
