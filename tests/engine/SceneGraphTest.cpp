/*
 * Drives the engine frame by frame and checks object lifecycles, clocks, lookups, transforms,
 * templates and scene loading. Probe components write their hook calls into one shared journal,
 * which the tests compare with the expected order. Activation takes effect inside the call that
 * causes it, whereas Start and the update hooks need an Engine::Frame. Destruction and scene loads
 * asked for by game code are completed by the end of the frame, so Ref handles are used to see
 * when an object is gone. Engine state and the journal are global, so the fixture resets both
 * before each test.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

// Records every lifecycle call into a shared journal.
std::vector<std::string> g_journal;

class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  void Awake() override { g_journal.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_journal.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_journal.push_back(tag_ + ".Start"); }
  void Update() override {
    ++updates;
    g_journal.push_back(tag_ + ".Update");
  }
  void LateUpdate() override { g_journal.push_back(tag_ + ".LateUpdate"); }
  // Counted but not journalled, so the number of fixed steps in a frame cannot disturb the
  // expected journals.
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { g_journal.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_journal.push_back(tag_ + ".OnDestroy"); }
  int updates = 0;
  int fixedUpdates = 0;
  std::string tag_;
};

class Quiet : public Component {};  // overrides no per-frame hook

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    // Cleared after the reset, so any hook calls made while old objects go away are dropped as
    // well.
    g_journal.clear();
  }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(EngineTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>("a");
  // Awake and OnEnable run inside AddComponent on an active object; Start waits for the first
  // frame and comes just before the first Update.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Engine::Frame(1.0 / 60);
  Engine::Frame(1.0 / 60);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->GetTransform());
  auto* p = child->AddComponent<Probe>("c");
  // The child was never switched off itself: an inactive ancestor is enough to hold back Awake.
  EXPECT_TRUE(g_journal.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  Engine::Frame(0.016);
  EXPECT_EQ(p->updates, 0);
  parent->SetActive(true);
  // SetActive runs the delayed Awake and OnEnable before it returns, with no frame needed.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Engine::Frame(0.016);
  EXPECT_EQ(p->updates, 1);
}

TEST_F(EngineTest, DestroyedComponentIsUsableUntilFrameEndThenRefReadsNull) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>("a");
  Ref<Probe> ref(probe);

  class Killer : public Component {
   public:
    Probe* target = nullptr;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (!target) return;
      Object::Destroy(target);
      // Destroy only marks the component: until the frame ends its members can be read and
      // GetComponent still finds it.
      sawAliveAfterDestroy = target->tag_ == "a" && GetComponent<Probe>() == target;
      // Dropped because the pointer dangles after this frame; a later Update must not follow it.
      target = nullptr;
    }
  };
  auto* killer = go->AddComponent<Killer>();
  killer->target = probe;
  Engine::Frame(0.016);
  EXPECT_TRUE(killer->sawAliveAfterDestroy);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_NE(std::find(g_journal.begin(), g_journal.end(), "a.OnDestroy"), g_journal.end());
}

TEST_F(EngineTest, DestroyingAnObjectTakesItsSubtreeAndDisablesBeforeDestroying) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->GetTransform());
  root->AddComponent<Probe>("r");
  child->AddComponent<Probe>("c");
  Ref<GameObject> childRef(child);
  // Leaves only the teardown calls in the journal.
  g_journal.clear();
  Object::Destroy(root);
  // The mark reaches the children at once, although the references turn null only after the frame.
  EXPECT_TRUE(child->IsDestroyed());
  Engine::Frame(0.016);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Engine::ObjectCount(), 0);
  // The whole subtree is disabled before the first OnDestroy, parent before child in both passes,
  // so no OnDestroy meets a sibling or child that is still enabled.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
}

TEST_F(EngineTest, DeactivationDisablesSubtreeAndStopsUpdates) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->GetTransform());
  auto* p = child->AddComponent<Probe>("c");
  Engine::Frame(0.016);
  root->SetActive(false);
  // The probe's own object was not switched off; the answer takes the ancestors into account.
  EXPECT_FALSE(p->IsActiveAndEnabled());
  Engine::Frame(0.016);
  EXPECT_EQ(p->updates, 1);
  root->SetActive(true);
  Engine::Frame(0.016);
  // One update before the deactivation, none during it, one after.
  EXPECT_EQ(p->updates, 2);
  // Start ran once despite the re-enable.
  EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "c.Start"), 1);
  // Once when the component was added and once when the root came back.
  EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "c.OnEnable"), 2);
}

TEST_F(EngineTest, FixedStepsFollowGameTimeAndTimeScale) {
  auto* p = GameObject::Create("a")->AddComponent<Probe>();
  for (int i = 0; i < 10; ++i) Engine::Frame(0.01);  // 0.1 s → 5 fixed steps of 0.02
  EXPECT_EQ(p->fixedUpdates, 5);
  // A scale of zero stops game time and with it the fixed steps, while real time runs on: after 20
  // frames of 0.01 s the clocks read 0.1 and 0.2.
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Engine::Frame(0.01);
  EXPECT_EQ(p->fixedUpdates, 5);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.2, 1e-9);
  EXPECT_NEAR(Time::GetTime(), 0.1, 1e-6);
}

TEST_F(EngineTest, AStallIsCappedToTheMaximumFrameTime) {
  Engine::Frame(5.0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
  EXPECT_NEAR(Time::GetTime(), Time::MaximumDeltaTime(), 1e-6);
  // Only the game's clocks are capped; the real-time clock takes the full 5 seconds.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0, 1e-9);
  // A backend that capped the frame itself hands the wall clock's step apart: real-time waits
  // follow it, the game's clocks the capped step.
  Engine::Frame(0.1, 0.7);
  // 5.0 from the stall plus the 0.7 given as the second argument, not the 0.1 of the frame.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.7, 1e-9);
  EXPECT_NEAR(Time::UnscaledTime(), Time::MaximumDeltaTime() + 0.1, 1e-6);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(EngineTest, LookupsByTypeOnObjectDescendantsAndScene) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->GetTransform());
  GameObject* b = GameObject::Create("b", a->GetTransform());
  auto* pb = b->AddComponent<Probe>("b");
  // Added after the probe on b, yet the searches below return this one: they follow the hierarchy
  // from the top, not the order of creation.
  auto* pa = a->AddComponent<Probe>("a");
  EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
  // The search upwards begins with the object itself, so b finds its own probe before the one on
  // a.
  EXPECT_EQ(b->GetComponentInParent<Probe>(), pb);
  EXPECT_EQ(pb->GetComponentInParent<Quiet>(), nullptr);
  // Hides b too, since it sits below a; only the lookups that pass true still see the two probes.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), pa);
  EXPECT_EQ(GameObject::Find("root"), root);
  // The path is relative to the transform searched, so root's own name is not part of it.
  EXPECT_EQ(root->GetTransform()->Find("a/b"), b->GetTransform());
}

TEST_F(EngineTest, TransformWorldAndLocalPosesCompose) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->GetTransform());
  Transform* pt = parent->GetTransform();
  Transform* ct = child->GetTransform();
  pt->SetPosition({10, 0, 0});
  pt->SetEulerAngles({0, 90, 0});
  pt->SetLocalScale({2, 2, 2});
  ct->SetLocalPosition({0, 0, 1});
  // Yaw 90: local +Z points along world +X; scale 2.
  Vector3 p = ct->Position();
  // The parent's x of 10 plus the local offset of 1 times the scale of 2.
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  ct->SetPosition({10, 5, 0});
  // Setting a world position divides out the parent's scale: 5 / 2 = 2.5.
  EXPECT_NEAR(ct->LocalPosition().y, 2.5f, 1e-4);
  Vector3 e = ct->EulerAngles();
  // The child has no rotation of its own; the 90 degrees come from the parent.
  EXPECT_NEAR(e.y, 90, 1e-3);
  // Reparenting with world pose kept.
  ct->SetParent(nullptr, true);
  EXPECT_NEAR(ct->Position().y, 5, 1e-4);
  // The parent's scale of 2 has to move into the child's local scale, or the child would shrink
  // when detached.
  EXPECT_NEAR(ct->LossyScale().x, 2, 1e-4);
  EXPECT_EQ(pt->ChildCount(), 0);
}

TEST_F(EngineTest, EulerAnglesRoundTripInGameOrder) {
  const Vector3 cases[] = {{30, 45, 60}, {0, 0, 90}, {10, 200, 0}, {80, 10, 350}};
  for (const Vector3& d : cases) {
    Quaternion q = QuaternionFromEuler(d);
    Quaternion back = QuaternionFromEuler(EulerFromQuaternion(q));
    // q and -q are the same rotation, hence the absolute value. Comparing rotations rather than
    // angles also allows a different but equivalent set of angles to come back.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << d.x << "," << d.y << "," << d.z;
  }
  // Z then X then Y: a roll of 90 then a yaw of 90 sends local +X to world -Z... check on an axis.
  Vector3 v = QuaternionFromEuler({0, 90, 0}) * Vector3(0, 0, 1);
  EXPECT_NEAR(v.x, 1, 1e-5);
}

TEST_F(EngineTest, TemplatesAndScenesKeepOnlyWhatIsKept) {
  // Register only stores the builder; the box is made when scene A's setup instantiates the
  // template.
  const Template* tpl = Templates::Register("Test/Box", [](Transform* parent) {
    GameObject* go = GameObject::Create("Box", parent);
    go->AddComponent<Probe>("box");
    return go;
  });
  SceneManager::Register("A", [tpl] { Instantiate(tpl, nullptr, {1, 2, 3}); });
  SceneManager::Register("B", [] { GameObject::Create("FromB"); });
  GameObject* kept = GameObject::Create("Kept");
  GameObject* keptChild = GameObject::Create("KeptChild", kept->GetTransform());
  // Marking a child keeps its whole tree: the parent Kept is expected to survive both loads.
  SceneManager::DontDestroyOnLoad(keptChild);
  ASSERT_TRUE(SceneManager::Load("A"));
  // Found without running a frame, because a load from outside the frame loop happens inside the
  // call.
  GameObject* box = GameObject::Find("Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetTransform()->Position(), Vector3(1, 2, 3));
  Ref<GameObject> boxRef(box);
  SceneManager::Load("B");
  EXPECT_FALSE(boxRef);
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_NE(GameObject::Find("FromB"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  // An unregistered name is reported through the return value.
  EXPECT_FALSE(SceneManager::Load("Nowhere"));
}

TEST_F(EngineTest, LoadFromGameCodeWaitsForTheFrameEnd) {
  SceneManager::Register("Next", [] { GameObject::Create("Next"); });
  class Loader : public Component {
   public:
    bool stillHere = false;
    void Update() override {
      SceneManager::Load("Next");
      // Reads its own object after Load: were the scene replaced inside the call, this would touch
      // a destroyed component.
      stillHere = GetGameObject()->Name() == "loader";
    }
  };
  auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
  Ref<Loader> ref(loader);
  Engine::Frame(0.016);
  EXPECT_FALSE(ref);
  EXPECT_NE(GameObject::Find("Next"), nullptr);
}

TEST_F(EngineTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  SceneManager::Register("Async", [] { GameObject::Create("AsyncRoot"); });
  auto op = SceneManager::LoadAsync("Async");
  // Must be cleared before the first frame, or the load could finish and activate by itself.
  op->allowSceneActivation = false;
  for (int i = 0; i < 6; ++i) Engine::Frame(0.016);
  // With activation held back, progress stops at 0.9 and isDone stays false, however many more
  // frames pass.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  op->allowSceneActivation = true;
  // One frame after permission is given, the scene is built and the operation is done.
  Engine::Frame(0.016);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("AsyncRoot"), nullptr);
}

}  // namespace
}  // namespace vc
