// Egitto: a golden desert — rolling dunes, two great pyramids (one smooth
// with a gold cap, one stepped) and a sphinx beyond a green strip of Nile
// with palms, two obelisks and jars flanking the foot of the ladder; a huge
// white sun and drifting sand haze behind the climber, falcons and winged
// golden scarabs flying past, carved sandstone lintels along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

#include <cmath>

namespace vc::scenari {

namespace {

// The unnamed namespace lets this file reuse names such as kA, Base, Tunnel and Menu that its
// sibling scenarios in vc::scenari also define. Builders are reached through the Registra calls at
// the end, all keyed by kA.
constexpr Ambientazione kA = Ambientazione::Egitto;
const Color kSabbia = Color::Rgb(238, 196, 120);
const Color kSabbiaScura = Color::Rgb(214, 160, 88);
const Color kPietra = Color::Rgb(228, 186, 116);
const Color kPietraScura = Color::Rgb(176, 128, 72);
const Color kOro = Color::Rgb(255, 204, 48);
const Color kLapislazzuli = Color::Rgb(36, 70, 170);
const Color kNilo = Color::Rgb(44, 140, 160);
const Color kPalma = Color::Rgb(70, 150, 60);
const Color kTronco = Color::Rgb(142, 96, 54);

// `v` turned by Euler degrees the way compositions turn their parts.
Vector3 Girato(const Vector3& euler, const Vector3& v) { return QuaternionFromEuler(euler) * v; }

// Builds the trunk from the ground up, carrying the running tip `p` from segment to segment, then
// hangs the crown on the final `p`. `piega` is the bend in degrees about Z: positive leans the
// palm towards -x, negative towards +x.
void Palma(Composizione& c, const Vector3& pos, float h, float piega) {
  // A ringed, gently bending trunk and a crown of long drooping fronds with dates.
  Vector3 p = pos;
  const int segmenti = 5;
  for (int i = 0; i < segmenti; ++i) {
    // `t` runs 0, 0.2, 0.4, 0.6, 0.8, so the base stands upright and the top segment takes 80% of
    // `piega`: with 10 degrees the segments lean 0, 2, 4, 6 and 8.
    const float t = static_cast<float>(i) / segmenti;
    const Vector3 euler(0, 0, piega * t);
    const Vector3 dir = Girato(euler, Vector3(0, 1, 0));
    const float passo = h / segmenti;
    // Thins the trunk upwards: for h = 30 this goes from 2.4 at the base to about 1.73 in the last
    // segment.
    const float r = h * 0.08f * (1.0f - t * 0.35f);
    // Pieces are placed by their centre, hence the half step along `dir`. The 5% extra length
    // makes neighbouring segments overlap, so no gap opens where the angle changes.
    c.Aggiungi(Forme::Cilindro(), p + dir * (passo * 0.5f), i % 2 ? kTronco : Color::Rgb(120, 80, 44), euler,
               Vector3(r * 1.2f, passo * 1.05f, r * 1.2f));
    c.Aggiungi(Forme::Cilindro(), p + dir * passo, Color::Rgb(100, 66, 36), euler, Vector3(r * 1.45f, passo * 0.12f, r * 1.45f));
    // Moves to the end of this segment along its own direction, not straight up; the next segment
    // and the fronds would come away from a bent trunk otherwise.
    p += dir * passo;
  }
  // Eight fronds 45 degrees apart close the full circle. The negative Z angle makes them droop,
  // alternately by 28 and 38 degrees, so that the crown is not a flat wheel.
  for (int i = 0; i < 8; ++i) {
    const Vector3 euler(0, 45.0f * static_cast<float>(i) + 10.0f, -28.0f - 10.0f * static_cast<float>(i % 2));
    const float l = h * 0.55f;
    // Shifting the centre by half the frond's length along its turned axis keeps the inner end at
    // the trunk's tip.
    c.Aggiungi(Forme::Sfera(), p + Girato(euler, Vector3(l * 0.5f, 0, 0)),
               Color::Lerp(kPalma, Color::Rgb(120, 190, 70), static_cast<float>(i % 3) / 2.0f), euler,
               Vector3(l, h * 0.04f, h * 0.13f));
  }
  c.Aggiungi(Forme::Sfera(), p + Vector3(0, -h * 0.06f, 0), Color::Rgb(150, 70, 40), Vector3(0), Vector3(h * 0.12f, h * 0.1f, h * 0.12f));
}

// A smooth pyramid with a gold cap, its base centred on `pos`.
void Piramide(Composizione& c, const Vector3& pos, float lato, float h, float giro) {
  // The base rests on `pos` because the centre is raised by half the height; a change to `h` has
  // to reach both this line and the cap.
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, h * 0.5f, 0), kPietra, Vector3(0, giro, 0), Vector3(lato, h, lato));
  // Share of the pyramid covered by the cap, used for its height and its width alike so that the
  // slopes match.
  const float f = 0.14f;
  // The cap is lifted by 0.3 and widened by 5% to lie just outside the stone faces; coincident
  // faces would flicker. With h = 170 it is 23.8 tall and centred at 158.4, so it spans 146.5 to
  // 170.3.
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, h * (1.0f - f * 0.5f) + 0.3f, 0), kOro, Vector3(0, giro, 0),
             Vector3(lato * f * 1.05f, h * f, lato * f * 1.05f));
}

