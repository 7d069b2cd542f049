// What each tween kind drives: transforms, free values, graphics, materials,
// sound volume; clamped and unclamped easing; Bezier paths; punch, jump, shake.
#include "framework/OrvelTween.h"

#include "TweenDoubles.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

using Tipo = Tween::TipoTween;
using test::FintaGrafica;
using test::FintoMateriale;
using test::FintoRenderer;
using test::Materiale;

// Compares component by component, so a failure names the axis. Tests use EXPECT_EQ instead where
// a tween must land on its end value exactly.
void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class TweenKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    go = GameObject::Create("Oggetto");
  }
  void TearDown() override { Engine::ResetForTests(); }
  // The default step of 0.25 s is binary-exact: a tween of 1 s stands at progress 0.25, 0.5, 0.75
  // and 1 after one to four frames, which is what most expected values below are computed from.
  static void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  Transform* T() const { return go->GetTransform(); }

  // Not owned by the fixture, which never deletes it; SetUp creates a new one after resetting the
  // engine.
  GameObject* go = nullptr;
};

// The two frames of 0.15 s land on the middle and the end of the pulse: 1.2 at the peak, then 1.
// The scale of 3 set beforehand plays no part in either value.
TEST_F(TweenKindsTest, PunchWithDefaultsPulsesToItsScaleAndBackToExactlyOne) {
  T()->SetLocalScale(Vector3(3));  // the float form's start is absolute
  OrvelTween::Punch(go);
  Frames(1, 0.15);
  EXPECT_EQ(T()->LocalScale(), Vector3(1.2f));
  Frames(1, 0.15);
  EXPECT_EQ(T()->LocalScale(), Vector3(1.0f));
}

// A new punch does not remove the running one when it is created but when it first advances, so
// the old one still moves during that frame.
TEST_F(TweenKindsTest, SecondPunchRemovesTheFirstAtItsStartAndBeginsAgainFromOne) {
  TweenPtr a = OrvelTween::Punch(go);
  bool aCompletato = false;
  a->SetOnComplete([&] { aCompletato = true; });
  Frames(1, 0.15);
  ASSERT_EQ(T()->LocalScale(), Vector3(1.2f));
  OrvelTween::Punch(go);
  Frames(1, 0.075);  // the first moves on to 0.75; then the second starts from 1, not from there
  EXPECT_FALSE(OrvelTween::IsTweening(a));
  // The second punch is 0.075 s into its 0.3 s, so progress is 0.25 and the scale is 1 plus 0.2
  // times the pulse there. Starting from the first punch's scale would give a different value.
  const float atteso = 1 + 0.2f * CurvaAnimazione::Pulse()->Evaluate(0.25f);
  EXPECT_NEAR(T()->LocalScale().x, atteso, 1e-6f);
  // Six frames are 0.45 s, more than the 0.225 s the second punch has left. The removed punch must
  // not report completion in that time.
  Frames(6, 0.075);
  EXPECT_FALSE(aCompletato);
  EXPECT_EQ(T()->LocalScale(), Vector3(1));
}

// Unlike the float form, the start is the scale the object has: 2 × 1.2 = 2.4 at the peak, then
// back to 2.
TEST_F(TweenKindsTest, PunchByVectorMultipliesTheCurrentScale) {
  T()->SetLocalScale(Vector3(2));
  OrvelTween::Punch(go, Vector3(1.2f), 0.3f);
  Frames(1, 0.15);
  ExpectVec(T()->LocalScale(), Vector3(2.4f));
  Frames(1, 0.15);
  EXPECT_EQ(T()->LocalScale(), Vector3(2));
}

// With a duration of 0.5 s the first frame lands on the top of the jump, y = 1 + 4, and the second
// on the starting point, which must be restored exactly.
TEST_F(TweenKindsTest, JumpGoesOutByTheDisplacementAndBack) {
  T()->SetPosition({1, 1, 1});
  OrvelTween::Salta(go, Vector3(0, 4, 0), 0.5f);
  Frames(1);
  ExpectVec(T()->Position(), {1, 5, 1});
  Frames(1);
  EXPECT_EQ(T()->Position(), Vector3(1, 1, 1));
}

