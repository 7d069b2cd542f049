/*
 * Builds a skinned hand mesh and its skeleton once, then makes object trees that share them. One
 * table of finger shapes drives both the bone list and the mesh capsules, so the two loops in the
 * builder must walk fingers and joints in the same order. The resulting numbering is what
 * FingerBone computes, what Create follows when it fills the renderer's bone array, and what
 * SetFingerCurl uses to reach a joint.
 */
#include "render/HandRig.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/MeshBuilder.h"
#include "render/MeshFactory.h"
#include "render/SkinnedMeshRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace vc {

namespace {

struct FingerShape {
  const char* name;
  Vector3 base;         // knuckle, hand space
  Vector3 direction;    // towards the tip in the bind pose
  float radius;
  float lengths[3];
};

// Big, rounded, slightly splayed: a cartoon hand, readable at phone size.
const FingerShape kFingers[5] = {
    {"Thumb", {-2.7f, 2.3f, 0.5f}, {-0.62f, 0.78f, 0.1f}, 0.82f, {1.7f, 1.4f, 1.2f}},
    {"Index", {-2.15f, 6.1f, 0}, {-0.08f, 1, 0}, 0.72f, {1.8f, 1.45f, 1.2f}},
    {"Middle", {-0.72f, 6.35f, 0}, {-0.02f, 1, 0}, 0.74f, {2.0f, 1.6f, 1.3f}},
    {"Ring", {0.72f, 6.2f, 0}, {0.04f, 1, 0}, 0.72f, {1.85f, 1.5f, 1.2f}},
    {"Little", {2.1f, 5.8f, 0}, {0.12f, 1, 0}, 0.64f, {1.45f, 1.2f, 1.0f}},
};

struct HandData {
  std::shared_ptr<Mesh> mesh;
  std::vector<HandBone> bones;
};

// A capsule from `from` along `dir` (unit) of length `len` between joint
// centres, weighted to `bone`.
void Segment(MeshBuilder& out, const Vector3& from, const Vector3& dir, float len, float radius, int bone) {
  const float total = len + radius * 1.7f;  // overlaps the joints so bent fingers stay closed
  auto capsule = MeshFactory::Capsule(radius, total, 10, 3);
  MeshBuilder piece;
  piece.SetBone(bone);
  const auto& p = capsule->Positions();
  const auto& n = capsule->Normals();
  const auto& t = capsule->Triangles();
  for (size_t i = 0; i < p.size(); ++i) piece.Vertex(p[i], n[i]);
  for (size_t i = 0; i + 2 < t.size(); i += 3) piece.Triangle(t[i], t[i + 1], t[i + 2]);
  const Vector3 axis = glm::cross(Vector3(0, 1, 0), dir);
  const float s = glm::length(axis);
  // For a unit dir, s is the sine and dir.y the cosine of its angle from +Y, so atan2 gives the
  // turn from +Y to dir. When dir is parallel to Y the axis has no length and cannot be divided by
  // s, so no rotation is applied.
  const Quaternion q = s > 1e-6f ? glm::angleAxis(std::atan2(s, dir.y), axis / s) : Quaternion(1, 0, 0, 0);
  const Matrix4 m = glm::translate(Matrix4(1.0f), from + dir * (len * 0.5f)) * glm::mat4_cast(q);
  out.Append(piece, m);
}

void Piece(MeshBuilder& out, const std::shared_ptr<Mesh>& mesh, const Matrix4& m, int bone) {
  MeshBuilder piece;
  piece.SetBone(bone);
  const auto& p = mesh->Positions();
  const auto& n = mesh->Normals();
  const auto& t = mesh->Triangles();
  for (size_t i = 0; i < p.size(); ++i) piece.Vertex(p[i], n[i]);
  for (size_t i = 0; i + 2 < t.size(); i += 3) piece.Triangle(t[i], t[i + 1], t[i + 2]);
  out.Append(piece, m);
}

HandData Build() {
  HandData d;
  d.bones.push_back({"Wrist", -1, {0, 0, 0}});
  d.bones.push_back({"Palm", 0, {0, 0.8f, 0}});
  for (const FingerShape& f : kFingers) {
    const Vector3 dir = glm::normalize(f.direction);
    Vector3 at = f.base;
    for (int j = 0; j < 3; ++j) {
      // The first joint hangs from the palm (bone 1), later ones from the bone just pushed. The
      // thumb gets bones 2 to 4 with parents 1, 2 and 3.
      const int parent = j == 0 ? 1 : static_cast<int>(d.bones.size()) - 1;
      d.bones.push_back({std::string(f.name) + std::to_string(j + 1), parent, at});
      at += dir * f.lengths[j];
    }
  }

  MeshBuilder b;
  // Wrist stub and palm.
  Piece(b, MeshFactory::Capsule(1.85f, 8.0f, 12, 3), glm::translate(Matrix4(1.0f), {0, -2.2f, 0.1f}), 0);
  Piece(b, MeshFactory::RoundedBox({6.1f, 5.9f, 3.0f}, 1.4f, 3), glm::translate(Matrix4(1.0f), {0, 3.55f, 0}), 1);
  int bone = 2;
  for (const FingerShape& f : kFingers) {
    const Vector3 dir = glm::normalize(f.direction);
    Vector3 at = f.base;
    for (int j = 0; j < 3; ++j) {
      // Each segment a little thinner towards the tip.
      Segment(b, at, dir, f.lengths[j], f.radius * (1.0f - 0.06f * j), bone++);
      at += dir * f.lengths[j];
    }
  }
  d.mesh = b.Build("Hand");
  std::vector<Matrix4> bind;
  // Bones have no rotation in the bind pose, so the inverse of a bone's bind matrix is just its
  // negated translation. A bind rotation would have to be added both here and in Create.
  for (const HandBone& hb : d.bones) bind.push_back(glm::translate(Matrix4(1.0f), -hb.position));
  d.mesh->SetBindPoses(bind);
  return d;
}

const HandData& Data() {
  static const HandData data = Build();
  return data;
}

}  // namespace