// A stepped pyramid of shrinking stone terraces.
void PiramideAGradoni(Composizione& c, const Vector3& pos, float lato, float h, float giro) {
  // Both the tier height and the taper divide by this count, so changing it keeps the total height
  // `h`.
  const int gradoni = 6;
  const float passo = h / gradoni;
  for (int i = 0; i < gradoni; ++i) {
    // The widths shrink linearly from the full `lato` to about 0.32 of it: for lato = 150 the
    // bottom terrace is 150 wide and the sixth 47.5. The float cast keeps the division from
    // truncating to zero.
    const float f = 1.0f - static_cast<float>(i) / gradoni * 0.82f;
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, passo * (static_cast<float>(i) + 0.5f), 0), i % 2 ? kPietra : kPietraScura,
               Vector3(0, giro, 0), Vector3(lato * f, passo, lato * f));
  }
}

// All widths derive from `l`, a tenth of `h`. The golden tip is added above the shaft, so the
// whole stands 1.05 h tall: 46.2 for h = 44.
void Obelisco(Composizione& c, const Vector3& pos, float h) {
  const float l = h * 0.1f;
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, l * 0.3f, 0), kPietraScura, Vector3(0), Vector3(l * 1.8f, l * 0.6f, l * 1.8f));
  // The shaft spans 0.05 h to 0.95 h. Its foot is sunk in the plinth, whose top is at 0.06 h, and
  // its upper end is where the golden tip starts.
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.5f, 0), kPietra, Vector3(0), Vector3(l, h * 0.9f, l));
  // Rows of carved signs on the face towards the ladder.
  for (int i = 0; i < 6; ++i)
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * (0.25f + 0.1f * static_cast<float>(i)), -l * 0.5f), kLapislazzuli, Vector3(0),
               Vector3(l * (i % 2 ? 0.5f : 0.3f), l * 0.35f, 0.2f));
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, h * 0.95f + l * 0.5f, 0), kOro, Vector3(0), Vector3(l, l, l));
}

