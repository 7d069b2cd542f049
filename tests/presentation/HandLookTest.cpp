// The drawn hand's rules: dressing consumes the base, hands of one skin share
// their materials, the looks swap every material slot (damage flash with its
// restartable timer, darkened, burnt and dissolving), the named parameters
// land on the right materials, the animator vocabulary, the rage effects and
// the hand's side.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/ManoGrafica.h"
#include "presentation/SkinMano.h"
#include "render/Animator.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/SkinnedMeshRenderer.h"
#include "scenes/TemplateSkin.h"

#include <gtest/gtest.h>

#include <string>

namespace vc {
namespace {

constexpr double kPasso = 0.02;  // seconds per frame

// Each test starts from a freshly reset engine with the skins registered after the reset; a test
// that resets again midway has to repeat both calls in that order before it dresses a hand.
class HandLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    TemplateSkin::Registra();
  }
  void TearDown() override { Engine::ResetForTests(); }

  // Returns a hand that is already dressed, built with the default arguments of AggiungiGrafica,
  // which give a climbing (mirrored) hand. Tests that need the undressed state or a showcase hand
  // call AggiungiGrafica themselves.
  static ManoGrafica* Mano(Skin skin, const char* nome = "Mano") {
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(GameObject::Create(nome));
    g->Inizializza(skin);
    return g;
  }
  // Runs whole frames, rounding up: 0.08 s is four frames, but 0.05 s is three, so 0.06 s really
  // pass. The 1e-9 margin absorbs the error that builds up in `t`, which could otherwise add a
  // frame at exact multiples of the step.
  static void Avanza(double secondi) {
    for (double t = 0; t < secondi - 1e-9; t += kPasso) Engine::Frame(kPasso);
  }
  // Every slot of the dressed hand shows `m`.
  static bool Tutti(const ManoGrafica* g, const std::shared_ptr<Material>& m) {
    // Compares pointers, not contents: a different material with equal values does not count as
    // `m`.
    for (const auto& s : g->mesh->SharedMaterials())
      if (s != m) return false;
    // With no slots the loop above finds no mismatch, so an empty renderer has to be rejected
    // here.
    return g->mesh->MaterialCount() > 0;
  }
  // True only when the slots hold the very same material objects as the skin's list, in the same
  // order and number.
  static bool Normali(const ManoGrafica* g) { return g->mesh->SharedMaterials() == g->materialiNormali; }
};

TEST_F(HandLookTest, DressingConsumesTheBaseAndTheSkinsOwnMesh) {
  ManoGrafica* g = TemplateSkin::AggiungiGrafica(GameObject::Create("Mano"));
  GameObject* base = g->manoBaseDaDuplicare.Get();
  ASSERT_NE(base, nullptr);
  // Dressing clears manoBaseDaDuplicare, so the test keeps its own Ref; unlike the raw pointer, it
  // can be asked later whether the object still exists.
  Ref<GameObject> rifBase(base);
  g->Inizializza(Skin::Robot);
  ASSERT_TRUE(g->IsVestita());
  EXPECT_EQ(g->skin, Skin::Robot);
  EXPECT_FALSE(g->manoBaseDaDuplicare);
  ASSERT_NE(g->scriptSkin, nullptr);
  EXPECT_EQ(g->scriptSkin->meshRenderer, nullptr);
  const AspettoSkin& robot = TemplateSkin::Aspetto(Skin::Robot);
  EXPECT_EQ(g->mesh->SharedMesh(), robot.mesh);
  EXPECT_EQ(g->materialiNormali, robot.materiali);
  EXPECT_TRUE(Normali(g));
  // Carries out the pending destruction without running a frame. It has to come before the two
  // checks below, which expect the base to be gone.
  Engine::FlushDestroyed();
  EXPECT_FALSE(rifBase) << "the copied base is destroyed";
  // Exactly one skinned hand is left under the hand: the dressed copy.
  EXPECT_EQ(g->GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);

  // The capture must exist before the second Inizializza, whose message it looks for. Dressing
  // happens once: the call for another skin leaves both the skin and the mesh as they were.
  LogCapture log;
  g->Inizializza(Skin::Ape);
  EXPECT_EQ(g->skin, Skin::Robot);
  EXPECT_EQ(g->mesh->SharedMesh(), robot.mesh);
  EXPECT_TRUE(log.ContainsSubstring("già vestita"));
}

