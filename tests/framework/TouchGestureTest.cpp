// Two-finger gestures (pinch, pan and rotate onsets, one at a time, end and
// cancel), and the platform path: screen touches, the mouse as touches, the
// last positions of an ending touch, UI pass-through, 2D colliders and the
// keyboard binding.
#include "TouchFixture.h"

#include "engine/BoxCollider2D.h"
#include "framework/InputFromKeyboard.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vc {
namespace {

using test::TouchFixture;
using Eventi = std::vector<std::string>;

class TouchGestureTest : public TouchFixture {
 protected:
  Eventi SoloGesture() const {
    static const std::set<std::string> nomi = {"gestureBegin", "pinchBegin", "pinchChanged", "panBegin",
                                               "panChanged",   "rotateBegin", "rotateChanged", "gestureEnd",
                                               "gestureCancel"};
    Eventi e;
    std::copy_if(eventi.begin(), eventi.end(), std::back_inserter(e), [](const auto& n) { return nomi.count(n); });
    return e;
  }
};

TEST_F(TouchGestureTest, PinchPanAndRotateStartAtTheirThresholds) {
  struct Caso {
    const char* nome;
    Vector2 passo1, passo2;  // pixels per frame of each finger
    int frame;
    bool unoAllaVolta;
    Eventi atteso;
  };
  const Caso casi[] = {
      {"pinch once the distance changed by the threshold", {8, 0}, {-8, 0}, 3, false,
       {"gestureBegin", "pinchBegin", "pinchChanged"}},
      {"pan once the midpoint moved by the threshold", {16, 0}, {16, 0}, 2, false,
       {"gestureBegin", "panBegin", "panChanged"}},
      {"rotate past four degrees", {0, 3}, {0, -3}, 4, false, {"gestureBegin", "rotateBegin", "rotateChanged"}},
      {"pinch and pan together", {32, 0}, {0, 0}, 2, false,
       {"gestureBegin", "pinchBegin", "panBegin", "pinchChanged", "panChanged"}},
      {"one at a time: the pinch blocks the pan of the same update", {32, 0}, {0, 0}, 2, true,
       {"gestureBegin", "pinchBegin", "pinchChanged"}},
  };
  touchable->sogliaDistanzaPinch = 1.0f / 32;  // 32 px of finger distance
  touchable->sogliaDistanzaPan = 1.0f / 64;    // 16 px of midpoint movement
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    eventi.clear();
    touchable->permettiSoloUnGestureAllaVolta = c.unoAllaVolta;
    auto a = touchable->CreaToccoVirtuale(Pixel(128));
    auto b = touchable->CreaToccoVirtuale(Pixel(-128));
    ASSERT_EQ(touchable->numeroGestures(), 1);
    Gesture& g = *touchable->gestureAttiva;
    EXPECT_NEAR(g.rotazioneIniziale, 90.0f, 1e-3f);  // the line from finger 2 to finger 1 lies across the camera's up
    for (int i = 1; i <= c.frame; ++i) {
      const float k = static_cast<float>(i);
      a->SetPosizioneVirtuale(Pixel(128 + c.passo1.x * k, c.passo1.y * k));
      b->SetPosizioneVirtuale(Pixel(-128 + c.passo2.x * k, c.passo2.y * k));
      Frames(1);
    }
    EXPECT_EQ(SoloGesture(), c.atteso);
    EXPECT_FLOAT_EQ(g.tempoGesture, static_cast<float>(c.frame * kDt));
    touchable->DistruggiTocco(a.get());
    EXPECT_EQ(SoloGesture().back(), "gestureEnd");
    EXPECT_EQ(touchable->numeroGestures(), 0);
    touchable->DistruggiTuttiTocchi();
  }
}

TEST_F(TouchGestureTest, DisablingCancelsTouchesThenTheGesture) {
  touchable->CreaToccoVirtuale(Pixel(-100));
  touchable->CreaToccoVirtuale(Pixel(100));
  Frames(1);
  eventi.clear();
  touchable->SetEnabled(false);
  EXPECT_EQ(eventi, (Eventi{"cancel", "gestureEnd", "cancel", "gestureCancel"}));
  EXPECT_TRUE(touchable->listaTocchi.empty());
  EXPECT_EQ(touchable->numeroGestures(), 0);

  // A new gesture starts each time the count reaches two again.
  touchable->SetEnabled(true);
  touchable->CreaToccoVirtuale(Pixel(-100));
  touchable->CreaToccoVirtuale(Pixel(100));
  EXPECT_EQ(touchable->numeroGestures(), 1);
}

