// PoseMano: the hand's procedural animation. Each frame it reads the
// animator's seven state bools and consumes its triggers, picks the pose the
// hand should be in — death over rebirth over jump over shimmy over climb
// over descent over a one-shot gesture over the resting pose of the last
// trigger — eases the current pose towards it and writes it onto the dressed
// hand: the root's position, rotation and scale under the hand node, and a
// rotation per finger joint.
//
// The resting pose in play is the grip. The rung sits at the hand node's
// origin (the slot point the hand snaps to), along X; the grip puts the bar
// just above the palm on its palm side and solves each finger's three joints
// so that they lie on a circle around the bar (its radius plus the finger's),
// so the fingers close over the top and down the far side whatever the
// rung's thickness. Climbing and descending open the hand as it leaves, pull
// it back off the rungs it passes and close it again as it arrives (the
// animator's speed is 1 / the move's duration, so its scaled time runs 0 → 1
// over the move).
#pragma once

#include "engine/Math.h"

#include <string_view>

namespace vc {

class Animator;
class SkinnedMeshRenderer;
class Transform;

struct PosaMano {
  float piega[5][3] = {};     // degrees per joint, + towards the palm (thumb first)
  float apertura[5] = {};     // fan at the knuckle, degrees about Z (+ towards -X, the thumb's side)
  float flessionePalmo = 0;   // degrees, the palm bent off the wrist
  Vector3 polso{0, 0, 0};     // the hand's rotation, Euler degrees
  Vector3 ancora{0, 0, 0};    // hand point put at the node's origin, hand units
  Vector3 spostamento{0, 0, 0};  // then moved by this, hand units
  Vector3 scala{1, 1, 1};

  static PosaMano Lerp(const PosaMano& a, const PosaMano& b, float t);
};

class PoseMano {
 public:
  enum class Riposo { Presa, Negozio, Share, BossIdle, BossMuori };
  enum class Gesto { Nessuno, Salta, BossSnap, BossSpara, BossEntra };
  enum class Stato { Riposo, Gesto, Scendendo, Salendo, Shimmy, Saltando, Rinascendo, MorendoCaduta, MorendoEsploso };

  PoseMano();

  // The rung's radius in hand units; solves the grip for it.
  void SetRaggioPiolo(float raggio);
  // A climbing hand at the ladder's foot with no rung to hold rests flat on
  // the ground instead of gripping air.
  void SetATerra(bool valore) { aTerra_ = valore; }
  bool IsATerra() const { return aTerra_; }
  float RaggioPiolo() const { return raggio_; }

  // One frame: `dt` is the animator-scaled frame time.
  void Aggiorna(Animator& animator, float dt);
  // Jumps to the target pose without easing (a freshly dressed hand).
  void Scatta(Animator& animator);
  const PosaMano& Posa() const { return attuale_; }
  Riposo GetRiposo() const { return riposo_; }
  Gesto GetGesto() const { return gesto_; }
  Stato GetStato() const { return stato_; }

  // Writes a pose onto a dressed hand (its root and the renderer's bones).
  // False when the renderer is not on the rig's bones.
  static bool Applica(const PosaMano& posa, Transform* radice, const SkinnedMeshRenderer& mesh);

  // The grip for a bar of this radius, and where the bar sits in hand units.
  static PosaMano Presa(float raggio);
  static Vector3 CentroPresa(float raggio);

 private:
  void LeggiTrigger(Animator& animator);
  Stato StatoDa(const Animator& animator) const;
  PosaMano Bersaglio() const;

  PosaMano attuale_;
  PosaMano presa_;
  float raggio_ = 1.3f;
  Riposo riposo_ = Riposo::Presa;
  Gesto gesto_ = Gesto::Nessuno;
  Stato stato_ = Stato::Riposo;
  float tempo_ = 0;        // animation seconds, for the idle motions
  float tempoStato_ = 0;   // since the state changed (the climb's 0 → 1)
  float tempoGesto_ = 0;
  float impatto_ = 0;      // 1 at a grip, decaying: the squash of landing on a rung
  bool aTerra_ = false;
};

}  // namespace vc
