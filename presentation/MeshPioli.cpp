/*
 * Builds the ladder's meshes from primitive shapes. Most public methods pass a cache name and a
 * lambda to Memo, which runs the lambda on a fresh Composizione only when that name has no mesh
 * yet, then keeps the result; Quad holds its factory mesh in a static of its own. MemoSegnato
 * chooses the name by the colour-blind setting, so a change of setting takes effect at the next
 * call, while meshes already handed out stay as they were. Bars run along X and the camera is on
 * the negative Z side, so details meant for it have a negative z. The material getters forward to
 * MaterialiPioli.
 */
#include "presentation/MeshPioli.h"

#include "framework/Accessibilita.h"
#include "presentation/Composizione.h"
#include "presentation/MaterialiPioli.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace vc {

namespace {

using C = Color;
// Bar ends follow these two constants, but many details below sit at plain numbers such as 22 or
// 18, so a new length or radius means placing those again.
constexpr float kR = MeshPioli::raggioBarra;
constexpr float kMezza = MeshPioli::lunghezza * 0.5f;

// Palette: saturated, one family per kind.
const C kLegno = C::Rgb(182, 118, 66);
const C kLegnoScuro = C::Rgb(120, 74, 40);
const C kOttone = C::Rgb(214, 170, 72);
const C kNero = C::Rgb(34, 34, 40);
const C kBianco = C::Rgb(244, 244, 240);
const C kGiallo = C::Rgb(255, 206, 40);

// The name is the whole cache key: a builder that depends on a parameter or a setting must put it
// in the name, or the first mesh built would be returned for every value.
std::shared_ptr<Mesh> Memo(const std::string& nome, const std::function<void(Composizione&)>& componi) {
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  // A new name inserts a null pointer here, which is what triggers the build. The reference lets
  // the result be stored without a second lookup.
  auto& m = meshes[nome];
  if (!m) {
    Composizione c;
    componi(c);
    m = c.Costruisci(nome);
  }
  return m;
}

// A dangerous kind's body: with colour-blind-safe rungs on, its mark is built
// into the same mesh (its own cache entry), so the mode adds no draw call.
std::shared_ptr<Mesh> MemoSegnato(const std::string& nome, const std::function<void(Composizione&)>& componi,
                                  const std::function<void(Composizione&)>& segno) {
  // The setting is read at each call, so both versions can be in the cache together under their
  // two names.
  if (!Accessibilita::pioliDaltonici) return Memo(nome, componi);
  // Capturing by reference is enough, since Memo calls the lambda before it returns and does not
  // keep it.
  return Memo(nome + "+Segno", [&](Composizione& c) {
    componi(c);
    segno(c);
  });
}

// Capsules keep round ends only when built at their length, so they are cached by size.
const Mesh& CapsulaY(float raggio, float altezza) {
  // The key is the exact pair of floats asked for, before the height is clamped. The returned
  // reference stays good because the static map keeps the mesh.
  static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> cache;
  auto& m = cache[{raggio, altezza}];
  // The height counts the round ends, so it must exceed two radii: with radius 1.8 a height of 7
  // passes unchanged, while 3 would become 3.61.
  if (!m) m = MeshFactory::Capsule(raggio, std::max(altezza, 2.0f * raggio + 0.01f), 12, 3);
  return *m;
}

// Cached by both sizes because scaling a ready torus would also thicken or flatten its tube.
const Mesh& Toro(float raggio, float tubo) {
  static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> cache;
  auto& m = cache[{raggio, tubo}];
  if (!m) m = MeshFactory::Torus(raggio, tubo, 20, 6);
  return *m;
}

// A capsule along X from x0 to x1.
void BarraX(Composizione& c, float x0, float x1, float raggio, const C& colore, float y = 0, float z = 0) {
  // The capsule stands along Y, and the quarter turn about Z lays it along X. x0 must be below x1:
  // a negative length would be clamped to a near-sphere at the midpoint.
  c.Aggiungi(CapsulaY(raggio, x1 - x0), Vector3((x0 + x1) * 0.5f, y, z), colore, Vector3(0, 0, 90));
}

// A cylinder along X centred at x.
void CilindroX(Composizione& c, float x, float raggio, float lunghezza, const C& colore, float y = 0, float z = 0) {
  // The shape is one unit across and one high, hence the doubled radius. The scale is given in the
  // shape's own axes, before the turn, so the length goes in the middle component.
  c.Aggiungi(Forme::Cilindro(), Vector3(x, y, z), colore, Vector3(0, 0, 90), Vector3(2 * raggio, lunghezza, 2 * raggio));
}

// A ring around the X axis at x.
void AnelloX(Composizione& c, float x, float raggio, float tubo, const C& colore) {
  // An unturned torus circles the Y axis; the quarter turn makes it circle the bar.
  c.Aggiungi(Toro(raggio, tubo), Vector3(x, 0, 0), colore, Vector3(0, 0, 90));
}

void Scatola(Composizione& c, const Vector3& pos, const Vector3& dim, const C& colore, float rotZ = 0) {
  c.Aggiungi(Forme::Cubo(), pos, colore, Vector3(0, 0, rotZ), dim);
}

// Splinters at a broken end, pointing along `verso` (±1) from x.
void Schegge(Composizione& c, float x, float verso, const C& colore) {
  const float dy[3] = {0.55f, -0.35f, 0.1f};
  const float lung[3] = {1.8f, 1.3f, 2.2f};
  // Each cone's centre is 0.45 of its length from the end, not half, so its base sinks slightly
  // into the bar and leaves no gap. With length 1.8 and verso 1 it runs from x - 0.09 to x + 1.71.
  for (int i = 0; i < 3; ++i)
    c.Aggiungi(Forme::Cono(), Vector3(x + verso * lung[i] * 0.45f, dy[i], -0.2f * static_cast<float>(i)), colore,
               Vector3(0, 0, -verso * 90.0f), Vector3(0.9f, lung[i], 0.9f));
}

// ---- colour-blind-safe marks: white shapes on black plates, facing the camera ----
// Each dangerous kind has a shape of its own, so it reads in grey and in any
// colour vision: bolts (electric), flames (hot), crosses (breaking),
// snowflakes (ice), chevrons (pistons), teeth (spikes), a target (rocket).

constexpr float kDavanti = -kR - 0.35f;  // the plate's z: just in front of a bar

// The plate is 0.5 thick and centred on z, so its faces lie at z - 0.25 and z + 0.25. The marks
// below are placed against those faces.
void Piastra(Composizione& c, float x, float z, float lato = 3.8f) {
  c.Aggiungi(Forme::CuboArrotondato(), Vector3(x, 0, z), kNero, Vector3(0), Vector3(lato, lato, 0.5f));
}

void SegnoFulmine(Composizione& c, float x, float z = kDavanti) {
  Piastra(c, x, z);
  // Strips 0.3 thick centred here run from z - 0.2 to z - 0.5: they start inside the plate and
  // stand 0.25 proud of it, so no two faces coincide and flicker.
  const float zs = z - 0.35f;
  Scatola(c, Vector3(x + 0.35f, 0.8f, zs), Vector3(0.55f, 1.7f, 0.3f), kBianco, -28);
  // The short crosspiece joins the two offset strokes into one zigzag.
  Scatola(c, Vector3(x, 0, zs), Vector3(1.4f, 0.5f, 0.3f), kBianco, -28);
  Scatola(c, Vector3(x - 0.35f, -0.8f, zs), Vector3(0.55f, 1.7f, 0.3f), kBianco, -28);
}

void SegnoFiamma(Composizione& c, float x, float z = kDavanti) {
  Piastra(c, x, z);
  const float zs = z - 0.35f;
  // The cone is squashed to 0.3 in depth, so from the front it reads as a flat flame.
  c.Aggiungi(Forme::Cono(), Vector3(x, 0.1f, zs), kBianco, Vector3(0), Vector3(2.2f, 2.9f, 0.3f));
  // The notch on top of the bar above the plate, seen from the side too.
  c.Aggiungi(Forme::Cono(), Vector3(x, kR + 0.9f, 0), kNero, Vector3(0), Vector3(1.3f, 1.8f, 1.3f));
}

// `fuori` is the side the plate faces (−1: the camera's).
void SegnoCroce(Composizione& c, float x, float z, float fuori) {
  // The sign of fuori must match the side the plate is on; with the wrong one the white strips
  // would end up behind the plate.
  Piastra(c, x, z);
  for (float a : {45.0f, -45.0f}) Scatola(c, Vector3(x, 0, z + 0.35f * fuori), Vector3(0.6f, 3.2f, 0.3f), kBianco, a);
}

void SegnoFiocco(Composizione& c, float x, float z) {
  Piastra(c, x, z, 3.4f);
  // Three bars 60 degrees apart, crossing at their centres, give six arms.
  for (float a : {0.0f, 60.0f, -60.0f}) Scatola(c, Vector3(x, 0, z - 0.35f), Vector3(0.45f, 2.9f, 0.3f), kBianco, a);
}

// On both faces: the right-hand housing is turned round and shows its back.
void SegnoFreccia(Composizione& c, float x, float z) {  // z: the plate's distance from the axis
  // Multiplying by fuori mirrors plate and strips to both sides: with z = 2.75 the plates sit at
  // -2.75 and 2.75 and the strips at -3.1 and 3.1.
  for (float fuori : {-1.0f, 1.0f}) {
    Piastra(c, x, z * fuori, 3.4f);
    for (float verso : {1.0f, -1.0f})
      Scatola(c, Vector3(x - 0.3f, 0.55f * verso, fuori * (z + 0.35f)), Vector3(1.9f, 0.55f, 0.3f), kBianco,
              40.0f * verso);
  }
}

void SegnoDenti(Composizione& c, float x, float z = kDavanti) {
  Piastra(c, x, z);
  for (float dx : {-1.0f, 0.0f, 1.0f})
    c.Aggiungi(Forme::Cono(), Vector3(x + dx, -0.5f, z - 0.35f), kBianco, Vector3(0), Vector3(0.95f, 1.9f, 0.3f));
  // The strip spans y from -1.55 to -1.15 and covers the cones' bases at -1.45, joining the three
  // teeth into one shape.
  Scatola(c, Vector3(x, -1.35f, z - 0.35f), Vector3(3.0f, 0.4f, 0.3f), kBianco);
}

void SegnoBersaglio(Composizione& c, float x, float z = kDavanti) {
  Piastra(c, x, z);
  // The spheres are flattened into discs. Each smaller one is 0.15 nearer the camera, so the
  // fronts lie at z - 0.45, z - 0.6 and z - 0.75 and none is swallowed by the one before it.
  c.Aggiungi(Forme::Sfera(), Vector3(x, 0, z - 0.3f), kBianco, Vector3(0), Vector3(2.8f, 2.8f, 0.3f));
  c.Aggiungi(Forme::Sfera(), Vector3(x, 0, z - 0.45f), kNero, Vector3(0), Vector3(1.6f, 1.6f, 0.3f));
  c.Aggiungi(Forme::Sfera(), Vector3(x, 0, z - 0.6f), kBianco, Vector3(0), Vector3(0.6f, 0.6f, 0.3f));
}

}  // namespace

