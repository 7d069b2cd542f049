/*
 * Tests two kinds of singleton: one that creates its own object when Instance() finds none, and
 * one that only warns and returns null. The tests follow the instance through lookup, creation, a
 * scene reload that builds a duplicate, and placement under a parent. The engine is reset around
 * each test, since a surviving instance would spoil those that start with none.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "framework/Singleton.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class Gestore : public SingletonIstanziabile<Gestore> {
 public:
  int awakes = 0;
  // Counts the calls so that the reload test can tell that the surviving instance was not woken a
  // second time.
  void Awake() override { ++awakes; }
};
class Servizio : public Singleton<Servizio> {};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(SingletonTest, MissingInstantiableSingletonIsCreatedAndLogged) {
  LogCapture log;
  EXPECT_FALSE(Gestore::IsCreato());
  Gestore* g = Gestore::Instance();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(log.Contains("SINGLETON: Gestore creato!"));
  EXPECT_EQ(g->GetGameObject()->Name(), "Gestore");
  EXPECT_TRUE(Gestore::IsCreato());
  EXPECT_EQ(Gestore::Instance(), g);
  EXPECT_EQ(log.Count("SINGLETON: Gestore creato!"), 1);
}

TEST_F(SingletonTest, ExistingInstanceIsFoundAndKeptAcrossLoadsAndASecondCopyLeaves) {
  SceneManager::Register("S", [] { GameObject::Create("Scene")->AddComponent<Gestore>(); });
  LogCapture log;
  SceneManager::Load("S");
  Gestore* first = Gestore::Instance();
  ASSERT_NE(first, nullptr);
  // No creation message means Instance() found the component built by the scene and did not make
  // another.
  EXPECT_FALSE(log.ContainsSubstring("creato"));
  // Reloading builds a second copy: it destroys itself before its Awake.
  SceneManager::Load("S");
  Engine::Frame(0.016);
  EXPECT_EQ(Gestore::Instance(), first);
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(GameObject::FindObjectsOfType<Gestore>().size(), 1u);
}

TEST_F(SingletonTest, ChildSingletonKeepsItsParent) {
  GameObject* parent = GameObject::Create("Managers");
  // Instance() is not called here: adding the component is enough to have the parent kept across
  // loads.
  GameObject::Create("G", parent->GetTransform())->AddComponent<Gestore>();
  EXPECT_TRUE(SceneManager::IsKept(parent));
}

TEST_F(SingletonTest, PlainSingletonWarnsAndReturnsNullWhenMissing) {
  LogCapture log;
  EXPECT_EQ(Servizio::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Singleton non trovato! Proseguo comunque."));
  // The failed lookup above must not be remembered: an instance added later is still found.
  auto* s = GameObject::Create("S")->AddComponent<Servizio>();
  EXPECT_EQ(Servizio::Instance(), s);
}

}  // namespace
}  // namespace vc
