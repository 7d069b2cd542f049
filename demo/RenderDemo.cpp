/*
 * Builds a fixed scene in one pass: sky and camera, ladder, clouds, two gripping hands, sparks, an
 * orb with a trail, a 3D label and the compact UI overlay. Register files Build under the scene's
 * name; Build then assembles most solid parts through Toon for the material and Solid for the
 * object. Positions are written by hand around one grid, rung i at height 10·i, so the hands,
 * coils and sparks must be moved together with the rungs they belong to. Once built, the orb is
 * moved each frame by DemoOrbit.
 */
#include "demo/RenderDemo.h"
#include "demo/UiDemo.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/HandRig.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/RenderSettings.h"
#include "render/TextMesh.h"
#include "render/TrailRenderer.h"

#include <cmath>

namespace vc {

namespace {

// Circles its object around a centre, for the trail.
class DemoOrbit : public Component {
 public:
  DemoOrbit(Vector3 centre, float radius, float speed) : centre_(centre), radius_(radius), speed_(speed) {}
  // The height runs at twice the angle of the sideways motion, so from the front the path is a
  // figure of eight, 2.5 units up and down whatever the radius. The depth swing is 0.35 of the
  // radius. Scaling by the frame time keeps the speed in radians per second at any frame rate.
  void Update() override {
    angle_ += speed_ * Time::DeltaTime();
    GetTransform()->SetPosition(centre_ + Vector3(std::cos(angle_) * radius_, std::sin(angle_ * 2) * 2.5f,
                                                  std::sin(angle_) * radius_ * 0.35f));
  }

 private:
  Vector3 centre_;
  float radius_, speed_, angle_ = 0.6f;
};

// Each call creates a separate material, so a property set on one result, such as the hot rung's
// emission, leaves the plain rungs as they are.
std::shared_ptr<Material> Toon(const Color& c, const std::string& name) {
  auto m = Material::Create("Toon", name);
  m->SetMainColor(c);
  return m;
}

// Position, angles and scale are local to the parent; without a parent they are the scene's own
// coordinates.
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
  HandRig::SetFingerCurl(hand, HandFinger::Index, 70);
  HandRig::SetFingerCurl(hand, HandFinger::Middle, 74);
  HandRig::SetFingerCurl(hand, HandFinger::Ring, 72);
  HandRig::SetFingerCurl(hand, HandFinger::Little, 68);
  HandRig::SetFingerCurl(hand, HandFinger::Thumb, 35);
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
  // The position has to be set before LookAt, which aims from where the camera stands: from height
  // 4 to a target at height 34, 58 units ahead, so the view tilts up by about 27 degrees.
  camGo->GetTransform()->SetPosition(kCameraPosition);
  camGo->GetTransform()->LookAt(kCameraTarget);

  // The ladder: two poles and a rung every 10 units; three special rungs.
  auto poleMat = Toon(kPole, "Pole");
  auto rungMat = Toon(kRung, "Rung");
  auto poleMesh = MeshFactory::Cylinder(1.3f, 400, 14);
  auto rungMesh = MeshFactory::Capsule(0.95f, 40, 12, 3);
  GameObject* ladder = GameObject::Create("Ladder");
  Solid("PoleLeft", poleMesh, poleMat, {-20, 190, 0}, {}, {1, 1, 1}, ladder->GetTransform());
  Solid("PoleRight", poleMesh, poleMat, {20, 190, 0}, {}, {1, 1, 1}, ladder->GetTransform());
  auto hot = Toon(kHotRung, "RedHot");
  hot->SetFloat("Emission", 0.55f);
  auto electric = Toon(Color(0.22f, 0.24f, 0.33f), "Electric");
  electric->SetFloat("Elettrizzato", 1);
  auto ice = Toon(Color(0.62f, 0.9f, 1.0f), "Ice");
  for (int i = 0; i < 40; ++i) {
    // Rung 4 is hot, 5 electric, 7 iced and the rest plain. The hot index is tested first, so it
    // would win if kHotRungIndex were changed to 5 or 7.
    auto mat = i == kHotRungIndex ? hot : i == 5 ? electric : i == 7 ? ice : rungMat;
    Solid("Rung" + std::to_string(i), rungMesh, mat, {0, 10.0f * i, 0}, {0, 0, 90}, {1, 1, 1}, ladder->GetTransform());
  }
  // Coils on the electric rung.
  auto coil = MeshFactory::Torus(1.5f, 0.35f, 16, 6);
  auto coilMat = Toon(Color(0.95f, 0.8f, 0.25f), "Coil");
  // The height 50 is rung 5's (5 × 10), and k places the five coils at x = −12, −6, 0, 6 and 12.
  // Moving the electric rung means changing this height and that of the sparks too.
  for (int k = -2; k <= 2; ++k) Solid("Coil", coil, coilMat, {k * 6.0f, 50, 0}, {0, 0, 90});

