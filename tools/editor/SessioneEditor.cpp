/*
 * Holds the level being edited and carries out each editor command on the ladder builder. Apri
 * finds and loads a level, the commands change the builder's rungs, and Salva reads them back
 * through LivelloCorrente and writes the file. The builder owns the cursor, the ladder and the
 * record of the next rung; the session keeps the opened level, the save target, the block
 * descriptions, the unsaved flag and the status line. Commands that change rungs set the unsaved
 * flag, which opening a level and a successful save clear. Most commands do nothing when no
 * builder is linked.
 */
#include "tools/editor/SessioneEditor.h"

#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ladder/EditorLivelli.h"
#include "ladder/GeneratoreLivelli.h"
#include "ladder/LetturaDescrizioneBlocco.h"
#include "ladder/Piolo.h"
#include "presentation/AssetAmbientazione.h"
#include "tools/editor/ParoleEditor.h"
#include "tools/levels/TestoLivello.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace vc {

namespace {

constexpr int kTipi = 14;  // Normale … Spinato: every kind a rung object exists for

bool SoloCifre(const std::string& s) {
  // The empty string is refused explicitly, since all_of is true on an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SembraFile(const std::string& s) {
  std::error_code ec;
  // Either the ending or an existing file is enough, so a path that does not exist yet still
  // counts as a file when it ends in .json. The size test keeps a bare ".json" out.
  return (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) || std::filesystem::is_regular_file(s, ec);
}

std::string Fase(float f) {
  char testo[16];
  std::snprintf(testo, sizeof testo, "%.1f", static_cast<double>(f));
  return testo;
}

}  // namespace

EditorLivelli* SessioneEditor::E() const { return editorLivelli.Get(); }

void SessioneEditor::Messaggio(std::string testo) {
  stato_ = std::move(testo);
  // Every new message takes back the exit warning: after any command that speaks, leaving with
  // unsaved work asks again.
  uscitaAvvisata_ = false;
}

bool SessioneEditor::PuoUscire() {
  if (!modificato_ || uscitaAvvisata_) return true;
  Messaggio("Unsaved changes: S saves them, Esc again quits without saving");
  // Set after Messaggio, which clears it; the other way round the second request would warn again
  // and never get out.
  uscitaAvvisata_ = true;
  return false;
}

namespace {
// "dir/Livello_3.json" → "dir/Livello_3.recovered.json", or the first free "….recovered-N.json" when
// an earlier recovery is there: a save never replaces work recovered before.
std::string FileRecupero(const std::string& file) {
  std::filesystem::path p(file);
  // Only a .json ending is cut off: "Livello_3.json" gives the base "Livello_3", while "note.txt"
  // keeps its whole name.
  const std::string base = p.extension() == ".json" ? p.stem().string() : p.filename().string();
  std::string nome = (p.parent_path() / (base + ".recovered.json")).string();
  for (int n = 2; FileSystem::FileExists(nome) && n < 10000; ++n)
    nome = (p.parent_path() / (base + ".recovered-" + std::to_string(n) + ".json")).string();
  return nome;
}
}  // namespace

