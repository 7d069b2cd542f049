#include "presentation/AvvisoOrientamento.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RunReport.h"
#include "engine/Time.h"
#include "framework/Accessibilita.h"
#include "presentation/PausaPartita.h"
#include "render/Screen.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr const char* kSezione = "orientation";

// The phone's turn over one loop (seconds of real time): on its side, a held beat, a turn with an
// ease in and out to upright, a held beat upright.
float AngoloTelefono(double t) {
  constexpr double kGiro = 2.4;
  const double f = std::fmod(t, kGiro) / kGiro;
  if (f < 0.25) return 90.0f;
  if (f > 0.7) return 0.0f;
  const double u = (f - 0.25) / 0.45;
  const double liscio = u * u * (3.0 - 2.0 * u);
  return static_cast<float>(90.0 * (1.0 - liscio));
}

}  // namespace

bool AvvisoOrientamento::Serve() { return Application::IsMobilePlatform() && Screen::Width() > Screen::Height(); }

void AvvisoOrientamento::Awake() {
  Ref<AvvisoOrientamento> rif(this);
  RunReport::SetContributor(kSezione, [rif](Json& sezione) {
    const AvvisoOrientamento* a = rif.Get();
    sezione["turnCard"] = a && a->isMostrato;
    sezione["shown"] = a ? a->comparse : 0;
    sezione["touch"] = Application::IsMobilePlatform();
  });
}

void AvvisoOrientamento::OnDestroy() {
  RunReport::RemoveContributor(kSezione);
  if (isMostrato)
    if (PausaPartita* pausa = GameObject::FindObjectOfType<PausaPartita>()) pausa->Trattieni(false);
}

void AvvisoOrientamento::Update() {
  const bool serve = Serve();
  if (serve != isMostrato) Mostra(serve);
  if (!isMostrato) return;
  // Held on every frame it is up: a play scene loaded under the card (or a pause that could not open
  // during a hand-over and can now) is held too.
  if (PausaPartita* pausa = GameObject::FindObjectOfType<PausaPartita>()) pausa->Trattieni(true);
  if (telefono) {
    const float angolo = Accessibilita::movimentoRidotto ? 0.0f : AngoloTelefono(Time::RealtimeSinceStartup());
    telefono->SetLocalEulerAngles(Vector3(0, 0, angolo));
  }
}

void AvvisoOrientamento::Mostra(bool mostra) {
  isMostrato = mostra;
  if (carta) carta->SetActive(mostra);
  if (mostra) {
    ++comparse;
    Debug::Log("Orientamento: gira il telefono");
  } else {
    if (PausaPartita* pausa = GameObject::FindObjectOfType<PausaPartita>()) pausa->Trattieni(false);
    Debug::Log("Orientamento: in verticale");
  }
}

}  // namespace vc
