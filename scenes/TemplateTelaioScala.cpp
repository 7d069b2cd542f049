/*
 * Assembles the fixed parts of a ladder around one EditorLivelli and hands them to it through its
 * fields. The builder's own transform doubles as the level container, so rungs, poles and finish
 * line hang under it and move with it. Nothing here depends on a particular level.
 */
#include "scenes/TemplateTelaioScala.h"

#include "engine/GameObject.h"
#include "ladder/EditorLivelli.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "scenes/TemplatePioli.h"

namespace vc {

namespace {

// A null material is returned as it is and passed on to the renderer.
std::shared_ptr<Material> Toon(const Color& c, const char* nome) {
  auto m = Material::Create("Toon", nome);
  if (m) m->SetMainColor(c);
  return m;
}

GameObject* Oggetto(const char* nome, Transform* padre, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

}  // namespace

EditorLivelli* TemplateTelaioScala::Costruisci(Transform* livello) {
  auto* editor = Oggetto("EditorLivelli", livello)->AddComponent<EditorLivelli>();
  Transform* contenitore = editor->GetTransform();
  editor->containerLivello = contenitore;
  editor->containerPioli = Oggetto("Pioli", contenitore)->GetTransform();
  editor->templatePioli = TemplatePioli::Templates();

  GameObject* aste = Oggetto("AsteLaterali", contenitore);
  auto palo = MeshFactory::Cylinder(1.5f, 1.0f, 12);
  auto materialePalo = Toon(Color::Rgb(120, 78, 45), "Palo");
  // The pole centres lie half a width either side of the middle, exactly `larghezza` apart; both
  // poles use one mesh and one material.
  for (float x : {TemplatePioli::centroX - TemplatePioli::larghezza * 0.5f,
                  TemplatePioli::centroX + TemplatePioli::larghezza * 0.5f})
    Oggetto("Palo", aste->GetTransform(), Vector3(x, 0.5f, 0))->AddComponent<MeshRenderer>(palo, materialePalo);
  editor->asteLaterali = aste;
  editor->traguardo = Oggetto("Traguardo", contenitore);
  // Ten units more than the distance between the pole centres.
  editor->traguardo->AddComponent<MeshRenderer>(MeshFactory::Box(Vector3(TemplatePioli::larghezza + 10.0f, 1.0f, 1.0f)),
                                                Toon(Color::Rgb(255, 255, 255), "Traguardo"));
  return editor;
}

}  // namespace vc
