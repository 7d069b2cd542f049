/*
 * Translates input into session commands, keys first and then the mouse, and does nothing without
 * a session. Arrow keys go through Ripeti, which keeps a separate timer for each direction; other
 * keys act once per press. Clicks become slots by casting a ray from the camera.
 */
#include "tools/editor/TastieraEditor.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "render/Camera.h"
#include "tools/editor/SessioneEditor.h"
#include "tools/editor/VistaEditor.h"

#include <cmath>

namespace vc {

std::optional<int> TastieraEditor::SlotSotto(Vector2 pixel) const {
  const Camera* cam = telecamera.Get();
  if (!cam) return std::nullopt;
  Vector3 origine, direzione;
  cam->ScreenPointToRay(pixel, origine, direzione);
  if (std::fabs(direzione.z) < 1e-6f) return std::nullopt;
  // Solves origine.z + t * direzione.z = 0: from z = -20 with direction z 0.8, t is 25. A negative
  // t means the plane lies behind the camera.
  const float t = -origine.z / direzione.z;
  if (t < 0) return std::nullopt;
  return EditorLivelli::SlotDaAltezza(origine.y + t * direzione.y);
}

void TastieraEditor::Update() {
  SessioneEditor* s = sessione.Get();
  if (!s) return;
  Tasti(*s);
  Mouse(*s);
}

void TastieraEditor::Ripeti(SessioneEditor& s, KeyCode tasto, int verso, Ripetizione& r) {
  if (!Input::GetKey(tasto)) return;
  const int passo = Input::GetKey(KeyCode::Shift) ? 10 : 1;
  if (Input::GetKeyDown(tasto)) {
    r = Ripetizione{0, ritardoRipetizione};
    s.MuoviCursore(verso * passo);
    return;
  }
  r.tenuto += Time::UnscaledDeltaTime();
  int passi = 0;
  // Counts the repeats due since the last frame, so speed does not depend on frame rate: going
  // from 0.30 to 0.42 s held passes 0.35 and 0.40, giving 2 steps.
  for (; r.tenuto >= r.prossimo; r.prossimo += intervalloRipetizione) ++passi;
  if (passi > 0) s.MuoviCursore(verso * passo * passi);
}

void TastieraEditor::Tasti(SessioneEditor& s) {
  Ripeti(s, KeyCode::UpArrow, 1, su_);
  Ripeti(s, KeyCode::DownArrow, -1, giu_);
  const bool shift = Input::GetKey(KeyCode::Shift);
  if (Input::GetKeyDown(KeyCode::Tab)) s.CambiaTipo(shift ? -1 : 1);
  if (Input::GetKeyDown(KeyCode::O)) s.CambiaOrientamento();
  if (Input::GetKeyDown(KeyCode::F)) s.CambiaFase();
  if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Enter)) s.Crea();
  if (Input::GetKeyDown(KeyCode::X)) s.Cancella();
  if (Input::GetKeyDown(KeyCode::Backspace)) s.CancellaPrecedente();
  if (Input::GetKeyDown(KeyCode::I)) s.Ispeziona();
  if (Input::GetKeyDown(KeyCode::D)) s.CambiaDescrizione();
  if (Input::GetKeyDown(KeyCode::G)) s.Genera();
  if (Input::GetKeyDown(KeyCode::C)) {
    if (s.IsDiagnosticaVisibile())
      s.NascondiPannelli();
    else
      s.Diagnostica();
  }
  if (Input::GetKeyDown(KeyCode::S)) s.Salva();
  if (Input::GetKeyDown(KeyCode::Z))
    if (VistaEditor* v = vista.Get()) v->CambiaZoom();
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // An open panel takes this Escape, so quitting needs another press.
    if (s.IsIspezioneVisibile() || s.IsDiagnosticaVisibile())
      s.NascondiPannelli();
    else if (s.PuoUscire())
      Application::Quit();
  }
}

void TastieraEditor::Mouse(SessioneEditor& s) {
  const bool sinistro = Input::GetMouseButtonDown(0), destro = Input::GetMouseButtonDown(1);
  if (!sinistro && !destro) return;
  std::optional<int> slot = SlotSotto(Input::MousePosition());
  if (!slot) return;
  // The cursor is placed first because Crea builds at the cursor.
  s.PosizionaCursore(*slot);
  if (destro) s.Crea();
}

}  // namespace vc