TEST_F(HandLookTest, HandsOfOneSkinShareTheirMaterials) {
  ManoGrafica* a = Mano(Skin::Punk, "A");
  ManoGrafica* b = Mano(Skin::Punk, "B");
  ManoGrafica* c = Mano(Skin::Rana, "C");
  // A climbing hand is mirrored front to back, so the shader reads the
  // highlight's sign the other way round: the stored value is turned.
  a->EvidenziaMano(1);
  // The value was set through `a` and is read through `b`: one write reaches both Punk hands,
  // while the Rana hand `c` shows that it stops at the skin.
  EXPECT_FLOAT_EQ(b->materialiNormali[0]->GetFloat("ManoEvidenziata"), -1);
  EXPECT_FLOAT_EQ(c->materialiNormali[0]->GetFloat("ManoEvidenziata"), 0);
  // The highlight is on the first skin material only.
  ASSERT_GE(a->materialiNormali.size(), 2u);
  EXPECT_FLOAT_EQ(a->materialiNormali[1]->GetFloat("ManoEvidenziata"), 0);
  a->EvidenziaMano(-1);
  EXPECT_FLOAT_EQ(b->materialiNormali[0]->GetFloat("ManoEvidenziata"), 1);
  // The last argument, false, makes this a hand that is not seen from the palm, so the highlight
  // is stored with its sign unchanged.
  ManoGrafica* vetrina = TemplateSkin::AggiungiGrafica(GameObject::Create("Vetrina"), 1, 1, false);
  vetrina->Inizializza(Skin::Topolino);
  vetrina->EvidenziaMano(1);
  EXPECT_FLOAT_EQ(vetrina->materialiNormali[0]->GetFloat("ManoEvidenziata"), 1) << "a showcase hand is not mirrored";

  // Unlike the highlight, this parameter goes to every material of the skin, hence the loops over
  // all slots.
  a->SetElettrizzato(true);
  for (const auto& m : b->materialiNormali) EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 1);
  for (const auto& m : c->materialiNormali) EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 0);
  a->SetElettrizzato(false);
  for (const auto& m : b->materialiNormali) EXPECT_FLOAT_EQ(m->GetFloat("Elettrizzato"), 0);
  // A new hand of the skin starts clean.
  a->SetElettrizzato(true);
  a->EvidenziaMano(1);
  // Both parameters were set to non-zero values through `a` just before, so the zeros read below
  // can only come from dressing the new hand.
  ManoGrafica* d = Mano(Skin::Punk, "D");
  EXPECT_FLOAT_EQ(d->materialiNormali[0]->GetFloat("ManoEvidenziata"), 0);
  EXPECT_FLOAT_EQ(d->materialiNormali[1]->GetFloat("Elettrizzato"), 0);
}

TEST_F(HandLookTest, ASecondDamageFlashRestartsTheTimer) {
  ManoGrafica* g = Mano(Skin::Astronauta);
  // With a single slot, Tutti could not tell a full swap from one that changes only the first
  // material.
  ASSERT_GT(g->mesh->MaterialCount(), 1);
  g->SetDanneggiato(0.12f);
  EXPECT_TRUE(g->isDanneggiando);
  EXPECT_TRUE(Tutti(g, g->materialeDannoIstantaneo));
  Avanza(0.08);
  // The first flash has 0.04 s left here. If its timer simply ran on, the flash would be over by
  // the next check, 0.16 s after it began.
  g->SetDanneggiato(0.12f);
  Avanza(0.08);  // 0.16 s after the first flash, 0.08 s after the second
  EXPECT_TRUE(g->isDanneggiando);
  EXPECT_TRUE(Tutti(g, g->materialeDannoIstantaneo));
  Avanza(0.06);  // past the second flash's 0.12 s
  EXPECT_FALSE(g->isDanneggiando);
  EXPECT_TRUE(Normali(g));
}

