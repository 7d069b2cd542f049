#include "presentation/scenari/Scenari.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <map>

namespace vc::scenari {

void RegistraTutti() {
}

std::string Nome(Ambientazione a, const char* ruolo) { return "Ambientazioni/" + NomeAmbientazione(a) + "/" + ruolo; }

void Registra(Ambientazione a, const char* ruolo, std::function<void(GameObject*)> costruisci) {
  const std::string nome = Nome(a, ruolo);
  const std::string oggetto = NomeAmbientazione(a) + ruolo;
  Templates::Register(nome, [oggetto, costruisci](Transform* padre) {
    GameObject* go = GameObject::Create(oggetto, padre);
    costruisci(go);
    return go;
  });
}

MeshRenderer* Parte(GameObject* padre, const char* nome, const std::shared_ptr<Mesh>& mesh, const Vector3& posizione,
                    bool luce) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(posizione);
  return go->AddComponent<MeshRenderer>(
      mesh, luce ? ScenariAmbientazioni::MaterialeLuci() : ScenariAmbientazioni::MaterialeUber());
}

std::shared_ptr<Mesh> MeshCondivisa(const std::string& nome, const std::function<void(Composizione&)>& componi) {
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  auto& m = meshes[nome];
  if (!m) {
    Composizione c;
    componi(c);
    m = c.Costruisci(nome);
  }
  return m;
}

float Dadi::Valore() {
  // xorshift32: enough for laying out rocks and clouds.
  stato_ ^= stato_ << 13;
  stato_ ^= stato_ >> 17;
  stato_ ^= stato_ << 5;
  return static_cast<float>(stato_ >> 8) / 16777216.0f;
}

}  // namespace vc::scenari