bool SessioneEditor::Apri(const std::string& richiesta) {
  EditorLivelli* e = E();
  if (!e) {
    Debug::LogError("EDITOR: nessun EditorLivelli da usare");
    return false;
  }
  std::shared_ptr<Livello> livello;
  // Both save targets of the level opened before are forgotten first, so that a failed opening
  // cannot leave a save aimed at the earlier file.
  fileAperto_.clear();
  fileRecupero_.clear();
  nome_ = richiesta.empty() ? "(new level)" : richiesta;
  bool letto = richiesta.empty();
  // Tested before the number and name forms: an existing file called "3" in the working directory
  // wins over level 3.
  if (!richiesta.empty() && SembraFile(richiesta)) {
    std::error_code ec;
    if (!std::filesystem::exists(richiesta, ec)) {
      fileAperto_ = richiesta;  // a new level, written there on the first save
      letto = true;
      Debug::Log("EDITOR: " + richiesta + " non esiste ancora, scala vuota");
    } else if ((livello = CaricaLivelloDaFile(richiesta))) {
      fileAperto_ = richiesta;
      letto = true;
    } else {
      fileRecupero_ = FileRecupero(richiesta);
    }
    // An unreadable file is never the save target: a save would overwrite what could still be mended by hand.
  } else if (!richiesta.empty()) {
    std::vector<std::string> candidati;
    // "3" looks for Livelli/Livello_3 alone, a text with a slash is taken as it stands, and a bare
    // name is tried as Livelli/name and then as Livelli/Livello_name.
    if (SoloCifre(richiesta)) {
      candidati.push_back("Livelli/Livello_" + richiesta);
    } else if (richiesta.find('/') != std::string::npos) {
      candidati.push_back(richiesta);
    } else {
      candidati = {"Livelli/" + richiesta, "Livelli/Livello_" + richiesta};
    }
    for (const std::string& c : candidati) {
      if (!Resources::IsValidPath(c)) continue;
      std::optional<std::string> file = Resources::FindFile(c);
      if (!file) continue;
      // The first candidate with a file ends the search, even if it cannot be read; a later one is
      // not tried in its place, because that would open a different level than the one found.
      nome_ = c;
      if ((livello = CaricaLivelloDaRisorse(c))) {
        fileAperto_ = *file;
        letto = true;
      } else {
        fileRecupero_ = FileRecupero(*file);
      }
      break;
    }
    if (!livello && !letto) Debug::LogError("EDITOR: livello \"" + richiesta + "\" non trovato, scala vuota");
  }

  // aperto_ is never null from here on, whichever way the opening went; a failed one gets a fresh
  // record.
  aperto_ = livello ? livello : std::make_shared<Livello>();
  e->mosseConsentite = aperto_->mosseConsentite;
  // The builder's fresh record is an empty slot, which creates nothing: the first Space makes a plain rung.
  if (e->datiPioloDaCreare.tipo == TipoPiolo::Nessuno) e->datiPioloDaCreare.tipo = TipoPiolo::Normale;
  e->nomeLivello = nome_;
  if (livello) {
    e->livelloDaCaricare = livello;
    e->CaricaLivello();
  } else {
    // With no level to load, the builder is emptied step by step and given the environment of the
    // fresh record, which the block descriptions below depend on.
    e->livelloDaCaricare.reset();
    e->CancellaLivello();
    e->SetNumeroPioli(0);
    e->ambientazione = e->PrendiAssetAmbientazione(aperto_->ambientazione);
    e->ImpostaAmbientazione(0);
  }
  MostraGhost();
  // Reads the builder's environment, so it has to follow the load or the assignment above.
  ImpostaDescrizioniAmbientazione();
  PosizionaCursore(1);
  modificato_ = false;
  ispezioneVisibile_ = diagnosticaVisibile_ = false;
  // The recovery file is named first, since it tells where S will write; the plain failure message
  // is for a request that matched no file.
  if (!letto && !fileRecupero_.empty())
    Messaggio("Could not read \"" + richiesta + "\": empty ladder; S saves to " + fileRecupero_ + " beside it");
  else if (!letto)
    Messaggio("Could not read \"" + richiesta + "\": empty ladder (save with --save FILE)");
  else if (livello)
    Messaggio("Opened " + nome_ + ": " + std::to_string(livello->mappa.size()) + " slots");
  else
    Messaggio("New level");
  return letto;
}

// ---- cursor ----

int SessioneEditor::Cursore() const { return E() ? E()->cursore : 0; }
int SessioneEditor::NumeroPioli() const { return E() ? E()->numeroPioli : 0; }

void SessioneEditor::PosizionaCursore(int slot) {
  EditorLivelli* e = E();
  if (!e) return;
  // The cursor may go a few slots past the top so that the ladder can grow, but not past the
  // longest map. A negative rung count is taken as 0, which keeps the upper bound from falling
  // below slot 1.
  const int massimo = std::min(std::max(e->numeroPioli, 0) + slotOltreLaCima, Livello::lunghezzaMassimaMappa);
  e->PosizionaCursore(std::clamp(slot, 1, massimo));
}

void SessioneEditor::MuoviCursore(int k) { PosizionaCursore(Cursore() + k); }

// ---- the rung to create ----

const DatiPiolo& SessioneEditor::PioloDaCreare() const {
  // A reference is returned, so the record for a session without a builder has to outlive the
  // call.
  static const DatiPiolo nessuno;
  return E() ? E()->datiPioloDaCreare : nessuno;
}

