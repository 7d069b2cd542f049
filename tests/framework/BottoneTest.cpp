// Buttons: the press, tap, long-press, cancel and release sequence with its
// looks, the authored long-press rule, instant looks, a button driven by a
// touch receiver, one switched off mid-press, and one inside a scrolling
// list that hands a drag to the list.
#include "framework/Bottone.h"

#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "framework/RiproduttoreSuoni.h"
#include "framework/Touchable.h"
#include "render/Camera.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/ScrollRect.h"
#include "tests/render/UiTestSupport.h"

#include <string>
#include <vector>

namespace vc {
namespace {

using Eventi = std::vector<std::string>;

// Builds a 200 by 100 button centred at (540, 960) with an image and one animated part for scale
// and colour. Callbacks append their names to eventi, so tests compare the order of notifications
// as well as the looks.
class BottoneTest : public uitest::UiTest {
 protected:
  // A power of two is exact in binary, so frame times add up without rounding: four frames are
  // exactly 0.25 s.
  static constexpr double kDt = 1.0 / 16.0;

  void SetUp() override {
    UiTest::SetUp();
    Debug::SetConsoleEnabled(false);
    OrvelTween::Instance();
    canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Bottone", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {200, 100});
    immagine = rect->GetGameObject()->AddComponent<Image>();
    bottone = rect->GetGameObject()->AddComponent<Bottone>();
    Elemento& e = AggiungiParte(rect->GetGameObject());
    e.SCALA = e.COLORE = true;
    Registra(*bottone);
  }
  // The sound test installs a callback that holds a reference to a local vector. Removing it here
  // keeps anything later from calling into a vector that no longer exists.
  void TearDown() override {
    RiproduttoreSuoni::Rimuovi();
    UiTest::TearDown();
  }

