// The scenery builders' shared pieces: template registration per environment
// and the small helpers every environment file uses.
#pragma once

#include "engine/Math.h"
#include "presentation/Ambientazione.h"
#include "presentation/Composizione.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class GameObject;
class Mesh;
class MeshRenderer;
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
