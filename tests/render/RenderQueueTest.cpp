// Turning draw items into batches: what may share an instanced call, what
// must not, and the order opaque and transparent work is drawn in.
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"
#include "render/RenderQueue.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class RenderQueueTest : public ::testing::Test {
 protected:
  DrawItem& Add(Mesh* mesh, Material* mat, float depth = 0) {
    DrawItem& it = q_.Items().emplace_back();
    it.mesh = mesh;
    it.material = mat;
    it.depth = depth;
    const Color c = mat->MainColor();
    it.instance.color = {c.r, c.g, c.b, c.a};
    it.instance.model[3].x = depth;  // lets a test find an item's instance
    return it;
  }
  RenderQueue q_;
  std::shared_ptr<Mesh> box_ = MeshFactory::Box(), cyl_ = MeshFactory::Cylinder();
};

TEST_F(RenderQueueTest, RungsDifferingOnlyInColourShareOneCallWithTheirOwnColours) {
  std::vector<std::shared_ptr<Material>> mats;
  for (int i = 0; i < 400; ++i) {
    auto m = Material::Create("Toon");
    m->SetMainColor(Color(i / 400.0f, 0.5f, 0.2f));
    mats.push_back(m);
    Add(i % 2 ? box_.get() : cyl_.get(), m.get(), static_cast<float>(i));
  }
  q_.Build();
  ASSERT_EQ(q_.Batches().size(), 2u);  // one per mesh
  int total = 0;
  for (const DrawBatch& b : q_.Batches()) {
    total += b.instanceCount;
    for (int k = 0; k < b.instanceCount; ++k) {
      const InstanceData& d = q_.Instances()[static_cast<size_t>(b.firstInstance + k)];
      const int i = static_cast<int>(d.model[3].x);
      EXPECT_EQ(b.mesh, i % 2 ? box_.get() : cyl_.get());
      EXPECT_FLOAT_EQ(d.color.x, i / 400.0f);
    }
  }
  EXPECT_EQ(total, 400);
}

TEST_F(RenderQueueTest, StateThatChangesTheDrawSplitsBatches) {
  auto plain = Material::Create("Toon");
  auto electric = Material::Create("Toon");
  electric->SetFloat("Elettrizzato", 1);
  Add(box_.get(), plain.get());
  Add(box_.get(), electric.get());
  Add(box_.get(), plain.get()).mirrored = true;  // a left hand winds the other way
  Add(box_.get(), plain.get()).subMesh = 1;
  Matrix4 bones[2];
  DrawItem& skinned = Add(box_.get(), plain.get());
  skinned.bones = bones;
  skinned.boneCount = 2;
  DrawItem& skinned2 = Add(box_.get(), plain.get());
  skinned2.bones = bones;
  skinned2.boneCount = 2;
  q_.Build();
  EXPECT_EQ(q_.Batches().size(), 6u);
  for (const DrawBatch& b : q_.Batches()) EXPECT_EQ(b.instanceCount, 1);
}

TEST_F(RenderQueueTest, OwnInstanceArraysJoinTheirNeighboursInTheirOrder) {
  auto mat = Material::Create("Particle");
  auto other = Material::Create("Particle");
  other->SetFloat("SoftEdge", 1);  // cannot share a call with `mat`
  InstanceData sparks[5], smoke[3], embers[2];
  for (int i = 0; i < 5; ++i) sparks[i].model[3].x = 100.0f + i;
  for (int i = 0; i < 3; ++i) smoke[i].model[3].x = 200.0f + i;
  for (int i = 0; i < 2; ++i) embers[i].model[3].x = 300.0f + i;
  // Far to near: sparks, smoke (same material: one call), embers (another), then a lone quad.
  DrawItem& a = Add(box_.get(), mat.get(), 40);
  a.instances = sparks;
  a.instanceCount = 5;
  DrawItem& b = Add(box_.get(), mat.get(), 30);
  b.instances = smoke;
  b.instanceCount = 3;
  DrawItem& c = Add(box_.get(), other.get(), 20);
  c.instances = embers;
  c.instanceCount = 2;
  Add(box_.get(), mat.get(), 3).instanceCount = 0;  // nothing to draw
  Add(box_.get(), mat.get(), 1);
  q_.Build();
  ASSERT_EQ(q_.Batches().size(), 3u);
  EXPECT_EQ(q_.Batches()[0].instanceCount, 8);
  EXPECT_EQ(q_.Batches()[1].instanceCount, 2);
  EXPECT_EQ(q_.Batches()[2].instanceCount, 1);
  std::vector<float> order;
  for (const InstanceData& d : q_.Instances()) order.push_back(d.model[3].x);
  EXPECT_EQ(order, (std::vector<float>{100, 101, 102, 103, 104, 200, 201, 202, 300, 301, 1}));
}

TEST_F(RenderQueueTest, OpaqueByQueueThenTransparentBackToFront) {
  auto opaque = Material::Create("Toon");
  auto late = Material::Create("Toon");
  late->SetRenderQueue(kQueueGeometry + 50);
  auto glass = Material::Create("Unlit");
  glass->SetRenderQueue(kQueueTransparent);
  glass->SetBlend(BlendMode::Alpha);
  auto glass2 = Material::Create("Unlit");
  glass2->SetRenderQueue(kQueueTransparent);
  glass2->SetBlend(BlendMode::Alpha);
  glass2->SetFloat("SoftEdge", 0.5f);  // cannot merge with `glass`
  Add(box_.get(), glass.get(), 5);
  Add(box_.get(), late.get(), 1);
  Add(box_.get(), glass2.get(), 50);
  Add(box_.get(), opaque.get(), 9);
  Add(box_.get(), glass.get(), 60).sortingOrder = 1;  // drawn after every order-0 item
  q_.Build();
  // Instances keep the sorted order, so neighbours with equal state share a
  // call without changing what is drawn over what.
  std::vector<float> order;
  for (const InstanceData& d : q_.Instances()) order.push_back(d.model[3].x);
  EXPECT_EQ(order, (std::vector<float>{9, 1, 50, 5, 60}));
  ASSERT_EQ(q_.Batches().size(), 4u);
  EXPECT_EQ(q_.Batches()[3].instanceCount, 2);
}

TEST_F(RenderQueueTest, TransparentNeighboursMergeButNeverAcrossTheSortOrder) {
  auto a = Material::Create("Sprite");
  auto b = Material::Create("Sprite");
  b->SetFloat("SoftEdge", 1);
  // Depths far to near: a a b a — the last `a` must not join the first two.
  Add(box_.get(), a.get(), 40);
  Add(box_.get(), a.get(), 30);
  Add(box_.get(), b.get(), 20);
  Add(box_.get(), a.get(), 10);
  q_.Build();
  ASSERT_EQ(q_.Batches().size(), 3u);
  EXPECT_EQ(q_.Batches()[0].instanceCount, 2);
  EXPECT_EQ(q_.Batches()[2].material, a.get());
}

}  // namespace
}  // namespace vc
