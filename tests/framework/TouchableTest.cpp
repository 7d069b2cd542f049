// Touch classification with virtual touches at exact timings and positions:
// tap, long press, drag and swipe at their threshold edges, double taps,
// cancel, the limits on touches, touches that start off the object, and the
// authored-callback rule. The tables also run at time scale 0, where the
// classification must not change (it runs on real time).
#include "TouchFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {
namespace {

using test::TouchFixture;
using Eventi = std::vector<std::string>;

// Thresholds that the frame times and pixel steps meet exactly.
void SoglieEsatte(Touchable& t) {
  t.sogliaDistanzaDrag = 1.0f / 64;     // 16 px
  t.sogliaTempoTap = 0.25f;             // 4 frames
  t.sogliaTempoLongPress = 0.5f;        // 8 frames
  t.sogliaTempoSwipe = 0.25f;
  t.sogliaDistanzaSwipe = 1.0f / 16;    // 64 px travelled
  t.sogliaVelocitaSwipe = 0.5f;         // screen units per second
  t.sogliaDistanzaDoubleTap = 1.0f / 32;  // 32 px
  t.sogliaTempoDoubleTap = 0.5f;
}

struct CasoTocco {
  const char* nome;
  int frameInMovimento;  // frames in which the finger moves by passoPx along x
  float passoPx;
  int frameFermo;        // frames held still afterwards
  Eventi atteso;         // without onKeep
};

class TouchClassificationTest : public TouchFixture, public ::testing::WithParamInterface<float> {};

TEST_P(TouchClassificationTest, ThresholdEdges) {
  Time::SetTimeScale(GetParam());
  SoglieEsatte(*touchable);
  const Eventi premi = {"enter", "press"};
  auto con = [&](Eventi resto) {
    Eventi e = premi;
    e.insert(e.end(), resto.begin(), resto.end());
    return e;
  };
  const std::vector<CasoTocco> casi = {
      {"tap just inside the tap time", 0, 0, 3, con({"release", "tap"})},
      {"no tap at exactly the tap time", 0, 0, 4, con({"release"})},
      {"no long press a frame early", 0, 0, 7, con({"release"})},
      {"long press at exactly its time", 0, 0, 8, con({"longPress", "release"})},
      {"a move of exactly the drag distance is still a tap", 1, 16, 1, con({"release", "tap"})},
      {"a pixel more drags and spoils the tap", 1, 17, 1, con({"beginDrag", "drag", "release"})},
      {"a drag before the long press time prevents it", 1, 20, 8, con({"beginDrag", "drag", "release"})},
      {"flick", 2, 40, 0, con({"beginDrag", "drag", "drag", "swipe", "release"})},
      {"no swipe at exactly the swipe distance", 1, 64, 0, con({"beginDrag", "drag", "release"})},
      {"a swipe just past the distance", 1, 65, 0, con({"beginDrag", "drag", "swipe", "release"})},
      {"no swipe at exactly the swipe time", 4, 64, 0, con({"beginDrag", "drag", "drag", "drag", "drag", "release"})},
      {"a frame sooner swipes", 3, 64, 0, con({"beginDrag", "drag", "drag", "drag", "swipe", "release"})},
      {"no swipe at exactly the swipe speed", 3, 32, 0, con({"beginDrag", "drag", "drag", "drag", "release"})},
      {"a swipe just above the speed", 3, 33, 0, con({"beginDrag", "drag", "drag", "drag", "swipe", "release"})},
  };
  for (const CasoTocco& c : casi) {
    SCOPED_TRACE(c.nome);
    eventi.clear();
    keep = 0;
    auto tocco = touchable->CreaToccoVirtuale(Pixel(0));
    ASSERT_TRUE(tocco);
    for (int i = 1; i <= c.frameInMovimento; ++i) {
      tocco->SetPosizioneVirtuale(Pixel(c.passoPx * static_cast<float>(i)));
      Frames(1);
    }
    Frames(c.frameFermo);
    touchable->DistruggiTocco(tocco.get());
    EXPECT_EQ(eventi, c.atteso);
    EXPECT_EQ(keep, c.frameInMovimento + c.frameFermo);
    EXPECT_TRUE(tocco->isDistrutto);
    EXPECT_TRUE(touchable->listaTocchi.empty());
    Frames(10);  // let the waiting tap expire before the next case
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScale, TouchClassificationTest, ::testing::Values(1.0f, 0.0f));

class TouchableTest : public TouchFixture {
 protected:
  // A still tap of three frames at `dx` pixels from the centre.
  void Tap(float dx) {
    auto t = touchable->CreaToccoVirtuale(Pixel(dx));
    Frames(3);
    touchable->DistruggiTocco(t.get());
  }
};

TEST_F(TouchableTest, TheSpecifiedDefaultsClassifyTheSpecifiedGestures) {
  // A release after 0.2 s without moving.
  auto t = touchable->CreaToccoVirtuale(Pixel(0));
  Frames(2);
  Engine::Frame(0.075);
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "release", "tap"}));
  EXPECT_NEAR(t->tempoTocco, 0.2f, 1e-6f);

  // A flick of 0.1 screen units in 0.15 s.
  eventi.clear();
  Frames(10);
  t = touchable->CreaToccoVirtuale(Pixel(0));
  for (int i = 1; i <= 3; ++i) {
    t->SetPosizioneVirtuale(Pixel(102.4f * static_cast<float>(i) / 3));
    Engine::Frame(0.05);
  }
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "beginDrag", "drag", "drag", "drag", "swipe", "release"}));
  EXPECT_NEAR(t->direzioneSwipeScreen.x, 0.1f, 1e-5f);
  EXPECT_NEAR(t->direzioneSwipeScreen.y, 0.0f, 1e-6f);
  EXPECT_GT(t->direzioneSwipeWorld.x, 0.0f);  // the world moves the same way on this camera

  // Held still: one long press after 0.5 s, no tap at release.
  eventi.clear();
  t = touchable->CreaToccoVirtuale(Pixel(0));
  for (int i = 0; i < 40; ++i) Engine::Frame(0.02);
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "longPress", "release"}));
}