void SessioneEditor::CambiaTipo(int passo) {
  EditorLivelli* e = E();
  if (!e) return;
  int t = static_cast<int>(e->datiPioloDaCreare.tipo);
  if (t < 1 || t > kTipi) t = 1 - passo;  // from Nessuno (or junk) a step lands on Normale
  // Works on 0 to 13 and adds 1 back; the second + kTipi and % mend the negative remainder of a
  // backward step. From 14, +1 gives 14 % 14 = 0, so 1; from 1, -1 gives -1, then 13, so 14.
  t = (((t - 1 + passo) % kTipi) + kTipi) % kTipi + 1;
  e->datiPioloDaCreare.tipo = static_cast<TipoPiolo>(t);
  Messaggio("Next rung: " + TestoPioloDaCreare());
}

void SessioneEditor::CambiaOrientamento() {
  EditorLivelli* e = E();
  if (!e) return;
  DatiPiolo& d = e->datiPioloDaCreare;
  switch (d.tipo) {
    case TipoPiolo::Mezzo:
    case TipoPiolo::Spezzato:
    case TipoPiolo::Ghiacciato:
      d.lato = d.lato == DatiPiolo::Lato::Sinistra ? DatiPiolo::Lato::Destra : DatiPiolo::Lato::Sinistra;
      break;
    case TipoPiolo::Ghost:
      // Steps through left, right and centre, then back: from centre, (2 + 1) % 3 = 0 is left
      // again.
      d.latoCentrale = static_cast<DatiPiolo::LatoCentrale>((static_cast<int>(d.latoCentrale) + 1) % 3);
      break;
    case TipoPiolo::Mobile:
      d.movimento = static_cast<DatiPiolo::MovimentoMobile>((static_cast<int>(d.movimento) + 1) % 4);
      break;
    default:
      Messaggio(NomeTipoEditor(d.tipo) + " has no side to choose");
      // Leaves at once, so the message just written is not replaced by the "Next rung" one.
      return;
  }
  Messaggio("Next rung: " + TestoPioloDaCreare());
}

void SessioneEditor::CambiaFase() {
  EditorLivelli* e = E();
  if (!e) return;
  float& fase = e->datiPioloDaCreare.fase;
  // Tenths counted as whole numbers, so repeated steps never drift off 0.1, 0.2, …
  const long decimi = std::lround(fase * 10.0f) + 1;
  // Runs from 0.0 to 1.0 and wraps: 0.3 becomes 4 tenths, 0.4, while 1.0 becomes 11 tenths and
  // goes back to 0. The value changes even for a kind that ignores it, and stays in the record
  // when the kind is switched.
  fase = decimi > 10 ? 0.0f : static_cast<float>(decimi) / 10.0f;
  Messaggio(UsaFaseEditor(e->datiPioloDaCreare.tipo) ? "Next rung: " + TestoPioloDaCreare()
                                               : NomeTipoEditor(e->datiPioloDaCreare.tipo) + " ignores its phase (" +
                                                     Fase(fase) + ")");
}

std::string SessioneEditor::TestoPioloDaCreare() const {
  const DatiPiolo& d = PioloDaCreare();
  std::string testo = NomeTipoEditor(d.tipo);
  if (const std::string impostazione = ImpostazioneEditor(d); !impostazione.empty()) testo += ", " + impostazione;
  if (UsaFaseEditor(d.tipo)) testo += ", phase " + Fase(d.fase);
  return testo;
}

// ---- rungs ----

void SessioneEditor::MostraGhost() {
  EditorLivelli* e = E();
  if (!e || !e->containerPioli) return;
  // At design time every ghost is shown: the designer has to see what is there.
  for (Transform* figlio : e->containerPioli->Children()) {
    Piolo* p = figlio->GetGameObject()->GetComponent<Piolo>();
    // Ghosts that have already appeared are skipped, so this can run after every change to the
    // ladder.
    if (p && p->moduloGhost && !p->moduloGhost->apparso) p->moduloGhost->Appari();
  }
}

void SessioneEditor::Crea() {
  EditorLivelli* e = E();
  if (!e) return;
  // Read before the rung is made, so the message names the slot used even if the builder moves its
  // cursor while creating.
  const int slot = e->cursore;
  if (slot < 1) PosizionaCursore(1);
  e->CreaPioloManualmente();
  // The new rung may be a ghost, which would otherwise stay out of the designer's sight.
  MostraGhost();
  modificato_ = true;
  Messaggio("Created " + TestoPioloDaCreare() + " at slot " + std::to_string(std::max(slot, 1)));
}