TEST_F(TweenKindsTest, TwoMovesRunTogetherAndTheLaterOneWritesLast) {
  OrvelTween::Muovi(go, Vector3(10, 0, 0), 1.0f);
  OrvelTween::Muovi(go, Vector3(0, 20, 0), 1.0f);
  // The second reads its start at its first advance, after the first one wrote (2.5, 0, 0).
  Frames(1);
  // The second tween goes from (2.5, 0, 0) to (0, 20, 0), so at a quarter x is 2.5 × 0.75 = 1.875
  // and y is 5. What the first one wrote in the same frame is overwritten.
  ExpectVec(T()->Position(), {1.875f, 5, 0});
  Frames(1);
  ExpectVec(T()->Position(), {1.25f, 10, 0});
  // Moves do not replace each other, unlike punches: both are still registered on the object.
  EXPECT_EQ(OrvelTween::Instance()->TweenSuOggetto(go).size(), 2u);
  Frames(2);
  ExpectVec(T()->Position(), {0, 20, 0});
}

TEST_F(TweenKindsTest, BackCurvesOvershootUnclampedKindsButStopClampedOnes) {
  AudioSource* sorgente = go->AddComponent<AudioSource>();
  FintaGrafica* grafica = go->AddComponent<FintaGrafica>();
  float valore = 0;
  // One row per tween kind and curve: crea starts the tween, leggi reads the driven value back.
  // inizio must match the values the loop resets before each row, because apart from Valore the
  // tweens take their start from the object.
  struct Caso {
    const char* nome;
    TipoCurvaAnimazione curva;
    std::function<TweenPtr()> crea;
    std::function<float()> leggi;
    float inizio, fine;
    bool clamped;
  } casi[] = {
      {"Scala", TipoCurvaAnimazione::BackOut, [&] { return OrvelTween::Scala(go, 2.0f, 1.0f); },
       [&] { return T()->LocalScale().x; }, 1, 2, false},
      {"Valore", TipoCurvaAnimazione::BackOut,
       [&] { return OrvelTween::Valore(go, 1.0f, 2.0f, 1.0f)->SetOnUpdate(std::function<void(float)>([&](float v) { valore = v; })); },
       [&] { return valore; }, 1, 2, false},
      {"Alfa", TipoCurvaAnimazione::BackOut, [&] { return OrvelTween::Alpha(grafica, 0.6f, 1.0f); },
       [&] { return grafica->colore.a; }, 0.2f, 0.6f, true},
      {"Colore", TipoCurvaAnimazione::BackOut, [&] { return OrvelTween::Colore(grafica, Color(0.6f, 0.6f, 0.6f, 1), 1.0f); },
       [&] { return grafica->colore.r; }, 0.2f, 0.6f, true},
      {"Audio", TipoCurvaAnimazione::BackOut, [&] { return OrvelTween::Audio(sorgente, 0.5f, 1.0f); },
       [&] { return sorgente->Volume(); }, 0.9f, 0.5f, true},
      {"Scala BackIn", TipoCurvaAnimazione::BackIn, [&] { return OrvelTween::Scala(go, 2.0f, 1.0f); },
       [&] { return T()->LocalScale().x; }, 1, 2, false},
      {"Alfa BackIn", TipoCurvaAnimazione::BackIn, [&] { return OrvelTween::Alpha(grafica, 0.6f, 1.0f); },
       [&] { return grafica->colore.a; }, 0.2f, 0.6f, true},
  };
  for (const Caso& c : casi) {
    // Each row stops at 0.75 s or 0.25 s of a 1 s tween, so the previous row's tween is still
    // running and would go on writing if it were not cancelled.
    OrvelTween::Cancella(go);
    T()->SetLocalScale(Vector3(1));
    grafica->colore = Color(0.2f, 0.2f, 0.2f, 0.2f);
    sorgente->SetVolume(0.9f);
    c.crea()->SetCurvaAnimazione(c.curva);
    const bool out = c.curva == TipoCurvaAnimazione::BackOut;
    Frames(out ? 3 : 1);  // progress 0.75 (out) or 0.25 (in), where the curves leave [0, 1]
    const float e = CurvaAnimazione::TipoCurva(c.curva)->Evaluate(out ? 0.75f : 0.25f);
    const float libero = c.inizio + (c.fine - c.inizio) * e;
    // A clamped kind stops at the end it overshoots: the end value for BackOut, the start value
    // for BackIn. In the audio row, from 0.9 to 0.5, a free value would fall below 0.5 and the
    // clamped one stays at 0.5.
    const float atteso = c.clamped ? (out ? c.fine : c.inizio) : libero;
    EXPECT_NEAR(c.leggi(), atteso, 1e-5f) << c.nome;
    if (c.clamped) {
      EXPECT_GT(std::abs(libero - atteso), 0.01f) << c.nome;  // an unclamped value would show
    } else {
      // These comparisons rely on the unclamped rows running upwards, from 1 to 2; a descending
      // row would need them reversed.
      EXPECT_TRUE(out ? c.leggi() > c.fine : c.leggi() < c.inizio) << c.nome;
    }
  }
}

