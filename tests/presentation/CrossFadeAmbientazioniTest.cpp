// The Arcade environment change: the sky, the scenery tint and the scenery
// sets go from the old environment to the new over the transition, with the
// old sets fading out in their own colours while the new ones fade in.
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/DissolvenzaScenario.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "tests/ladder/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace vc::test {
namespace {

class CrossFadeAmbientazioniTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    builder = std::make_unique<BuilderDiProva>();
    cielo = Material::Create("Toon", "Cielo");
    uber = Material::Create("Toon", "Uber");
    b().editor->materialeCielo = cielo;
    b().editor->materialeUber = uber;
    Transform* radice = b().editor->GetTransform();
    b().editor->containerOggettiAllaBase = GameObject::Create("Base", radice)->GetTransform();
    b().editor->containerOggettiAncoratiAlGiocatore = GameObject::Create("Ancorati", radice)->GetTransform();
    for (auto& c : b().editor->containerOggettiTunnel) c = GameObject::Create("Tunnel", radice)->GetTransform();
    vecchio = Asset("Vecchio", Color(0, 0, 1), Color(0, 1, 0), Color(1, 0, 0));
    nuovo = Asset("Nuovo", Color(1, 1, 0), Color(1, 0, 1), Color(0, 1, 1));
  }

  // An environment whose every scenery set is one mesh drawn with the shared scenery material.
  std::shared_ptr<AssetAmbientazione> Asset(const std::string& nome, const Color& alto, const Color& basso,
                                            const Color& tinta) {
    auto materiale = uber;
    const Template* set = Templates::Register("ProvaDissolvenza/" + nome, [nome, materiale](Transform* p) {
      GameObject* go = GameObject::Create(nome, p);
      GameObject* parte = GameObject::Create("Parte", go->GetTransform());
      parte->AddComponent<MeshRenderer>(nullptr, materiale);
      return go;
    });
    auto a = std::make_shared<AssetAmbientazione>();
    a->coloreCielo.coloreInAlto = alto;
    a->coloreCielo.coloreInBasso = basso;
    a->tintaUberMaterial = tinta;
    a->oggettiAllaBase = set;
    a->oggettiAncoratiAlGiocatore = set;
    a->oggettiTunnel = set;
    return a;
  }

  void Applica(const std::shared_ptr<AssetAmbientazione>& a, float durata) {
    b().editor->ambientazione = a;
    b().editor->CambiaAmbientazione(durata);
  }

  static std::vector<GameObject*> Figli(Transform* t) {
    std::vector<GameObject*> v;
    for (Transform* f : t->Children())
      if (!f->GetGameObject()->IsDestroyed()) v.push_back(f->GetGameObject());
    return v;
  }
  static MeshRenderer* Renderer(GameObject* set) { return set->GetComponentInChildren<MeshRenderer>(true); }
  static GameObject* Cerca(const char* nome) {
    GameObject* go = GameObject::Find(nome);
    return go && !go->IsDestroyed() ? go : nullptr;
  }
  static bool StrettamenteTra(float v, float a, float b) { return v > std::min(a, b) + 0.05f && v < std::max(a, b) - 0.05f; }

  BuilderDiProva& b() { return *builder; }
  std::unique_ptr<BuilderDiProva> builder;
  std::shared_ptr<Material> cielo, uber;
  std::shared_ptr<AssetAmbientazione> vecchio, nuovo;
};