const std::shared_ptr<Mesh>& HandRig::SharedMesh() { return Data().mesh; }
const std::vector<HandBone>& HandRig::Bones() { return Data().bones; }

int HandRig::FingerBone(HandFinger finger, int joint) {
  if (joint < 0 || joint >= kJointsPerFinger) return -1;
  // Skips wrist and palm: joint 1 of the middle finger is 2 + 2 * 3 + 1 = 9.
  return 2 + static_cast<int>(finger) * kJointsPerFinger + joint;
}

int HandRig::FindBone(const std::string& name) {
  const auto& bones = Bones();
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

GameObject* HandRig::Create(const std::string& name, Transform* parent, std::shared_ptr<Material> material) {
  const auto& bones = Bones();
  GameObject* root = GameObject::Create(name, parent);
  std::vector<Transform*> t;
  // The root serves as bone 0 under the caller's name. t runs parallel to the bone list, and a
  // parent's entry must already be there when its child is made.
  t.push_back(root->GetTransform());
  for (size_t i = 1; i < bones.size(); ++i) {
    const HandBone& b = bones[i];
    GameObject* go = GameObject::Create(b.name, t[static_cast<size_t>(b.parent)]);
    // Bind positions are in hand space while a child needs its offset from the parent: the thumb's
    // knuckle gets y = 2.3 - 0.8 = 1.5.
    go->GetTransform()->SetLocalPosition(b.position - bones[static_cast<size_t>(b.parent)].position);
    t.push_back(go->GetTransform());
  }
  auto* smr = root->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(SharedMesh());
  smr->SetBones(t);
  smr->SetRootBone(root->GetTransform());
  smr->SetSharedMaterial(std::move(material));
  return root;
}

bool HandRig::SetFingerCurl(GameObject* hand, HandFinger finger, float degrees) {
  auto* smr = hand ? hand->GetComponent<SkinnedMeshRenderer>() : nullptr;
  if (!smr || smr->BoneCount() != kBoneCount) return false;
  for (int j = 0; j < kJointsPerFinger; ++j) {
    Transform* b = smr->Bone(FingerBone(finger, j));
    if (!b) return false;
    // Replaces the joint's rotation instead of adding to it, so repeated calls do not build up.
    // The joints are nested, so 30 degrees on each turns the last segment by 90.
    b->SetLocalRotation(AngleAxis(degrees, Vector3(1, 0, 0)));
  }
  return true;
}

}  // namespace vc