TEST_F(TweenKindsTest, RotationsInterpolateSphericallyLocalOrWorld) {
  GameObject* padre = GameObject::Create("Padre");
  padre->GetTransform()->SetRotation(QuaternionFromEuler({0, 90, 0}));
  // With false the object keeps its local rotation, so the local angle starts at 0 while the world
  // angle starts at the parent's 90.
  T()->SetParent(padre->GetTransform(), false);
  OrvelTween::RuotaY(go, 90, 1.0f);  // local
  Frames(2);
  ExpectVec(T()->LocalEulerAngles(), {0, 45, 0}, 1e-3f);
  Frames(2);
  ExpectVec(T()->LocalEulerAngles(), {0, 90, 0}, 1e-3f);
  Frames(1);
  // The world start is the parent's 90 plus the local 90. Halfway from 180 to 270 is 225, and at
  // the end the local angle is 270 − 90 = 180.
  OrvelTween::Ruota(go, QuaternionFromEuler({0, 270, 0}), 0.5f);  // world, from 180
  Frames(1);
  EXPECT_NEAR(T()->EulerAngles().y, 225.0f, 1e-3f);
  Frames(1);
  EXPECT_NEAR(T()->EulerAngles().y, 270.0f, 1e-3f);
  EXPECT_NEAR(T()->LocalEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TweenKindsTest, MovementAlongABezierFollowsTheEasedPathAndItsTransforms) {
  auto curva = std::make_shared<CurvaBezier>(Vector3(0, 0, 0), Vector3(0, 10, 0), Vector3(10, 10, 0), Vector3(10, 0, 0));
  // The expected points come from a separate copy, so they do not depend on what happens to the
  // curve handed to the tween.
  CurvaBezier copia = *curva;
  OrvelTween::Muovi(go, curva, 1.0f)->SetCurvaAnimazione(TipoCurvaAnimazione::Smooth);
  for (int i = 1; i <= 4; ++i) {
    Frames(1);
    const float p = i / 4.0f;
    // Smooth is 3p² − 2p³, and the eased value is the curve parameter: at p = 0.25 the object is
    // at 0.15625 along the curve, not at 0.25.
    ExpectVec(T()->Position(), copia.GetPosizione(3 * p * p - 2 * p * p * p));
  }
  // On transforms: the end moves during the flight and the object arrives where it now is.
  Transform* punti[4];
  for (int i = 0; i < 4; ++i) punti[i] = GameObject::Create("p")->GetTransform();
  punti[3]->SetPosition({0, 0, 8});
  Frames(1);
  OrvelTween::Muovi(go, std::make_shared<CurvaBezier>(punti[0], punti[1], punti[2], punti[3]), 0.5f);
  Frames(1);
  // Moved at half of the flight. Arriving at −8 rather than 8 shows that the points are read from
  // the transforms during the flight, not fixed at creation.
  punti[3]->SetPosition({0, 0, -8});
  Frames(1);
  EXPECT_EQ(T()->Position(), Vector3(0, 0, -8));
}

TEST_F(TweenKindsTest, FreeValuesReachTheirCallbacks) {
  Vector3 v3(0);
  Vector2 v2(0);
  Color c;
  // The object has no drawable and serves just as the tweens' owner. Naming the std::function type
  // states which kind of value the callback receives.
  OrvelTween::Valore(go, Vector3(0), Vector3(4, 8, 12), 1.0f)->SetOnUpdate(std::function<void(Vector3)>([&](Vector3 v) { v3 = v; }));
  OrvelTween::Valore(go, Vector2(2), Vector2(6), 1.0f)->SetOnUpdate(std::function<void(Vector2)>([&](Vector2 v) { v2 = v; }));
  OrvelTween::Colore(go, Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1.0f)->SetOnUpdate(std::function<void(Color)>([&](Color x) { c = x; }));
  Frames(1);
  // A quarter of the way: 4, 8 and 12 give 1, 2 and 3, while the Vector2 goes from 2 to 6 and so
  // stands at 2 + 1 = 3.
  EXPECT_EQ(v3, Vector3(1, 2, 3));
  EXPECT_EQ(v2, Vector2(3));
  EXPECT_EQ(c, Color(0.25f, 0.25f, 0.25f, 0.25f));
}

TEST_F(TweenKindsTest, ShakeWithDefaultsMakesTenPulsesAndAReturn) {
  T()->SetLocalPosition({1, 2, 3});
  TweenPtr vecchio = OrvelTween::MuoviX(go, 50, 1.0f);
  OrvelTween::Shake(go);
  // Shake removes the move already running on the object, so the count below covers the shake's
  // own tweens.
  EXPECT_FALSE(OrvelTween::IsTweening(vecchio));
  auto tweens = OrvelTween::Instance()->TweenSuOggetto(go);
  ASSERT_EQ(tweens.size(), 11u);
  // The return comes first in the list but runs last: the tenth pulse starts at 0.45 s and ends at
  // 0.5 s, before the return's delay of 0.55 s is over.
  EXPECT_NEAR(tweens[0]->delay, 0.55f, 1e-6f);
  EXPECT_EQ(tweens[0]->valoreVector3DaRaggiungere, Vector3(1, 2, 3));
  float ultimaAmpiezza = 1e9f;
  for (int i = 1; i <= 10; ++i) {
    const TweenPtr& t = tweens[static_cast<size_t>(i)];
    EXPECT_NEAR(t->delay, (i - 1) * 0.05f, 1e-6f);
    EXPECT_EQ(t->tempo, 0.05f);
    EXPECT_EQ(t->curvaAnimazione, CurvaAnimazione::Pulse());
    EXPECT_TRUE(t->localCoordinate);
    // Pulse targets are absolute local positions, so the amplitude is their distance from the rest
    // position. It falls in even steps, from 0.5 for the first pulse to 0.05 for the tenth.
    const float ampiezza = glm::length(t->valoreVector3DaRaggiungere - Vector3(1, 2, 3));
    EXPECT_NEAR(ampiezza, 0.5f * (1 - (i - 1) / 10.0f), 1e-4f);  // 0.5 × LineareInversa(i / n)
    EXPECT_LT(ampiezza, ultimaAmpiezza);
    ultimaAmpiezza = ampiezza;
  }
  Frames(40, 0.025);
  EXPECT_FALSE(OrvelTween::IsTweening(go));
  ExpectVec(T()->LocalPosition(), {1, 2, 3});
}

TEST_F(TweenKindsTest, ShakeAxisFactorsAndNoPulses) {
  OrvelTween::Shake(go, 4, 0.1f, 1.0f, nullptr, Vector3(0), Vector3(0, 1, 0));
  // The loop includes the return, whose target is the rest position; it passes the check because
  // the object stands at the origin.
  for (const TweenPtr& t : OrvelTween::Instance()->TweenSuOggetto(go)) {
    EXPECT_EQ(t->valoreVector3DaRaggiungere.x, 0.0f);
    EXPECT_EQ(t->valoreVector3DaRaggiungere.z, 0.0f);
  }
  OrvelTween::Cancella(go);
  OrvelTween::Shake(go, 0, 0.1f, 1.0f, nullptr);
  EXPECT_EQ(OrvelTween::Instance()->TweenSuOggetto(go).size(), 1u);  // only the return
}

TEST_F(TweenKindsTest, RendererTweensDriveEachMaterialFromItsOwnStart) {
  auto rosso = Materiale(Color(1, 0, 0, 1));
  auto blu = Materiale(Color(0, 0, 1, 1), "_BaseColor");
  FintoRenderer* r = go->AddComponent<FintoRenderer>(std::vector{rosso, blu});
  // The two materials keep their colour under different names, and each is driven under its own.
  // Halfway to green, red gives (0.5, 0.5, 0) and blue gives (0, 0.5, 0.5).
  OrvelTween::Colore(r, Color(0, 1, 0, 1), 1.0f);
  Frames(2);
  EXPECT_EQ(r->propri[0]->GetColor("_Color"), Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(r->propri[1]->GetColor("_BaseColor"), Color(0, 0.5f, 0.5f, 1));
  EXPECT_EQ(rosso->GetColor("_Color"), Color(1, 0, 0, 1));  // shared assets untouched

  // The colour tween is still running, but on the renderer's own copies. This one is switched to
  // the shared materials before its first advance, so their alpha goes from 1 to 0.75 in one
  // frame.
  OrvelTween::Alpha(r, 0.0f, 1.0f)->SetSharedMaterial();
  Frames(1);
  EXPECT_EQ(rosso->GetColor("_Color").a, 0.75f);
  EXPECT_EQ(blu->GetColor("_BaseColor").a, 0.75f);
}

TEST_F(TweenKindsTest, RendererOpacityUnderANamedProperty) {
  auto m = std::make_shared<FintoMateriale>(
      std::map<std::string, Color>{{"_Color", Color(1, 1, 1, 1)}, {"ColoreInAlto", Color(1, 0, 0, 1)}});
  FintoRenderer* r = go->AddComponent<FintoRenderer>(std::vector{m});
  OrvelTween::Alpha(r, 0.0f, 1.0f, "ColoreInAlto");
  Frames(2);
  // Opacity changes the alpha of the named property and keeps its red; "_Color" on the same
  // material is not touched.
  EXPECT_EQ(r->propri[0]->GetColor("ColoreInAlto"), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(r->propri[0]->GetColor("_Color"), Color(1, 1, 1, 1));
}

TEST_F(TweenKindsTest, SingleMaterialTweens) {
  auto m = Materiale(Color(0, 0, 0, 1), "_Colore");
  // No property name is passed, yet the material has just "_Colore". Both tweens write that one
  // property and their results combine: the channels rise from 0 to 0.5 while alpha falls from 1
  // to 0.5.
  OrvelTween::Colore(go, m, Color(1, 1, 1, 1), 1.0f);
  OrvelTween::Alpha(go, m, 0.0f, 1.0f);
  Frames(2);
  EXPECT_EQ(m->GetColor("_Colore"), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweenKindsTest, WholeObjectTweensPickTheObjectsDrawableOrActOnEverythingBelow) {
  // Colour: a UI graphic wins over a renderer on the same object.
  FintaGrafica* ui = go->AddComponent<FintaGrafica>(GraphicKind::UiGraphic, Color(0, 0, 0, 1));
  FintoRenderer* r = go->AddComponent<FintoRenderer>(std::vector{Materiale(Color(0, 0, 0, 1))});
  TweenPtr t = OrvelTween::Colore(go, Color(1, 1, 1, 1), 1.0f);
  EXPECT_EQ(t->elementoGrafico.Tipo(), GraphicKind::UiGraphic);
  EXPECT_FALSE(t->agisceSuiChildren);
  Frames(1);
  EXPECT_EQ(ui->colore, Color(0.25f, 0.25f, 0.25f, 1));
  // Own copies are made on request, so an empty list proves that the tween never went to the
  // renderer.
  EXPECT_TRUE(r->propri.empty());

  // Opacity on a panel with only a canvas group: every drawable under it, active or not.
  GameObject* pannello = GameObject::Create("Pannello");
  FintaGrafica* gruppo = pannello->AddComponent<FintaGrafica>(GraphicKind::CanvasGroup);
  GameObject* figlio = GameObject::Create("Figlio", pannello->GetTransform());
  FintaGrafica* testo = figlio->AddComponent<FintaGrafica>(GraphicKind::UiGraphic, Color(1, 0, 0, 0.8f));
  GameObject* spento = GameObject::Create("Spento", figlio->GetTransform());
  spento->SetActive(false);
  FintoRenderer* mesh = spento->AddComponent<FintoRenderer>(std::vector{Materiale(Color(1, 1, 1, 1)), Materiale(Color(1, 1, 1, 0.4f))});
  GameObject* sprite = GameObject::Create("Sprite", pannello->GetTransform());
  FintaGrafica* spr = sprite->AddComponent<FintaGrafica>(GraphicKind::Sprite);
  // A sprite object also carries a renderer. The sprite stands for both, otherwise the opacity
  // would be applied twice to the same object.
  FintoRenderer* rSprite = sprite->AddComponent<FintoRenderer>(std::vector{Materiale(Color(1, 1, 1, 1))});

  TweenPtr a = OrvelTween::Alpha(pannello, 0.0f, 1.0f);
  EXPECT_TRUE(a->agisceSuiChildren);
  Frames(2);
  ASSERT_EQ(a->listaElementiGraficiChildren.size(), 4u);  // group, text, sprite, mesh (not the sprite's renderer)
  EXPECT_EQ(gruppo->colore.a, 0.5f);
  // Each drawable fades from its own alpha, not from a common one: at half time 0.8 becomes 0.4,
  // and the second mesh material goes from 0.4 to 0.2.
  EXPECT_EQ(testo->colore, Color(1, 0, 0, 0.4f));
  EXPECT_EQ(spr->colore.a, 0.5f);
  EXPECT_EQ(mesh->propri[0]->GetColor("_Color").a, 0.5f);
  EXPECT_EQ(mesh->propri[1]->GetColor("_Color").a, 0.2f);
  EXPECT_TRUE(rSprite->propri.empty());
}

TEST_F(TweenKindsTest, SetFromOnChildrenIsWrittenAtOnce) {
  GameObject* figlio = GameObject::Create("Figlio", go->GetTransform());
  FintaGrafica* g = figlio->AddComponent<FintaGrafica>(GraphicKind::UiGraphic, Color(1, 1, 1, 1));
  // Without SetFrom the tween would run from 1 to 1. The start value of 0 has to reach the child
  // before any frame runs, so that it is not seen at full opacity first.
  OrvelTween::Alpha(go, 1.0f, 1.0f)->SetFrom(0.0f)->Play();
  EXPECT_EQ(g->colore.a, 0.0f);
  Frames(1);
  EXPECT_EQ(g->colore.a, 0.25f);
}

TEST_F(TweenKindsTest, DrawableOrSourceDestroyedMidFlightIsSkipped) {
  FintaGrafica* g = go->AddComponent<FintaGrafica>();
  AudioSource* s = go->AddComponent<AudioSource>();
  int aggiornamenti = 0;
  TweenPtr a = OrvelTween::Alpha(g, 0.0f, 1.0f)->SetOnUpdate([&] { ++aggiornamenti; });
  TweenPtr v = OrvelTween::Audio(s, 0.0f, 1.0f);
  Frames(1);
  Object::Destroy(g);
  Object::Destroy(s);
  Frames(4);  // the object lives on: the tweens run to the end without writing
  // Four updates in five frames: one before the destruction and three after it, since a tween of 1
  // s ends at the fourth frame.
  EXPECT_EQ(aggiornamenti, 4);
  EXPECT_FALSE(OrvelTween::IsTweening(a));
  EXPECT_FALSE(OrvelTween::IsTweening(v));
}

TEST_F(TweenKindsTest, ScaleOnOneAxisKeepsTheOthersAsAtCreation) {
  T()->SetLocalScale({2, 3, 4});
  OrvelTween::ScalaY(go, 5, 0.25f);
  // Changed between creation and the first advance. The result (2, 5, 4) shows that x and z were
  // taken when ScalaY was called; a later reading would give 7 for both.
  T()->SetLocalScale({7, 7, 7});
  Frames(1);
  EXPECT_EQ(T()->LocalScale(), Vector3(2, 5, 4));
}

}  // namespace
}  // namespace vc
