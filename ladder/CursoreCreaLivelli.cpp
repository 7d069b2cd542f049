/*
 * Places rungs one at a time from a transform moved freely over the ladder, and takes them back in
 * reverse order. Crea and Annulla share a stack of references to the placed objects, and each
 * success shifts the transform by one slot, so repeated calls build or unbuild a column.
 */
#include "ladder/CursoreCreaLivelli.h"

#include "core/Costanti.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Piolo.h"

#include <cmath>

namespace vc {

GameObject* CursoreCreaLivelli::Crea() {
  const auto indice = static_cast<int32_t>(tipoDaCreare);
  const Template* modello =
      indice >= 0 && indice < static_cast<int32_t>(templatePioli.size()) ? templatePioli[static_cast<size_t>(indice)] : nullptr;
  if (!modello) {
    Debug::LogWarning("CursoreCreaLivelli: nessun template per il piolo " + NomeTipoPiolo(tipoDaCreare));
    return nullptr;
  }
  Transform* t = GetTransform();
  Vector3 p = t->Position();
  // Snaps to the nearest grid point: with a 10-unit step, y = 47 gives 4.7, rounds to 5 and lands
  // on 50.
  p.x = std::round(p.x / Costanti::distanzaPioliX) * Costanti::distanzaPioliX;
  p.y = std::round(p.y / Costanti::distanzaPioliY) * Costanti::distanzaPioliY;
  p.z = 0;
  EditorLivelli* editor = editorLivelli.Get();
  GameObject* go = Instantiate(modello, editor ? editor->containerPioli : nullptr, p);
  if (!go) return nullptr;
  // The builder's slot map doesn't hold this rung, so its look-ups must switch to scanning the
  // container.
  if (editor) editor->PioloAggiuntoDaFuori();
  if (Piolo* piolo = go->GetComponent<Piolo>())
    piolo->Inizializza(editor ? editor->controllerLivello.Get() : nullptr, DatiPiolo(tipoDaCreare));
  creati_.emplace_back(go);
  t->SetPosition(p + Vector3(0, Costanti::distanzaPioliY, 0));
  return go;
}

// Rungs already destroyed elsewhere are dropped first, without moving the cursor down for them.
void CursoreCreaLivelli::Annulla() {
  while (!creati_.empty() && !creati_.back().IsValid()) creati_.pop_back();
  if (creati_.empty()) return;
  GameObject* ultimo = creati_.back().Get();
  creati_.pop_back();
  if (Engine::InFrame())
    Object::Destroy(ultimo);
  else
    Engine::DestroyImmediate(ultimo);
  GetTransform()->Translate(Vector3(0, -Costanti::distanzaPioliY, 0));
}

}  // namespace vc
