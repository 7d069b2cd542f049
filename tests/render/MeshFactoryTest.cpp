// Procedural meshes: outward-facing triangles that agree with their normals,
// sizes as asked, and the hand rig's skinning data.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "render/HandRig.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"
#include "render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace vc {
namespace {

// One row of the shape table, which the size and winding test and the closed surface test both run
// through.
struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;  // expected bounds size (segment counts are multiples of 4, so round shapes reach it)
  // The point a surface normal should face away from (for convex shapes the
  // centre; for the torus the nearest point of its centre circle).
  std::function<Vector3(const Vector3&)> inside;
};

// Serves the convex shapes that have the origin inside them.
Vector3 Origin(const Vector3&) { return Vector3(0); }

// Expected sizes follow from the arguments: a torus of ring radius 3 and tube radius 1 is 2 × (3 +
// 1) = 8 wide and 2 high, and a capsule's 6 is its full height with the caps. The oversized corner
// radius of 5 on a unit box must not make the box grow.
const ShapeCase kShapes[] = {
    {"box", [] { return MeshFactory::Box({2, 4, 6}); }, {2, 4, 6}, Origin},
    {"rounded box", [] { return MeshFactory::RoundedBox({2, 4, 6}, 0.5f, 3); }, {2, 4, 6}, Origin},
    {"rounded box, radius too big", [] { return MeshFactory::RoundedBox({1, 1, 1}, 5, 2); }, {1, 1, 1}, Origin},
    {"cylinder", [] { return MeshFactory::Cylinder(1.5f, 4, 12); }, {3, 4, 3}, Origin},
    {"capsule", [] { return MeshFactory::Capsule(1, 6, 12, 3); }, {2, 6, 2}, Origin},
    {"sphere", [] { return MeshFactory::Sphere(2, 12, 8); }, {4, 4, 4}, Origin},
    {"cone", [] { return MeshFactory::Cone(1, 3, 12); }, {2, 3, 2}, [](const Vector3&) { return Vector3(0, -0.5f, 0); }},
    {"torus", [] { return MeshFactory::Torus(3, 1, 16, 8); }, {8, 2, 8},
     [](const Vector3& p) {
       // Dropping y and scaling to the ring radius of 3 gives the nearest point of the centre
       // circle: (4, 1, 0) maps to (3, 0, 0). On the axis there is no direction to normalise, so
       // the origin is used instead.
       const Vector3 flat(p.x, 0, p.z);
       return glm::length(flat) > 1e-6f ? glm::normalize(flat) * 3.0f : Vector3(0);
     }},
};

TEST(MeshFactory, ShapesFaceOutwardsAndHaveTheirSize) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    auto mesh = c.make();
    ASSERT_GT(mesh->VertexCount(), 0);
    const auto& p = mesh->Positions();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    ASSERT_EQ(n.size(), p.size());
    ASSERT_GT(t.size(), 0u);
    const Vector3 size = mesh->Bounds().max - mesh->Bounds().min;
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    int badWinding = 0, inward = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      // The cross product of two edges points to the side the winding makes the front, and it is
      // zero for a triangle without area, so the <= 0 tests below count degenerate triangles as
      // failures too.
      const Vector3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
      const Vector3 avg = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
      badWinding += glm::dot(face, avg) <= 0;
      const Vector3 centroid = (p[t[i]] + p[t[i + 1]] + p[t[i + 2]]) / 3.0f;
      // Comparing the winding with the normals is not enough: a shape turned inside out with its
      // normals flipped as well would pass that check. This one measures against a point inside
      // the shape.
      inward += glm::dot(face, centroid - c.inside(centroid)) <= 0;
    }
    EXPECT_EQ(badWinding, 0);
    EXPECT_EQ(inward, 0) << "of " << t.size() / 3;
    for (const Vector3& v : n) EXPECT_NEAR(glm::length(v), 1, 1e-4f);
  }
}