TEST_F(TouchableTest, DoubleTapNeedsANearbyTapStillWaiting) {
  SoglieEsatte(*touchable);
  struct Caso {
    const char* nome;
    int frameTraITap;
    float distanzaPx;
    const char* secondo;
  };
  // The first tap's wait ages by the three frames of the second tap too: 5 + 3 frames = 0.5 s is still alive.
  const Caso casi[] = {{"close and quick", 0, 0, "doubleTap"},
                       {"just inside the distance", 0, 31, "doubleTap"},
                       {"exactly the distance", 0, 32, "tap"},
                       {"waited exactly its lifetime", 5, 0, "doubleTap"},
                       {"a frame too late", 6, 0, "tap"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    eventi.clear();
    Tap(0);
    EXPECT_EQ(touchable->listaIstanzeTap.size(), 1u);
    Frames(c.frameTraITap);
    Tap(c.distanzaPx);
    EXPECT_EQ(eventi, (Eventi{"enter", "press", "release", "tap", "enter", "press", "release", c.secondo}));
    Frames(20);
    EXPECT_TRUE(touchable->listaIstanzeTap.empty());
  }
}

TEST_F(TouchableTest, WithoutAnAuthoredDoubleTapCallbackNoTapWaits) {
  Touchable* solo = GameObject::Create("Solo")->AddComponent<Touchable>();
  int tap = 0, doppio = 0;
  solo->eventiTocco.onTap.AddPersistent([&](Tocco&) { ++tap; });
  solo->eventiTocco.onDoubleTap.Add([&](Tocco&) { ++doppio; });  // run time only
  solo->GetGameObject()->AddComponent<BoxCollider>(Vector3(100, 100, 1));
  solo->GetTransform()->SetPosition({0, 0, 5});
  for (int i = 0; i < 2; ++i) {
    auto t = solo->CreaToccoVirtuale(Pixel(0));
    Frames(1);
    solo->DistruggiTocco(t.get());
  }
  EXPECT_EQ(tap, 2);
  EXPECT_EQ(doppio, 0);
  EXPECT_TRUE(solo->listaIstanzeTap.empty());
}

TEST_F(TouchableTest, RunTimeCallbacksFireOnlyWhereTheListAlsoHasAnAuthoredOne) {
  Touchable* t = GameObject::Create("Altro")->AddComponent<Touchable>();
  t->GetGameObject()->AddComponent<BoxCollider>(Vector3(100, 100, 1));
  t->GetTransform()->SetPosition({0, 0, 5});
  Eventi visti;
  t->eventiTocco.onPress.Add([&](Tocco&) { visti.push_back("press"); });
  t->eventiTocco.onTap.Add([&](Tocco&) { visti.push_back("tap"); });
  auto tocco = t->CreaToccoVirtuale(Pixel(0));
  Frames(1);
  t->DistruggiTocco(tocco.get());
  EXPECT_EQ(visti, (Eventi{"press"}));

  t->eventiTocco.onTap.AddPersistent([&](Tocco&) { visti.push_back("authored tap"); });
  tocco = t->CreaToccoVirtuale(Pixel(0));
  Frames(1);
  t->DistruggiTocco(tocco.get());
  EXPECT_EQ(visti, (Eventi{"press", "press", "tap", "authored tap"}));
}

TEST_F(TouchableTest, CancelRaisesOnlyOnCancel) {
  auto t = touchable->CreaToccoVirtuale(Pixel(0));
  Frames(2);
  touchable->CancellaTocco(t.get());
  touchable->CancellaTocco(t.get());  // twice is harmless
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "cancel"}));
  EXPECT_TRUE(t->isDistrutto);
  EXPECT_GT(t->tempoFineTocco, 0.0f);
  EXPECT_TRUE(touchable->listaTocchi.empty());
}

