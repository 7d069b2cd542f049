/*
 * Builds, clears and reads back the ladder through one cursor whose slot, position and selected
 * rung are shared by nearly every operation. Levels and generated blocks both end in CreaLivello,
 * which feeds each map entry to CreaPiolo through datiPioloDaCreare. Look-ups go through the slot
 * map while the builder made every rung itself, and scan the container once an outside rung is
 * reported. Code that writes the cursor's slot directly must call CursoreMosso before relying on
 * the position or selection.
 */
#include "ladder/EditorLivelli.h"

#include "core/Costanti.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Livello.h"
#include "ladder/Piolo.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/OggettoVolante.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr float kY = Costanti::distanzaPioliY;

// Every live child's rung: destroyed children are no longer part of the ladder,
// even while they wait for the end of the frame.
template <typename Pred>
Piolo* PrimoPiolo(const Transform* container, Pred pred) {
  // A null container yields no rung, so cursor moves work before the scene is wired up.
  if (!container) return nullptr;
  for (Transform* figlio : container->Children()) {
    GameObject* go = figlio->GetGameObject();
    if (go->IsDestroyed()) continue;
    if (!pred(figlio)) continue;
    if (Piolo* p = go->GetComponent<Piolo>()) return p;
  }
  return nullptr;
}

}  // namespace

// ---- cursor ----

void EditorLivelli::PosizionaCursore(int n) {
  cursore = n;
  CursoreMosso();
}

void EditorLivelli::MuoviCursore(int k) {
  cursore += k;
  CursoreMosso();
}

void EditorLivelli::Avanza() { MuoviCursore(1); }
void EditorLivelli::Indietreggia() { MuoviCursore(-1); }

// The position must be refreshed first, because the selection compares rungs against it.
void EditorLivelli::CursoreMosso() {
  posizioneCursore = GetPosizioneCursore();
  SelezionaPiolo();
}

void EditorLivelli::SelezionaPiolo() {
  const Vector3 c = posizioneCursore;
  const auto alCursore = [c](Transform* t) {
    Vector3 d = t->Position() - c;
    // The squared distance is compared, so a rung counts within one unit of the cursor; slots are
    // 10 apart, so a neighbour's resting rung can't match.
    return glm::dot(d, d) < 1.0f;
  };
  if (!soloPerSlot_) {
    pioloSelezionato.Reset(PrimoPiolo(containerPioli, alCursore));
    return;
  }
  // The cursor stands on its slot's point, so the rung at it is the one made there,
  // unless that one has moved away (a rocket in flight or landed).
  Piolo* p = PioloDelloSlot(cursore);
  pioloSelezionato.Reset(p && alCursore(p->GetTransform()) ? p : nullptr);
}

// Can return a rung that has left its slot; callers that need it at the cursor check its position
// themselves. A rung awaiting destruction counts as absent.
Piolo* EditorLivelli::PioloDelloSlot(int slot) const {
  auto it = pioliPerSlot_.find(slot);
  if (it == pioliPerSlot_.end()) return nullptr;
  Piolo* p = it->second.Get();
  return p && !p->GetGameObject()->IsDestroyed() ? p : nullptr;
}

Vector3 EditorLivelli::GetPosizioneCursore() const { return Vector3(0, kY * static_cast<float>(cursore), 0); }

bool EditorLivelli::IsPioloSelezionato() const { return pioloSelezionato.IsValid(); }

Piolo* EditorLivelli::PrendiPiolo(float coordinata) const {
  return PrimoPiolo(containerPioli, [coordinata](Transform* t) { return std::fabs(t->Position().y - coordinata) < 0.5f; });
}

// Height 47 gives 4.7 and so slot 5; halves round away from zero, so 45 also gives 5.
int EditorLivelli::SlotDaAltezza(float altezza) { return static_cast<int>(std::lround(altezza / kY)); }

// ---- rungs ----