TEST(MeshFactory, ClosedShapesHaveNoOpenEdges) {
  // Welding vertices by position, every edge of a closed surface is shared by
  // exactly two triangles (holes and cracks show up as edges used once).
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    auto mesh = c.make();
    const auto& p = mesh->Positions();
    // Vertices at one position may be stored several times with different normals, which would
    // make every hard edge look open. Positions are therefore rounded to a grid of 0.0001: 0.50001
    // and 0.5 both become 5000.
    std::map<std::tuple<long, long, long>, int> weld;
    std::vector<int> id(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
      auto key = std::make_tuple(std::lround(p[i].x * 1e4), std::lround(p[i].y * 1e4), std::lround(p[i].z * 1e4));
      // A new position takes the current map size as its id; for a known one emplace inserts
      // nothing and returns the earlier entry, so duplicates share that id.
      id[i] = weld.emplace(key, static_cast<int>(weld.size())).first->second;
    }
    std::map<std::pair<int, int>, int> edges;
    const auto& t = mesh->Triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      for (int k = 0; k < 3; ++k) {
        // The modulo closes the triangle, giving the edges 0-1, 1-2 and 2-0.
        int a = id[t[i + k]], b = id[t[i + (k + 1) % 3]];
        // Neighbouring triangles run along their common edge in opposite directions, so the ends
        // are sorted to make both count under one key.
        if (a > b) std::swap(a, b);
        ++edges[{a, b}];
      }
    int open = 0;
    // Counts edges used once, which are holes, as well as edges shared by three or more triangles.
    for (auto& [e, count] : edges) open += count != 2;
    EXPECT_EQ(open, 0);
  }
}

TEST(MeshFactory, QuadFacesTheCamera) {
  auto q = MeshFactory::Quad();
  ASSERT_EQ(q->VertexCount(), 4);
  const auto& p = q->Positions();
  const auto& t = q->Triangles();
  ASSERT_EQ(t.size(), 6u);
  // A camera looks down +Z: the front must point to -Z.
  for (size_t i = 0; i < 6; i += 3) EXPECT_LT(glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]).z, 0);
}

TEST(MeshFactory, MeshRejectsTrianglesOutsideItsVertices) {
  Mesh m("bad");
  m.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2});
  m.SetTriangles({0, 1, 3});  // logged, ignored
  EXPECT_EQ(m.Triangles().size(), 3u);
  // The refused list must not leave an empty second submesh behind.
  m.SetTriangles({0, 1}, 1);  // not a whole triangle
  EXPECT_EQ(m.SubMeshCount(), 1);
}

class HandRigTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(HandRigTest, WeightsAndBindPosesFitTheBones) {
  const auto& mesh = HandRig::SharedMesh();
  const auto& bones = HandRig::Bones();
  ASSERT_EQ(static_cast<int>(bones.size()), HandRig::kBoneCount);
  ASSERT_EQ(mesh->BindPoses().size(), bones.size());
  ASSERT_EQ(mesh->BoneWeights().size(), mesh->Positions().size());
  // Counts, for each bone, the vertices that name it in their first weight slot; the other three
  // slots do not count here.
  std::vector<int> used(bones.size(), 0);
  for (const BoneWeight& w : mesh->BoneWeights()) {
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
      // All four indices must be in range, even those with zero weight, since skinning may look up
      // every slot.
      ASSERT_LT(w.index[k], bones.size());
      sum += w.weight[k];
    }
    EXPECT_NEAR(sum, 1, 1e-5f);
    ++used[w.index[0]];
  }
  // Every bone moves some skin, and parents come before their children.
  for (size_t b = 0; b < bones.size(); ++b) {
    EXPECT_GT(used[b], 0) << bones[b].name;
    // With parents first, a single forward pass over the list finds each parent already placed. It
    // also means bone 0 must have a negative parent.
    EXPECT_LT(bones[b].parent, static_cast<int>(b)) << bones[b].name;
  }
  // Segments are counted from 0 in FingerBone but from 1 in the names, so segment 2 is Middle3.
  EXPECT_EQ(HandRig::FindBone("Middle3"), HandRig::FingerBone(HandFinger::Middle, 2));
  // An unknown name and a segment past the last one both give -1, so callers have to check before
  // using the result as an index.
  EXPECT_EQ(HandRig::FindBone("Pinky"), -1);
  EXPECT_EQ(HandRig::FingerBone(HandFinger::Thumb, 3), -1);
}

