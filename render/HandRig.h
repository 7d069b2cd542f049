// HandRig: the one rigged base hand of the game — a big cartoon right hand,
// palm and wrist plus a thumb and four fingers of three jointed segments
// each, skinned to 17 bones. In the bind pose the fingers point up (+Y), the
// palm faces +Z (the ladder) and the back of the hand faces the camera (-Z);
// the thumb is on the -X side. A left hand is the same rig with local scale
// x = -1. Bending a finger joint is a positive rotation about its bone's
// local X axis (the tip moves towards the palm).
#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class GameObject;
class Material;
class Mesh;
class Transform;

struct HandBone {
  std::string name;
  int parent = -1;         // index into the bone list; -1 for the wrist
  Vector3 position{0, 0, 0};  // bind position in hand space
};

enum class HandFinger { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Little = 4 };

class HandRig {
 public:
  static constexpr int kBoneCount = 17;
  static constexpr int kJointsPerFinger = 3;

  // Built once and shared by every hand.
  static const std::shared_ptr<Mesh>& SharedMesh();
  static const std::vector<HandBone>& Bones();
  // Index of a finger joint's bone (joint 0 at the knuckle).
  static int FingerBone(HandFinger finger, int joint);
  static int FindBone(const std::string& name);  // -1 when unknown

  // A hand object tree: the root is the wrist bone and carries the
  // SkinnedMeshRenderer; each bone is a child object named as in Bones().
  static GameObject* Create(const std::string& name, Transform* parent, std::shared_ptr<Material> material);

  // Curls every joint of a finger by `degrees` (0 straight) on a hand made
  // by Create. Returns false when the tree is not a hand.
  static bool SetFingerCurl(GameObject* hand, HandFinger finger, float degrees);
};

}  // namespace vc
