/*
 * Stateless forwards: a call checks its pointer, then reads or writes one setting of the
 * component, so calls can come in any order. Reads through a null pointer give a neutral value (0,
 * false or white), so callers can use the result unchecked.
 */
#include "presentation/Effetti.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/TextMesh.h"

namespace vc {

// Only the emitter's own active flag is looked at and raised; a switched-off parent stays as it
// is.
void Effetti::Play(ParticleSystem* s) {
  if (!s) return;
  // Emitters may sleep (inactive) until their first effect.
  if (!s->GetGameObject()->ActiveSelf()) s->GetGameObject()->SetActive(true);
  s->Play();
}

void Effetti::Stop(ParticleSystem* s) {
  if (s) s->Stop();
}

float Effetti::Emissione(const ParticleSystem* s) {
  // The cast is there just to reach the module accessor; nothing is written through it.
  return s ? const_cast<ParticleSystem*>(s)->Emission().rateOverTime : 0.0f;
}

void Effetti::SetEmissione(ParticleSystem* s, float particelleAlSecondo) {
  if (s) s->Emission().rateOverTime = particelleAlSecondo;
}

void Effetti::SetVelocitaIniziale(ParticleSystem* s, float velocita) {
  // The whole start speed is replaced, so a spread it had before is not kept.
  if (s) s->Main().startSpeed = MinMax(velocita);
}

float Effetti::RaggioForma(const ParticleSystem* s) {
  return s ? const_cast<ParticleSystem*>(s)->Shape().radius : 0.0f;
}

void Effetti::SetRaggioForma(ParticleSystem* s, float raggio) {
  if (s) s->Shape().radius = raggio;
}

void Effetti::SetPosizioneFormaX(ParticleSystem* s, float x) {
  if (s) s->Shape().position.x = x;
}

void Effetti::SetPosizioneLocaleX(ParticleSystem* s, float x) {
  if (!s) return;
  Transform* t = s->GetTransform();
  // Read, change, write back, so y and z keep their values.
  Vector3 p = t->LocalPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

void Effetti::MostraMesh(MeshRenderer* mesh, bool visibile) {
  if (mesh) mesh->SetEnabled(visibile);
}

bool Effetti::IsMeshVisibile(const MeshRenderer* mesh) { return mesh && mesh->IsEnabled(); }

void Effetti::ScriviTesto(TextMesh* testo, std::string_view contenuto) {
  if (testo) testo->SetText(std::string(contenuto));
}

Color Effetti::ColoreTesto(const TextMesh* testo) { return testo ? testo->GetColor() : Color::White(); }

void Effetti::SetColoreTesto(TextMesh* testo, const Color& colore) {
  if (testo) testo->SetColor(colore);
}

}  // namespace vc