TEST_F(HandRigTest, BindPoseSkinsToTheMeshAsModelledAndCurlMovesOnlyThatFinger) {
  GameObject* hand = HandRig::Create("Hand", nullptr, nullptr);
  hand->GetTransform()->SetPosition({5, 0, 0});
  auto* smr = hand->GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(smr);
  const auto& mesh = *smr->SharedMesh();
  // Applies only the first bone, at full weight. That is exact in the bind pose, where every bone
  // puts a vertex in the same place, but only approximate for a vertex blended between bones once
  // a finger curls. The palette is computed anew on each call, so the result follows the current
  // pose.
  auto skinned = [&](size_t v) {
    const auto& pal = smr->ComputePalette();
    return Vector3(pal[mesh.BoneWeights()[v].index[0]] * Vector4(mesh.Positions()[v], 1.0f));
  };
  // In the bind pose every vertex is where the mesh has it, moved with the hand.
  for (size_t v = 0; v < mesh.Positions().size(); v += 37) {
    // Checking every 37th vertex keeps the loop short, as each call computes the whole palette
    // again.
    const Vector3 s = skinned(v);
    EXPECT_NEAR(glm::length(s - (mesh.Positions()[v] + Vector3(5, 0, 0))), 0, 1e-4f);
  }
  // Curling the index finger moves index vertices towards the palm (+Z) and
  // leaves the little finger alone.
  const int index3 = HandRig::FingerBone(HandFinger::Index, 2);
  const int little3 = HandRig::FingerBone(HandFinger::Little, 2);
  // The search keeps the last vertex led by each fingertip bone. If none matched, the index would
  // stay at 0 and the checks would look at the wrong vertex; the weights test above makes sure
  // every bone leads at least one.
  size_t vi = 0, vl = 0;
  for (size_t v = 0; v < mesh.Positions().size(); ++v) {
    if (mesh.BoneWeights()[v].index[0] == index3) vi = v;
    if (mesh.BoneWeights()[v].index[0] == little3) vl = v;
  }
  // Both positions have to be taken before the curl, since skinned reads the live pose.
  const Vector3 indexBefore = skinned(vi), littleBefore = skinned(vl);
  ASSERT_TRUE(HandRig::SetFingerCurl(hand, HandFinger::Index, 60));
  EXPECT_GT(skinned(vi).z, indexBefore.z + 1.0f);
  EXPECT_NEAR(glm::length(skinned(vl) - littleBefore), 0, 1e-4f);
  // An object without the hand's bones is refused with false.
  EXPECT_FALSE(HandRig::SetFingerCurl(GameObject::Create("NotAHand"), HandFinger::Index, 10));
}

TEST_F(HandRigTest, ADestroyedBoneLeavesItsSkinWithTheRenderer) {
  GameObject* hand = HandRig::Create("Hand", nullptr, nullptr);
  auto* smr = hand->GetComponent<SkinnedMeshRenderer>();
  Transform* tip = smr->Bone(HandRig::FingerBone(HandFinger::Ring, 2));
  ASSERT_TRUE(tip);
  // The bone is gone as soon as this returns, so tip must not be used again; its index is looked
  // up anew below.
  Engine::DestroyImmediate(tip->GetGameObject());
  EXPECT_EQ(smr->Bone(HandRig::FingerBone(HandFinger::Ring, 2)), nullptr);
  const auto& pal = smr->ComputePalette();
  const Matrix4 self = hand->GetTransform()->LocalToWorldMatrix();
  // The slot of the lost bone falls back to the renderer's own matrix, so its skin stays where it
  // was modelled and moves with the hand.
  EXPECT_EQ(pal[static_cast<size_t>(HandRig::FingerBone(HandFinger::Ring, 2))], self);
}

TEST_F(HandRigTest, ARigPastTheBoneLimitIsRefusedWithOneLogLine) {
  auto mesh = MeshFactory::Box();
  // One bind pose more than the limit is enough to trigger the refusal; identity matrices will do
  // because nothing gets drawn.
  mesh->SetBindPoses(std::vector<Matrix4>(SkinnedMeshRenderer::kMaxBones + 1, Matrix4(1.0f)));
  GameObject* go = GameObject::Create("Octopus");
  auto* smr = go->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  smr->SetSharedMaterial(nullptr);
  LogCapture log;
  std::vector<DrawItem> items;
  smr->Collect(items, CameraView{});
  // The second call must stay silent: Collect can run every frame, and a line each time would
  // flood the log.
  smr->Collect(items, CameraView{});
  EXPECT_TRUE(items.empty());
  // The text spells out 33 and 32, so changing kMaxBones means changing this line too.
  EXPECT_EQ(log.Count("SkinnedMeshRenderer Octopus: 33 bones, at most 32"), 1);
}

}  // namespace
}  // namespace vc