TEST_F(CrossFadeAmbientazioniTest, HalfWayBothEnvironmentsShowAndAtTheEndOnlyTheNewOne) {
  Applica(vecchio, 0.0f);
  ASSERT_EQ(Figli(b().editor->containerOggettiAllaBase).size(), 1u);
  Applica(nuovo, 1.0f);
  Secondi(0.5);

  // The sky and the tint are on their way: neither the old values nor the new.
  const Color alto = cielo->GetColor("ColoreInAlto");
  EXPECT_TRUE(StrettamenteTra(alto.r, 0, 1)) << alto.r;
  EXPECT_TRUE(StrettamenteTra(alto.b, 1, 0)) << alto.b;
  EXPECT_TRUE(StrettamenteTra(uber->GetColor("Colore").r, 1, 0));

  // Both sets stand in each scenery container, see-through, the old one in the old tint.
  for (Transform* c : {b().editor->containerOggettiAllaBase, b().editor->containerOggettiAncoratiAlGiocatore}) {
    std::vector<GameObject*> figli = Figli(c);
    ASSERT_EQ(figli.size(), 2u) << c->GetGameObject()->Name();
    Material* mVecchio = Renderer(figli[0])->SharedMaterial().get();
    Material* mNuovo = Renderer(figli[1])->SharedMaterial().get();
    ASSERT_NE(mVecchio, uber.get());
    ASSERT_NE(mNuovo, uber.get());
    EXPECT_TRUE(mVecchio->IsTransparent());
    EXPECT_TRUE(mNuovo->IsTransparent());
    const float aVecchio = mVecchio->MainColor().a, aNuovo = mNuovo->MainColor().a;
    EXPECT_TRUE(StrettamenteTra(aVecchio, 0, 1)) << aVecchio;
    EXPECT_TRUE(StrettamenteTra(aNuovo, 0, 1)) << aNuovo;
    EXPECT_NEAR(aVecchio + aNuovo, 1.0f, 0.02f);  // a cross-fade, not a dip to nothing
    EXPECT_EQ(Color(mVecchio->MainColor().r, mVecchio->MainColor().g, mVecchio->MainColor().b), Color(1, 0, 0));
    EXPECT_FLOAT_EQ(mNuovo->MainColor().g, uber->GetColor("Colore").g);
  }

  Secondi(0.6);
  Engine::FlushDestroyed();
  EXPECT_EQ(cielo->GetColor("ColoreInAlto"), Color(1, 1, 0));
  EXPECT_EQ(cielo->GetColor("ColoreInBasso"), Color(1, 0, 1));
  EXPECT_EQ(uber->GetColor("Colore"), Color(0, 1, 1));
  for (Transform* c : {b().editor->containerOggettiAllaBase, b().editor->containerOggettiAncoratiAlGiocatore}) {
    std::vector<GameObject*> figli = Figli(c);
    ASSERT_EQ(figli.size(), 1u);
    EXPECT_EQ(figli[0]->Name(), "Nuovo");
    // Back on the shared material, opaque, and nothing left fading.
    EXPECT_EQ(Renderer(figli[0])->SharedMaterial(), uber);
    EXPECT_FALSE(uber->IsTransparent());
    EXPECT_EQ(figli[0]->GetComponent<DissolvenzaScenario>(), nullptr);
  }
}

TEST_F(CrossFadeAmbientazioniTest, ATunnelDecorationFadesWhereItStoodWhileTheSlotsMove) {
  Applica(vecchio, 0.0f);
  // The climber went on since: the old decorations are 500 higher than the
  // slots' places, and the change brings the slots back to the climber.
  std::array<Vector3, 3> posti;
  for (size_t i = 0; i < 3; ++i) {
    Transform* slot = b().editor->containerOggettiTunnel[i];
    posti[i] = slot->Position();
    slot->SetPosition(posti[i] + Vector3(0, 500, 0));
  }
  Applica(nuovo, 1.0f);
  Secondi(0.3);
  std::vector<float> altezzeVecchi;
  for (size_t i = 0; i < 3; ++i) {
    Transform* slot = b().editor->containerOggettiTunnel[i];
    EXPECT_EQ(slot->Position(), posti[i]);
    ASSERT_EQ(Figli(slot).size(), 1u);
    EXPECT_EQ(Figli(slot)[0]->Name(), "Nuovo");
  }
  for (Transform* t : b().editor->GetTransform()->Children()) {
    GameObject* go = t->GetGameObject();
    if (go->Name() != "Vecchio" || go->IsDestroyed()) continue;
    altezzeVecchi.push_back(t->Position().y);
    EXPECT_NE(go->GetComponent<DissolvenzaScenario>(), nullptr);
  }
  std::sort(altezzeVecchi.begin(), altezzeVecchi.end());
  ASSERT_EQ(altezzeVecchi.size(), 3u);  // one per slot, each where it stood
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(altezzeVecchi[i], posti[i].y + 500.0f);
  Secondi(0.8);
  Engine::FlushDestroyed();
  for (Transform* t : b().editor->GetTransform()->Children()) EXPECT_NE(t->GetGameObject()->Name(), "Vecchio");
}

