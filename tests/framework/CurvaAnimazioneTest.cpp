/*
 * Checks easing curves against closed-form polynomials and cubic Bézier paths against points
 * worked out by hand. The curve factories return the tween manager's cached curve while a manager
 * exists and build a new one otherwise, so pointer comparisons depend on whether OrvelTween has
 * been created. Bézier paths work on fixed points or on transforms that are read again at
 * evaluation. The fixture resets the engine around each test so that no manager or object carries
 * over.
 */
#include "framework/CurvaAnimazione.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CurvaBezier.h"
#include "framework/OrvelTween.h"
#include "render/LineRenderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace vc {
namespace {

class CurvaAnimazioneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(CurvaAnimazioneTest, StandardCurvesFollowTheirPolynomials) {
  // Pairs each curve type with the polynomial it must follow on 0 to 1; a new standard curve can
  // be covered by adding a row.
  const struct {
    TipoCurvaAnimazione tipo;
    std::function<float(float)> forma;
  } curve[] = {
      {TipoCurvaAnimazione::Lineare, [](float s) { return s; }},
      {TipoCurvaAnimazione::LineareInversa, [](float s) { return 1 - s; }},
      {TipoCurvaAnimazione::Smooth, [](float s) { return 3 * s * s - 2 * s * s * s; }},
      {TipoCurvaAnimazione::Esponenziale, [](float s) { return s * s; }},
      {TipoCurvaAnimazione::Logaritmica, [](float s) { return 2 * s - s * s; }},
      {TipoCurvaAnimazione::LogaritmicaInversa, [](float s) { return 1 - s * s; }},
      {TipoCurvaAnimazione::BackOut, [](float s) { return 2 * s + 0.85f * s * s - 1.85f * s * s * s; }},
      {TipoCurvaAnimazione::BackIn, [](float s) { return -1.85f * s + 4.7f * s * s - 1.85f * s * s * s; }},
  };
  for (const auto& c : curve) {
    CurvaPtr curva = CurvaAnimazione::TipoCurva(c.tipo);
    // Samples 21 points, 0.05 apart, with both ends included.
    for (int i = 0; i <= 20; ++i) {
      const float s = i / 20.0f;
      EXPECT_NEAR(curva->Evaluate(s), c.forma(s), 1e-5f) << "curve " << static_cast<int>(c.tipo) << " s=" << s;
    }
  }
  // The Back curves leave the 0 to 1 range by design: BackOut reaches about 1.198 here and BackIn
  // about -0.198 at 0.25, so callers can't assume bounded values.
  EXPECT_GT(CurvaAnimazione::BackOut()->Evaluate(0.75f), 1.0f);
  EXPECT_LT(CurvaAnimazione::BackIn()->Evaluate(0.25f), 0.0f);
}

TEST_F(CurvaAnimazioneTest, PulseGoesOutAndBackSymmetrically) {
  CurvaPtr pulse = CurvaAnimazione::Pulse();
  EXPECT_EQ(pulse->Evaluate(0), 0.0f);
  EXPECT_EQ(pulse->Evaluate(1), 0.0f);
  EXPECT_EQ(pulse->Evaluate(0.5f), 1.0f);
  // Runs s from 0.01 to 0.49 and compares each with its mirror image; the ends and the peak are
  // checked exactly above.
  for (int i = 1; i < 50; ++i) {
    const float s = i / 100.0f;
    EXPECT_NEAR(pulse->Evaluate(s), pulse->Evaluate(1 - s), 1e-5f) << s;
    EXPECT_GT(pulse->Evaluate(s), 0.0f);
    EXPECT_LE(pulse->Evaluate(s), 1.0f);
  }
  // First segment P0 (0,0), P1 (0.05,0.21), P2 (0.3335,1), P3 (0.5,1) at u = 0.5:
  // x = 0.01875 + 0.1250625 + 0.0625 = 0.2063125, y = 0.07875 + 0.375 + 0.125 = 0.57875.
  EXPECT_NEAR(pulse->Evaluate(0.2063125f), 0.57875f, 1e-5f);
  EXPECT_NEAR(pulse->Evaluate(1 - 0.2063125f), 0.57875f, 1e-5f);
}

TEST_F(CurvaAnimazioneTest, UnknownTypeIsSmooth) {
  // None of these values selects a curve of its own, so each falls back to Smooth, whose value at
  // 0.25 is 0.1875 - 0.03125 = 0.15625.
  for (int v : {2, 42, -1}) {
    CurvaPtr c = CurvaAnimazione::TipoCurva(static_cast<TipoCurvaAnimazione>(v));
    EXPECT_NEAR(c->Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f) << v;
  }
}

TEST_F(CurvaAnimazioneTest, SharedWhileTheManagerLivesFreshOtherwise) {
  // Asserted because the pointer checks below mean nothing if a manager already exists.
  ASSERT_FALSE(OrvelTween::IsCreato());
  // Compares pointers, not shapes: without a manager two calls build two separate curves.
  EXPECT_NE(CurvaAnimazione::BackOut(), CurvaAnimazione::BackOut());
  EXPECT_NEAR(CurvaAnimazione::LogaritmicaInversa()->Evaluate(0.5f), 0.75f, 1e-6f);

  OrvelTween::Crea();
  OrvelTween* m = OrvelTween::Instance();
  ASSERT_TRUE(OrvelTween::IsCreato());
  EXPECT_EQ(CurvaAnimazione::BackOut(), m->curvaAnimazioneBackOut);
  EXPECT_EQ(CurvaAnimazione::TipoCurva(TipoCurvaAnimazione::Pulse), m->curvaAnimazionePulse);
  // The fallback for unknown types also goes through the cache and returns the shared Smooth
  // curve.
  EXPECT_EQ(CurvaAnimazione::TipoCurva(static_cast<TipoCurvaAnimazione>(42)), m->curvaAnimazioneSmooth);
  // No cache entry for LogaritmicaInversa: a new curve each time, same shape.
  EXPECT_NE(CurvaAnimazione::LogaritmicaInversa(), CurvaAnimazione::LogaritmicaInversa());
  EXPECT_NEAR(CurvaAnimazione::LogaritmicaInversa()->Evaluate(0.5f), 0.75f, 1e-6f);
}

TEST_F(CurvaAnimazioneTest, BezierEndpointsMidpointAndExtrapolation) {
  // The arguments run from start point through the two control points to the end point; the path
  // touches only the first and last.
  CurvaBezier b({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0});
  EXPECT_EQ(b.GetPosizione(0), Vector3(0, 0, 0));
  EXPECT_EQ(b.GetPosizione(1), Vector3(10, 0, 0));
  // p = 0.5: 0.375·(0,10) + 0.375·(10,10) + 0.125·(10,0) = (5, 7.5).
  const Vector3 mezzo = b.GetPosizione(0.5f);
  EXPECT_NEAR(mezzo.x, 5.0f, 1e-5f);
  EXPECT_NEAR(mezzo.y, 7.5f, 1e-5f);
  // Not clamped: p = 2 → −(0) + 6·(0,10) − 12·(10,10) + 8·(10,0) = (−40, −60).
  const Vector3 oltre = b.GetPosizione(2);
  EXPECT_NEAR(oltre.x, -40.0f, 1e-4f);
  EXPECT_NEAR(oltre.y, -60.0f, 1e-4f);
}

TEST_F(CurvaAnimazioneTest, BezierOnTransformsFollowsThemBetweenEvaluations) {
  Transform* t[4];
  for (int i = 0; i < 4; ++i) {
    t[i] = GameObject::Create("p")->GetTransform();
    t[i]->SetPosition({static_cast<float>(i), 0, 0});
  }
  CurvaBezier b(t[0], t[1], t[2], t[3]);
  EXPECT_TRUE(b.usaTransform);
  EXPECT_EQ(b.puntoFinale, Vector3(3, 0, 0));  // read at once
  // The path keeps the transform, so the next evaluation sees the move without being told.
  t[3]->SetPosition({3, 6, 0});
  EXPECT_EQ(b.GetPosizione(1), Vector3(3, 6, 0));
  // A destroyed transform leaves its point where it was last seen.
  Object::Destroy(t[3]->GetGameObject());
  // Destroy is deferred, so the flush is what really removes the transform without running a
  // frame.
  Engine::FlushDestroyed();
  EXPECT_EQ(b.GetPosizione(1), Vector3(3, 6, 0));
}

TEST_F(CurvaAnimazioneTest, DrawingPointsStopShortOfTheEnd) {
  // Evenly spaced control points make x equal to 3p, so the last drawn point, at p = 29/30, lies
  // at 2.9.
  CurvaBezier b({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
  LineRenderer* linea = GameObject::Create("Linea")->AddComponent<LineRenderer>();
  b.Disegna(linea);
  const auto& punti = linea->Positions();
  // The 30 points sit at p = i/30 for i from 0 to 29, which leaves out p = 1.
  ASSERT_EQ(punti.size(), 30u);
  EXPECT_EQ(punti.front(), Vector3(0, 0, 0));
  EXPECT_NEAR(punti.back().x, b.GetPosizione(29.0f / 30).x, 1e-6f);
  EXPECT_LT(punti.back().x, 3.0f);
  // A count of zero yields an empty list.
  EXPECT_TRUE(b.PuntiDisegno(0).empty());
}

}  // namespace
}  // namespace vc
