/*
 * Moves the menu sky from its canvas to the main camera's clearing and back. What has to be
 * restored sits in one static Stato shared by all callers, and calls do not nest: a single
 * Disattiva ends the mode however many times Attiva was called.
 */
#include "menus/CieloMondo.h"

#include "engine/GameObject.h"
#include "menus/CieloMenu.h"
#include "render/Material.h"
#include "render/RenderSettings.h"

namespace vc {

namespace {
struct Stato {
  bool attivo = false;
  Ref<GameObject> cielo;      // the sky canvas switched off
  Ref<Camera> camera;         // the camera whose clearing changed
  CameraClear clearPrecedente = CameraClear::SolidColor;
};
Stato& S() {
  static Stato s;
  return s;
}
}  // namespace

// The flag alone is not enough: once both the sky and the camera are gone there is nothing to
// restore, and Attiva may start afresh with the current ones.
bool CieloMondo::IsAttivo() { return S().attivo && (S().cielo.Get() || S().camera.Get()); }

void CieloMondo::Attiva() {
  Stato& s = S();
  if (IsAttivo()) return;
  s.attivo = true;
  Camera* camera = Camera::Main();
  CieloMenu* cielo = CieloMenu::Trova();
  s.camera.Reset(camera);
  if (camera) {
    // Saved before it is overwritten; the early return above keeps a second Attiva from saving Sky
    // as the mode to restore.
    s.clearPrecedente = camera->ClearFlags();
    camera->SetClearFlags(CameraClear::Sky);
  }
  if (auto m = RenderSettings::SkyMaterial()) {
    // The colours are copied once, so later changes to the canvas sky are not followed.
    m->SetColor("ColoreInAlto", cielo ? cielo->coloreInAlto : Color::Rgb(64, 140, 232));
    m->SetColor("ColoreInBasso", cielo ? cielo->coloreInBasso : Color::Rgb(176, 226, 255));
  }
  s.cielo.Reset(cielo ? cielo->GetGameObject() : nullptr);
  if (cielo) cielo->GetGameObject()->SetActive(false);
}

void CieloMondo::Disattiva() {
  Stato& s = S();
  if (!s.attivo) return;
  s.attivo = false;
  if (Camera* camera = s.camera.Get()) camera->SetClearFlags(s.clearPrecedente);
  if (GameObject* go = s.cielo.Get()) go->SetActive(true);
  s.camera.Reset(nullptr);
  s.cielo.Reset(nullptr);
}

}  // namespace vc
