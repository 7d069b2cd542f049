// The ladder builder's environment side: sky colours, scenery tint and the
// scenery containers of the environment asset in use.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "framework/OrvelTween.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Mano.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/DissolvenzaScenario.h"
#include "presentation/GestoreMateriali.h"
#include "presentation/OggettoVolante.h"

namespace vc {

// A duration of zero or less sets the colour at once; otherwise a tween runs from the material's
// current colour, so a change begun midway through another starts from what is on screen.
void EditorLivelli::ImpostaColore(const std::shared_ptr<MaterialProperties>& materiale, const char* nome,
                                  const Color& colore, float durata) {
  if (!materiale) return;
  if (durata <= 0.0f) {
    materiale->SetColor(nome, colore);
    return;
  }
  // The tween holds the material weakly, so a running transition doesn't keep it alive; once it is
  // gone, updates do nothing.
  std::weak_ptr<MaterialProperties> debole = materiale;
  // Copied because the callback runs after this call has returned, when the caller's character
  // pointer may no longer be valid.
  std::string proprieta = nome;
  OrvelTween::Colore(this, materiale->GetColor(nome), colore, durata)
      ->SetOnUpdate(std::function<void(Color)>([debole, proprieta](Color c) {
        if (auto m = debole.lock()) m->SetColor(proprieta, c);
      }));
}

// Swaps a container's contents: the present children go, then the new template, if there is one,
// is created. A null template just empties the container.
void EditorLivelli::ImpostaScenario(Transform* container, const Template* modello, bool localeZero, float durata,
                                    bool lasciaSulPosto) {
  if (!container) return;
  // A copy, because destroying or reparenting children alters the container's own list.
  std::vector<Transform*> figli = container->Children();
  // A switched-off container (the base scenery, once the climber is high) runs no fade: what
  // faded there would never finish and never go, one more set at every Arcade change.
  const bool spento = !container->GetGameObject()->ActiveInHierarchy();
  for (Transform* figlio : figli) {
    if (durata <= 0.0f || spento) {
      Distruggi(figlio->GetGameObject());
      continue;
    }
    // Moving the child out to the container's parent lets the container move without dragging the
    // fading scenery along.
    if (lasciaSulPosto) figlio->SetParent(container->Parent(), true);
    DissolvenzaScenario::Svanisci(figlio->GetGameObject(), durata);
  }
  if (!modello) return;
  GameObject* go = localeZero ? InstantiateLocal(modello, container) : Instantiate(modello, container, Vector3(0));
  if (go && localeZero) go->GetTransform()->SetLocalPosition(Vector3(0));
  if (go && durata > 0.0f) DissolvenzaScenario::Compari(go, durata);
}

// Applies the current asset to colours, scenery, flying objects and tunnel. A positive duration
// blends colours and scenery; flying objects take the change without it.
void EditorLivelli::ImpostaAmbientazione(float durataTransizione) {
  if (!ambientazione) {
    Debug::LogWarning("EditorLivelli: nessuna ambientazione da impostare");
    return;
  }
  const AssetAmbientazione& a = *ambientazione;
  // Only an immediate change goes through the material manager; in a transition the tweens below
  // carry the colours.
  if (durataTransizione <= 0.0f && GestoreMateriali::IsCreato()) GestoreMateriali::Instance()->ImpostaMateriali(a);
  // Sky and scenery share the same two gradient colours, so they change together; the tint further
  // down is for the scenery alone.
  for (const auto& materiale : {materialeCielo, materialeUber}) {
    ImpostaColore(materiale, "ColoreInAlto", a.coloreCielo.coloreInAlto, durataTransizione);
    ImpostaColore(materiale, "ColoreInBasso", a.coloreCielo.coloreInBasso, durataTransizione);
  }
  ImpostaColore(materialeUber, "Colore", a.tintaUberMaterial, durataTransizione);
  ImpostaScenario(containerOggettiAllaBase, a.oggettiAllaBase, false, durataTransizione);
  ImpostaScenario(containerOggettiAncoratiAlGiocatore, a.oggettiAncoratiAlGiocatore, true, durataTransizione);
  ImpostaScenario(containerOggettiPermanenti, a.oggettiPermanenti, false, durataTransizione);
  ImpostaOggettiVolanti();
  ImpostaTunnel(durataTransizione);
  // Assets no longer referenced are released with their last shared_ptr.
}

void EditorLivelli::ImpostaOggettiVolanti() {
  IControllerLivello* controller = controllerLivello.Get();
  if (!controller || !containerOggettiVolanti) return;  // the game is not running
  // The search runs once and its result is kept, so objects added to the container later aren't
  // picked up.
  if (!oggettiVolantiTrovati) {
    oggettiVolanti = containerOggettiVolanti->GetGameObject()->GetComponentsInChildren<OggettoVolante>(true);
    oggettiVolantiTrovati = true;
  }
  Giocatore* giocatore = controller->PrendiGiocatore();
  Transform* mano = giocatore && giocatore->manoDestra ? giocatore->manoDestra->GetTransform() : nullptr;
  for (OggettoVolante* o : oggettiVolanti) {
    o->manoGiocatore = mano;
    // Outside Arcade each object is initialised again with the single asset. In Arcade the first
    // pass hands over the whole asset list, and later passes only switch the environment.
    if (!controller->IsArcade()) {
      o->Inizializza(ambientazione);
    } else if (o->inizializzato) {
      o->CambiaAmbientazione(ambientazione->ambientazione, true);
    } else {
      if (assetAmbientazioni.empty()) CaricaTuttiAssetAmbientazione();
      o->Inizializza(assetAmbientazioni, ambientazione->ambientazione);
    }
  }
}

void EditorLivelli::ImpostaTunnel(float durata) {
  Vector3 centro(0);
  IControllerLivello* controller = controllerLivello.Get();
  // The hands' midpoint is the climber's centre; the centre node follows it only from the climber's next frame.
  if (Giocatore* g = controller ? controller->PrendiGiocatore() : nullptr) {
    // The centre falls back from the hands' midpoint to the centre node, and to the origin when
    // there is no climber.
    if (g->manoDestra && g->manoSinistra)
      centro = g->BaricentroMani();
    else if (g->centro)
      centro = g->centro->Position();
  }
  // One set below the climber, one level and one above: at height 350 with the default spacing of
  // 100, they stand at 250, 350 and 450.
  const float offsets[3] = {-distanzaOggettiTunnel, 0.0f, distanzaOggettiTunnel};
  for (size_t i = 0; i < containerOggettiTunnel.size(); ++i) {
    Transform* container = containerOggettiTunnel[i];
    if (!container) continue;
    // The old decorations fade where they were; the slots then move to the climber.
    if (durata > 0.0f) ImpostaScenario(container, nullptr, true, durata, true);
    container->SetPosition(centro + Vector3(0, offsets[i], 0));
    // In a transition the old children have already left the container, so this call only adds the
    // new set; without one, it also removes the old.
    ImpostaScenario(container, ambientazione ? ambientazione->oggettiTunnel : nullptr, true, durata);
  }
  // Sent after all three containers have been moved and refilled.
  if (controller) controller->OggettiTunnelImpostati();
}

// The asset is resolved before anything changes, so an unknown environment leaves both the builder
// and the controller as they were.
void EditorLivelli::CambiaAmbientazione(Ambientazione a, float durataTransizione) {
  std::shared_ptr<AssetAmbientazione> asset = PrendiAssetAmbientazione(a);
  if (!asset) return;  // PrendiAssetAmbientazione logged it
  ambientazione = std::move(asset);
  if (IControllerLivello* c = controllerLivello.Get()) c->SetAmbientazione(a);
  ImpostaAmbientazione(durataTransizione);
}

// Reapplies the asset already in use and passes its kind to the controller, without looking
// anything up.
void EditorLivelli::CambiaAmbientazione(float durataTransizione) {
  if (!ambientazione) {
    Debug::LogWarning("EditorLivelli: nessuna ambientazione da impostare");
    return;
  }
  if (IControllerLivello* c = controllerLivello.Get()) c->SetAmbientazione(ambientazione->ambientazione);
  ImpostaAmbientazione(durataTransizione);
}

void EditorLivelli::CambiaAmbientazioneEditor() { CambiaAmbientazione(0.0f); }

std::shared_ptr<AssetAmbientazione> EditorLivelli::PrendiAssetAmbientazione(Ambientazione a) {
  if (assetAmbientazioni.empty()) CaricaTuttiAssetAmbientazione();
  for (const auto& asset : assetAmbientazioni)
    if (asset && asset->ambientazione == a) return asset;
  // Fallback for a kind absent from the loaded list. Its result isn't added to that list, so a
  // later request for the same kind loads it again.
  std::shared_ptr<AssetAmbientazione> asset = CaricaAssetAmbientazioneDaRisorse(a);
  if (!asset) Debug::LogWarning("EditorLivelli: ambientazione " + NomeAmbientazione(a) + " non trovata");
  return asset;
}

void EditorLivelli::CaricaTuttiAssetAmbientazione() {
  assetAmbientazioni = CaricaTuttiAssetAmbientazioneDaRisorse();
}

}  // namespace vc