void EditorLivelli::Distruggi(GameObject* oggetto) {
  if (!oggetto) return;
  // While the game runs destruction waits for the end of the frame; set-up
  // and design-time code (outside the frame loop) removes at once.
  if (Engine::InFrame())
    Object::Destroy(oggetto);
  else
    Engine::DestroyImmediate(oggetto);
}

void EditorLivelli::CreaPiolo(bool creatoDallInspector) {
  // An earlier call may have advanced only the slot number, so position and selection are brought
  // up to date before anything is replaced.
  CursoreMosso();
  // The old rung goes before the kind is looked at, so a Nessuno entry clears its slot.
  if (Piolo* vecchio = pioloSelezionato.Get()) Distruggi(vecchio->GetGameObject());
  pioloSelezionato.Reset();

  const auto tipo = static_cast<int32_t>(datiPioloDaCreare.tipo);
  // This range check guards both the template index and the bit shift used for the warning below.
  if (tipo < 0 || tipo >= static_cast<int32_t>(templatePioli.size())) {
    Debug::LogWarning("EditorLivelli: tipo di piolo sconosciuto " + std::to_string(tipo) + " allo slot " +
                      std::to_string(cursore) + ", nessun piolo creato");
  } else if (const Template* modello = templatePioli[static_cast<size_t>(tipo)]) {
    GameObject* go = Instantiate(modello, containerPioli, posizioneCursore);
    if (go) {
      if (Piolo* piolo = go->GetComponent<Piolo>()) {
        // The rung gets its controller and record before it is selected or registered under its
        // slot.
        piolo->Inizializza(controllerLivello.Get(), datiPioloDaCreare);
        pioloSelezionato.Reset(piolo);
        pioliPerSlot_[cursore].Reset(piolo);
      }
    }
  } else if (datiPioloDaCreare.tipo != TipoPiolo::Nessuno && !(templateMancantiSegnalati_ & (1u << tipo))) {
    // One bit per kind keeps a long level from repeating the warning: kind 3 sets bit value 8, and
    // later rungs of that kind stay silent.
    templateMancantiSegnalati_ |= 1u << tipo;
    Debug::LogWarning("EditorLivelli: nessun template per il piolo " + NomeTipoPiolo(datiPioloDaCreare.tipo));
  }

  if (!creatoDallInspector) {
    // Only the number advances here, sparing a look-up per rung; position and selection stay on
    // the rung just made.
    ++cursore;
    return;
  }
  // Kinds that carry the climber clear the slots they pass over. With a distance of 5 from slot 3,
  // slots 4 to 7 are emptied and the cursor stops at 7.
  switch (datiPioloDaCreare.tipo) {
    case TipoPiolo::Salterino: MuoviCursoreCancellandoTuttoSulCammino(Costanti::distanzaPioloSalterino - 1); break;
    case TipoPiolo::Teletrasporto: MuoviCursoreCancellandoTuttoSulCammino(Costanti::distanzaTeletrasporto - 1); break;
    case TipoPiolo::Razzo: MuoviCursoreCancellandoTuttoSulCammino(GeneratoreLivelli::ingombroRazzo - 1); break;
    default: MuoviCursore(1); break;
  }
  // Grows the ladder only when the cursor has passed its top: with 10 slots, a plain rung made at
  // slot 11 moves the cursor to 12 and the top to 11.
  if (cursore > numeroPioli) {
    numeroPioli = cursore - 1;
    AggiornaNumeroPioli();
  }
}

void EditorLivelli::CancellaPioloSelezionato() {
  if (Piolo* p = pioloSelezionato.Get()) Distruggi(p->GetGameObject());
  pioloSelezionato.Reset();
}

void EditorLivelli::CancellaPrecedente() {
  MuoviCursore(-1);
  CancellaPioloSelezionato();
}

// Empties the k slots above the cursor and stops on the last; the starting slot is kept, and k of
// zero or less does nothing.
void EditorLivelli::MuoviCursoreCancellandoTuttoSulCammino(int k) {
  for (int i = 0; i < k; ++i) {
    MuoviCursore(1);
    CancellaPioloSelezionato();
  }
}