// A reclining sphinx looking towards the camera.
void Sfinge(Composizione& c, const Vector3& pos, float s) {
  // In this function both offsets and sizes are multiplied by `s`, while `pos` is not, so the
  // figure grows from its ground point. The front is towards -z: paws, head and face have the
  // negative z offsets.
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, 3, 4) * s, kPietra, Vector3(0), Vector3(10, 6, 18) * s);
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, 5, 11) * s, kPietra, Vector3(0), Vector3(10, 8, 8) * s);
  for (float x : {-3.0f, 3.0f})
    c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(x, 1.2f, -6) * s, kPietra, Vector3(0), Vector3(2.6f, 2.4f, 12) * s);
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, 10.5f, -3) * s, kPietra, Vector3(0), Vector3(5, 6, 5) * s);
  // The striped headdress falling to the shoulders.
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, 10.5f, -2) * s, kOro, Vector3(0), Vector3(8, 9, 6) * s);
  // The stripes are 8.2, 6.6 and 5 wide from bottom to top, narrowing with the headdress, and 6.2
  // deep against its 6 so that they stand out of it.
  for (int i = 0; i < 3; ++i)
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, 8.5f + 1.6f * static_cast<float>(i), -2) * s, kLapislazzuli, Vector3(0),
               Vector3(8.2f - 1.6f * static_cast<float>(i), 0.5f, 6.2f) * s);
  // The face plate reaches z = -6.1 before scaling, ahead of the stripes at -5.1; moved further
  // back, it would be crossed by them.
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, 10, -5.6f) * s, kPietraScura, Vector3(0), Vector3(3.6f, 4.4f, 1.0f) * s);
}

// The parts overlap on purpose: the belly ends at 0.775 h and the neck starts at 0.7 h, so no gap
// shows between the two.
void Anfora(Composizione& c, const Vector3& pos, float h, const Color& colore) {
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, h * 0.4f, 0), colore, Vector3(0), Vector3(h * 0.6f, h * 0.75f, h * 0.6f));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.85f, 0), colore, Vector3(0), Vector3(h * 0.25f, h * 0.3f, h * 0.25f));
  c.Aggiungi(Forme::Anello(), pos + Vector3(0, h * 0.98f, 0), kOro, Vector3(0), Vector3(h * 0.3f, h * 0.3f, h * 0.3f));
  // The band is 0.62 h across against the belly's 0.6 h, just enough not to be buried in it.
  c.Aggiungi(Forme::Anello(), pos + Vector3(0, h * 0.45f, 0), kLapislazzuli, Vector3(0), Vector3(h * 0.62f, h * 0.4f, h * 0.62f));
}

// The bird is modelled flying towards -z, with head and beak on the negative side and tail on the
// positive. The wings are a separate mesh, so that Volatile receives them as a part of their own.
std::shared_ptr<Mesh> CorpoFalco() {
  return MeshCondivisa("EgittoFalcoCorpo", [](Composizione& c) {
    const Color bruno = Color::Rgb(120, 76, 44);
    c.Aggiungi(Forme::Sfera(), Vector3(0), bruno, Vector3(0), Vector3(1.5f, 1.3f, 2.8f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 0.6f, -1.3f), Color::Rgb(236, 220, 190), Vector3(0), Vector3(1.1f));
    // Turning the cone by -110 degrees instead of -90 points the beak forward and slightly down.
    c.Aggiungi(Forme::Cono(), Vector3(0, 0.45f, -2.0f), kOro, Vector3(-110, 0, 0), Vector3(0.45f, 0.7f, 0.45f));
    // The 0.3 is on the cone's own z axis, which the 90 degree turn brings upright, so the tail
    // comes out flat.
    c.Aggiungi(Forme::Cono(), Vector3(0, 0, 1.9f), bruno, Vector3(90, 0, 0), Vector3(1.4f, 1.4f, 0.3f));
  });
}

// Only the +x wing is modelled, with its root close to x = 0 where it meets the body: the main
// piece is 5 long and centred at 2.4. Keep the root there if the span changes.
std::shared_ptr<Mesh> AlaFalco() {
  return MeshCondivisa("EgittoFalcoAla", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(2.4f, 0.3f, 0), Color::Rgb(140, 92, 52), Vector3(0, 0, 10), Vector3(5.0f, 0.35f, 1.8f));
    // Dark primaries along the trailing edge.
    for (int i = 0; i < 3; ++i)
      c.Aggiungi(Forme::Sfera(), Vector3(3.2f + 0.8f * static_cast<float>(i), 0.4f, 0.8f), Color::Rgb(70, 44, 30), Vector3(0, 0, 10),
                 Vector3(1.5f, 0.3f, 0.9f));
  });
}