TEST_F(HandLookTest, AFlashEndingOnABurningHandLeavesItBurning) {
  ManoGrafica* g = Mano(Skin::Punk);
  g->SetDanneggiato(0.12f);
  Avanza(0.04);
  // No delay, so the burnt material shows at once, with the flash only 0.04 s into its 0.12 s. The
  // 2 s dissolve outlasts both 0.2 s waits below.
  g->SetBruciato(0.0f, 2.0f);
  EXPECT_TRUE(Tutti(g, g->materialeBruciato));
  Avanza(0.2);  // past the flash
  EXPECT_FALSE(g->isDanneggiando);
  EXPECT_TRUE(Tutti(g, g->materialeBruciato)) << "still dissolving";
  // A flash on a burning hand shows, then gives the hand back to the fire.
  g->SetDanneggiato(0.12f);
  EXPECT_TRUE(Tutti(g, g->materialeDannoIstantaneo));
  Avanza(0.2);
  EXPECT_TRUE(Tutti(g, g->materialeBruciato));
}

TEST_F(HandLookTest, DarkenThenBurnThenUndarkenShowsTheSkinAgain) {
  ManoGrafica* g = Mano(Skin::Armatura);
  g->SetOscurata(true);
  EXPECT_TRUE(Tutti(g, g->materialeOscurato));
  g->SetBruciato();
  EXPECT_TRUE(Tutti(g, g->materialeBruciato));
  // Undarkening goes straight to the skin's materials even though the burnt one was applied last,
  // whereas the end of a flash gives a burning hand back to the burnt material.
  g->SetOscurata(false);
  EXPECT_TRUE(Normali(g));
}

TEST_F(HandLookTest, BurningDissolvesAfterTheDelayAndOnlyThisHand) {
  ManoGrafica* g = Mano(Skin::Normale, "A");
  ManoGrafica* altra = Mano(Skin::Normale, "B");
  g->SetBruciato(0.5f, 2.0f);
  // Same skin, but the burnt material belongs to each hand. The 10 s delay outlasts the 2.7 s this
  // test waits before the last look at this hand, so its Dissolve must still be 1.
  altra->SetBruciato(10.0f, 2.0f);
  Avanza(0.4);
  EXPECT_FLOAT_EQ(g->materialeBruciato->GetFloat("Dissolve"), 1);
  // 1.5 s since the burn, less the 0.5 s delay, is 1.0 s of the 2.0 s dissolve. Dissolve runs from
  // 1 (whole) to 0 (gone), so it should be near 0.5; the wide band leaves room for frame rounding.
  Avanza(1.1);  // about halfway through the dissolve
  const float meta = g->materialeBruciato->GetFloat("Dissolve");
  EXPECT_GT(meta, 0.3f);
  EXPECT_LT(meta, 0.7f);
  // 2.7 s in all, past the end of the dissolve at 0.5 + 2.0 = 2.5 s.
  Avanza(1.2);
  EXPECT_FLOAT_EQ(g->materialeBruciato->GetFloat("Dissolve"), 0);
  EXPECT_FLOAT_EQ(altra->materialeBruciato->GetFloat("Dissolve"), 1);

  // Rebirth brings the whole hand back, skin and all.
  g->SetStatoAnimazione(StatoAnimazione::IsRinascendo, true);
  EXPECT_TRUE(Normali(g));
  EXPECT_FLOAT_EQ(g->materialeBruciato->GetFloat("Dissolve"), 1);
  Avanza(2.0);
  EXPECT_FLOAT_EQ(g->materialeBruciato->GetFloat("Dissolve"), 1) << "the old dissolve tween is gone";
}

