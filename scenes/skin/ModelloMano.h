// ModelloMano: builds a skin's hand mesh on the bones of the rigged base hand
// (render/HandRig). Every piece is a primitive shape placed in hand space
// (fingers up +Y, palm towards +Z, back of the hand towards the camera -Z,
// thumb on -X), rigidly weighted to one bone, coloured per vertex and put in
// one of the skin's material slots; the result is one mesh with a sub-mesh
// per slot and the rig's bind poses, so any dressed copy of the base hand can
// wear it.
//
// `Corpo` lays down the hand itself (wrist, palm, thumb and fingers) in a
// style a skin chooses; skins then add their accessories with the helpers.
#pragma once

#include "engine/Math.h"
#include "render/HandRig.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class Mesh;
class MeshBuilder;

// How the bare hand is shaped and coloured.
struct StileCorpo {
  Color dorso = Color::Rgb(250, 205, 170);    // back of the hand and fingers
  Color palmo = Color::Rgb(244, 178, 150);    // palm side
  Color unghie = Color::Rgb(255, 228, 222);   // nails (alpha 0: none)
  Color polso = Color::Rgb(250, 205, 170);    // wrist and forearm
  float raggioDita = 1.0f;       // finger thickness, times the rig's
  float spessorePalmo = 2.3f;    // hand-space units, front to back
  float raggioPolso = 1.5f;
  float lunghezzaPolso = 7.5f;   // below the wrist joint
  bool ditaSquadrate = false;    // boxy segments (robots, armour)
  bool giuntiVisibili = false;   // a ball at every finger joint
  Color coloreGiunti = Color::Rgb(60, 60, 70);
  int slotDita = 0;              // material slot of the fingers
  int slotPalmo = 0;             // of the palm and wrist
  int slotGiunti = 0;
};

class ModelloMano {
 public:
  explicit ModelloMano(int numeroSlot);
  ~ModelloMano();

  // The rig's geometry in the bind pose: joint 0..2 of a finger, 3 = the tip.
  static Vector3 Giunto(HandFinger dito, int giunto);
  static Vector3 Direzione(HandFinger dito);    // towards the tip
  static float Lunghezza(HandFinger dito, int segmento);
  static float RaggioDito(HandFinger dito);     // the rig's thickness
  static int Osso(HandFinger dito, int segmento) { return HandRig::FingerBone(dito, segmento); }
  static constexpr int ossoPolso = 0;
  static constexpr int ossoPalmo = 1;

  // The bare hand.
  void Corpo(const StileCorpo& stile);

  // A primitive of MeshFactory (any), placed by `m` in hand space.
  void Pezzo(int slot, const std::shared_ptr<Mesh>& forma, const Matrix4& m, int osso, const Color& colore);
  // A capsule between two points; `schiaccia` squeezes its cross-section
  // along hand-space Z (1 = round).
  void Capsula(int slot, Vector3 da, Vector3 a, float raggio, int osso, const Color& colore, float schiaccia = 1.0f);
  // A rounded box between two points (its long axis), with a cross-section.
  void Barra(int slot, Vector3 da, Vector3 a, Vector2 sezione, float arrotondamento, int osso, const Color& colore);
  // An ellipsoid at a point with half-extents.
  void Sfera(int slot, Vector3 centro, Vector3 semiassi, int osso, const Color& colore, int segmenti = 10);
  // A ring around the axis da→a (a band: outer radius, half-thickness of the tube), flattened by `schiaccia` on Z.
  void Anello(int slot, Vector3 centro, Vector3 asse, float raggio, float tubo, int osso, const Color& colore,
              float schiaccia = 1.0f);
  // A band (short open cylinder with caps) around an axis: a cuff, a stripe.
  void Fascia(int slot, Vector3 da, Vector3 a, float raggio, int osso, const Color& colore, float schiaccia = 1.0f,
              int segmenti = 14);
  // A cone from its base centre towards `punta`.
  void Cono(int slot, Vector3 base, Vector3 punta, float raggio, int osso, const Color& colore, int segmenti = 8);
  // A flat box of a given size, centred, turned by Euler degrees.
  void Piastra(int slot, Vector3 centro, Vector3 dimensioni, Vector3 euler, float arrotondamento, int osso,
               const Color& colore);

  // A box with the back of the hand and the palm side in their own colours
  // (the palm, a glove's palm), on the palm bone.
  void Palmo(int slot, Vector3 centro, Vector3 dimensioni, float arrotondamento, const Color& dorso,
             const Color& palmo);
  // A shell over part of a finger segment, from t0 to t1 along it, `scala`
  // times the bare finger's radius (gloves, wraps, pads).
  void Guscio(int slot, HandFinger dito, int segmento, float t0, float t1, float scala, const Color& colore);
  // The bare finger's radius on a segment (before a style's thickness).
  static float RaggioSegmento(HandFinger dito, int segmento);

  // Points along a finger segment's surface: `t` 0..1 along the segment,
  // `lato` an angle around it in degrees (0 = back of the hand, -Z; 90 = +X).
  static Vector3 SuDito(HandFinger dito, int segmento, float t, float lato, float distanza);

  std::shared_ptr<Mesh> Costruisci(const std::string& nome) const;

 private:
  std::vector<std::unique_ptr<MeshBuilder>> slot_;
};

// A rotation taking +Y to `direzione`.
Quaternion RuotaDaY(const Vector3& direzione);

}  // namespace vc
