// SessioneEditor: the editor mode's operations on the ladder builder, one
// method per key. It opens a level (a number, a resource name or a JSON file;
// an empty ladder without one), walks the builder's cursor, creates rungs of
// the chosen kind and orientation, deletes and inspects them, generates a
// random block from a description at the cursor, runs the diagnostics and
// saves the ladder as a level file. Every operation leaves a one-line status
// for the screen; the input (TastieraEditor) and the view (VistaEditor) sit
// on top of it, so tests drive it directly or through scripted keys.
//
// Saving keeps what the ladder does not show: the variables, events, music
// and allowed moves of the level that was opened travel into the saved file.
#pragma once

#include "core/DescrizioneBlocco.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ladder/Livello.h"
#include "tools/editor/DiagnosticaLivello.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vc {

class EditorLivelli;

class SessioneEditor : public Component {
 public:
  // A description the generate key can use.
  struct Descrizione {
    std::string nome;  // "Easy (Cielo)", "Hard (Cielo)", a file name
    DescrizioneBlocco blocco;
  };

  Ref<EditorLivelli> editorLivelli;
  // Where Salva writes; empty: the opened level's own file (or a new level file).
  std::string percorsoSalvataggio;
  // The slots the cursor may go above the top rung, to grow the ladder.
  static constexpr int slotOltreLaCima = 60;

  // Opens `livello` ("" for an empty ladder): "3" is "Livelli/Livello_3", a
  // name is looked up under Livelli/, a path ending in .json (or an existing
  // file) is read from disk. False (logged, empty ladder) when it cannot be read.
  bool Apri(const std::string& livello);

  // ---- cursor ----
  void MuoviCursore(int k);
  void PosizionaCursore(int slot);
  int Cursore() const;
  int NumeroPioli() const;

  // ---- the rung to create ----
  void CambiaTipo(int passo);  // cycles the fourteen kinds (no Nessuno)
  void CambiaOrientamento();   // the side, piece or pistons the kind reads
  void CambiaFase();           // +0.1, back to 0 after 1
  const DatiPiolo& PioloDaCreare() const;
  // "Mezzo, lato Destra" and the like.
  std::string TestoPioloDaCreare() const;

  // ---- rungs ----
  void Crea();
  void Cancella();             // the rung at the cursor
  void CancellaPrecedente();   // cursor down one, then delete
  // Runs ControllaPiolo on the rung at the cursor and shows its text until toggled off.
  void Ispeziona();
  bool IsIspezioneVisibile() const { return ispezioneVisibile_; }
  // The inspection text of the rung at the cursor (it follows the cursor), "NULL" without one.
  std::string TestoIspezione() const;

  // ---- generator ----
  // The environment's easy and hard arcade descriptions, then any added here.
  void AggiungiDescrizione(Descrizione d);
  // Reads a block description file (strictly: the first problem is logged); false when unusable.
  bool AggiungiDescrizioneDaFile(const std::string& percorso);
  void CambiaDescrizione();
  const std::vector<Descrizione>& Descrizioni() const { return descrizioni_; }
  int IndiceDescrizione() const { return indiceDescrizione_; }
  // A block of the chosen description whose first rung is at the cursor; the
  // ladder keeps what lies above it; the cursor goes to the slot after it.
  void Genera();

  // ---- diagnostics and saving ----
  const DiagnosticaLivello& Diagnostica();  // also logs the builder's own diagnostics
  bool IsDiagnosticaVisibile() const { return diagnosticaVisibile_; }
  const DiagnosticaLivello& UltimaDiagnostica() const { return diagnostica_; }
  void NascondiPannelli();
  // The ladder as a level: the builder's map (trailing empty slots dropped,
  // so the finish stands on a rung) with the opened level's other fields.
  std::shared_ptr<Livello> LivelloCorrente();
  // Writes LivelloCorrente() as JSON; false (logged) when it cannot.
  bool Salva();
  // The file Salva writes to ("" when there is none yet).
  std::string DestinazioneSalvataggio() const;

  // Escape asks this before quitting: with unsaved changes the first press
  // only warns, a second one in a row quits.
  bool PuoUscire();

  const std::string& NomeLivello() const { return nome_; }
  const std::string& Stato() const { return stato_; }
  bool IsModificato() const { return modificato_; }

 private:
  EditorLivelli* E() const;
  void MostraGhost();
  void ImpostaDescrizioniAmbientazione();
  void Messaggio(std::string testo);
  std::string NuovoFileLivello() const;

  std::shared_ptr<Livello> aperto_;  // the opened level's fields besides the map
  std::string fileAperto_;           // its file on disk; "" for a new level
  std::string nome_ = "(new level)";
  std::vector<Descrizione> descrizioni_;
  int indiceDescrizione_ = 0;
  DiagnosticaLivello diagnostica_;
  std::string stato_;
  bool ispezioneVisibile_ = false;
  bool diagnosticaVisibile_ = false;
  bool modificato_ = false;
  bool uscitaAvvisata_ = false;  // the unsaved-changes warning is the last thing shown
};

}  // namespace vc
