// RenderQueue: one camera's draw list turned into draw calls. Items are
// split into opaque and transparent by material queue; opaque items sort by
// queue, shader, material state, mesh and winding so that runs of the same
// mesh with compatible materials become one instanced batch; transparent
// items sort by queue, sorting order and then back to front, and only
// neighbours that can share a call are merged. Pure CPU work (tested without
// a GL context); every buffer is reused from frame to frame.
#pragma once

#include "render/DrawItem.h"

#include <cstdint>
#include <vector>

namespace vc {

struct DrawBatch {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  Material* material = nullptr;  // the first item's; the others differ only in main colour
  int firstInstance = 0;         // into Instances()
  int instanceCount = 0;
  const Matrix4* bones = nullptr;
  int boneCount = 0;
  bool mirrored = false;
};

class RenderQueue {
 public:
  void Clear();
  std::vector<DrawItem>& Items() { return items_; }
  // Sorts and batches the items; Batches() and Instances() are then valid.
  void Build();
  const std::vector<DrawBatch>& Batches() const { return batches_; }
  const std::vector<InstanceData>& Instances() const { return instances_; }

 private:
  bool CanMerge(const DrawItem& a, const DrawItem& b) const;
  void Emit(const std::vector<uint32_t>& order);

  std::vector<DrawItem> items_;
  std::vector<uint32_t> opaque_;
  std::vector<uint32_t> transparent_;
  std::vector<DrawBatch> batches_;
  std::vector<InstanceData> instances_;
};

}  // namespace vc