void SessioneEditor::Cancella() {
  EditorLivelli* e = E();
  if (!e) return;
  // The builder is told about the cursor before its selection is read; Ispeziona keeps the same
  // order.
  e->CursoreMosso();
  Piolo* p = e->pioloSelezionato.Get();
  if (!p) {
    Messaggio("No rung at slot " + std::to_string(e->cursore));
    return;
  }
  // The name is copied now, because the rung's record must not be read once the rung is deleted.
  const std::string nome = NomeTipoEditor(p->dati.tipo);
  e->CancellaPioloSelezionato();
  modificato_ = true;
  Messaggio("Deleted " + nome + " at slot " + std::to_string(e->cursore));
}

void SessioneEditor::CancellaPrecedente() {
  if (Cursore() <= 1) {
    Messaggio("Nothing below slot 1");
    return;
  }
  // The cursor goes down first and stays there, so repeated calls eat the ladder downwards: from
  // slot 5 the rung at 4 goes, then the one at 3. An empty slot still moves the cursor.
  MuoviCursore(-1);
  Cancella();
}

void SessioneEditor::Ispeziona() {
  EditorLivelli* e = E();
  if (!e) return;
  // The second call only closes the panel; opening one panel closes the other, as Diagnostica does
  // in its turn.
  if (ispezioneVisibile_) {
    ispezioneVisibile_ = false;
    return;
  }
  e->CursoreMosso();
  e->ControllaPiolo();
  ispezioneVisibile_ = true;
  diagnosticaVisibile_ = false;
}

std::string SessioneEditor::TestoIspezione() const {
  EditorLivelli* e = E();
  // Reads the selection as it is at this moment and does not refresh it, so the text can change
  // while the panel is open.
  Piolo* p = e ? e->pioloSelezionato.Get() : nullptr;
  return p ? TestoIspezioneEditor(p->dati) : "NULL";
}

// ---- generator ----

void SessioneEditor::ImpostaDescrizioniAmbientazione() {
  // The environment's two go first; descriptions added from files stay after them.
  descrizioni_.erase(std::remove_if(descrizioni_.begin(), descrizioni_.end(),
                                    [](const Descrizione& d) { return d.nome.rfind("Easy (", 0) == 0 || d.nome.rfind("Hard (", 0) == 0; }),
                     descrizioni_.end());
  EditorLivelli* e = E();
  std::shared_ptr<AssetAmbientazione> asset = e ? e->ambientazione : nullptr;
  if (!asset) return;
  const std::string nome = NomeAmbientazione(asset->ambientazione);
  Descrizione facile{"Easy (" + nome + ")", asset->pezziArcadeDifficoltaMinima};
  Descrizione difficile{"Hard (" + nome + ")", asset->pezziArcadeDifficoltaMassima};
  // The names must begin with the same "Easy (" and "Hard (" that the removal above looks for, or
  // old entries would pile up with each opening.
  descrizioni_.insert(descrizioni_.begin(), {std::move(facile), std::move(difficile)});
  // The index keeps its position, not its description: with "Easy" chosen, opening a level of
  // another environment selects that environment's "Easy".
  indiceDescrizione_ = std::clamp(indiceDescrizione_, 0, static_cast<int>(descrizioni_.size()) - 1);
}

void SessioneEditor::AggiungiDescrizione(Descrizione d) {
  // The rung count is worked out on the session's own copy before it is stored. Unlike a
  // description read from a file, this one does not become the selected one.
  d.blocco.CalcolaNumeroPioli();
  descrizioni_.push_back(std::move(d));
}

bool SessioneEditor::AggiungiDescrizioneDaFile(const std::string& percorso) {
  // Reading, parsing and checking can each fail; every failure is logged and returns false with
  // the list and the selection as they were.
  std::optional<std::string> testo = FileSystem::ReadText(percorso);
  if (!testo) {
    Debug::LogError("EDITOR: non riesco a leggere la descrizione " + percorso);
    return false;
  }
  std::optional<Json> json = ParseJson(*testo, "EDITOR: " + percorso);
  if (!json) {
    Debug::LogError("EDITOR: " + percorso + " non è un JSON valido, descrizione ignorata");
    return false;
  }
  std::string errore;
  std::optional<DescrizioneBlocco> d = LeggiDescrizioneBloccoVerificata(*json, 0, errore);
  if (!d) {
    Debug::LogError("EDITOR: " + percorso + ": " + errore + ", descrizione ignorata");
    return false;
  }
  // Shown under the file name alone: "blocks/hard.json" is listed as "hard.json".
  descrizioni_.push_back({std::filesystem::path(percorso).filename().string(), *d});
  indiceDescrizione_ = static_cast<int>(descrizioni_.size()) - 1;
  return true;
}

