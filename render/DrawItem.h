// What a drawable hands the renderer for one camera: a mesh (or one of its
// sub-meshes) with a material, and either one instance or an array of them.
#pragma once

#include "engine/Math.h"
#include "render/InstanceData.h"

namespace vc {

class Mesh;
class Material;

struct DrawItem {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  Material* material = nullptr;
  InstanceData instance;                    // used when `instances` is null
  const InstanceData* instances = nullptr;  // an owner's own array (particles)
  int instanceCount = 1;
  const Matrix4* bones = nullptr;  // skinning palette (world space), or null
  int boneCount = 0;
  float depth = 0;  // distance in front of the camera, for transparent sorting
  int sortingOrder = 0;
  bool mirrored = false;  // negative-determinant model: winding flips
};

// The camera a frame is being drawn for, as drawables see it.
struct CameraView {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Matrix4 viewProjection{1.0f};
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector4 planes[6];  // frustum planes (xyz normal pointing in, w offset)
};

}  // namespace vc
