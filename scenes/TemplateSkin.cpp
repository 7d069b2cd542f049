/*
 * Turns each skin into a template that builds a skinned mesh object on demand, and assembles the
 * undressed hand that such a skin is later put on. Looks are drawn lazily: a registered template
 * holds just its skin value, and the first instance built from it fills a cache slot that later
 * ones read. The hand assembly registers the templates itself when they are missing, then ties
 * rig, materials, watch and particles together in one ManoGrafica. The darkened and damage
 * materials are shared between hands, while the burnt one is made per hand.
 */
#include "scenes/TemplateSkin.h"

#include "bosses/OrologioDaPolso.h"
#include "scenes/TemplateArmiPolso.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "presentation/ManoGrafica.h"
#include "presentation/Risorse.h"
#include "presentation/SkinMano.h"
#include "render/Animator.h"
#include "render/HandRig.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/SkinnedMeshRenderer.h"

#include <array>
#include <optional>

namespace vc {

namespace {

// The looks every hand swaps in: a plain colour over the whole hand, vertex colours ignored.
std::shared_ptr<Material> MaterialeEffetto(const char* nome, const Color& colore, float lucentezza, float emissione) {
  // A null from Material::Create is handed on unchanged, so the hand's material field may end up
  // empty.
  auto m = Material::Create("Toon", nome);
  if (!m) return m;
  m->SetMainColor(colore);
  m->SetFloat("VertexColors", 0);
  m->SetFloat("Gloss", lucentezza);
  m->SetFloat("Emission", emissione);
  return m;
}

// Built on the first call and kept for the whole run, a null result included. The hands hold this
// same object, so changing a property on it shows on all of them at once.
const std::shared_ptr<Material>& MaterialeOscurato() {
  static const auto m = MaterialeEffetto("Mano_Oscurata", Color::Rgb(18, 18, 26), 0.25f, 0.0f);
  return m;
}

const std::shared_ptr<Material>& MaterialeDanno() {
  static const auto m = MaterialeEffetto("Mano_Danno", Color::Rgb(255, 70, 60), 0.0f, 0.75f);
  return m;
}

// Sets what the two rage effects have in common and leaves colours, rates and sizes to the caller.
// World space lets particles already emitted stay behind while the hand moves on.
ParticleSystem* Particelle(Transform* padre, const char* nome) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition({0, -2.2f, 0});  // round the palm, which hangs below the rung
  auto* ps = go->AddComponent<ParticleSystem>();
  auto& m = ps->Main();
  m.playOnAwake = false;
  m.space = SimulationSpace::World;
  ps->Shape().shape = ParticleShape::Sphere;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.1f;
  return ps;
}

// Asks for the look only when an instance is built, so registering the templates draws nothing.
// Mesh and materials are set as shared: an edit made to them through one hand shows on the others
// with that skin.
GameObject* CostruisciSkin(Skin skin, Transform* padre) {
  const AspettoSkin& a = TemplateSkin::Aspetto(skin);
  GameObject* go = GameObject::Create("Skin_" + std::string(NomeSkin(skin)), padre);
  auto* script = go->AddComponent<SkinMano>();
  script->skin = skin;
  GameObject* modello = GameObject::Create("Mesh", go->GetTransform());
  auto* smr = modello->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(a.mesh);
  smr->SetSharedMaterials(a.materiali);
  script->meshRenderer = smr;
  return go;
}

}  // namespace

// An invalid skin gets a shared empty look, which keeps the cast below from indexing past the
// cache. Filled slots are not replaced, so the returned reference stays good until the program
// ends.
const AspettoSkin& TemplateSkin::Aspetto(Skin skin) {
  static std::array<std::optional<AspettoSkin>, kNumeroSkin> cache;
  static const AspettoSkin vuoto;
  if (!IsSkinValida(skin)) return vuoto;
  auto& slot = cache[static_cast<size_t>(skin)];
  if (!slot) slot = disegni::Disegna(skin);
  return *slot;
}