void SessioneEditor::CambiaDescrizione() {
  if (descrizioni_.empty()) {
    Messaggio("No block description to choose from");
    return;
  }
  // The empty list has already been turned away, which the remainder needs.
  indiceDescrizione_ = (indiceDescrizione_ + 1) % static_cast<int>(descrizioni_.size());
  Messaggio("Block description: " + descrizioni_[static_cast<size_t>(indiceDescrizione_)].nome);
}

void SessioneEditor::Genera() {
  EditorLivelli* e = E();
  if (!e) return;
  if (descrizioni_.empty()) {
    Messaggio("No block description to generate from");
    return;
  }
  const Descrizione& scelta = descrizioni_[static_cast<size_t>(indiceDescrizione_)];
  // A working copy, so that recounting the rungs leaves the listed description alone.
  DescrizioneBlocco d = scelta.blocco;
  d.CalcolaNumeroPioli();
  const int inizio = std::max(Cursore(), 1) - 1;  // the block's first rung lands on the cursor
  // Slots are counted from 0 here, so fine is also the last slot counted from 1: with the cursor
  // at slot 5 and a length of 10, inizio is 4 and fine 14, filling slots 5 to 14. The test comes
  // before generating, so a refused block leaves the ladder as it was.
  const int64_t fine = inizio + GeneratoreLivelli::LunghezzaBlocco(d);
  if (fine > Livello::lunghezzaMassimaMappa) {
    Debug::LogWarning("EDITOR: il blocco finirebbe allo slot " + std::to_string(fine) + ", oltre il massimo di " +
                      std::to_string(Livello::lunghezzaMassimaMappa) + " di un livello; non generato");
    Messaggio("Block too long: it would end past slot " + std::to_string(Livello::lunghezzaMassimaMappa));
    return;
  }
  // Noted before generating: a ladder of 30 slots with a block ending at 14 keeps its top at 30,
  // while one of 10 grows to 14.
  const int cima = e->numeroPioli;
  e->bloccoDaGenerare = d;
  const BloccoLivello blocco = e->GeneraLivelloCasuale(inizio);
  // Generation sets the top to the block's end: the ladder above the block stays part of the level.
  e->SetNumeroPioli(std::max(cima, blocco.indiceFinale));
  MostraGhost();
  modificato_ = true;
  // Just above the block, ready for the next one. This comes after SetNumeroPioli because the
  // cursor's limit is measured from the top.
  PosizionaCursore(blocco.indiceFinale + 1);
  Messaggio("Generated \"" + scelta.nome + "\" at slots " + std::to_string(blocco.indiceIniziale + 1) + "-" +
            std::to_string(blocco.indiceFinale));
}

// ---- diagnostics and saving ----

const DiagnosticaLivello& SessioneEditor::Diagnostica() {
  EditorLivelli* e = E();
  // Without a builder the last result is returned, or the empty one if none was made.
  if (!e) return diagnostica_;
  // Kept and put back at the end, so that reading out the ladder cannot leave the cursor
  // elsewhere.
  const int cursore = e->cursore;
  std::shared_ptr<Livello> ladder = e->SerializzaLivello();
  diagnostica_ = DiagnosticaLivello::Calcola(ladder->mappa);
  // The builder's own diagnostics go to the log, on the ladder as it stands now.
  e->CalcolaPunteggioMassimo();
  // The builder is lent the ladder as it stands for ContaPioli and then gets its own level back;
  // without the last step a later load would start from this snapshot.
  std::shared_ptr<Livello> caricato = e->livelloDaCaricare;
  e->livelloDaCaricare = ladder;
  e->ContaPioli();
  e->livelloDaCaricare = caricato;
  e->PosizionaCursore(cursore);
  if (!diagnostica_.slotFuoriRegola.empty())
    Debug::LogWarning("EDITOR: " + std::to_string(diagnostica_.slotFuoriRegola.size()) +
                      " pioli non rispettano le regole di posizionamento");
  if (diagnostica_.cimaVuota) Debug::LogWarning("EDITOR: l'ultimo slot è vuoto, il traguardo non si raggiunge");
  diagnosticaVisibile_ = true;
  ispezioneVisibile_ = false;
  Messaggio("Diagnostics of " + std::to_string(ladder->mappa.size()) + " slots");
  return diagnostica_;
}

