#include "presentation/Effetti.h"

#include "render/MeshRenderer.h"

namespace vc {

// Particle systems and 3D text are the renderer's next components; until a
// scene carries them, their references stay null and these calls do nothing.
void Effetti::Play(ParticleSystem*) {}
void Effetti::Stop(ParticleSystem*) {}
float Effetti::Emissione(const ParticleSystem*) { return 0.0f; }
void Effetti::SetEmissione(ParticleSystem*, float) {}
void Effetti::SetVelocitaIniziale(ParticleSystem*, float) {}
float Effetti::RaggioForma(const ParticleSystem*) { return 0.0f; }
void Effetti::SetRaggioForma(ParticleSystem*, float) {}
void Effetti::SetPosizioneFormaX(ParticleSystem*, float) {}
void Effetti::SetPosizioneLocaleX(ParticleSystem*, float) {}

void Effetti::MostraMesh(MeshRenderer* mesh, bool visibile) {
  if (mesh) mesh->SetEnabled(visibile);
}

bool Effetti::IsMeshVisibile(const MeshRenderer* mesh) { return mesh && mesh->IsEnabled(); }

void Effetti::ScriviTesto(TextMesh*, std::string_view) {}
Color Effetti::ColoreTesto(const TextMesh*) { return Color::White(); }
void Effetti::SetColoreTesto(TextMesh*, const Color&) {}

}  // namespace vc
