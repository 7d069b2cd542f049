#include "scenes/ScenaGiocoAmbientazioni.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Segui.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "presentation/GestoreMateriali.h"
#include "presentation/MeshPioli.h"
#include "presentation/OggettoVolante.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "scenes/TemplatePioli.h"

namespace vc {

void ScenaGiocoAmbientazioni::Costruisci(EditorLivelli* editor, Giocatore* giocatore) {
  if (!editor) return;
  ScenariAmbientazioni::Registra();
  editor->materialeCielo = RenderSettings::SkyMaterial();
  editor->materialeUber = ScenariAmbientazioni::MaterialeUber();
  GestoreMateriali::Instance();  // kept across scenes; draws into the sky and the scenery

  // Anchors alternate sides, behind the ladder, 10 rungs apart; each climbs
  // back above the climber once it falls 20 rungs below.
  if (Transform* volanti = editor->containerOggettiVolanti) {
    for (int i = 0; i < numeroAncore; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      GameObject* ancora = GameObject::Create("OggettoVolante", volanti);
      ancora->GetTransform()->SetPosition(Vector3(TemplatePioli::centroX + lato * (62.0f + 8.0f * static_cast<float>(i)),
                                                  60.0f + 100.0f * static_cast<float>(i), 120.0f + 25.0f * static_cast<float>(i)));
      ancora->AddComponent<OggettoVolante>();
    }
  }
  // Scenery anchored to the climber follows the hands' midpoint up and down.
  if (Transform* ancorati = editor->containerOggettiAncoratiAlGiocatore; ancorati && giocatore && giocatore->centro) {
    auto* segui = ancorati->GetGameObject()->AddComponent<Segui>();
    segui->target = giocatore->centro;
    segui->bloccaAssi.x = true;
    segui->bloccaAssi.z = true;
  }

  if (editor->asteLaterali)
    for (MeshRenderer* palo : editor->asteLaterali->GetComponentsInChildren<MeshRenderer>(true)) {
      palo->SetMesh(MeshPioli::Palo());
      palo->SetSharedMaterial(MeshPioli::MaterialePalo());
    }
  if (editor->traguardo)
    if (auto* banda = editor->traguardo->GetComponent<MeshRenderer>()) {
      banda->SetMesh(MeshPioli::Traguardo(TemplatePioli::centroX));
      banda->SetSharedMaterial(MeshPioli::Solido());
    }
}

}  // namespace vc