// The final index is exclusive: a block from 5 to 8 removes slots 5, 6 and 7.
void EditorLivelli::CancellaBloccoLivello(const BloccoLivello& blocco) {
  if (!soloPerSlot_) {
    for (int slot = blocco.indiceIniziale; slot < blocco.indiceFinale; ++slot) {
      PosizionaCursore(slot);
      CancellaPioloSelezionato();
    }
    return;
  }
  // By the slot each rung was made at, not by where it stands now: a rocket
  // ridden (or let go mid-flight) has left its slot and must go with its block.
  for (int slot = blocco.indiceIniziale; slot < blocco.indiceFinale; ++slot) {
    auto it = pioliPerSlot_.find(slot);
    if (it == pioliPerSlot_.end()) continue;
    if (Piolo* p = PioloDelloSlot(slot)) Distruggi(p->GetGameObject());
    // The entry goes even when its rung is already dead, so the map doesn't grow as blocks come
    // and go.
    pioliPerSlot_.erase(it);
  }
  if (blocco.indiceFinale > blocco.indiceIniziale) {
    // Leaves the cursor on the block's last slot, where the scanning branch above also ends.
    cursore = blocco.indiceFinale - 1;
    posizioneCursore = GetPosizioneCursore();
  }
  pioloSelezionato.Reset();
}

// ---- level ----

void EditorLivelli::CreaLivello(int posizioneIniziale) {
  if (!livelloDaCaricare) {
    Debug::LogWarning("Seleziona un livello da caricare!");
    return;
  }
  const std::vector<DatiPiolo>& mappa = livelloDaCaricare->mappa;
  // Starting at 20 with 15 entries, the top becomes 35 and the rungs fill slots 21 to 35.
  numeroPioli = posizioneIniziale + static_cast<int>(mappa.size());
  AggiornaNumeroPioli();
  for (size_t i = 0; i < mappa.size(); ++i) {
    cursore = posizioneIniziale + static_cast<int>(i) + 1;
    CursoreMosso();
    // CreaPiolo takes its input from this field, so after a build it holds the map's last entry.
    datiPioloDaCreare = mappa[i];
    CreaPiolo(false);
  }
}

void EditorLivelli::CaricaLivello() {
  if (!livelloDaCaricare) {
    Debug::LogWarning("Seleziona un livello da caricare!");
    return;
  }
  // Clearing must come first: it resets the slot map and the rung count that CreaLivello then
  // sets.
  CancellaLivello();
  CreaLivello(0);
  ambientazione = PrendiAssetAmbientazione(livelloDaCaricare->ambientazione);
  ImpostaAmbientazione(0);
}

void EditorLivelli::CancellaLivello() {
  if (containerPioli) {
    // Works on a copy, since immediate destruction can change the child list during the loop.
    std::vector<Transform*> figli = containerPioli->Children();
    for (Transform* figlio : figli) Distruggi(figlio->GetGameObject());
  }
  pioliPerSlot_.clear();
  // With the container emptied, no outside rung remains, so look-ups by slot are valid again.
  soloPerSlot_ = true;
  cursore = 1;
  CursoreMosso();
  numeroPioli = 1;
  AggiornaNumeroPioli();
}

// Slot i + 1 becomes entry i; a slot without a rung keeps the default record, whose kind is
// Nessuno. The walk leaves the cursor on the top slot.
std::shared_ptr<Livello> EditorLivelli::SerializzaLivello() {
  auto livello = std::make_shared<Livello>();
  if (ambientazione) livello->ambientazione = ambientazione->ambientazione;
  livello->mosseConsentite = mosseConsentite;
  livello->nome = nomeLivello;
  livello->mappa.resize(static_cast<size_t>(std::max(numeroPioli, 0)));
  for (int i = 0; i < numeroPioli; ++i) {
    PosizionaCursore(i + 1);
    if (Piolo* p = pioloSelezionato.Get()) livello->mappa[static_cast<size_t>(i)] = p->dati;
  }
  return livello;
}

