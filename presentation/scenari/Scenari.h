// The scenery builders' shared pieces: template registration per environment
// and the small helpers every environment file uses.
#pragma once

#include "core/Ambientazione.h"
#include "engine/Math.h"
#include "framework/Asse.h"
#include "presentation/Composizione.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class GameObject;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Transform;

namespace scenari {

// Registers the templates of every environment.
void RegistraTutti();

// "Ambientazioni/" + environment name + "/" + role.
std::string Nome(Ambientazione a, const char* ruolo);
void Registra(Ambientazione a, const char* ruolo, std::function<void(GameObject*)> costruisci);

// A child drawing `mesh` with the shared scenery material (or the glowing one).
MeshRenderer* Parte(GameObject* padre, const char* nome, const std::shared_ptr<Mesh>& mesh,
                    const Vector3& posizione = Vector3(0), bool luce = false);
// A mesh built once per name and kept: repeats of a template share it.
std::shared_ptr<Mesh> MeshCondivisa(const std::string& nome, const std::function<void(Composizione&)>& componi);

// A deterministic pseudo-random sequence for laying out scenery (the game's
// seeded random source stays untouched by cosmetics).
class Dadi {
 public:
  explicit Dadi(uint32_t seme) : stato_(seme * 2654435761u + 1u) {}
  float Valore();                   // [0, 1)
  float Range(float a, float b) { return a + (b - a) * Valore(); }

 private:
  uint32_t stato_;
};

// ---- shapes baked into a composition ----
// A cloud of puffs around `pos`, `r` its size in world units.
void Nuvola(Composizione& c, const Vector3& pos, float r, const Color& colore, uint32_t seme);
// A flattened dome: hills, dunes, snowdrifts.
void Collina(Composizione& c, const Vector3& pos, const Vector3& dimensione, const Color& colore);
// A conifer of stacked cones, `h` tall from `pos`.
void Abete(Composizione& c, const Vector3& pos, float h, const Color& tronco, const Color& chioma);
// A round-crowned tree, `h` tall from `pos`.
void AlberoTondo(Composizione& c, const Vector3& pos, float h, const Color& tronco, const Color& chioma);
// A lumpy rock of size `r`.
void Roccia(Composizione& c, const Vector3& pos, float r, const Color& colore, uint32_t seme);
// The ground: a wide disc `raggio` across whose top is at y.
void Suolo(Composizione& c, float y, float raggio, const Color& colore);
// Scattered bits (stars, flowers, pebbles) in a box around `centro`, `n` of them.
void Sparsi(Composizione& c, const Mesh& forma, const Vector3& centro, const Vector3& semiLati, int n, float dMin,
            float dMax, const Color& a, const Color& b, uint32_t seme);

// ---- objects ----
// A flier (bird, bat, gull): its body and two wings that flap about the body's axis.
GameObject* Volatile(GameObject* padre, const Vector3& pos, const std::shared_ptr<Mesh>& corpo,
                     const std::shared_ptr<Mesh>& ala, float scala, float battitiAlSecondo, float fase);
// Scale-in and scale-out transitions, so a flying set comes and goes smoothly.
void TransizioneVolante(GameObject* set);
// Ambient particles in a volume around the climber (snow, bubbles, embers):
// `caduta` in world units per second, negative to rise.
ParticleSystem* Atmosfera(GameObject* padre, const char* nome, const Vector3& centro, float raggio, float caduta,
                          float dimensione, const Color& a, const Color& b, float perSecondo);
// A slow procedural motion for scenery (real time: it keeps going under a paused game).
void Ondeggia(GameObject* go, float angolo, float velocita, Asse asse = Asse::Z);
void Gira(GameObject* go, const Vector3& gradiPerSecondo);
void Fluttua(GameObject* go, const Vector3& ampiezza, float velocita, float fase);

void RegistraCielo();
void RegistraSpooky();
void RegistraPirati();
void RegistraGhiaccio();
void RegistraSottacqua();
void RegistraMatrix();
void RegistraFantasy();
void RegistraEgitto();
void RegistraCina();
void RegistraSpazio();

}  // namespace scenari
}  // namespace vc