void TemplateSkin::Registra() {
  for (int i = 0; i < kNumeroSkin; ++i) {
    const Skin s = static_cast<Skin>(i);
    // The skin is captured by value because the template is built long after this loop has ended.
    Templates::Register(Risorse::PercorsoModelloSkin(s), [s](Transform* padre) { return CostruisciSkin(s, padre); });
  }
}

ManoGrafica* TemplateSkin::AggiungiGrafica(GameObject* mano, float scala, float raggio, bool dalPalmo) {
  // The normal skin stands for the whole set, since Registra adds them together.
  if (!Templates::Has(Risorse::PercorsoModelloSkin(Skin::Normale))) Registra();
  Transform* t = mano->GetTransform();
  GameObject* modello = GameObject::Create("Modello", t);
  modello->GetTransform()->SetLocalScale({scala, scala, dalPalmo ? -scala : scala});
  GameObject* base = HandRig::Create("ManoBase", modello->GetTransform(), nullptr);
  base->SetActive(false);

  auto* grafica = mano->AddComponent<ManoGrafica>();
  grafica->animator = mano->AddComponent<Animator>();
  grafica->nodoSkin = modello->GetTransform();
  grafica->manoBaseDaDuplicare.Reset(base);
  // The grip works in hand units while the bar is given in world units: with the defaults 1.2 /
  // 1.6 = 0.75, which the model node scales back to 1.2. `scala` must not be zero.
  grafica->raggioPresa = raggio / scala;
  grafica->palmoVersoTelecamera = dalPalmo;
  // Each hand burns on its own: its dissolve must not show on the other hand.
  grafica->materialeBruciato = MaterialeEffetto("Mano_Bruciata", Color::Rgb(44, 30, 26), 0.0f, 0.0f);
  grafica->materialeOscurato = MaterialeOscurato();
  grafica->materialeDannoIstantaneo = MaterialeDanno();
  grafica->orologio = TemplateArmiPolso::CostruisciOrologio(t);

  ParticleSystem* rage = Particelle(modello->GetTransform(), "ParticelleRage");
  rage->Main().startLifetime = {0.35f, 0.7f};
  rage->Main().startSpeed = {1.5f, 4};
  rage->Main().startSize = {1.3f, 2.4f};
  rage->Main().startColor = Color::Rgb(255, 90, 20);
  rage->Main().startColorMax = Color::Rgb(255, 210, 60);
  // A blaze that reads on a phone, dripping from under the palm: the hand itself and the rung it
  // reaches for next stay in sight.
  rage->Main().gravityModifier = 0.8f;
  rage->Emission().rateOverTime = 90;
  rage->Shape().radius = 2.5f;
  // Counted from the particle object, which already hangs 2.2 below the model's origin, so the
  // centre lies 8.2 hand units under it.
  rage->Shape().position = {0, -6.0f, 0};
  grafica->particelleRage = rage;
  rage->GetGameObject()->SetActive(false);  // asleep until the first rage: no cost per frame

  ParticleSystem* scoppio = Particelle(modello->GetTransform(), "ParticelleRageEsplosione");
  scoppio->Main().loop = false;
  scoppio->Main().duration = 0.5f;
  scoppio->Main().startLifetime = {0.3f, 0.6f};
  scoppio->Main().startSpeed = {14, 26};
  scoppio->Main().startSize = {1.0f, 2.0f};
  scoppio->Main().startColor = Color::Rgb(255, 120, 30);
  scoppio->Main().startColorMax = Color::Rgb(255, 240, 120);
  // No steady flow: the particles come from the one burst added below, and with looping off it is
  // not repeated.
  scoppio->Emission().rateOverTime = 0;
  scoppio->Emission().bursts.push_back({0, 36, 1, 0.01f});
  scoppio->Shape().radius = 2.5f;
  grafica->particelleRageEsplosione = scoppio;
  scoppio->GetGameObject()->SetActive(false);
  return grafica;
}

}  // namespace vc