TEST_F(TouchGestureTest, ScreenTouchesAndTheMouseComeThroughTheEngineInput) {
  // A finger: down, moved, lifted somewhere else. The lift is handled before
  // the update, so the touch keeps the position of the frame before.
  Input::FeedTouchDown(3, {512, 1024});
  Frames(1);
  ASSERT_EQ(touchable->listaTocchi.size(), 1u);
  auto dito = touchable->listaTocchi[0];
  EXPECT_EQ(dito->fingerId, 3);
  EXPECT_EQ(dito->tipoTocco, Tocco::TipoTocco::Touch);
  Input::FeedTouchMove(3, {520, 1024});
  Frames(1);
  Input::FeedTouchUp(3, {900, 1024});
  Frames(1);
  EXPECT_TRUE(dito->isDistrutto);
  EXPECT_EQ(dito->posizionePixel, Vector3(520, 1024, 0));
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "release", "tap"}));

  // The right mouse button with no finger down: finger id −2.
  eventi.clear();
  Frames(10);
  Input::FeedMouseMove({500, 1000});
  Input::FeedMouseButton(1, true);
  Frames(1);
  ASSERT_EQ(touchable->listaTocchi.size(), 1u);
  EXPECT_EQ(touchable->listaTocchi[0]->fingerId, -2);
  EXPECT_EQ(touchable->listaTocchi[0]->tipoTocco, Tocco::TipoTocco::Mouse);
  Input::FeedMouseButton(1, false);
  Frames(1);
  EXPECT_TRUE(touchable->listaTocchi.empty());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "release", "tap"}));

  // While the screen reports touches the mouse is not read (desktops report a click as both).
  Frames(10);
  Input::FeedMouseButton(0, true);
  Input::FeedTouchDown(0, {500, 1000});
  Frames(1);
  ASSERT_EQ(touchable->listaTocchi.size(), 1u);
  EXPECT_EQ(touchable->listaTocchi[0]->fingerId, 0);

  // Only virtual touches: the platform is ignored altogether.
  touchable->DistruggiTuttiTocchi();
  touchable->permettiSoloTocchiVirtuali = true;
  Input::FeedTouchDown(7, {500, 1000});
  Frames(1);
  EXPECT_TRUE(touchable->listaTocchi.empty());
}

TEST_F(TouchGestureTest, TouchesOverTheUiMissThe3dObjectUnlessAllowedThrough) {
  Input::SetPointerOverUIQuery([](int) { return true; });
  Input::FeedTouchDown(1, {512, 1024});
  Frames(1);
  ASSERT_EQ(touchable->listaTocchi.size(), 1u);
  EXPECT_TRUE(touchable->listaTocchi[0]->IsOverUI());
  EXPECT_FALSE(touchable->listaTocchi[0]->isOnOggetto);
  Input::FeedTouchUp(1, {512, 1024});
  Frames(1);
  EXPECT_TRUE(eventi.empty());

  touchable->canPassThroughUI = true;
  Input::FeedTouchDown(1, {512, 1024});
  Frames(1);
  EXPECT_EQ(eventi, (Eventi{"enter", "press"}));

  // A virtual touch is never over the UI.
  touchable->canPassThroughUI = false;
  auto v = touchable->CreaToccoVirtuale(Pixel(0));
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->IsOverUI());
  EXPECT_TRUE(v->isOnOggetto);
  EXPECT_NEAR(v->informazioniRaycast.point.z, 9.5f, 1e-4f);
  EXPECT_EQ(v->informazioniRaycast.collider, collider);
}

TEST_F(TouchGestureTest, AFlatColliderGivesItsPlanePointAndIgnoresTheUi) {
  Object::Destroy(area);
  Engine::FlushDestroyed();
  GameObject* carta = GameObject::Create("Carta");
  carta->GetTransform()->SetPosition({1, 2, 20});
  carta->AddComponent<BoxCollider2D>(Vector2(50, 50));
  auto* t = carta->AddComponent<Touchable>();
  Input::SetPointerOverUIQuery([](int) { return true; });
  // The pixel of the world point (1.5, 2.5, 20): the hit lies on the card's plane at that point.
  const Vector3 pixel = camera->WorldToScreenPoint({1.5f, 2.5f, 20});
  auto tocco = t->CreaToccoVirtuale(Vector3(pixel.x, pixel.y, 0));
  ASSERT_TRUE(tocco && tocco->isOnOggetto);
  EXPECT_NEAR(tocco->posizioneWorld.x, 1.5f, 1e-3f);
  EXPECT_NEAR(tocco->posizioneWorld.y, 2.5f, 1e-3f);
  EXPECT_EQ(tocco->posizioneWorld.z, 20.0f);
  EXPECT_NEAR(tocco->offsetToccoInizialeWorld.x, -0.5f, 1e-3f);

  // Moving a virtual touch by a world point, and a ray too short to reach the card.
  tocco->SetPosizioneVirtuale({0, 0, 20}, true);
  Frames(1);
  EXPECT_NEAR(tocco->posizioneWorld.x, 0.0f, 1e-3f);
  t->lunghezzaRaycast = 10;
  tocco->SetPosizioneVirtuale({1, 1, 20}, true);
  Frames(1);
  EXPECT_FALSE(tocco->isOnOggetto);
  EXPECT_EQ(tocco->deltaPosizioneWorld, Vector3(0));  // off the object the world position holds
}

TEST_F(TouchGestureTest, AKeyBindingFiresOnceOnTheFrameTheKeyGoesDown) {
  auto* tasto = GameObject::Create("Indietro")->AddComponent<InputFromKeyboard>();
  int volte = 0;
  tasto->callback.AddPersistent([&] { ++volte; });
  Input::FeedKey(KeyCode::Escape, true);
  Frames(3);
  Input::FeedKey(KeyCode::Space, true);
  Frames(1);
  EXPECT_EQ(volte, 1);
}

}  // namespace
}  // namespace vc
