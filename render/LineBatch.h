// LineBatch: many camera-facing strips of one material drawn as one mesh.
// A line or trail renderer that opts in (SetBatched) hands its built
// strip here instead of drawing it; the renderer opens a pass before it
// collects a camera's drawables and closes it after, and each material's
// strips of that pass, already in world space, become one dynamic mesh and
// one draw. Strips keep their own shape: the "Line" shader turns each vertex
// from its own centre line and tangent, which a world-space copy carries
// unchanged. Worth it for lines that change often and need no order among
// themselves (additive glows, the trails of a swarm of missiles): the batch
// sorts as one transparent item, at the centre of its strips.
#pragma once

#include "engine/Math.h"
#include "render/DrawItem.h"

#include <vector>

namespace vc {

class Material;
class Mesh;

class LineBatch {
 public:
  // Renderer only: a camera's collection starts / ends (the ended pass's
  // batches are added to `out` as one item each).
  static void BeginPass();
  static void EndPass(std::vector<DrawItem>& out, const CameraView& view);
  static bool PassOpen();
  // The strip mesh `strip` (a LineStrip's) placed by `model` joins the open
  // pass's batch of `material` and `sortingOrder`. False, and nothing kept,
  // when no pass is open: the caller then draws it on its own.
  static bool Add(Material* material, int sortingOrder, const Mesh& strip, const Matrix4& model, bool identity);
  // Strips gathered by the last pass, over all its batches.
  static int LastPassStrips();
  // Drops every batch mesh (the renderer's shutdown).
  static void ReleaseAll();
};

}  // namespace vc