// Like the falcon, it faces -z. Scarabei and Menu both use this mesh, so a change here shows in
// both places.
std::shared_ptr<Mesh> CorpoScarabeo() {
  return MeshCondivisa("EgittoScarabeoCorpo", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0), kOro, Vector3(0), Vector3(3.2f, 2.0f, 4.2f));
    // The seam between the wing cases: it reaches y = 1.05, just above the shell's top at 1.0, and
    // would vanish inside the shell if lowered much.
    c.Aggiungi(Forme::Cubo(), Vector3(0, 0.95f, 0), Color::Rgb(200, 140, 20), Vector3(0), Vector3(0.25f, 0.2f, 3.6f));
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 0.1f, -2.4f), Color::Rgb(40, 110, 120), Vector3(0), Vector3(2.2f, 1.4f, 1.6f));
    for (float s : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Cono(), Vector3(s * 0.6f, 0.3f, -3.4f), kOro, Vector3(-80, 0, s * 20), Vector3(0.3f, 1.2f, 0.3f));
      // Three legs on each side, at z = -1, 0 and 1, splayed outwards by the sign of `s`.
      for (int i = 0; i < 3; ++i)
        c.Aggiungi(Forme::Cilindro(), Vector3(s * 1.7f, -0.6f, -1.0f + 1.0f * static_cast<float>(i)), Color::Rgb(60, 40, 20),
                   Vector3(0, 0, s * 60), Vector3(0.2f, 1.4f, 0.2f));
    }
  });
}

std::shared_ptr<Mesh> AlaScarabeo() {
  return MeshCondivisa("EgittoScarabeoAla", [](Composizione& c) {
    // A sun-disc wing, turquoise with golden ribs: the amulet's shape.
    c.Aggiungi(Forme::Sfera(), Vector3(2.6f, 0.6f, 0.2f), Color::Rgb(60, 190, 190), Vector3(0, 0, 14), Vector3(5.0f, 0.25f, 2.6f));
    // The ribs step 1.2 outwards and 0.3 up, which is the slope of the wing's 14 degree tilt (tan
    // 14 is about 0.25), so they stay on its surface. Their lengths fall from 2.2 to 1.4 as the
    // wing narrows.
    for (int i = 0; i < 3; ++i)
      c.Aggiungi(Forme::Cubo(), Vector3(1.6f + 1.2f * static_cast<float>(i), 0.5f + 0.3f * static_cast<float>(i), 0.2f), kOro,
                 Vector3(0, 0, 14), Vector3(0.3f, 0.35f, 2.2f - 0.4f * static_cast<float>(i)));
  });
}