void SessioneEditor::NascondiPannelli() { ispezioneVisibile_ = diagnosticaVisibile_ = false; }

std::shared_ptr<Livello> SessioneEditor::LivelloCorrente() {
  EditorLivelli* e = E();
  // Starts from a copy of the opened level, so whatever the ladder does not supply below is
  // carried over into the saved file and the opened record stays unchanged.
  auto livello = std::make_shared<Livello>(aperto_ ? *aperto_ : Livello());
  if (!e) return livello;
  const int cursore = e->cursore;
  std::shared_ptr<Livello> ladder = e->SerializzaLivello();
  e->PosizionaCursore(cursore);
  while (!ladder->mappa.empty() && ladder->mappa.back().tipo == TipoPiolo::Nessuno) ladder->mappa.pop_back();
  // Trailing empty slots are already gone, so the last entry is a rung; a ladder of empty slots
  // alone leaves the map empty, which Salva refuses. Gaps between rungs stay.
  livello->mappa = std::move(ladder->mappa);
  livello->mosseConsentite = ladder->mosseConsentite;
  // Without an environment asset in the builder, the opened level's own environment is kept.
  if (e->ambientazione) livello->ambientazione = ladder->ambientazione;
  livello->nome = nome_;
  return livello;
}

std::string SessioneEditor::DestinazioneSalvataggio() const {
  // A path given from outside wins, then the file that was opened, then the recovery file. An
  // empty answer means the level has no file yet, and Salva then picks a new one.
  if (!percorsoSalvataggio.empty()) return percorsoSalvataggio;
  return fileAperto_.empty() ? fileRecupero_ : fileAperto_;
}

std::string SessioneEditor::NuovoFileLivello() const {
  const EditorLivelli* e = E();
  const std::string cartella = FileSystem::Join(Resources::ContentDir(), e ? e->percorsoSalvataggio : "Resources/Livelli");
  // Takes the lowest free number, filling gaps: with Livello_1, Livello_2 and Livello_4 there, the
  // new file is Livello_3.
  for (int n = 1;; ++n) {
    const std::string file = FileSystem::Join(cartella, "Livello_" + std::to_string(n) + ".json");
    if (!FileSystem::FileExists(file)) return file;
  }
}

bool SessioneEditor::Salva() {
  EditorLivelli* e = E();
  if (!e) return false;
  std::shared_ptr<Livello> livello = LivelloCorrente();
  if (livello->mappa.empty()) {
    Debug::LogWarning("EDITOR: la scala è vuota, niente da salvare");
    Messaggio("Nothing to save: the ladder has no rung");
    return false;
  }
  // Remembered now, because a successful save has to record the name it picked.
  const bool nuovo = DestinazioneSalvataggio().empty();
  const std::string destinazione = nuovo ? NuovoFileLivello() : DestinazioneSalvataggio();
  // The ladder on screen follows what is written: with 20 slots and the top 2 empty, the map has
  // 18 entries and the top comes down to 18.
  if (static_cast<int>(livello->mappa.size()) < e->numeroPioli) {
    Debug::Log("EDITOR: " + std::to_string(e->numeroPioli - static_cast<int>(livello->mappa.size())) +
               " slot vuoti in cima tolti, il traguardo va sull'ultimo piolo");
    e->SetNumeroPioli(static_cast<int>(livello->mappa.size()));
  }
  const std::filesystem::path cartella = std::filesystem::path(destinazione).parent_path();
  // A bare file name has no parent folder, so there is nothing to create. The result is not tested
  // here; a folder that could not be made shows up when the file is written.
  if (!cartella.empty() && !FileSystem::DirectoryExists(cartella.string())) FileSystem::CreateDirectory(cartella.string());
  if (!SalvaLivello(*livello, destinazione)) {
    Messaggio("Could not write " + destinazione);
    return false;
  }
  // From now on the level has its own file, so the next save goes there instead of taking another
  // number.
  if (nuovo) fileAperto_ = destinazione;
  // Cleared only after the write succeeded; a failed save keeps the warning on leaving.
  modificato_ = false;
  Debug::Log("EDITOR: livello salvato in " + destinazione + " (" + std::to_string(livello->mappa.size()) + " slot)");
  Messaggio("Saved " + destinazione + " (" + std::to_string(livello->mappa.size()) + " slots)");
  return true;
}

}  // namespace vc