TEST_F(HandLookTest, SettingAMaterialFillsEverySlotOrSlotBySlot) {
  ManoGrafica* g = Mano(Skin::Robot);
  const int n = g->mesh->MaterialCount();
  // The list built below has three entries, one per slot; a skin with another number of materials
  // would not fit it.
  ASSERT_EQ(n, 3);
  ManoGrafica::SetMaterial(g->mesh, g->materialeOscurato);
  EXPECT_TRUE(Tutti(g, g->materialeOscurato));
  std::vector<std::shared_ptr<Material>> altri = {g->materialeDannoIstantaneo, g->materialeOscurato,
                                                  g->materialeBruciato};
  ManoGrafica::SetMaterial(g->mesh, altri);
  EXPECT_EQ(g->mesh->SharedMaterials(), altri);
  ManoGrafica::SetMaterial(nullptr, g->materialeOscurato);  // no renderer: nothing happens
}

TEST_F(HandLookTest, AnimatorVocabulary) {
  ManoGrafica* g = Mano(Skin::Normale);
  Animator* a = g->animator;
  ASSERT_NE(a, nullptr);
  const std::pair<StatoAnimazione, const char*> stati[] = {
      {StatoAnimazione::IsSalendo, "IsSalendo"},           {StatoAnimazione::IsSaltando, "IsSaltando"},
      {StatoAnimazione::IsShimmy, "IsShimmy"},             {StatoAnimazione::IsMorendoCaduta, "IsMorendoCaduta"},
      {StatoAnimazione::IsScendendo, "IsScendendo"},       {StatoAnimazione::IsMorendoEsploso, "IsMorendoEsploso"},
      {StatoAnimazione::IsRinascendo, "IsRinascendo"}};
  // Each state gets a speed of its own, from 1.5 up to 4.5, so a speed left over from the previous
  // state cannot pass the check.
  float velocita = 1;
  for (auto [stato, nome] : stati) {
    velocita += 0.5f;
    g->SetStatoAnimazione(stato, true, velocita);
    EXPECT_TRUE(a->GetBool(nome)) << nome;
    EXPECT_FLOAT_EQ(a->Speed(), velocita);
  }
  g->SetAnimationSpeed(1);
  EXPECT_FLOAT_EQ(a->Speed(), 1);
  g->BloccaAnimazioni();
  for (auto [stato, nome] : stati) EXPECT_FALSE(a->GetBool(nome)) << nome;

  // The parameter names do not follow one pattern: all but Salta carry a "Set" prefix, so each
  // pair is spelled out.
  const std::pair<TriggerAnimazione, const char*> trigger[] = {
      {TriggerAnimazione::Salta, "Salta"},           {TriggerAnimazione::Idle, "SetIdle"},
      {TriggerAnimazione::IdleNegozio, "SetIdleNegozio"}, {TriggerAnimazione::Share, "SetShare"},
      {TriggerAnimazione::Boss_Idle, "SetBoss_Idle"},     {TriggerAnimazione::Boss_Snap, "SetBoss_Snap"},
      {TriggerAnimazione::Boss_Spara, "SetBoss_Spara"},   {TriggerAnimazione::Boss_Entra, "SetBoss_Entra"},
      {TriggerAnimazione::Boss_Muori, "SetBoss_Muori"}};
  for (auto [t, nome] : trigger) {
    g->SetTriggerAnimazione(t);
    // Read before any frame runs, while the trigger is still waiting to be consumed.
    EXPECT_TRUE(a->IsTriggerSet(nome)) << nome;
  }
}