// Everything lit is merged in one mesh. Coordinates written as 7.5 plus or minus something are
// measured from the ladder's centre line.
void Base(GameObject* go) {
  Parte(go, "Deserto", MeshCondivisa("EgittoBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1300.0f, kSabbia);
    // One seeded sequence feeds most of the scattered pieces below, in order. Adding, removing or
    // moving a draw shifts every later piece that uses `d`, so check the whole view after such a
    // change.
    Dadi d(71);
    // Dunes in bands of ochre, far behind and to the sides.
    for (int i = 0; i < 16; ++i) {
      // `r` drives both the size and the depth of the centre below the ground, so big and small
      // dunes are sunk in proportion.
      const float r = d.Range(80, 200);
      Collina(c, Vector3(d.Range(-800, 800), -r * 0.55f, d.Range(260, 950)), Vector3(r * 1.6f, r * 0.6f, r * 0.7f),
              Color::Lerp(kSabbia, kSabbiaScura, d.Valore()));
    }
    // Near enough that the haze leaves them golden, not sky-coloured.
    Piramide(c, Vector3(-110, 0, 330), 240, 170, 45);
    Piramide(c, Vector3(130, 0, 420), 190, 135, 45);
    PiramideAGradoni(c, Vector3(300, 0, 330), 150, 84, 0);
    Sfinge(c, Vector3(-112, 0, 240), 2.6f);
    // The Nile: a green-banked band of water across the view.
    c.Aggiungi(Forme::Cubo(), Vector3(0, 0.15f, 200), Color::Rgb(110, 170, 70), Vector3(0), Vector3(2400, 0.3f, 70));
    // The water's top is at 0.55 and the bank's at 0.3, so the two surfaces never coincide. Being
    // 42 deep inside 70, it leaves 14 of green on each side.
    c.Aggiungi(Forme::Cubo(), Vector3(0, 0.4f, 200), kNilo, Vector3(0), Vector3(2400, 0.3f, 42));
    for (int i = 0; i < 16; ++i) {
      const float x = d.Range(-420, 420);
      // Odd palms are moved 64 further back. Even ones land at z 162 to 174 and odd ones at 226 to
      // 238, which keeps both rows out of the water, lying between 179 and 221.
      Palma(c, Vector3(x, 0, 168 + d.Range(-6, 6) + (i % 2 ? 64.0f : 0.0f)), d.Range(22, 34), d.Range(-18, 18));
    }
    // Palms near the ladder on either side.
    for (int i = 0; i < 6; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // The bend takes the sign of the side, so the palms lean inwards: on the right a positive
      // angle tips the crown towards -x, on the left a negative one towards +x.
      Palma(c, Vector3(7.5f + lato * d.Range(55, 150), 0, d.Range(30, 120)), d.Range(26, 38), lato * d.Range(6, 18));
    }
    for (float lato : {-1.0f, 1.0f}) Obelisco(c, Vector3(7.5f + lato * 44.0f, 0, 36), 44.0f);
    const Color argilla[3] = {Color::Rgb(190, 98, 56), Color::Rgb(226, 150, 80), Color::Rgb(170, 80, 50)};
    for (int i = 0; i < 7; ++i)
      Anfora(c, Vector3(7.5f + (i % 2 ? 1.0f : -1.0f) * d.Range(30, 70), 0, d.Range(-6, 24)), d.Range(3.5f, 6.0f), argilla[i % 3]);
    // The varying last argument gives each rock a seed of its own; a constant would repeat the
    // same one.
    for (int i = 0; i < 10; ++i)
      Roccia(c, Vector3(7.5f + d.Range(-120, 120), 0.3f, d.Range(-10, 90)), d.Range(1.2f, 3.5f), kPietraScura, 700 + i);
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.2f, 30), Vector3(90, 0, 50), 40, 0.5f, 1.2f, kSabbiaScura,
           Color::Rgb(200, 150, 90), 73);
  }));
}

void Ancorati(GameObject* go) {
  // Kept apart from the haze because it is drawn unlit, so the sun keeps its full brightness
  // whatever the scene's light.
  Parte(go, "Sole", MeshCondivisa("EgittoSole", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(120, 150, 330), Color::Rgb(255, 252, 230), Vector3(0), Vector3(64));
    // The halo is turned 90 degrees to lie in the picture's plane and set 6 behind the disc, which
    // stays in front of it.
    c.Aggiungi(Forme::Anello(), Vector3(120, 150, 336), Color::Rgb(255, 236, 160), Vector3(90, 0, 0), Vector3(96, 16, 96));
  }), Vector3(0), true);
  Parte(go, "Foschia", MeshCondivisa("EgittoFoschia", [](Composizione& c) {
    // Long, low streaks of sand haze rather than puffy clouds.
    Dadi d(75);
    // Each streak is two flattened spheres: one `l` long and 0.12 `l` thick, and a paler one half
    // as long, 4 nearer the viewer, which breaks the outline. Alternating `lato` puts seven on
    // each side and leaves the middle clear.
    for (int i = 0; i < 14; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 p(7.5f + lato * d.Range(60, 200), d.Range(-120, 300), d.Range(220, 380));
      const float l = d.Range(50, 100);
      c.Aggiungi(Forme::SferaLiscia(), p, Color::Rgb(255, 236, 196), Vector3(0, 0, d.Range(-4, 4)), Vector3(l, l * 0.12f, l * 0.3f));
      c.Aggiungi(Forme::SferaLiscia(), p + Vector3(l * 0.3f, l * 0.06f, -4), Color::Rgb(255, 244, 220), Vector3(0),
                 Vector3(l * 0.5f, l * 0.1f, l * 0.2f));
    }
  }));
  Atmosfera(go, "Sabbia", Vector3(7.5f, 30, 50), 100.0f, -0.8f, 0.7f, Color::Rgb(255, 226, 160), Color::Rgb(230, 180, 110), 14.0f);
}

