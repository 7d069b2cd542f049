// Effetti: the few renderer calls the climb makes on its editor-set
// references — particle systems (play, stop, emission rate, start speed,
// emitter shape and position), mesh visibility and 3D text — in one place.
// A null reference does nothing, so a scene without a particle system behind
// a reference plays the same; an emitter whose object is inactive (asleep, to
// cost nothing per frame) is woken by its first Play.
#pragma once

#include "engine/Math.h"

#include <string_view>

namespace vc {

class MeshRenderer;
class ParticleSystem;
class TextMesh;

class Effetti {
 public:
  Effetti() = delete;

  static void Play(ParticleSystem* sistema);
  static void Stop(ParticleSystem* sistema);
  // Particles per second of the emission module; 0 for none.
  static float Emissione(const ParticleSystem* sistema);
  static void SetEmissione(ParticleSystem* sistema, float particelleAlSecondo);
  static void SetVelocitaIniziale(ParticleSystem* sistema, float velocita);
  static float RaggioForma(const ParticleSystem* sistema);
  static void SetRaggioForma(ParticleSystem* sistema, float raggio);
  static void SetPosizioneFormaX(ParticleSystem* sistema, float x);   // the emitter shape's local x
  static void SetPosizioneLocaleX(ParticleSystem* sistema, float x);  // the particle object's local x

  static void MostraMesh(MeshRenderer* mesh, bool visibile);
  static bool IsMeshVisibile(const MeshRenderer* mesh);

  static void ScriviTesto(TextMesh* testo, std::string_view contenuto);
  static Color ColoreTesto(const TextMesh* testo);  // white without a text
  static void SetColoreTesto(TextMesh* testo, const Color& colore);
};

}  // namespace vc
