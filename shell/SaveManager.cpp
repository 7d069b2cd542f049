/*
 * Maps each key to a path inside one folder and moves JSON values between that path and the
 * caller. A save builds the text and hands it to DurableWriter; a load flushes that writer first,
 * then tries the key's file, then its backup, and reports which one answered. The folder path and
 * its flag are shared state, filled with the automatic location on first use, so a caller wanting
 * another base must call Inizializza before its first save or load.
 */
#include "shell/SaveManager.h"

#include "engine/DurableWriter.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "framework/OrvelFramework.h"

#include <chrono>
#include <filesystem>

namespace vc {

namespace {
struct Stato {
  std::string percorso;
  bool inizializzato = false;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
Stato& S() {
  static Stato s;
  return s;
}

// Wall-clock time can repeat or step back, so CaricaJson still checks that a name built from it is
// free.
int64_t OraUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

// Calling this again points the store at another folder; files already written stay in the old
// one.
void SaveManager::Inizializza(TipoPercorsoSalvataggio percorsoSalvataggio, const std::string& percorsoManuale) {
  std::string base;
  switch (percorsoSalvataggio) {
    case TipoPercorsoSalvataggio::Automatico: base = GetDataPath(); break;
    case TipoPercorsoSalvataggio::Portable: base = FileSystem::DataPath(); break;
    case TipoPercorsoSalvataggio::Manuale: base = percorsoManuale; break;
  }
  // An empty base would put the folder at the file-system root.
  if (base.empty()) base = FileSystem::DataPath();
  S().percorso = FileSystem::Join(base, cartellaSalvataggio);
  FileSystem::CreateDirectory(S().percorso);
  if (int n = FileSystem::RemoveStaleTemporaryFiles(S().percorso); n > 0)
    Debug::Log("SaveManager: rimossi " + std::to_string(n) + " file temporanei di una scrittura interrotta");
  // Set only once the path is in place. Nothing above may call PrendiPercorsoSalvataggio or
  // PercorsoFile: with the flag still false they would re-enter this method.
  S().inizializzato = true;
  Debug::Log("SaveManager: Inizializzato");
}

void SaveManager::InizializzaSeServe() {
  if (!S().inizializzato) Inizializza(TipoPercorsoSalvataggio::Automatico);
}

std::string SaveManager::PrendiPercorsoSalvataggio() {
  InizializzaSeServe();
  return S().percorso;
}

std::string SaveManager::GetDataPath() {
  if (std::optional<std::string> interno = FileSystem::InternalFilesPath(); interno && !interno->empty()) {
    Debug::Log("Got internal path: " + *interno);
    return *interno;
  }
  Debug::Log("Using fallback path");
  return FileSystem::DataPath();
}

// With a plain name, key "OpzioniVarie" and the default extension give "OpzioniVarie.dat" in the
// folder. Saving and loading must pass the same flag, or they look at different files.
std::string SaveManager::PercorsoFile(const std::string& chiave, bool nomeFileCriptato) {
  InizializzaSeServe();
  const std::string nome = nomeFileCriptato ? OrvelFramework::ToBase64(chiave, true) : chiave;
  return FileSystem::Join(S().percorso, nome + estensione);
}

// The returned text is what was queued, not proof that it reached the disk. The check captures its
// flag by value because it can run after this call has returned.
std::optional<std::string> SaveManager::SalvaJson(const std::string& chiave, const Json& valore, bool valoreCriptato,
                                                  bool nomeFileCriptato) {
  if (chiave.empty()) {
    Debug::LogWarning("SaveManager: La chiave non può essere vuota!");
    return std::nullopt;
  }
  std::string testo = ConvertiInStringa(chiave, valore, valoreCriptato);
  // The file it replaces becomes the last good copy only when it reads back.
  DurableWriter::Write(PercorsoFile(chiave, nomeFileCriptato), testo,
                       [valoreCriptato](std::string_view vecchio) { return LeggiTesto(vecchio, valoreCriptato).has_value(); });
  Debug::Log("SaveManager: Salvato <" + chiave + ">");
  return testo;
}

// A file set aside and a value from the copy can occur together: origine is then CopiaDiRiserva
// and fileMessoDaParte is filled in. A missing file with an unreadable copy counts as Nessuna.
RisultatoCaricamento<Json> SaveManager::CaricaJson(const std::string& chiave, bool valoreCriptato, bool nomeFileCriptato,
                                                   Convertitore convertitore) {
  DurableWriter::Flush();  // a write still on its way is what the file holds
  const std::string percorso = PercorsoFile(chiave, nomeFileCriptato);
  const std::string copia = FileSystem::BackupPath(percorso);
  RisultatoCaricamento<Json> r;

  // A text that reads back and converts to the asked type.
  auto leggi = [&](const std::string& file, std::string& errore) -> std::optional<Json> {
    std::optional<std::string> testo = FileSystem::ReadText(file);
    if (!testo) {
      errore = "non si legge";
      return std::nullopt;
    }
    std::optional<Json> valore = LeggiTesto(*testo, valoreCriptato, &errore);
    // The null destination makes this a dry run, so Carica can convert the accepted value again
    // without testing the result.
    if (valore && !convertitore(*valore, nullptr)) {
      errore = "il valore non è del tipo atteso";
      valore.reset();
    }
    return valore;
  };
  // Sets origine only on success; on failure each caller picks its own, Nessuna or Illeggibile.
  auto daCopia = [&]() {
    if (!FileSystem::FileExists(copia)) return false;
    std::string errore;
    r.valore = leggi(copia, errore);
    if (!r.valore) {
      Debug::LogError("SaveManager: anche l'ultima copia buona di <" + chiave + "> è illeggibile: " + errore);
      return false;
    }
    r.origine = OrigineCaricamento::CopiaDiRiserva;
    Debug::LogWarning("SaveManager: Caricata l'ultima copia buona di <" + chiave + ">");
    return true;
  };

  if (!FileSystem::FileExists(percorso)) {
    // A crash after moving a bad file aside and before the next save leaves only the copy.
    if (!daCopia()) r.origine = OrigineCaricamento::Nessuna;
    return r;
  }
  std::string errore;
  if ((r.valore = leggi(percorso, errore))) {
    r.origine = OrigineCaricamento::File;
    Debug::Log("SaveManager: Caricato <" + chiave + ">");
    return r;
  }
  // Kept, never deleted: the player (or we) may still recover something from it.
  // A name no earlier bad file holds: two in the same millisecond must not overwrite each other.
  r.fileMessoDaParte = percorso + ".illeggibile-" + std::to_string(OraUnixMs());
  // The first name has no counter, so the next one tried ends in "-2".
  for (int n = 2; FileSystem::FileExists(r.fileMessoDaParte); ++n)
    r.fileMessoDaParte = percorso + ".illeggibile-" + std::to_string(OraUnixMs()) + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(percorso, r.fileMessoDaParte, ec);
  // An empty path tells the caller that the move failed and the bad file is still in place.
  if (ec) r.fileMessoDaParte.clear();
  FileSystem::Flush();
  Debug::LogError("SaveManager: <" + chiave + "> illeggibile (" + errore + "), messo da parte in " +
                  (r.fileMessoDaParte.empty() ? std::string("(impossibile: ") + ec.message() + ")" : r.fileMessoDaParte));
  if (!daCopia()) r.origine = OrigineCaricamento::Illeggibile;
  return r;
}

bool SaveManager::Esiste(const std::string& chiave, bool criptato) {
  DurableWriter::Flush();
  return FileSystem::FileExists(PercorsoFile(chiave, criptato));
}

bool SaveManager::Cancella(const std::string& chiave, bool nomeFileCriptato) {
  // A queued write landing after the deletion would bring the file back.
  DurableWriter::Flush();
  if (!FileSystem::DeleteFile(PercorsoFile(chiave, nomeFileCriptato))) return false;
  Debug::Log("SaveManager: Cancellato <" + chiave + ">");
  return true;
}

void SaveManager::CancellaTutto() {
  DurableWriter::Flush();
  const std::string cartella = PrendiPercorsoSalvataggio();
  // No filter on the extension: backups and files set aside go too.
  for (const std::string& nome : FileSystem::ListFiles(cartella)) FileSystem::DeleteFile(FileSystem::Join(cartella, nome));
  Debug::Log("SaveManager: Salvataggi cancellati");
}

// Clears only the state in memory; files on disk remain.
void SaveManager::ReimpostaPerTest() { S() = Stato(); }

}  // namespace vc