// The last argument of Volatile is the phase: 0, 0.35 and 0.7 keep the three birds from beating in
// unison. TransizioneVolante comes first on the root, as in the other flying builders and Menu.
void Falchi(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 volo[3] = {{-9, 20, -4}, {2, 27, -2}, {10, 19, -6}};
  for (int i = 0; i < 3; ++i) Volatile(go, volo[i], CorpoFalco(), AlaFalco(), 1.0f, 1.6f, 0.35f * static_cast<float>(i));
}

// Two flyers half a phase apart, so their movements do not coincide.
void Scarabei(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[2] = {{-6, 18, 0}, {8, 26, -4}};
  for (int i = 0; i < 2; ++i) Volatile(go, posti[i], CorpoScarabeo(), AlaScarabeo(), 1.3f, 3.5f, 0.5f * static_cast<float>(i));
}

void Tunnel(GameObject* go) {
  Parte(go, "Architravi", MeshCondivisa("EgittoTunnel", [](Composizione& c) {
    // A sandstone column with a lotus capital on each side carrying a carved lintel.
    for (float lato : {-1.0f, 1.0f}) {
      // The columns stand at x = -54.5 and 69.5. Multiplying by `lato` below mirrors each inward
      // offset, so both sides come from the same numbers.
      const float x = 7.5f + lato * 62.0f;
      // The shaft spans y -31 to 3; the capital starts at 2 and the lintel at 9, under the
      // capital's top at 10. Each piece bites 1 into the next, so move them together.
      c.Aggiungi(Forme::Cilindro(), Vector3(x, -14, 40), kPietra, Vector3(0), Vector3(9, 34, 9));
      for (int i = 0; i < 3; ++i)
        c.Aggiungi(Forme::Cilindro(), Vector3(x, -26.0f + 9.0f * static_cast<float>(i), 40), kLapislazzuli, Vector3(0), Vector3(9.6f, 1.4f, 9.6f));
      c.Aggiungi(Forme::Cono(), Vector3(x, 6, 40), kPietra, Vector3(180, 0, 0), Vector3(16, 8, 16));
      // Shifted 10 towards the ladder, the lintel overhangs inwards but still ends 32 short of the
      // centre line on either side: at x = 39.5 on the right, -24.5 on the left.
      c.Aggiungi(Forme::Cubo(), Vector3(x - lato * 10.0f, 12, 40), kPietra, Vector3(0), Vector3(40, 6, 12));
      c.Aggiungi(Forme::Cubo(), Vector3(x - lato * 10.0f, 15.4f, 40), kOro, Vector3(0), Vector3(41, 0.8f, 12.4f));
      // The signs sit 26, 19.5, 13, 6.5 and 0 inwards from the column's axis, all within the
      // lintel's length, and at z = 33.8 they are just ahead of its front face at 34.
      for (int i = 0; i < 5; ++i)
        c.Aggiungi(Forme::Cubo(), Vector3(x - lato * (26.0f - 6.5f * static_cast<float>(i)), 12, 33.8f),
                   i % 2 ? kLapislazzuli : Color::Rgb(170, 60, 40), Vector3(0), Vector3(2.4f, i % 2 ? 3.0f : 2.0f, 0.3f));
    }
  }));
}

// Shows a single scarab at the origin with the same two meshes as Scarabei.
void Menu(GameObject* go) {
  TransizioneVolante(go);
  Volatile(go, Vector3(0), CorpoScarabeo(), AlaScarabeo(), 1.8f, 3.0f, 0.0f);
}

}  // namespace

// The slot names match those the other scenarios register. A new builder has to be added here,
// since nothing outside this file can name the functions above.
void RegistraEgitto() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Falchi);
  Registra(kA, "Volanti2", Scarabei);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
