#include "tools/editor/VistaEditor.h"

#include "core/Costanti.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/Camera.h"
#include "render/TextMesh.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/TemplatePioli.h"
#include "tools/editor/SessioneEditor.h"

#include <algorithm>
#include <cmath>

namespace vc {

const char* const VistaEditor::testoAiuto =
    "<b>Up/Down</b> cursor (Shift: 10)    <b>Click</b> go to slot    <b>Right click</b> create there    "
    "<b>Z</b> zoom    <b>Esc</b> close panel / quit\n"
    "<b>Tab</b> next kind (Shift: back)    <b>O</b> side    <b>F</b> phase    <b>Space</b> create    "
    "<b>X</b> delete    <b>Backspace</b> delete below\n"
    "<b>I</b> inspect    <b>D</b> block description    <b>G</b> generate block    <b>C</b> diagnostics    "
    "<b>S</b> save";

std::string VistaEditor::ColoraVeroFalso(std::string testo) {
  // On screen yes and no read at a glance.
  for (auto [valore, colore] : {std::pair{": yes\n", ": <color=#7CF29A>yes</color>\n"},
                                std::pair{": no\n", ": <color=#9AA3B5>no</color>\n"}}) {
    const std::string cerca = valore, metti = colore;
    for (size_t i = testo.find(cerca); i != std::string::npos; i = testo.find(cerca, i + metti.size()))
      testo.replace(i, cerca.size(), metti);
  }
  return testo;
}

std::string VistaEditor::NomeBreve(const std::string& nome) {
  const size_t barra = nome.find_last_of('/');
  std::string breve = barra == std::string::npos || barra + 1 == nome.size() ? nome : nome.substr(barra + 1);
  if (breve.size() <= lunghezzaMassimaNome) return breve;
  size_t inizio = breve.size() - (lunghezzaMassimaNome - 3);
  while (inizio < breve.size() && (static_cast<unsigned char>(breve[inizio]) & 0xC0) == 0x80) ++inizio;  // whole UTF-8 characters
  return "..." + breve.substr(inizio);
}

void VistaEditor::CambiaZoom() { zoom = zoom % passiZoom + 1; }

float VistaEditor::DistanzaCamera() const { return distanzaBase * static_cast<float>(zoom); }

float VistaEditor::AltezzaCamera() const {
  const SessioneEditor* s = sessione.Get();
  const float slot = s ? static_cast<float>(s->Cursore()) : 1.0f;
  // The cursor sits a little below the middle: what comes next up the ladder is what is being built.
  return Costanti::distanzaPioliY * slot + 0.15f * DistanzaCamera();
}

void VistaEditor::Start() {
  altezza_ = AltezzaCamera();
  AggiornaTesti();
}

void VistaEditor::LateUpdate() {
  SessioneEditor* s = sessione.Get();
  if (!s) return;
  const float bersaglio = AltezzaCamera();
  // Exponential glide on real time, snapping once close; a far jump (a click, a block) still takes ~0.3 s.
  const float k = 1.0f - std::exp(-12.0f * std::min(Time::UnscaledDeltaTime(), 0.1f));
  altezza_ += (bersaglio - altezza_) * k;
  if (std::fabs(bersaglio - altezza_) < 0.05f) altezza_ = bersaglio;
  if (Camera* cam = telecamera.Get())
    cam->GetTransform()->SetPosition(Vector3(TemplatePioli::centroX, altezza_, -DistanzaCamera()));
  const float y = Costanti::distanzaPioliY * static_cast<float>(s->Cursore());
  if (cursore) {
    cursore->SetPosition(Vector3(TemplatePioli::centroX, y, 0));
    ScalaCursore();
  }
  AggiornaTesti();
}

void VistaEditor::ScalaCursore() {
  // Zoomed out, the frame's bars and the slot number grow with the distance so they read as at zoom 1;
  // the frame keeps its size, which is the slot's.
  const float z = static_cast<float>(zoom);
  for (Transform* figlio : cursore->Children()) {
    const Vector3 s = figlio->LocalScale();
    if (figlio->GetGameObject()->Name() != "Bordo") {
      figlio->SetLocalScale(Vector3(z));
    } else if (figlio->LocalPosition().x == 0.0f) {  // a horizontal bar: thicker in y and z
      figlio->SetLocalScale(Vector3(s.x, z, z));
    } else {
      figlio->SetLocalScale(Vector3(z, s.y, z));
    }
  }
}

void VistaEditor::AggiornaTesti() {
  SessioneEditor* s = sessione.Get();
  if (!s) return;
  if (TextMesh* n = numeroSlot.Get()) n->SetText(std::to_string(s->Cursore()));
  if (Text* t = titolo.Get()) {
    std::string descrizione = "none";
    if (!s->Descrizioni().empty()) descrizione = s->Descrizioni()[static_cast<size_t>(s->IndiceDescrizione())].nome;
    t->SetText("<b>" + NomeBreve(s->NomeLivello()) + "</b>" + (s->IsModificato() ? "  <color=#FFD140>(modified)</color>" : "") +
               "\nSlot <b>" + std::to_string(s->Cursore()) + "</b>" +
               // Past the top (after a generated block the cursor waits on the next free slot).
               (s->Cursore() > s->NumeroPioli() ? ", above the top (" + std::to_string(s->NumeroPioli()) + " slots)"
                                                : " of " + std::to_string(s->NumeroPioli())) +
               "\nNext rung: <color=#7CF29A><b>" + s->TestoPioloDaCreare() + "</b></color>" +
               "\nBlock: " + descrizione);
  }
  if (Text* t = stato.Get()) t->SetText(s->Stato());
  const bool visibile = s->IsIspezioneVisibile() || s->IsDiagnosticaVisibile();
  if (Image* sfondo = sfondoPannello.Get()) sfondo->GetGameObject()->SetActive(visibile);
  if (Text* p = pannello.Get(); p && visibile) {
    if (s->IsIspezioneVisibile())
      p->SetText("<color=#7CF29A>Rung at slot " + std::to_string(s->Cursore()) + "</color>\n" +
                 ColoraVeroFalso(s->TestoIspezione()));
    else
      p->SetText("<color=#7CF29A>Diagnostics</color>\n" + s->UltimaDiagnostica().Testo());
    // The panel hugs its text: the ladder behind stays visible below a short one.
    if (Image* sfondo = sfondoPannello.Get()) {
      RectTransform* rt = RectTransform::Of(sfondo->GetGameObject());
      rt->SetSizeDelta(Vector2(rt->SizeDelta().x, std::min(p->PreferredHeight() + 2 * margine, altezzaMassimaPannello)));
    }
  }
}

}  // namespace vc