  using Elemento = Bottone::Elemento;
  // The returned reference points into the button's own list. Finish with it before adding another
  // part, since growth may move the stored elements.
  Elemento& AggiungiParte(GameObject* o) {
    bottone->AggiungiElementoRuntime(Elemento(o));
    return bottone->elementi.back();
  }
  // Hooks up nine notifications and leaves the long press out on purpose: a persistent long-press
  // listener changes behaviour, replacing the tap.
  void Registra(Bottone& b) {
    auto& c = b.callback;
    for (auto [lista, nome] : {std::pair{&c.onPress, "press"}, {&c.onTap, "tap"}, {&c.onRelease, "release"},
                               {&c.onExit, "exit"}, {&c.onBeginDrag, "beginDrag"}, {&c.onDrag, "drag"},
                               {&c.onEndDrag, "endDrag"}, {&c.onAttiva, "attiva"}, {&c.onDisattiva, "disattiva"}}) {
      std::string n = nome;
      // The name is copied into the lambda because the listener outlives the loop. It also holds
      // the fixture, which therefore has to outlive the button.
      lista->AddPersistent([this, n] { eventi.push_back(n); });
    }
  }
  // Persistent listeners count as authored ones; those added with Add are run-time listeners and
  // don't turn a hold into a long press.
  void ConLongPressAutorale() {
    bottone->callback.onLongPress.AddPersistent([this] { eventi.push_back("longPress"); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }
  float Scala() const { return bottone->GetTransform()->LocalScale().x; }

  Canvas* canvas = nullptr;
  Image* immagine = nullptr;
  Bottone* bottone = nullptr;
  Eventi eventi;
};

TEST_F(BottoneTest, PressAndQuickReleaseTapsWithThePressedAndReleasedLooks) {
  // One frame first, so that any pending Start has run before the press.
  Frames(1);
  bottone->OnPointerDown();
  EXPECT_EQ(eventi, (Eventi{"press"}));
  Frames(2);
  // Two frames are 0.125 s into the 0.2 s press look, so the scale is still on its way and only
  // its direction is checked.
  const float aMeta = Scala();
  EXPECT_GT(aMeta, 1.0f);
  Frames(2);  // 0.25 s: the 0.2 s press look is over
  EXPECT_FLOAT_EQ(Scala(), 1.2f);
  bottone->OnPointerUp();
  EXPECT_EQ(eventi, (Eventi{"press", "tap", "release"}));
  EXPECT_FALSE(bottone->premuto);
  // Another 0.25 s is enough for the release look to bring the scale back to rest.
  Frames(4);
  EXPECT_FLOAT_EQ(Scala(), 1.0f);
}

TEST_F(BottoneTest, LongPressNeedsAnAuthoredCallbackAndThenReplacesTheTap) {
  struct Caso {
    const char* nome;
    bool autorale;
    int frame;
    Eventi atteso;
  };
  // At 1/16 s per frame, 8 frames are 0.5 s and still tap, while 10 are 0.625 s and count as a
  // long press. The 32 frames of the last case go far past that, so only the missing authored
  // listener explains its tap.
  const Caso casi[] = {
      {"held 0.625 s with an authored long press", true, 10, {"press", "longPress", "release"}},
      {"held just under the threshold", true, 8, {"press", "tap", "release"}},
      {"held 2 s with a run-time callback only", false, 32, {"press", "tap", "release"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The same button serves all the cases. Without this clear, the last case would keep the
    // persistent listener of the earlier ones and lose its tap.
    bottone->callback.onLongPress.evento.Clear();
    bottone->callback.onLongPress.Add([] {});
    if (c.autorale) ConLongPressAutorale();
    // True for a run-time listener alone, so this query doesn't tell whether a hold will replace
    // the tap.
    EXPECT_TRUE(bottone->HasLongPress());
    eventi.clear();
    bottone->OnPointerDown();
    Frames(c.frame);
    bottone->OnPointerUp();
    EXPECT_EQ(eventi, c.atteso);
  }
}

TEST_F(BottoneTest, SlidingOffCancelsSlowlyAndTheReleaseDoesNotTap) {
  bottone->OnPointerDown();
  // 0.25 s lets the press look finish, so the cancel starts from the full pressed scale.
  Frames(4);
  bottone->OnPointerExit();
  EXPECT_TRUE(bottone->hasExit && bottone->hasCanceled);
  Frames(4);
  EXPECT_GT(Scala(), 1.0f);  // the cancel look takes 0.5 s
  // Nine frames since the exit make 0.5625 s, just past the cancel look's length.
  Frames(5);
  EXPECT_FLOAT_EQ(Scala(), 1.0f);
  bottone->OnPointerUp();
  // The release is still notified after the exit; only the tap is lost.
  EXPECT_EQ(eventi, (Eventi{"press", "exit", "release"}));

  // Not interactable: presses are refused and nothing follows.
  eventi.clear();
  bottone->DisattivaInterazione();
  bottone->OnPointerDown();
  bottone->OnPointerUp();
  EXPECT_TRUE(eventi.empty());
}

TEST_F(BottoneTest, InstantInactiveAndActiveLooks) {
  immagine->SetColor(Color(1, 0.5f, 0.25f, 1));
  GameObject* icona = GameObject::Create("Icona", bottone->GetTransform());
  icona->GetTransform()->SetLocalPosition({10, 0, 0});
  Elemento& e = AggiungiParte(icona);
  e.MOVIMENTO = true;
  // An offset from the resting position, not a position: (10, 0, 0) plus (0, -8, 0) gives the (10,
  // -8, 0) expected below.
  e.movimento.valoreDisattivato = {0, -8, 0};
  // The colour to return to is stored by hand, because the image was recoloured after the part had
  // been set up.
  bottone->elementi[0].colore.valoreIniziale = immagine->GetColor();
  // With true the looks apply at once; no frame runs between here and the checks.
  bottone->Disattiva(true);
  EXPECT_FLOAT_EQ(Scala(), 0.8f);
  // The inactive grey replaces the colour and isn't multiplied with it, which would have given
  // (0.5, 0.25, 0.125).
  EXPECT_EQ(immagine->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(icona->GetTransform()->LocalPosition(), Vector3(10, -8, 0));
  EXPECT_FALSE(bottone->IsAttivo() || bottone->IsInteractable());
  bottone->Attiva(true);
  EXPECT_FLOAT_EQ(Scala(), 1.0f);
  EXPECT_EQ(immagine->GetColor(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(icona->GetTransform()->LocalPosition(), Vector3(10, 0, 0));
  // Skipping the animation doesn't skip the notifications.
  EXPECT_EQ(eventi, (Eventi{"disattiva", "attiva"}));
}

TEST_F(BottoneTest, SoundsFollowTheNotifications) {
  std::vector<std::string> suonati;
  // Records the clip's name in place of playing it, so no audio output is needed.
  RiproduttoreSuoni::Imposta(nullptr, [&](const AudioClipPtr& c, float, float, float) { suonati.push_back(c->Name()); });
  auto clip = [](const char* n) { return AudioClip::Create(n, 1, 8000, std::vector<float>(4, 0.0f)); };
  bottone->suono.onPress.suono = clip("giu");
  bottone->suono.onTap.suono = clip("tap");
  bottone->suono.onCancel.suono = clip("annulla");
  bottone->OnPointerDown();
  bottone->OnPointerUp();
  EXPECT_TRUE(suonati.empty());  // sounds switched off
  // The clips were assigned before the first press and stayed silent: this flag alone decides
  // whether they are played.
  bottone->SUONO = true;
  bottone->OnPointerDown();
  bottone->OnPointerUp();
  bottone->OnPointerDown();
  bottone->OnPointerExit();
  EXPECT_EQ(suonati, (std::vector<std::string>{"giu", "tap", "giu", "annulla"}));
}

TEST_F(BottoneTest, SwitchedOffMidPressItCancelsAndLetsThePressGo) {
  bottone->OnPointerDown();
  Frames(2);
  // Switching the object off counts as a cancel: the exit is notified and the press dropped, so
  // switching it on again doesn't resume it.
  bottone->GetGameObject()->SetActive(false);
  bottone->GetGameObject()->SetActive(true);
  EXPECT_FALSE(bottone->premuto);
  Frames(20);
  // The pointer-up that comes 20 frames later belongs to a press already dropped, so it reports
  // neither tap nor release.
  bottone->OnPointerUp();
  EXPECT_EQ(eventi, (Eventi{"press", "exit"}));
}

TEST_F(BottoneTest, DrivenByATouchReceiver) {
  GameObject* occhio = GameObject::Create("Camera");
  occhio->SetTag("MainCamera");
  occhio->AddComponent<Camera>();
  GameObject* area = GameObject::Create("Area");
  area->GetTransform()->SetPosition({0, 0, 10});
  area->AddComponent<BoxCollider>(Vector3(100, 100, 1));
  auto* touchable = area->AddComponent<Touchable>();
  bottone->touchable = touchable;  // bound on the first frame
  Frames(1);
  auto t = touchable->CreaToccoVirtuale({540, 960, 0});
  Frames(2);
  // Ending a touch this way acts as a normal lift and taps; cancelling the next one gives exit and
  // release with no tap.
  touchable->DistruggiTocco(t.get());
  t = touchable->CreaToccoVirtuale({540, 960, 0});
  Frames(1);
  touchable->CancellaTocco(t.get());
  EXPECT_EQ(eventi, (Eventi{"press", "tap", "release", "press", "exit", "release"}));
  bottone->RimuoviTouchable();
  touchable->CreaToccoVirtuale({540, 960, 0});
  // Still six entries: once the receiver is detached, a new touch no longer reaches the button.
  EXPECT_EQ(eventi.size(), 6u);
}

TEST_F(BottoneTest, ADragStartedOnAButtonInAListScrollsTheList) {
  auto* sistema = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* vista = MakeRect("Vista", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
  vista->GetGameObject()->AddComponent<Image>();
  RectTransform* contenuto = MakeRect("Contenuto", vista, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
  auto* lista = vista->GetGameObject()->AddComponent<ScrollRect>();
  lista->SetContent(contenuto);
  lista->SetHorizontal(false);
  // Without inertia the content moves only with the pointer, so its final position doesn't hang on
  // extra frames.
  lista->SetInertia(false);
  // The view spans y 100 to 500 and the content hangs from its top. An entry pivoted at its top
  // and placed at -50 therefore starts at 450 and ends at 350.
  RectTransform* voce = MakeRect("Voce", contenuto, {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 100});
  voce->GetGameObject()->AddComponent<Image>();
  auto* b = voce->GetGameObject()->AddComponent<Bottone>();
  // Both buttons now write to the same list; the fixture's own one lies far from the touched point
  // and adds nothing.
  Registra(*b);
  eventi.clear();
  Frames(1);
  EXPECT_TRUE(b->isInsideScrollRect);
  const Vector2 punto(300, 380);  // on the first entry of the list (y 350 … 450)
  sistema->PointerDown(0, punto);
  EXPECT_EQ(eventi, (Eventi{"press"}));
  for (int i = 1; i <= 5; ++i) {
    sistema->PointerMove(0, punto + Vector2(0, 20.0f * i));
    Frames(1);
  }
  sistema->PointerUp(0, punto + Vector2(0, 100));
  // Once the drag is recognised the button gives it up: beginDrag is followed by exit, no drag or
  // endDrag arrives, and the final release doesn't tap.
  EXPECT_EQ(eventi, (Eventi{"press", "beginDrag", "exit", "release"}));
  EXPECT_GT(contenuto->AnchoredPosition().y, 50.0f);  // the list followed the finger up
}

}  // namespace
}  // namespace vc