  // Scenery that frames the ladder and shows the fog.
  // Puffy clouds: three overlapping blobs each, lit softly so they stay white.
  auto cloudMat = Toon(Color(1, 1, 1), "Cloud");
  cloudMat->SetFloat("Gloss", 0);
  cloudMat->SetFloat("Emission", 0.45f);
  auto cloud = MeshFactory::Sphere(1, 14, 10);
  // All depths are positive while the camera looks from z = −58 towards the ladder at z = 0, so
  // the clouds stand behind it.
  const Vector3 clouds[] = {{-44, 96, 90}, {46, 58, 120}, {-36, 18, 70}, {40, 140, 170}, {-20, 190, 300}};
  for (const Vector3& c : clouds) {
    Solid("Cloud", cloud, cloudMat, c, {}, {9, 6, 7});
    Solid("Cloud", cloud, cloudMat, c + Vector3(-8, -2, 2), {}, {7, 4.5f, 6});
    Solid("Cloud", cloud, cloudMat, c + Vector3(8, -2.5f, 1), {}, {6.5f, 4, 5});
  }

  // The climber's hands: the right one on rung 2, the left (mirrored) on rung 3,
  // highlighted as the next to move. Both share one material; the highlight's
  // sign picks the side.
  auto handMat = Toon(kHand, "Hand");
  handMat->SetFloat("ManoEvidenziata", -1);
  GameObject* right = HandRig::Create("RightHand", nullptr, handMat);
  // The hand's origin sits 8.2 below its rung: 20 − 8.2 = 11.8 here and 30 − 8.2 = 21.8 for the
  // left hand. The negative z brings it to the camera's side of the rung.
  right->GetTransform()->SetPosition({12.5f, 20 - 8.2f, -3.4f});
  right->GetTransform()->SetEulerAngles({10, -6, -4});
  right->GetTransform()->SetLocalScale({1.4f, 1.4f, 1.4f});
  GripPose(right);
  GameObject* left = HandRig::Create("LeftHand", nullptr, handMat);
  left->GetTransform()->SetPosition({-12.5f, 30 - 8.2f, -3.4f});
  left->GetTransform()->SetEulerAngles({10, 6, 4});
  // The negative x scale mirrors the same rig into a left hand; the y and z angles above change
  // sign to match.
  left->GetTransform()->SetLocalScale({-1.4f, 1.4f, 1.4f});
  GripPose(left);

  // Sparks from the electric rung.
  GameObject* sparksGo = GameObject::Create("Sparks");
  sparksGo->GetTransform()->SetPosition({0, 50, -1});
  // This turn lays the local y axis along the scene's depth, so the 0.05 scale below thins the
  // emitter from front to back and leaves its width along the rung.
  sparksGo->GetTransform()->SetEulerAngles({-90, 0, 0});
  sparksGo->GetTransform()->SetLocalScale({1, 0.05f, 1});  // the cone's disc flattened to the rung's length
  auto* sparks = sparksGo->AddComponent<ParticleSystem>();
  auto& pm = sparks->Main();
  pm.startLifetime = {0.5f, 1.1f};
  pm.startSpeed = {8, 18};
  pm.startSize = {1.2f, 2.2f};
  pm.startColor = Color(0.8f, 1.0f, 1.0f);
  pm.startColorMax = Color(1.0f, 0.95f, 0.55f);
  pm.gravityModifier = 1.5f;
  pm.space = SimulationSpace::World;
  sparks->Emission().rateOverTime = 60;
  sparks->Emission().bursts.push_back({0, 40, 1, 0.01f});
  sparks->Shape().shape = ParticleShape::Cone;
  sparks->Shape().radius = 14;
  sparks->Shape().angle = 35;
  sparks->Lifetime().sizeEnabled = true;
  sparks->Lifetime().endSize = 0.2f;
  // Advanced only after all the settings are in place, so the first picture already shows sparks
  // in flight instead of an emitter that has just started.
  sparks->Simulate(0.4f);

  // A glowing orb that circles the ladder, leaving a trail.
  GameObject* orb = GameObject::Create("Orb");
  auto orbMat = Toon(Color(1.0f, 0.45f, 0.85f), "Orb");
  orbMat->SetFloat("Emission", 0.6f);
  orb->AddComponent<MeshRenderer>(MeshFactory::Sphere(1.6f, 16, 10), orbMat);
  // At 2.2 radians per second a loop takes about 2.9 seconds, so the 0.7 second trail covers
  // roughly a quarter of it.
  orb->AddComponent<DemoOrbit>(Vector3(0, 75, -2), 17.0f, 2.2f);
  auto* trail = orb->AddComponent<TrailRenderer>();
  trail->SetTime(0.7f);
  trail->SetWidthMultiplier(2.6f);
  trail->SetMinVertexDistance(0.4f);
  Gradient g;
  // The colour goes from pink to violet while the alpha falls from 1 to 0, so one end of the trail
  // fades out completely.
  g.SetKeys({{Color(1.0f, 0.5f, 0.9f), 0}, {Color(0.5f, 0.4f, 1.0f), 1}}, {{1, 0}, {0, 1}});
  trail->SetColorGradient(g);

  // 3D text over the ladder.
  GameObject* label = GameObject::Create("Label");
  label->GetTransform()->SetPosition(kTextPosition);
  auto* text = label->AddComponent<TextMesh>("VERTICORA");
  text->SetCharacterSize(4.4f);
  text->SetFontStyle(FontStyle::Bold);
  text->SetColor(kText);
  text->SetOutline(Color(0.16f, 0.1f, 0.35f), 0.08f);
  // The UI over the 3D view: text, shapes and an image for the screenshot.
  UiDemo::BuildOverlay(true);
}

}  // namespace vc