TEST_F(CrossFadeAmbientazioniTest, AFadeTurnedRoundCarriesOnFromTheOpacityItReached) {
  GameObject* set = GameObject::Create("Set");
  auto* r = GameObject::Create("Parte", set->GetTransform())->AddComponent<MeshRenderer>(nullptr, uber);
  auto* particelle = GameObject::Create("Bolle", set->GetTransform())->AddComponent<ParticleSystem>();
  particelle->Play();

  DissolvenzaScenario* d = DissolvenzaScenario::Compari(set, 1.0f);
  EXPECT_FLOAT_EQ(r->SharedMaterial()->MainColor().a, 0.0f);  // arrives from nothing, from the first frame
  Secondi(0.3);
  const float raggiunta = d->Opacita();
  ASSERT_TRUE(StrettamenteTra(raggiunta, 0, 1));
  ASSERT_TRUE(particelle->IsEmitting());

  // Asked to leave half-way in: the same fade turns round, no jump in opacity.
  EXPECT_EQ(DissolvenzaScenario::Svanisci(set, 1.0f), d);
  EXPECT_FALSE(d->entrata);
  EXPECT_NEAR(d->Opacita(), raggiunta, 1e-3f);
  EXPECT_NEAR(r->SharedMaterial()->MainColor().a, raggiunta, 1e-3f);
  EXPECT_FALSE(particelle->IsEmitting());
  // Asked again on the way out, it keeps its pace instead of starting over.
  Secondi(0.1);
  const float prima = d->Opacita();
  EXPECT_EQ(DissolvenzaScenario::Svanisci(set, 1.0f), d);
  EXPECT_FLOAT_EQ(d->Opacita(), prima);

  // It took 0.3 s to come in this far, so it is gone well before a full second.
  Secondi(0.35);
  Engine::FlushDestroyed();
  EXPECT_EQ(Cerca("Set"), nullptr);
  // The shared material was never touched.
  EXPECT_FLOAT_EQ(uber->MainColor().a, 1.0f);
  EXPECT_FALSE(uber->IsTransparent());
}

// High up the base scenery is switched off; fades there would never run, so
// every change would leave one more set behind.
TEST_F(CrossFadeAmbientazioniTest, SceneryOutOfSightIsSwappedWithoutAFade) {
  Transform* base = b().editor->containerOggettiAllaBase;
  Applica(vecchio, 0.0f);
  Applica(nuovo, 1.0f);
  Secondi(0.3);
  ASSERT_EQ(Figli(base).size(), 2u);
  // Switched off half-way: both fades end at once.
  base->GetGameObject()->SetActive(false);
  Engine::FlushDestroyed();
  std::vector<GameObject*> figli = Figli(base);
  ASSERT_EQ(figli.size(), 1u);
  EXPECT_EQ(figli[0]->Name(), "Nuovo");
  EXPECT_EQ(Renderer(figli[0])->SharedMaterial(), uber);

  // Changes while it is off replace the set at once, however many there are.
  for (int giro = 0; giro < 4; ++giro) {
    Applica(giro % 2 ? nuovo : vecchio, 1.0f);
    Secondi(0.1);
  }
  Engine::FlushDestroyed();
  figli = Figli(base);
  ASSERT_EQ(figli.size(), 1u);
  EXPECT_EQ(figli[0]->Name(), "Nuovo");
  EXPECT_EQ(figli[0]->GetComponent<DissolvenzaScenario>(), nullptr);
  EXPECT_EQ(Renderer(figli[0])->SharedMaterial(), uber);
}

TEST_F(CrossFadeAmbientazioniTest, WithoutATransitionTheSceneryIsSwappedAtOnce) {
  Applica(vecchio, 0.0f);
  Applica(nuovo, 0.0f);
  Engine::FlushDestroyed();
  std::vector<GameObject*> figli = Figli(b().editor->containerOggettiAllaBase);
  ASSERT_EQ(figli.size(), 1u);
  EXPECT_EQ(figli[0]->Name(), "Nuovo");
  EXPECT_EQ(figli[0]->GetComponent<DissolvenzaScenario>(), nullptr);
  EXPECT_EQ(Renderer(figli[0])->SharedMaterial(), uber);
  EXPECT_EQ(uber->GetColor("Colore"), Color(0, 1, 1));
}

}  // namespace
}  // namespace vc::test