TEST_F(HandLookTest, RageStartsAndStopsTheAuraWithABurstEachTime) {
  ManoGrafica* g = Mano(Skin::Normale);
  ASSERT_NE(g->particelleRage, nullptr);
  EXPECT_FALSE(g->particelleRage->GetGameObject()->ActiveSelf()) << "asleep until the first rage";
  g->SetRageMode(true);
  EXPECT_TRUE(g->particelleRage->IsPlaying());
  EXPECT_TRUE(g->particelleRageEsplosione->IsPlaying());
  // Lets the first burst run out, so that the burst seen playing after SetRageMode(false) must be
  // a new one.
  Avanza(1.0);
  EXPECT_FALSE(g->particelleRageEsplosione->IsPlaying()) << "the burst is one shot";
  g->SetRageMode(false);
  // Checks emission rather than playing: stopping the aura ends new particles, and says nothing
  // about those already in the air.
  EXPECT_FALSE(g->particelleRage->IsEmitting());
  EXPECT_TRUE(g->particelleRageEsplosione->IsPlaying());
}

TEST_F(HandLookTest, SideFollowsTheSignOfTheLocalScaleX) {
  const struct {
    float x;
    bool destra, sinistra;
  } casi[] = {{1, true, false}, {0.5f, true, false}, {-1, false, true}, {0, false, false}};
  for (const auto& c : casi) {
    ManoGrafica* g = Mano(Skin::Normale);
    // The scale changes after dressing, so the side has to be read from the transform on each call
    // and not remembered from Inizializza.
    g->GetTransform()->SetLocalScale({c.x, 1, 1});
    EXPECT_EQ(g->IsDestra(), c.destra) << c.x;
    EXPECT_EQ(g->IsSinistra(), c.sinistra) << c.x;
  }
}

TEST_F(HandLookTest, TheWatchRidesOnTheWristOnTheSideTheCameraSees) {
  for (bool dalPalmo : {true, false}) {
    Engine::ResetForTests();
    TemplateSkin::Registra();
    ManoGrafica* g = TemplateSkin::AggiungiGrafica(GameObject::Create("Mano"), TemplateSkin::scalaMano,
                                                   TemplateSkin::raggioPiolo, dalPalmo);
    g->Inizializza(Skin::Normale);
    ASSERT_NE(g->orologio, nullptr);
    // Never under the mirrored model: its face must not read backwards.
    EXPECT_EQ(g->orologio->GetTransform()->Parent(), g->GetTransform());
    Avanza(0.1);
    // Reads both positions anew on each call, so the same lambda measures the gap at rest and
    // again during the fall.
    auto distanza = [&] { return glm::length(g->orologio->GetTransform()->Position() - g->mesh->GetTransform()->Position()); };
    const float aRiposo = distanza();
    // The camera is on the -Z side, so the smaller z is the nearer one. This must hold whether the
    // hand shows its palm or its back.
    EXPECT_LT(g->orologio->GetTransform()->Position().z, g->mesh->GetTransform()->Position().z) << dalPalmo;
    const Vector3 prima = g->orologio->GetTransform()->Position();
    g->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, true);
    Avanza(0.5);
    EXPECT_GT(glm::length(g->orologio->GetTransform()->Position() - prima), 0.5f) << "it follows the tumbling wrist";
    // Together with the check above: the watch has travelled more than 0.5, yet its gap to the
    // hand has changed by less than 0.05, so the two move as one.
    EXPECT_NEAR(distanza(), aRiposo, 0.05f) << dalPalmo;
  }
  // On a left hand (mirrored on X) the watch's face is not mirrored.
  ManoGrafica* sinistra = Mano(Skin::Normale, "Sinistra");
  sinistra->GetTransform()->SetLocalScale({-1, 1, 1});
  Avanza(0.05);
  // Mirroring one axis makes the determinant negative. The hand's own X scale of -1 does that, so
  // the watch needs a second flip to cancel it: (-1) * (-1) = 1.
  EXPECT_GT(glm::determinant(glm::mat3(sinistra->orologio->GetTransform()->LocalToWorldMatrix())), 0);
}

}  // namespace
}  // namespace vc
