/*
 * Turns the collected draw items into batches plus one flat instance array. Build() sorts indices
 * rather than the items themselves, then Emit() runs over the opaque order and the transparent
 * order in turn, so opaque batches come first in the output. Build() resets its own results but
 * keeps the items; Clear() must run before a new list is filled, or the old items are drawn again.
 */
#include "render/RenderQueue.h"

#include "render/Material.h"
#include "render/Mesh.h"
#include "render/Shader.h"

#include <algorithm>

namespace vc {

void RenderQueue::Clear() {
  items_.clear();
  opaque_.clear();
  transparent_.clear();
  batches_.clear();
  instances_.clear();
}

bool RenderQueue::CanMerge(const DrawItem& a, const DrawItem& b) const {
  // Skinned items always draw alone (one bone palette a call). Owner arrays
  // (particles) join their neighbours: an instanced call draws its instances
  // in order, so the merged call paints exactly what the separate ones did.
  if (a.bones || b.bones) return false;
  // The full material comparison is needed here because equal hashes alone don't prove equal
  // state.
  return a.mesh == b.mesh && a.subMesh == b.subMesh && a.mirrored == b.mirrored &&
         a.material->SameBatchAs(*b.material);
}

void RenderQueue::Build() {
  opaque_.clear();
  transparent_.clear();
  batches_.clear();
  instances_.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    // Dropping null meshes and materials here lets the sorts and Emit() dereference them
    // unchecked.
    if (!it.mesh || !it.material || it.instanceCount <= 0) continue;
    (it.material->IsTransparent() ? transparent_ : opaque_).push_back(i);
  }
  const auto& items = items_;
  std::sort(opaque_.begin(), opaque_.end(), [&items](uint32_t ia, uint32_t ib) {
    const DrawItem& a = items[ia];
    const DrawItem& b = items[ib];
    const Material& ma = *a.material;
    const Material& mb = *b.material;
    if (ma.RenderQueue() != mb.RenderQueue()) return ma.RenderQueue() < mb.RenderQueue();
    if (ma.GetShader() != mb.GetShader()) return ma.GetShader() < mb.GetShader();
    const bool sa = a.bones != nullptr, sb = b.bones != nullptr;
    if (sa != sb) return sa < sb;
    // Groups likely matches cheaply; a hash collision could only split a run, since CanMerge()
    // decides the merging.
    if (ma.BatchHash() != mb.BatchHash()) return ma.BatchHash() < mb.BatchHash();
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
    // Front to back inside a batch key: cheaper overdraw for equal state.
    if (a.depth != b.depth) return a.depth < b.depth;
    // std::sort is not stable, so the index settles ties in submission order.
    return ia < ib;
  });
  std::sort(transparent_.begin(), transparent_.end(), [&items](uint32_t ia, uint32_t ib) {
    const DrawItem& a = items[ia];
    const DrawItem& b = items[ib];
    if (a.material->RenderQueue() != b.material->RenderQueue())
      return a.material->RenderQueue() < b.material->RenderQueue();
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first
    return ia < ib;
  });
  Emit(opaque_);
  Emit(transparent_);
}

// Extends each batch while the next item merges with its first. With 4 instances already stored,
// mergeable items of 1, 1 and 5 instances give firstInstance 4 and instanceCount 11 - 4 = 7.
void RenderQueue::Emit(const std::vector<uint32_t>& order) {
  size_t i = 0;
  while (i < order.size()) {
    const DrawItem& first = items_[order[i]];
    DrawBatch b;
    b.mesh = first.mesh;
    b.subMesh = first.subMesh;
    b.material = first.material;
    b.bones = first.bones;
    b.boneCount = first.boneCount;
    b.mirrored = first.mirrored;
    b.firstInstance = static_cast<int>(instances_.size());
    size_t j = i;
    do {
      const DrawItem& it = items_[order[j++]];
      // Without an owner array the item adds exactly one instance, whatever its instanceCount.
      if (it.instances) instances_.insert(instances_.end(), it.instances, it.instances + it.instanceCount);
      else instances_.push_back(it.instance);
    } while (j < order.size() && CanMerge(first, items_[order[j]]));
    i = j;
    b.instanceCount = static_cast<int>(instances_.size()) - b.firstInstance;
    batches_.push_back(b);
  }
}

}  // namespace vc