std::shared_ptr<Mesh> MeshPioli::Normale() {
  return Memo("PioloNormale", [](Composizione& c) {
    BarraX(c, -kMezza, kMezza, kR, kLegno);
    // The grain lines are unevenly spaced so the wood does not look machined, and their radius is
    // a touch over the bar's so they show on its surface.
    for (float x : {-19.0f, -8.5f, 6.0f, 16.5f}) AnelloX(c, x, kR * 1.01f, 0.12f, kLegnoScuro);
    for (float x : {-22.0f, 22.0f}) AnelloX(c, x, kR, 0.32f, kOttone);
  });
}

std::shared_ptr<Mesh> MeshPioli::Mezzo() {
  return Memo("PioloMezzo", [](Composizione& c) {
    // Only the negative half is built, but the origin stays at the whole rung's centre, so it can
    // be placed just like Normale.
    BarraX(c, -kMezza, -1.0f, kR, kLegno);
    AnelloX(c, -19.0f, kR * 1.01f, 0.12f, kLegnoScuro);
    AnelloX(c, -22.0f, kR, 0.32f, kOttone);
    // The cut end is capped with a striped stop, so the missing half reads as meant.
    CilindroX(c, -1.2f, 1.9f, 2.4f, kGiallo);
    // The yellow stop covers x from -2.4 to 0; the two black rings on it make the stripes, and the
    // flattened sphere after them closes its open end.
    AnelloX(c, -1.9f, 1.92f, 0.28f, kNero);
    AnelloX(c, -0.5f, 1.92f, 0.28f, kNero);
    c.Aggiungi(Forme::Sfera(), Vector3(0.2f, 0, 0), kNero, Vector3(0), Vector3(1.2f, 2.6f, 2.6f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Elettrico() {
  return MemoSegnato(
      "PioloElettrico",
      [](Composizione& c) {
        // Slate rather than black: a switched-off bar must still show on a night sky.
        BarraX(c, -kMezza, kMezza, kR, C::Rgb(84, 98, 136));
        const C rame = C::Rgb(230, 128, 40);
        // Four coils of three rings each: the one at 6.5 has rings at 5.7, 6.5 and 7.3. The marks
        // at 12 and -12 fall in the gaps between coils.
        for (float x : {-18.0f, -6.5f, 6.5f, 18.0f}) {
          for (float d : {-0.8f, 0.0f, 0.8f}) AnelloX(c, x + d, kR * 1.2f, 0.34f, rame);
        }
        for (float x : {-21.5f, 21.5f})
          for (float d : {-0.7f, 0.7f}) CilindroX(c, x + d, 2.1f, 0.6f, C::Rgb(236, 236, 226));
        // A bolt plate in the middle, facing the camera.
        c.Aggiungi(Forme::CuboArrotondato(), Vector3(0, 0, -1.3f), kNero, Vector3(0), Vector3(4.4f, 4.6f, 0.7f));
        // The plate's front is at z = -1.65 and these strips run from -1.6 to -1.9, so they are
        // rooted in it and still stand out.
        Scatola(c, Vector3(0.45f, 0.95f, -1.75f), Vector3(0.9f, 2.3f, 0.3f), kGiallo, -22);
        Scatola(c, Vector3(-0.45f, -0.95f, -1.75f), Vector3(0.9f, 2.3f, 0.3f), kGiallo, -22);
        Scatola(c, Vector3(0, 0, -1.75f), Vector3(1.9f, 0.7f, 0.3f), kGiallo, -22);
      },
      [](Composizione& c) { for (float x : {-12.0f, 12.0f}) SegnoFulmine(c, x); });
}

std::shared_ptr<Mesh> MeshPioli::SpezzatoFisso() {
  return Memo("PioloSpezzatoFisso", [](Composizione& c) {
    // The mesh is centred on this half, not on the whole rung. The broken end, on the negative
    // side, stops 0.6 short to leave room for the splinters.
    BarraX(c, -kMezza * 0.5f + 0.6f, kMezza * 0.5f, kR, kLegno);
    AnelloX(c, 4.0f, kR * 1.01f, 0.12f, kLegnoScuro);
    AnelloX(c, 9.5f, kR, 0.32f, kOttone);
    Schegge(c, -kMezza * 0.5f + 0.6f, -1.0f, C::Rgb(226, 186, 130));
  });
}

std::shared_ptr<Mesh> MeshPioli::SpezzatoRotto() {
  // The name is chosen here instead of through MemoSegnato, which would add the marks after the
  // body: they have to be inside pezzo to tilt with it. The lambda reads the same setting as the
  // name because Memo runs it at once.
  return Memo(Accessibilita::pioliDaltonici ? "PioloSpezzatoRotto+Segno" : "PioloSpezzatoRotto", [](Composizione& c) {
    // The half is composed level in its own space, then added as a whole with the sag applied.
    Composizione pezzo;
    // The breaking half's crosses, on both faces like the cracks.
    if (Accessibilita::pioliDaltonici)
      for (float z : {kDavanti, -kDavanti}) SegnoCroce(pezzo, -1.0f, z, z > 0 ? 1.0f : -1.0f);
    const C pallido = C::Rgb(150, 122, 96);
    const C crepa = C::Rgb(52, 30, 18);
    // Slightly thinner than a full bar, with its break on the positive side, facing the other way
    // from SpezzatoFisso's.
    BarraX(pezzo, -kMezza * 0.5f, kMezza * 0.5f - 0.6f, kR * 0.96f, pallido);
    AnelloX(pezzo, -9.5f, kR, 0.32f, kOttone);
    // Cracks across the front and over the top, and a split at the break.
    // (On both faces: a half turned to the right side shows its back.)
    for (int i = 0; i < 4; ++i)
      for (float z : {-1.0f, 1.0f}) {
        // Cracks start at x = -7, -2.4, 2.2 and 6.8. Odd and even ones lean opposite ways, and
        // each has a shorter branch higher up and 1.4 further along.
        const float x = -7.0f + 4.6f * static_cast<float>(i);
        Scatola(pezzo, Vector3(x, 0.1f, 1.1f * z), Vector3(2.6f, 0.28f, 0.3f), crepa, i % 2 ? 48.0f : -52.0f);
        Scatola(pezzo, Vector3(x + 1.4f, 0.9f, 0.55f * z), Vector3(1.6f, 0.25f, 0.3f), crepa, i % 2 ? -30.0f : 35.0f);
      }
    // The split is 2.6 deep in z and centred on the axis, so one box serves both faces.
    Scatola(pezzo, Vector3(kMezza * 0.5f - 2.0f, 0, 0), Vector3(3.5f, 0.5f, 2.6f), crepa);
    Schegge(pezzo, kMezza * 0.5f - 0.6f, 1.0f, C::Rgb(226, 186, 130));
    // It already sags a little from where it is held.
    Matrix4 cedimento = glm::translate(Matrix4(1.0f), Vector3(-kMezza * 0.5f, 0, 0)) *
                        glm::mat4_cast(QuaternionFromEuler(Vector3(0, 0, -4.0f))) *
                        glm::translate(Matrix4(1.0f), Vector3(kMezza * 0.5f, 0, 0));
    // The matrices apply from right to left: the held end moves to the origin, the piece turns by
    // -4 degrees and moves back. The held end therefore stays put, while the break drops by about
    // 0.07 of its distance from it.
    c.Aggiungi(pezzo, cedimento);
  });
}

std::shared_ptr<Mesh> MeshPioli::Incandescente() {
  return MemoSegnato(
      "PioloIncandescente",
      [](Composizione& c) {
        // A little thicker than a plain bar, so the rings below are sized from the same 1.05
        // factor to stay on its surface.
        BarraX(c, -kMezza, kMezza, kR * 1.05f, C::Rgb(236, 70, 20));
        // The bright rings are 9 apart, and the flame marks at 4.5 and 13.5 on either side sit
        // midway between them.
        for (float x : {-18.0f, -9.0f, 0.0f, 9.0f, 18.0f}) AnelloX(c, x, kR * 1.06f, 0.34f, C::Rgb(255, 214, 96));
        for (float x : {-22.0f, 22.0f}) AnelloX(c, x, kR * 1.05f, 0.34f, C::Rgb(70, 24, 16));
      },
      [](Composizione& c) { for (float x : {-13.5f, -4.5f, 4.5f, 13.5f}) SegnoFiamma(c, x); });
}

std::shared_ptr<Mesh> MeshPioli::Mobile() {
  return MemoSegnato(
      "PioloMobile",
      [](Composizione& c) {
        // The piston's housing at the pole; the bar it drives is its own mesh, scaled on its own.
        const C scuro = C::Rgb(78, 84, 100), flangia = C::Rgb(58, 62, 76);
        // The origin is the housing's end at the pole, not its centre: the body covers x from 0 to
        // 6.4, with a flange around each end.
        CilindroX(c, 3.2f, 2.2f, 6.4f, scuro);
        CilindroX(c, 0.4f, 2.7f, 0.8f, flangia);
        CilindroX(c, 6.2f, 2.5f, 0.6f, flangia);
        // The strip is repeated on the back because the housing can be turned round. Its outer
        // face is at 2.3, so the mark's plate, which begins at 2.5 from the axis, clears it.
        Scatola(c, Vector3(3.2f, 0, -2.1f), Vector3(3.2f, 0.8f, 0.4f), kGiallo);
        Scatola(c, Vector3(3.2f, 0, 2.1f), Vector3(3.2f, 0.8f, 0.4f), kGiallo);
      },
      [](Composizione& c) { SegnoFreccia(c, 3.2f, 2.75f); });
}

std::shared_ptr<Mesh> MeshPioli::BarraMobile() {
  return Memo("BarraMobile", [](Composizione& c) {
    // The length is half a rung less the bar's starting offset and a gap of 0.3.
    const float fine = kMezza - 0.3f - inizioBarraMobile;
    // The bar starts at x = 0, so scaling the mesh along X moves the far end and leaves this one
    // in place.
    BarraX(c, 0.0f, fine, kR, C::Rgb(192, 198, 212));
    // Rings at 4.0, 5.1 and 6.2, yellow, black, yellow. They stretch along with the bar when it is
    // scaled.
    for (int i = 0; i < 3; ++i) AnelloX(c, 4.0f + 1.1f * static_cast<float>(i), kR * 1.04f, 0.3f, i % 2 ? kNero : kGiallo);
    c.Aggiungi(Forme::Sfera(), Vector3(13.0f, 0, -1.1f), C::Rgb(110, 116, 130), Vector3(0), Vector3(1.0f));
  });
}

std::shared_ptr<Mesh> MeshPioli::StantuffoAsta() {
  return Memo("StantuffoAsta", [](Composizione& c) {
    // The rod runs from x = 0 to 10 below the axis, so this mesh too can be stretched from its
    // origin.
    CilindroX(c, 5.0f, 0.7f, 10.0f, C::Rgb(232, 236, 244), -2.4f);
    // The block reaches from y = -2.7 to -0.5: it holds the rod's end at -2.4 and rises towards
    // the bar's axis.
    c.Aggiungi(Forme::CuboArrotondato(), Vector3(10.0f, -1.6f, 0), C::Rgb(58, 62, 76), Vector3(0), Vector3(1.4f, 2.2f, 1.8f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Ghiacciato() {
  return Memo("PioloGhiacciato", [](Composizione& c) {
    BarraX(c, -kMezza, kMezza, kR, kLegno);
    // Only the inner grain lines are drawn; the outer stretches are left to the frost rings.
    for (float x : {-8.5f, 6.0f}) AnelloX(c, x, kR * 1.01f, 0.12f, kLegnoScuro);
    // Frost creeping in from the canisters' nozzles.
    for (float x : {-19.0f, 19.0f}) AnelloX(c, x, kR * 1.02f, 0.45f, C::Rgb(214, 242, 255));
  });
}

std::shared_ptr<Mesh> MeshPioli::Bombola() {
  return Memo("Bombola", [](Composizione& c) {
    const C azzurro = C::Rgb(92, 178, 246);
    // The body stands along Y from -3.5 to 3.5. The neck starts at 3.3, inside the rounded top, so
    // no gap shows between them.
    c.Aggiungi(CapsulaY(1.8f, 7.0f), Vector3(0), azzurro);
    c.Aggiungi(Toro(1.8f, 0.3f), Vector3(0, 1.6f, 0), kBianco);
    c.Aggiungi(Toro(1.8f, 0.3f), Vector3(0, -1.6f, 0), kBianco);
    c.Aggiungi(Forme::Cilindro(), Vector3(0, 3.9f, 0), C::Rgb(70, 74, 86), Vector3(0), Vector3(1.0f, 1.2f, 1.0f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 4.6f, 0), C::Rgb(230, 60, 60), Vector3(0), Vector3(1.1f));
    // A snowflake on both faces: three crossed bars.
    for (float z : {-1.85f, 1.85f})
      for (float a : {0.0f, 60.0f, -60.0f}) Scatola(c, Vector3(0, 0, z), Vector3(0.35f, 2.2f, 0.2f), kBianco, a);
  });
}

std::shared_ptr<Mesh> MeshPioli::Ghiaccio() {
  // The marks at -6.3 and 6.3 are centred on the second and fifth lumps of ice.
  return MemoSegnato(
      "Ghiaccio",
      [](Composizione& c) {
        const C ghiaccio = C::Rgb(196, 238, 255);
        const C chiaro = C::Rgb(236, 252, 255);
        for (int i = 0; i < 6; ++i) {
          // Lumps sit every 4.2 from -10.5 to 10.5. Tint and height alternate, and each is turned
          // 20 degrees more than the last, so the row does not look like one repeated shape.
          const float x = -10.5f + 4.2f * static_cast<float>(i);
          c.Aggiungi(Forme::Sfera(), Vector3(x, 0.25f * static_cast<float>(i % 2), 0), i % 2 ? chiaro : ghiaccio,
                     Vector3(0, 20.0f * static_cast<float>(i), 0), Vector3(5.4f, 3.9f, 3.8f));
        }
        for (int i = 0; i < 5; ++i) {
          const float x = -9.0f + 4.5f * static_cast<float>(i);
          // The centre is lowered by half the length, so long and short icicles hang from the same
          // y of -1.6: a length of 3.2 is centred at -3.2, one of 2.2 at -2.7. The half turn about
          // X points them down.
          const float l = i % 2 ? 2.2f : 3.2f;
          c.Aggiungi(Forme::Cono(), Vector3(x, -1.6f - l * 0.5f, 0), ghiaccio, Vector3(180, 0, 0), Vector3(1.1f, l, 1.1f));
        }
      },
      [](Composizione& c) { for (float x : {-6.3f, 6.3f}) SegnoFiocco(c, x, -2.6f); });
}

std::shared_ptr<Mesh> MeshPioli::Salterino() {
  return Memo("PioloSalterino", [](Composizione& c) {
    const C verde = C::Rgb(70, 208, 96);
    // The bar stops 7 short of each end to leave room for the springs.
    BarraX(c, -kMezza + 7.0f, kMezza - 7.0f, kR * 1.3f, verde);
    for (float x : {-2.5f, 2.5f}) AnelloX(c, x, kR * 1.31f, 0.3f, kBianco);
    const C molla = C::Rgb(252, 214, 60);
    for (float s : {-1.0f, 1.0f}) {
      // Six rings imitate a coil from 18.6 to 24.35. The factor s mirrors the layout, so both
      // springs are described once.
      for (int i = 0; i < 6; ++i) AnelloX(c, s * (18.6f + 1.15f * static_cast<float>(i)), 1.55f, 0.36f, molla);
      CilindroX(c, s * 24.6f, 2.0f, 0.8f, C::Rgb(60, 64, 76));
      CilindroX(c, s * 18.2f, 1.9f, 0.6f, C::Rgb(48, 150, 70));
    }
  });
}

std::shared_ptr<Mesh> MeshPioli::Razzo() {
  return MemoSegnato(
      "PioloRazzo",
      [](Composizione& c) {
        BarraX(c, -kMezza, kMezza, kR, C::Rgb(236, 236, 242));
        // Stripes run every 5 units from -20 to 20; the middle one is skipped because the bracket
        // sits there.
        for (int i = -4; i <= 4; ++i)
          if (i != 0) AnelloX(c, 5.0f * static_cast<float>(i), kR * 1.02f, 0.5f, C::Rgb(222, 44, 44));
        // Shifted to positive z, the bracket lies mostly behind the bar, away from the camera.
        c.Aggiungi(Forme::CuboArrotondato(), Vector3(0, 0, 0.8f), C::Rgb(70, 74, 86), Vector3(0), Vector3(5.0f, 3.4f, 3.2f));
      },
      [](Composizione& c) { SegnoBersaglio(c, -12.0f); SegnoBersaglio(c, 12.0f); });
}

std::shared_ptr<Mesh> MeshPioli::RazzoCorpo() {
  return Memo("RazzoCorpo", [](Composizione& c) {
    const C rosso = C::Rgb(226, 46, 46);
    // The body points up along Y from -6.5 to 6.5. The nose begins at 6.1 and the tail cone at
    // -6.1, both overlapping the rounded ends to hide the joins.
    c.Aggiungi(CapsulaY(3.0f, 13.0f), Vector3(0), C::Rgb(246, 246, 250));
    c.Aggiungi(Forme::Cono(), Vector3(0, 8.6f, 0), rosso, Vector3(0), Vector3(5.6f, 5.0f, 5.6f));
    c.Aggiungi(Toro(2.9f, 0.45f), Vector3(0, 5.6f, 0), rosso);
    c.Aggiungi(Toro(3.0f, 0.4f), Vector3(0, -3.6f, 0), rosso);
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Cubo(), Vector3(s * 3.6f, -5.0f, 0), rosso, Vector3(0, 0, s * -24.0f), Vector3(2.6f, 4.8f, 0.7f));
    // The third fin is at the back, so none covers the body from the camera's side.
    c.Aggiungi(Forme::Cubo(), Vector3(0, -5.0f, 2.6f), rosso, Vector3(0), Vector3(0.7f, 4.8f, 2.6f));
    c.Aggiungi(Forme::Cono(), Vector3(0, -7.3f, 0), C::Rgb(80, 84, 96), Vector3(180, 0, 0), Vector3(3.6f, 2.4f, 3.6f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Tachimetro() {
  return Memo("Tachimetro", [](Composizione& c) {
    // The quarter turn about X makes the flat disc face along Z, towards the camera.
    c.Aggiungi(Forme::Cilindro(), Vector3(0), kBianco, Vector3(90, 0, 0), Vector3(4.6f, 0.5f, 4.6f));
    c.Aggiungi(Toro(2.3f, 0.34f), Vector3(0), kNero, Vector3(90, 0, 0));
    for (int i = 0; i < 7; ++i) {
      // Angles count from straight up, so sine gives x and cosine gives y: the marks go from -120
      // to 120 degrees, and the fourth, at 0, is at the top. Turning each box by -a points its
      // long side at the centre; the last two are red.
      const float a = -120.0f + 40.0f * static_cast<float>(i);
      const float r = glm::radians(a);
      Scatola(c, Vector3(std::sin(r) * 1.7f, std::cos(r) * 1.7f, -0.3f), Vector3(0.22f, 0.6f, 0.1f),
              i >= 5 ? C::Rgb(226, 46, 46) : kNero, -a);
    }
    // The needle's centre is about 0.78 from the dial's, just under half its length of 1.8, so it
    // starts beneath the hub. Its z puts it in front of the marks.
    Scatola(c, Vector3(0.55f, 0.55f, -0.38f), Vector3(0.3f, 1.8f, 0.1f), C::Rgb(226, 46, 46), -45);
    c.Aggiungi(Forme::Sfera(), Vector3(0, 0, -0.4f), kNero, Vector3(0), Vector3(0.6f));
  });
}

std::shared_ptr<Mesh> MeshPioli::GhostPezzo(float l) {
  // The key carries the length in whole units, so a piece 12 long is cached as GhostPezzo12.
  return Memo("GhostPezzo" + std::to_string(static_cast<int>(l)), [l](Composizione& c) {
    const C lenzuolo = C::Rgb(236, 232, 255), orlo = C::Rgb(104, 70, 204);
    BarraX(c, -l * 0.5f, l * 0.5f, kR * 1.3f, lenzuolo);
    // A violet shadow just behind and below the sheet outlines it.
    BarraX(c, -l * 0.5f - 0.4f, l * 0.5f + 0.4f, kR * 1.45f, orlo, -0.7f, 0.6f);
    // The sheet's wavy hem below, and a face in the middle. The hem is violet:
    // white alone melts into a pale sky, the two tones read on any.
    const int n = static_cast<int>(l / 3.2f);
    // A length of 16 gives five lumps at -6.2, -3.1, 0, 3.1 and 6.2, 1.8 in from each end. With a
    // single lump the divisor is held at 1 to avoid dividing by zero; below 3.2 there is no hem.
    for (int i = 0; i < n; ++i) {
      const float x = -l * 0.5f + 1.8f + (l - 3.6f) * static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
      c.Aggiungi(Forme::Sfera(), Vector3(x, -1.7f, 0), orlo, Vector3(0), Vector3(2.3f, 2.0f + 0.7f * static_cast<float>(i % 2), 2.0f));
    }
    // The face keeps its size and place whatever the length, since it is set around the centre.
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Sfera(), Vector3(s * 1.1f, 0.3f, -1.45f), C::Rgb(40, 36, 80), Vector3(0), Vector3(0.9f, 1.3f, 0.4f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, -0.6f, -1.45f), C::Rgb(40, 36, 80), Vector3(0), Vector3(0.9f, 0.6f, 0.3f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Magnetico() {
  return Memo("PioloMagnetico", [](Composizione& c) {
    const C rosso = C::Rgb(228, 48, 56), blu = C::Rgb(48, 96, 228), argento = C::Rgb(214, 218, 228);
    // Each half stops 0.8 from the middle. The silver collar covers 1.2 on either side, so it
    // hides both rounded ends.
    BarraX(c, -kMezza, -0.8f, kR * 1.1f, rosso);
    BarraX(c, 0.8f, kMezza, kR * 1.1f, blu);
    CilindroX(c, 0, kR * 1.2f, 2.4f, argento);
    for (float s : {-1.0f, 1.0f}) c.Aggiungi(Forme::CuboArrotondato(), Vector3(s * 21.5f, 0, 0), argento, Vector3(0), Vector3(3.0f, 3.2f, 3.2f));
    // "+" on the red half, "−" on the blue one, in white on the front: polarity by shape too.
    const float z = -1.42f, xp = -6.0f, xm = 6.0f;
    Scatola(c, Vector3(xp, 0, z), Vector3(2.0f, 0.5f, 0.2f), kBianco);
    Scatola(c, Vector3(xp, 0, z), Vector3(0.5f, 2.0f, 0.2f), kBianco);
    Scatola(c, Vector3(xm, 0, z), Vector3(2.0f, 0.5f, 0.2f), kBianco);
  });
}

std::shared_ptr<Mesh> MeshPioli::Teletrasporto() {
  return Memo("PioloTeletrasporto", [](Composizione& c) {
    BarraX(c, -kMezza, kMezza, kR, C::Rgb(74, 46, 128));
    for (float x : {-16.0f, -11.0f, 11.0f, 16.0f}) AnelloX(c, x, kR * 1.02f, 0.3f, C::Rgb(80, 236, 250));
    // The portal ring is turned to face the camera and reaches about 8 from the centre, leaving
    // the bar's own rings at 11 and 16 clear of it.
    c.Aggiungi(Toro(7.0f, 1.0f), Vector3(0, 0, 0.4f), C::Rgb(84, 232, 252), Vector3(90, 0, 0));
    for (int i = 0; i < 8; ++i) {
      // The extra 22.5 degrees is half a step, so no bead lands on the bar's axis; the first is at
      // about (6.5, 2.7).
      const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f);
      c.Aggiungi(Forme::Sfera(), Vector3(std::cos(a) * 7.0f, std::sin(a) * 7.0f, -0.5f), C::Rgb(250, 96, 220),
                 Vector3(0), Vector3(1.3f));
    }
  });
}

std::shared_ptr<Mesh> MeshPioli::Vortice() {
  return Memo("Vortice", [](Composizione& c) {
    // The disc is partly transparent and lies behind the arms. Its radius of 6.3 contains them, as
    // the outermost bead reaches 6.0.
    c.Aggiungi(Forme::Cilindro(), Vector3(0, 0, 0.6f), C::Rgb(64, 18, 128, 215), Vector3(90, 0, 0), Vector3(12.6f, 0.1f, 12.6f));
    for (int braccio = 0; braccio < 3; ++braccio)
      for (int i = 0; i < 10; ++i) {
        // Dividing by 9, one less than the bead count, makes the last bead reach exactly t = 1.
        const float t = static_cast<float>(i) / 9.0f;
        // The arms start 120 degrees apart and each winds through 220 degrees while its radius
        // grows from 0.6 to 5.6 and its beads shrink from 1.5 to 0.8.
        const float a = glm::radians(120.0f * static_cast<float>(braccio) + 220.0f * t);
        const float r = 0.6f + 5.0f * t;
        c.Aggiungi(Forme::Sfera(), Vector3(std::cos(a) * r, std::sin(a) * r, 0.2f),
                   Color::Lerp(C::Rgb(250, 120, 255), C::Rgb(90, 230, 255), t), Vector3(0), Vector3(1.5f - 0.7f * t));
      }
  });
}

std::shared_ptr<Mesh> MeshPioli::Invertito() {
  return Memo("PioloInvertito", [](Composizione& c) {
    BarraX(c, -kMezza, kMezza, kR, C::Rgb(246, 200, 44));
    for (int i = -4; i <= 4; ++i)
      if (i != 0) Scatola(c, Vector3(4.6f * static_cast<float>(i), 0, -1.05f), Vector3(2.4f, 2.6f, 0.3f), kNero, 30);
    // Two arrows, one each way: the hands change places.
    const C freccia = C::Rgb(240, 84, 36);
    for (float s : {-1.0f, 1.0f}) {
      const float y = 3.4f * s;
      // For s = 1 the shaft runs from x = -6 to 4 above the bar and its head from 3.7 to 6.1,
      // overlapping so they look joined. For s = -1 both signs flip, giving the opposite arrow
      // below.
      Scatola(c, Vector3(-s * 1.0f, y, -0.4f), Vector3(10.0f, 0.9f, 0.6f), freccia);
      c.Aggiungi(Forme::Cono(), Vector3(s * 4.9f, y, -0.4f), freccia, Vector3(0, 0, -90.0f * s), Vector3(2.6f, 2.4f, 0.8f));
    }
  });
}

std::shared_ptr<Mesh> MeshPioli::Ingranaggio() {
  return Memo("Ingranaggio", [](Composizione& c) {
    const C oro = C::Rgb(214, 164, 44);
    c.Aggiungi(Forme::Cilindro(), Vector3(0), oro, Vector3(90, 0, 0), Vector3(5.2f, 1.0f, 5.2f));
    for (int i = 0; i < 10; ++i) {
      const float a = 36.0f * static_cast<float>(i);
      const float r = glm::radians(a);
      // Ten teeth, 36 degrees apart, each turned to point outwards. They span 2.25 to 3.55 from
      // the centre, so their roots are buried in the disc of radius 2.6.
      c.Aggiungi(Forme::Cubo(), Vector3(std::sin(r) * 2.9f, std::cos(r) * 2.9f, 0), oro, Vector3(0, 0, -a),
                 Vector3(1.1f, 1.3f, 1.0f));
    }
    // Moved forward by 0.2, the hub stands 0.3 out of the front face and stays hidden inside the
    // disc at the back.
    c.Aggiungi(Forme::Cilindro(), Vector3(0, 0, -0.2f), C::Rgb(82, 66, 36), Vector3(90, 0, 0), Vector3(2.0f, 1.2f, 2.0f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Spinato() {
  return MemoSegnato(
      "PioloSpinato",
      [](Composizione& c) {
        // The body has no spikes of its own: Spine builds a ring of them as a separate mesh.
        BarraX(c, -kMezza, kMezza, kR, C::Rgb(116, 120, 140));
        for (float x : {-22.5f, 22.5f}) CilindroX(c, x, 2.1f, 1.6f, C::Rgb(50, 52, 62));
        CilindroX(c, 0, 1.7f, 1.0f, C::Rgb(50, 52, 62));
      },
      [](Composizione& c) { for (float x : {-11.0f, 11.0f}) SegnoDenti(c, x); });
}

std::shared_ptr<Mesh> MeshPioli::Spine() {
  return Memo("Spine", [](Composizione& c) {
    const C acciaio = C::Rgb(232, 234, 242);
    for (int i = 0; i < 6; ++i) {
      // Each cone's axis points out from the bar, in the YZ plane.
      const Vector3 euler(60.0f * static_cast<float>(i) + 30.0f, 0, 0);
      // Rotating the up vector by the cone's own angles gives the direction its tip points, so
      // position and orientation cannot disagree.
      const Vector3 fuori = QuaternionFromEuler(euler) * Vector3(0, 1, 0);
      // Each spike runs from 0.8 to 5.2 from the axis, starting inside the collar. The angles
      // begin at 30 degrees in steps of 60, so none points straight up or down.
      c.Aggiungi(Forme::Cono(), fuori * 3.0f, acciaio, euler, Vector3(2.0f, 4.4f, 2.0f));
    }
    CilindroX(c, 0, kR * 1.35f, 2.2f, C::Rgb(176, 34, 40));
  });
}

std::shared_ptr<Mesh> MeshPioli::GlowBarra() {
  // Wider than the bar and one unit longer at each end, so it wraps it as a halo; the colour's
  // last number keeps it translucent.
  return Memo("GlowBarra", [](Composizione& c) { BarraX(c, -kMezza - 1, kMezza + 1, 2.6f, C::Rgb(120, 220, 255, 90)); });
}

std::shared_ptr<Mesh> MeshPioli::Quad() {
  // A ready factory mesh needs no composing, so a plain static replaces Memo.
  static std::shared_ptr<Mesh> q = MeshFactory::Quad();
  return q;
}

std::shared_ptr<Mesh> MeshPioli::Palo() {
  return Memo("Palo", [](Composizione& c) {
    // One unit high, so a scale along Y directly sets the pole's length.
    c.Aggiungi(Forme::Cilindro(), Vector3(0), C::Rgb(128, 84, 50), Vector3(0), Vector3(3.2f, 1.0f, 3.2f));
  });
}

std::shared_ptr<Mesh> MeshPioli::Traguardo(float cx) {
  // The centre is built into the vertices instead of being left to a transform, so it must be part
  // of the name: each cx has its own mesh.
  return Memo("Traguardo" + std::to_string(cx), [cx](Composizione& c) {
    const int colonne = 14;
    // The cell width is derived from the banner's, so the 14 columns fill it exactly at any rung
    // length.
    const float larghezza = lunghezza + 2.0f, cella = larghezza / colonne;
    for (int riga = 0; riga < 2; ++riga)
      for (int i = 0; i < colonne; ++i)
        Scatola(c, Vector3(cx - larghezza * 0.5f + cella * (static_cast<float>(i) + 0.5f), 9.0f + 2.4f * static_cast<float>(riga), 0.8f),
                Vector3(cella, 2.4f, 0.5f), (i + riga) % 2 ? kNero : kBianco);
    // The checks fill y from 7.8 to 12.6; these rails cover their lower and upper edges and stick
    // out by 1 at each side.
    for (float y : {7.6f, 12.6f}) BarraX(c, cx - larghezza * 0.5f - 1.0f, cx + larghezza * 0.5f + 1.0f, 0.55f, kGiallo, y, 0.8f);
    // Pennants on the poles above the banner.
    for (float s : {-1.0f, 1.0f}) {
      const float x = cx + s * kMezza;
      c.Aggiungi(Forme::Cilindro(), Vector3(x, 17.0f, 0), kOttone, Vector3(0), Vector3(0.5f, 6.0f, 0.5f));
      // Turned outwards by s, the pennant has its base at the pole and its tip 4 units away from
      // the ladder.
      c.Aggiungi(Forme::Piramide(), Vector3(x + s * 2.0f, 18.6f, 0), C::Rgb(232, 40, 60), Vector3(0, 0, -s * 90.0f),
                 Vector3(2.6f, 4.0f, 0.3f));
      c.Aggiungi(Forme::Sfera(), Vector3(x, 20.2f, 0), kGiallo, Vector3(0), Vector3(1.0f));
    }
  });
}

// ---- materials ----

const std::shared_ptr<Material>& MeshPioli::Solido() { return MaterialiPioli::Solido(); }
// These getters hand on references to MaterialiPioli's statics, so a material obtained through
// either class is the same object.
const std::shared_ptr<Material>& MeshPioli::Lucido() { return MaterialiPioli::Lucido(); }
const std::shared_ptr<Material>& MeshPioli::Caldo() { return MaterialiPioli::Caldo(); }
const std::shared_ptr<Material>& MeshPioli::Fantasma() { return MaterialiPioli::Fantasma(); }
const std::shared_ptr<Material>& MeshPioli::Bagliore() { return MaterialiPioli::Bagliore(); }
const std::shared_ptr<Material>& MeshPioli::Luce() { return MaterialiPioli::Luce(); }
const std::shared_ptr<Material>& MeshPioli::Velo() { return MaterialiPioli::Velo(); }
const std::shared_ptr<Material>& MeshPioli::Linea() { return MaterialiPioli::Linea(); }
const std::shared_ptr<Material>& MeshPioli::MaterialePalo() { return MaterialiPioli::MaterialePalo(); }

}  // namespace vc