TEST_F(TouchableTest, LimitsOnTouchesFollowedAndTouchesOnTheObject) {
  auto a = touchable->CreaToccoVirtuale(Pixel(-100));
  auto b = touchable->CreaToccoVirtuale(Pixel(100));
  auto c = touchable->CreaToccoVirtuale(Pixel(0));
  EXPECT_TRUE(a && b);
  EXPECT_FALSE(c);  // the third finger's touch never exists
  EXPECT_EQ(a->fingerId, -11);
  EXPECT_EQ(b->fingerId, -12);
  EXPECT_EQ(touchable->numeroTocchi(), 2);
  touchable->DistruggiTocco(a.get());
  EXPECT_EQ(touchable->TrovaFingerIdPerToccoVirtuale(), -11);  // the freed id is taken again

  // One touch on the object at a time: while one lies on it every new finger is refused, wherever it lands.
  touchable->DistruggiTuttiTocchi();
  touchable->tocchiMassimiConsentitiSuQuestoTouchable = 1;
  collider->SetSize({1, 1, 1});
  auto sopra = touchable->CreaToccoVirtuale(Pixel(0));
  EXPECT_TRUE(sopra && sopra->isOnOggetto);
  EXPECT_FALSE(touchable->CreaToccoVirtuale(Pixel(1)));
  EXPECT_FALSE(touchable->CreaToccoVirtuale(Pixel(400)));
  sopra->SetPosizioneVirtuale(Pixel(400));
  Frames(1);  // the first finger slides off: a new one is taken again
  EXPECT_EQ(touchable->numeroTocchi(), 0);
  EXPECT_TRUE(touchable->CreaToccoVirtuale(Pixel(0)));
}

TEST_F(TouchableTest, ATouchThatStartsOffTheObjectOnlyKeepsEntersAndExits) {
  collider->SetSize({0.5f, 0.5f, 0.5f});  // about 90 px across on this camera
  auto t = touchable->CreaToccoVirtuale(Pixel(-200));
  EXPECT_EQ(t->posizioneWorld, Vector3(0));  // nothing hit yet: the world position stays where it was
  const float passi[] = {-100, 0, 10, 100, 200};
  for (float x : passi) {
    t->SetPosizioneVirtuale(Pixel(x));
    Frames(1);
  }
  EXPECT_EQ(keep, 5);
  Frames(12);  // long enough for a long press, were it pressed
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "exit"}));
  EXPECT_FALSE(t->oggettoPremuto);
  EXPECT_NEAR(t->posizioneWorld.z, 9.75f, 1e-4f);  // the last hit, on the box's front face
}

TEST_F(TouchableTest, EnterAndPressOptions) {
  touchable->onPressNonChiamaOnEnter = true;
  auto t = touchable->CreaToccoVirtuale(Pixel(0));
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"press", "release", "tap"}));

  // Sliding onto the object counts as pressing it: it may then drag, swipe and release.
  eventi.clear();
  Frames(10);
  collider->SetSize({1, 1, 1});
  touchable->onEnterContaComePremuto = true;
  t = touchable->CreaToccoVirtuale(Pixel(-200));
  t->SetPosizioneVirtuale(Pixel(0));
  Frames(1);
  EXPECT_TRUE(t->oggettoPremuto);
  touchable->DistruggiTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "beginDrag", "drag", "swipe", "release"}));
}

TEST_F(TouchableTest, AnOnPressHandlerThatCancelsEverythingKeepsThePressingTouch) {
  auto primo = touchable->CreaToccoVirtuale(Pixel(-100));
  touchable->eventiTocco.onPress.AddPersistent([](Tocco& t) { t.GetTouchable()->CancellaTuttiTocchi(); });
  auto secondo = touchable->CreaToccoVirtuale(Pixel(100));
  ASSERT_TRUE(secondo);
  EXPECT_TRUE(primo->isDistrutto);
  EXPECT_FALSE(secondo->isDistrutto);
  ASSERT_EQ(touchable->listaTocchi.size(), 1u);
  EXPECT_EQ(touchable->listaTocchi[0], secondo);
  touchable->DistruggiTocco(secondo.get());
  EXPECT_EQ(eventi, (Eventi{"enter", "press", "enter", "press", "cancel", "release", "tap"}));
}

}  // namespace
}  // namespace vc
