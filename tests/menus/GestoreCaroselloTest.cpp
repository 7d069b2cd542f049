// The carousel: spawning centred on a card, the bounds of a drag, coasting
// and snapping to the nearest card, focus (the first focus is the carousel's
// own, later ones the player's), and a carousel of a single card.
#include "menus/GestoreCarosello.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "menus/ElementoCarosello.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

constexpr float kPasso = 5.3f;

struct SchedaProva : ElementoCarosello {
  std::vector<std::string>* registro = nullptr;
  int indice = 0;
  void FocusElemento(bool daGiocatore) override {
    registro->push_back("focus " + std::to_string(indice) + (daGiocatore ? " giocatore" : " primo"));
  }
  void UnfocusElemento(bool) override { registro->push_back("unfocus " + std::to_string(indice)); }
};

class GestoreCaroselloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    GameObject* radice = GameObject::Create("Carosello");
    carosello = radice->AddComponent<GestoreCarosello>();
    GameObject* spazio = GameObject::Create("Spazio", radice->GetTransform());
    spazio->GetTransform()->SetLocalScale(Vector3(100.0f));  // 100 pixels a carousel unit
    carosello->blocco = GameObject::Create("Blocco", spazio->GetTransform())->GetTransform();
    carosello->durataInerzia = 0.5f;
    modello = Templates::Register("Prova/Scheda", [this](Transform* padre) {
      GameObject* go = GameObject::Create("Scheda", padre);
      auto* s = go->AddComponent<SchedaProva>();
      s->registro = &registro;
      s->indice = contate++;
      return go;
    });
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }

  void Spawna(int n, int centro) {
    carosello->SpawnaContenutiCarosello(modello, n, kPasso, centro);
    carosello->InizializzaCarosello();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
  }
  SchedaProva* Scheda(int i) const { return static_cast<SchedaProva*>(carosello->elementiCarosello[i]); }
  int InFocus() const {
    int n = -1, conta = 0;
    for (size_t i = 0; i < carosello->elementiCarosello.size(); ++i)
      if (carosello->elementiCarosello[i]->isInFocus) n = static_cast<int>(i), ++conta;
    return conta == 1 ? n : -conta;  // -2: two at once, 0 or -0: none
  }
  // A drag of these per-frame steps (carousel units), then the release.
  void Trascina(const std::vector<float>& passi) {
    carosello->OnPressScroller();
    carosello->OnBeginDragScroller();
    for (float d : passi) {
      carosello->OnKeepScroller(d);
      Frames(1);
    }
    carosello->OnReleaseScroller();
  }

  GestoreCarosello* carosello = nullptr;
  const Template* modello = nullptr;
  std::vector<std::string> registro;
  int contate = 0;
};

TEST_F(GestoreCaroselloTest, OpensCentredOnTheGivenCardWhichAloneIsInFocusAndFullSize) {
  Spawna(10, 3);
  EXPECT_FLOAT_EQ(carosello->distanzaTraSchede, kPasso);
  EXPECT_FLOAT_EQ(carosello->limiti.x, 0.0f);
  EXPECT_FLOAT_EQ(carosello->limiti.y, -9 * kPasso);
  Frames(2);
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), -3 * kPasso);
  EXPECT_EQ(InFocus(), 3);
  EXPECT_EQ(carosello->SchedaAlCentro(), 3);
  EXPECT_FLOAT_EQ(carosello->listaSchede[3]->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(carosello->listaSchede[5]->LocalScale().x, carosello->scalaMinimaScheda);
  EXPECT_GT(carosello->listaSchede[4]->LocalScale().x, carosello->listaSchede[5]->LocalScale().x - 1e-6f);
  // The carousel's own first focus is not the player's: no vibration or sound for it.
  EXPECT_EQ(registro, std::vector<std::string>{"focus 3 primo"});
}