void EditorLivelli::SetNumeroPioli(int n) {
  numeroPioli = n;
  AggiornaNumeroPioli();
}

void EditorLivelli::AggiornaNumeroPioli() {
  ImpostaAsteLaterali();
  ImpostaTraguardo();
}

void EditorLivelli::ImpostaAsteLaterali() {
  if (asteLaterali)
    asteLaterali->GetTransform()->SetLocalScale(Vector3(1, 5 + static_cast<float>(numeroPioli + 2) * kY, 1));
}

// Arcade hides the finish line; otherwise it sits at the top slot, at height 200 for 20 slots.
void EditorLivelli::ImpostaTraguardo() {
  if (!traguardo) return;
  IControllerLivello* c = controllerLivello.Get();
  if (c && c->IsArcade()) {
    traguardo->SetActive(false);
    return;
  }
  traguardo->SetActive(true);
  traguardo->GetTransform()->SetPosition(Vector3(0, kY * static_cast<float>(numeroPioli), 0));
}

// ---- generator ----

void EditorLivelli::CambiaDescrizioneBloccoDaGenerare(const DescrizioneBlocco& descrizione) {
  bloccoDaGenerare = descrizione;
  // A running controller overrides the description's length, which must happen before the rung
  // numbers are computed from it.
  if (IControllerLivello* c = controllerLivello.Get()) bloccoDaGenerare.lunghezzaDesiderata = c->LunghezzaBlocchiArcade();
  bloccoDaGenerare.CalcolaNumeroPioli();
}

void EditorLivelli::ResettaNumeroPioliDaGenerare() { bloccoDaGenerare.Resetta(); }

BloccoLivello EditorLivelli::GeneraLivelloCasuale(int posizioneIniziale) {
  BloccoLivello blocco = generatore_.GeneraLivelloCasuale(bloccoDaGenerare, posizioneIniziale, mappaGenerata_);
  numeroPioli = posizioneIniziale + static_cast<int>(mappaGenerata_.size());
  AggiornaNumeroPioli();
  auto livello = std::make_shared<Livello>(mappaGenerata_);
  livello->mosseConsentite = mosseConsentite;
  // The generated map replaces the level to load, because CreaLivello reads only from there.
  livelloDaCaricare = std::move(livello);
  CreaLivello(posizioneIniziale);
  return blocco;
}

// ---- design-time aids ----

void EditorLivelli::LimitaPosizione() {
  Transform* t = GetTransform();
  Vector3 p = t->Position();
  p.x = std::round(p.x / Costanti::distanzaPioliX) * Costanti::distanzaPioliX;
  p.y = std::round(p.y / kY) * kY;
  // The inner max keeps the upper bound from falling below slot 1 on an empty ladder, as
  // std::clamp requires. With 20 slots, y = 237 rounds to 240 and is held at 200.
  p.y = std::clamp(p.y, kY, std::max(kY, kY * static_cast<float>(numeroPioli)));
  p.z = 0;
  t->SetPosition(p);
}

// Counts the rungs present except teleports, less one: 20 slots with 2 empty and 1 teleport give
// 17 - 1 = 16. Moves the cursor to the top slot.
int EditorLivelli::CalcolaPunteggioMassimo() {
  int totale = 0;
  for (int slot = 1; slot <= numeroPioli; ++slot) {
    PosizionaCursore(slot);
    if (Piolo* p = pioloSelezionato.Get()) totale += p->IsTeletrasporto() ? 0 : 1;
  }
  Debug::Log(std::to_string(totale - 1));
  return totale - 1;
}

void EditorLivelli::ContaPioli() const {
  if (!livelloDaCaricare) return;
  for (const DatiPiolo& d : livelloDaCaricare->mappa) Debug::Log(NomeTipoPiolo(d.tipo));
}

void EditorLivelli::ControllaPiolo() const {
  Piolo* p = pioloSelezionato.Get();
  vc::ControllaPiolo(p ? &p->dati : nullptr);
}

}  // namespace vc
