/*
 * Builds a test scene of a ladder in the sky with two hands gripping it, seen from a camera low in
 * front. Register only stores a builder under the scene name, so objects appear when the scene
 * manager runs Build. Build sets the sky colours and camera first, then adds ladder, clouds and
 * hands through the file-local helpers. The rungs' 10-unit spacing also fixes the hand heights, so
 * the two must change together.
 */
#include "render/demo/RenderDemo.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/HandRig.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"

namespace vc {

namespace {

std::shared_ptr<Material> Toon(const Color& c, const std::string& name) {
  auto m = Material::Create("Toon", name);
  m->SetMainColor(c);
  return m;
}

// The transform values are local: relative to the parent when one is given, world values
// otherwise. Mesh and material are passed in so that many objects can share them, as the rungs and
// clouds do.
GameObject* Solid(const std::string& name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat,
                  Vector3 position, Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(position);
  go->GetTransform()->SetLocalEulerAngles(euler);
  go->GetTransform()->SetLocalScale(scale);
  go->AddComponent<MeshRenderer>(mesh, mat);
  return go;
}

void GripPose(GameObject* hand) {
  HandRig::SetFingerCurl(hand, HandFinger::Index, 62);
  HandRig::SetFingerCurl(hand, HandFinger::Middle, 66);
  HandRig::SetFingerCurl(hand, HandFinger::Ring, 64);
  HandRig::SetFingerCurl(hand, HandFinger::Little, 60);
  HandRig::SetFingerCurl(hand, HandFinger::Thumb, 40);
}

}  // namespace

void RenderDemo::Register() { SceneManager::Register("RenderDemo", [] { Build(); }); }

void RenderDemo::Build() {
  auto sky = RenderSettings::SkyMaterial();
  sky->SetColor("ColoreInAlto", kSkyTop);
  sky->SetColor("ColoreInBasso", kSkyBottom);

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetFieldOfView(60);
  cam->SetClipPlanes(0.5f, 1500);
  camGo->GetTransform()->SetPosition({0, 4, -58});
  // Aiming depends on the position set just before: from y 4 to y 34 over 58 units of depth, the
  // view tilts up about 27 degrees.
  camGo->GetTransform()->LookAt({0, 34, 0});

  // The ladder: two poles and a rung every 10 units.
  auto poleMat = Toon(kPole, "Pole");
  auto rungMat = Toon(kRung, "Rung");
  auto poleMesh = MeshFactory::Cylinder(1.3f, 400, 14);
  auto rungMesh = MeshFactory::Capsule(0.95f, 40, 12, 3);
  GameObject* ladder = GameObject::Create("Ladder");
  Solid("PoleLeft", poleMesh, poleMat, {-20, 190, 0}, {}, {1, 1, 1}, ladder->GetTransform());
  Solid("PoleRight", poleMesh, poleMat, {20, 190, 0}, {}, {1, 1, 1}, ladder->GetTransform());
  // Rungs run from y = 0 to y = 390 (i = 39). The 90 degree turn about z lays each capsule across
  // the gap between the poles at x = -20 and 20.
  for (int i = 0; i < 40; ++i)
    Solid("Rung" + std::to_string(i), rungMesh, rungMat, {0, 10.0f * i, 0}, {0, 0, 90}, {1, 1, 1}, ladder->GetTransform());

  // Scenery that frames the ladder and shows the fog.
  auto cloudMat = Toon(Color(1, 1, 1), "Cloud");
  auto cloud = MeshFactory::Sphere(1, 14, 10);
  const Vector3 clouds[] = {{-70, 40, 90}, {-58, 46, 96}, {75, 70, 140}, {88, 64, 150}, {-40, 120, 260}, {60, 10, 60}};
  for (const Vector3& c : clouds) Solid("Cloud", cloud, cloudMat, c, {}, {14, 8, 10});

  // The climber's hands: right at x = +12.5 on one rung, left (mirrored) one rung higher.
  auto handMat = Toon(kHand, "Hand");
  // Hand origin at the wrist: the knuckles sit at the rung, the fingers wrap it.
  GameObject* right = HandRig::Create("RightHand", nullptr, handMat);
  // The wrist hangs 8.6 below its rung: 20 - 8.6 = 11.4 for the rung at i = 2, and 21.4 for the
  // left hand at i = 3.
  right->GetTransform()->SetPosition({12.5f, 20 - 8.6f, -3.6f});
  right->GetTransform()->SetEulerAngles({8, -8, -6});
  right->GetTransform()->SetLocalScale({1.4f, 1.4f, 1.4f});
  GripPose(right);
  GameObject* left = HandRig::Create("LeftHand", nullptr, handMat);
  left->GetTransform()->SetPosition({-12.5f, 30 - 8.6f, -3.6f});
  left->GetTransform()->SetEulerAngles({8, 8, 6});
  // Negative x scale turns the same rig into a left hand. Mirroring across x also negates the y
  // and z angles but keeps x, hence {8, 8, 6} against {8, -8, -6}.
  left->GetTransform()->SetLocalScale({-1.4f, 1.4f, 1.4f});
  GripPose(left);
}

}  // namespace vc