TEST_F(GestoreCaroselloTest, AReleaseSnapsToTheNearestCardAndLaterFocusChangesAreThePlayers) {
  Spawna(10, 0);
  Frames(2);
  registro.clear();
  struct Caso {
    std::vector<float> passi;  // per frame, carousel units; the last frames set the release speed
    float atteso;              // block x after the coast
  };
  const Caso casi[] = {
      // Each drag starts where the last one settled.
      {{-3.0f, -4.5f, 0, 0, 0, 0, 0, 0}, -kPasso},      // stopped at −7.5: the nearer card is 1 (−5.3)
      {{-1.0f, 0, 0, 0, 0, 0, 0}, -kPasso},             // −6.3: back to card 1
      {{-3.0f, 0, 0, 0, 0, 0, 0}, -2 * kPasso},         // −8.3: past the midpoint (−7.95), card 2
      {{1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0}, -kPasso},     // a slow drag back to −7.6: card 1
      {{-0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f}, -3 * kPasso},  // a flick to −8.3 coasts 5 more, to card 3
  };
  for (const Caso& c : casi) {
    Trascina(c.passi);
    Frames(45);
    EXPECT_NEAR(carosello->PosizioneBlocco(), c.atteso, 1e-3f);
  }
  EXPECT_EQ(InFocus(), 3);
  // Every focus after the first is the player's.
  ASSERT_FALSE(registro.empty());
  for (const std::string& r : registro) {
    if (r.rfind("focus", 0) == 0) {
      EXPECT_NE(r.find("giocatore"), std::string::npos) << r;
    }
  }
}

TEST_F(GestoreCaroselloTest, ADragStopsAtTheBoundsAndAFlickCoastsToTheBoundAndSnapsThere) {
  Spawna(4, 0);
  Frames(2);
  Trascina({2.0f, 2.0f});  // past the first card
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), 0.0f);
  Frames(45);
  EXPECT_NEAR(carosello->PosizioneBlocco(), 0.0f, 1e-4f);
  Trascina({-2.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f, -3.0f});  // held at the last card
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), -3 * kPasso);
  Frames(45);
  EXPECT_NEAR(carosello->PosizioneBlocco(), -3 * kPasso, 1e-4f);
  Trascina({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});  // a fast flick back would go 66 units: the first card
  Frames(45);
  EXPECT_NEAR(carosello->PosizioneBlocco(), 0.0f, 1e-4f);
  EXPECT_EQ(InFocus(), 0);
}

TEST_F(GestoreCaroselloTest, APressStopsTheCoastWhereItIs) {
  Spawna(10, 0);
  Frames(2);
  Trascina({-0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f});
  Frames(5);
  const float aMeta = carosello->PosizioneBlocco();
  carosello->OnPressScroller();
  Frames(40);
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), aMeta);
  EXPECT_EQ(carosello->tweenInerzia, nullptr);
}

TEST_F(GestoreCaroselloTest, ASingleCardIsInFocusAndAReleaseHoldsItWithoutAnError) {
  LogCapture log;
  Spawna(1, 0);
  Frames(2);
  EXPECT_FLOAT_EQ(carosello->distanzaTraSchede, 0.0f);
  EXPECT_TRUE(Scheda(0)->isInFocus);
  EXPECT_EQ(registro, std::vector<std::string>{"focus 0 primo"});
  Trascina({1.0f, 1.0f});
  Frames(45);
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), 0.0f);
  EXPECT_TRUE(Scheda(0)->isInFocus);
  EXPECT_FALSE(log.ContainsSubstring("SNAP"));
}

TEST_F(GestoreCaroselloTest, ClearingReturnsTheBlockAndForgetsTheFirstFocus) {
  Spawna(5, 2);
  Frames(2);
  carosello->CancellaCarosello();
  Frames(1);
  EXPECT_FALSE(carosello->inizializzato);
  EXPECT_TRUE(carosello->blocco->Children().empty());
  EXPECT_FLOAT_EQ(carosello->PosizioneBlocco(), 0.0f);
  registro.clear();
  Spawna(3, 1);
  Frames(2);
  EXPECT_EQ(registro, std::vector<std::string>{"focus " + std::to_string(contate - 2) + " primo"});
}

}  // namespace
}  // namespace vc
