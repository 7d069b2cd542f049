// Spazio: deep space — a grey cratered moon at the foot of the ladder with a
// launch tower and its rocket, a radar dish, a lander and a planted flag, the
// blue Earth rising far behind; a ringed planet, a small moon, nebula wisps
// and a field of stars round the climber, flying saucers and a satellite with
// tumbling asteroids passing by, station girders with beacons along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

#include <cmath>

namespace vc::scenari {

namespace {

// Passed with each builder in RegistraSpazio. The builders put glowing pieces in parts of their
// own, because the flag for light from within is given to Parte once for a whole part, not per
// shape.
constexpr Ambientazione kA = Ambientazione::Spazio;
const Color kRegolite = Color::Rgb(168, 166, 184);
const Color kRegoliteScura = Color::Rgb(110, 108, 130);
const Color kBianco = Color::Rgb(240, 242, 250);
const Color kRosso = Color::Rgb(230, 60, 60);
const Color kMetallo = Color::Rgb(150, 156, 176);
const Color kCiano = Color::Rgb(90, 240, 255);
const Color kOroFoglia = Color::Rgb(240, 190, 60);

// `pos` is meant to lie on the ground. The dark floor disc tops out 0.15 above it, so it is not
// level with the soil, and at 1.8r across it stays within the rim's 2r.
void Cratere(Composizione& c, const Vector3& pos, float r) {
  c.Aggiungi(Forme::Anello(), pos, kRegolite, Vector3(0), Vector3(r * 2.0f, r * 1.4f, r * 2.0f));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, 0.05f, 0), kRegoliteScura, Vector3(0), Vector3(r * 1.8f, 0.2f, r * 1.8f));
}

// A rocket standing on its fins, `h` tall from `pos`.
void Razzo(Composizione& c, const Vector3& pos, float h) {
  // The radius follows from the height, so one number sizes the whole rocket: h 96 gives a radius
  // of 8.64.
  const float r = h * 0.09f;
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.42f, 0), kBianco, Vector3(0), Vector3(r * 2, h * 0.6f, r * 2));
  // The body runs from 0.12h to 0.72h and the nose from 0.72h to 0.98h, so they meet exactly.
  // Changing the height of one means moving the other.
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * 0.85f, 0), kRosso, Vector3(0), Vector3(r * 2, h * 0.26f, r * 2));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.56f, -r * 0.9f), Color::Rgb(40, 60, 110), Vector3(90, 0, 0),
             Vector3(r * 0.8f, 0.4f, r * 0.8f));
  // Fins at 30, 150 and 270 degrees. The same rotation turns both offset and shape, so each fin
  // points outwards. They reach from 0.6r, inside the body, to 2r, and down to 0.01h, lower than
  // the nozzle, so the rocket rests on them.
  for (int i = 0; i < 3; ++i)
    c.Aggiungi(Forme::Cubo(), pos + QuaternionFromEuler(Vector3(0, 120.0f * static_cast<float>(i) + 30.0f, 0)) * Vector3(r * 1.3f, h * 0.16f, 0),
               kRosso, Vector3(0, 120.0f * static_cast<float>(i) + 30.0f, 0), Vector3(r * 1.4f, h * 0.3f, r * 0.25f));
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * 0.08f, 0), kMetallo, Vector3(180, 0, 0), Vector3(r * 1.4f, h * 0.1f, r * 1.4f));
}

// The launch gantry: a lattice tower with arms.
void Torre(Composizione& c, const Vector3& pos, float h) {
  for (float x : {-3.0f, 3.0f})
    for (float z : {-3.0f, 3.0f})
      c.Aggiungi(Forme::Cubo(), pos + Vector3(x, h * 0.5f, z), kRosso, Vector3(0), Vector3(0.8f, h, 0.8f));
  for (int i = 0; i < 8; ++i) {
    // Half a step of offset centres each level in its eighth of the tower: at h 94 the first is at
    // 5.9 and the next 11.75 higher.
    const float y = h * (static_cast<float>(i) + 0.5f) / 8.0f;
    // Alternating tilts make a zigzag up the front face. At 40 degrees a brace 9 long spans 5.8
    // sideways, nearly the 6 between the legs.
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, y, -3), kRosso, Vector3(0, 0, i % 2 ? 40.0f : -40.0f), Vector3(0.5f, 9.0f, 0.5f));
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, y, 0), kMetallo, Vector3(0), Vector3(6.8f, 0.5f, 6.8f));
  }
  for (float y : {0.45f, 0.7f}) c.Aggiungi(Forme::Cubo(), pos + Vector3(6, h * y, 0), kMetallo, Vector3(0), Vector3(8, 0.8f, 1.4f));
}

void Parabola(Composizione& c, const Vector3& pos, float s) {
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, 3, 0) * s, kMetallo, Vector3(0), Vector3(1.2f, 6, 1.2f) * s);
  c.Aggiungi(Forme::SferaLiscia(), pos + Vector3(0, 8, 0) * s, kBianco, Vector3(-40, 20, 0), Vector3(12, 3, 12) * s);
  // The feed arm has the same rotation as the dish, so it stands along the dish's axis; turn one
  // and the other must follow. The -40 about X leans both towards -Z, the camera's side.
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, 10.5f, -2.2f) * s, kMetallo, Vector3(-40, 20, 0), Vector3(0.4f, 5, 0.4f) * s);
}

void Modulo(Composizione& c, const Vector3& pos, float s) {
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, 5, 0) * s, kOroFoglia, Vector3(0, 20, 0), Vector3(7, 4, 7) * s);
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, 8.5f, 0) * s, kMetallo, Vector3(0, 20, 0), Vector3(5, 3.5f, 5) * s);
  for (int i = 0; i < 4; ++i) {
    const Vector3 euler(0, 20.0f + 90.0f * static_cast<float>(i), 0);
    const Vector3 dir = QuaternionFromEuler(euler) * Vector3(1, 0, 0);
    // The leg takes the yaw of its direction plus a roll of 35 degrees, which brings its top
    // inwards and its foot outwards. The lower end comes to about 6.7 from the middle, just above
    // the ground, where the pad at 6.5 meets it.
    c.Aggiungi(Forme::Cilindro(), pos + (dir * 5.0f + Vector3(0, 2.5f, 0)) * s, kMetallo,
               euler + Vector3(0, 0, 35), Vector3(0.5f, 6, 0.5f) * s);
    c.Aggiungi(Forme::Cilindro(), pos + (dir * 6.5f + Vector3(0, 0.2f, 0)) * s, kMetallo, Vector3(0), Vector3(2, 0.4f, 2) * s);
  }
}

// A ringed planet facing the camera, tilted.
void PianetaConAnelli(Composizione& c, const Vector3& pos, float r) {
  c.Aggiungi(Forme::SferaLiscia(), pos, Color::Rgb(236, 150, 90), Vector3(0), Vector3(r * 2));
  // A lighter band round the upper half. At 2.02r it is wider than the globe is at that height, so
  // it shows as a stripe, tilted by the same -18 degrees as the rings.
  c.Aggiungi(Forme::SferaLiscia(), pos + Vector3(0, r * 0.25f, -r * 0.05f), Color::Rgb(250, 200, 130), Vector3(0, 0, -18),
             Vector3(r * 2.02f, r * 0.3f, r * 2.02f));
  // Seen a little from above: two flat ellipses crossing in front of the globe.
  c.Aggiungi(Forme::Anello(), pos, Color::Rgb(240, 220, 170), Vector3(-14, 0, -18), Vector3(r * 3.4f, r * 0.25f, r * 3.4f));
  // Both rings share centre and tilt, so they lie in one plane and differ only in width. For r 30
  // they measure 102 and 126 against a globe of 60.
  c.Aggiungi(Forme::Anello(), pos, Color::Rgb(200, 160, 230), Vector3(-14, 0, -18), Vector3(r * 4.2f, r * 0.2f, r * 4.2f));
}

std::shared_ptr<Mesh> Disco() {
  return MeshCondivisa("SpazioDisco", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0), kMetallo, Vector3(0), Vector3(16, 3.6f, 16));
    c.Aggiungi(Forme::Anello(), Vector3(0, -0.2f, 0), Color::Rgb(110, 116, 140), Vector3(0), Vector3(16.5f, 3.0f, 16.5f));
    c.Aggiungi(Forme::Cilindro(), Vector3(0, -1.8f, 0), Color::Rgb(90, 96, 120), Vector3(0), Vector3(5, 1.2f, 5));
  });
}

// Built round the same origin as the hull from Disco, so the two parts need a common parent to
// stay together when they spin.
std::shared_ptr<Mesh> DiscoLuci() {
  return MeshCondivisa("SpazioDiscoLuci", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 1.8f, 0), kCiano, Vector3(0), Vector3(7, 5, 7));
    for (int i = 0; i < 8; ++i) {
      const float a = glm::radians(45.0f * static_cast<float>(i));
      c.Aggiungi(Forme::Sfera(), Vector3(std::cos(a) * 6.6f, -0.4f, std::sin(a) * 6.6f),
                 i % 2 ? Color::Rgb(255, 220, 80) : Color::Rgb(255, 90, 200), Vector3(0), Vector3(1.2f));
    }
  });
}

void Dischi(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[2] = {{-6, 18, 0}, {10, 28, 8}};
  for (int i = 0; i < 2; ++i) {
    GameObject* d = GameObject::Create("Disco", go->GetTransform());
    d->GetTransform()->SetLocalPosition(posti[i]);
    d->GetTransform()->SetLocalRotation(QuaternionFromEuler(Vector3(i ? -14.0f : 12.0f, 0, i ? 10.0f : -8.0f)));
    d->GetTransform()->SetLocalScale(Vector3(i ? 0.75f : 1.0f));
    // Two levels on purpose: the outer object holds place, tilt, size and floating, the inner one
    // only spins. The saucer thus turns about its own tilted axis; spinning the outer object would
    // mix the turn with the tilt.
    GameObject* giro = GameObject::Create("Giro", d->GetTransform());
    Parte(giro, "Scafo", Disco());
    Parte(giro, "Luci", DiscoLuci(), Vector3(0), true);
    Gira(giro, Vector3(0, i ? -70.0f : 90.0f, 0));
    Fluttua(d, Vector3(0, 3, 0), 0.3f, 0.5f * static_cast<float>(i));
  }
}

void Satellite(GameObject* go) {
  TransizioneVolante(go);
  GameObject* s = GameObject::Create("Satellite", go->GetTransform());
  s->GetTransform()->SetLocalPosition(Vector3(0, 20, 0));
  s->GetTransform()->SetLocalRotation(QuaternionFromEuler(Vector3(10, 0, 18)));
  Parte(s, "Corpo", MeshCondivisa("SpazioSatellite", [](Composizione& c) {
    c.Aggiungi(Forme::Cubo(), Vector3(0), kOroFoglia, Vector3(0), Vector3(5, 6, 5));
    c.Aggiungi(Forme::Cilindro(), Vector3(0, 3.6f, 0), kMetallo, Vector3(0), Vector3(1, 1.4f, 1));
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 5.4f, -0.6f), kBianco, Vector3(-30, 0, 0), Vector3(6, 1.4f, 6));
    // The arm runs from 2.5, the body's side, to 6.5, and the panel from 6 to 18, so they overlap.
    // The strips at 8, 12 and 16 stand slightly in front of the panel's face to stay visible.
    for (float lato : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Cilindro(), Vector3(lato * 4.5f, 0, 0), kMetallo, Vector3(0, 0, 90), Vector3(0.5f, 4, 0.5f));
      c.Aggiungi(Forme::Cubo(), Vector3(lato * 12.0f, 0, 0), Color::Rgb(40, 70, 170), Vector3(0), Vector3(12, 6, 0.4f));
      for (int k = 0; k < 3; ++k)
        c.Aggiungi(Forme::Cubo(), Vector3(lato * (8.0f + 4.0f * static_cast<float>(k)), 0, -0.25f), Color::Rgb(180, 190, 230),
                   Vector3(0), Vector3(0.3f, 6.2f, 0.2f));
    }
  }));
  Gira(s, Vector3(0, 0, 12));
  Fluttua(s, Vector3(0, 2.5f, 0), 0.2f, 0.0f);
  // Two overlapping rocks make one irregular lump. The mesh is fetched once and shared by the
  // three asteroids, which differ in place, size and spin.
  const auto roccia = MeshCondivisa("SpazioAsteroide", [](Composizione& c) {
    Roccia(c, Vector3(0), 2.6f, Color::Rgb(120, 104, 96), 901);
    Roccia(c, Vector3(1.4f, 0.8f, -0.4f), 1.6f, Color::Rgb(96, 84, 80), 902);
  });
  // x, y and z are the position and w is the scale; Vector3(sassi[i]) drops the w.
  const Vector4 sassi[3] = {{-18, 10, 6, 1.4f}, {14, 32, -4, 0.9f}, {20, 8, 10, 1.8f}};
  for (int i = 0; i < 3; ++i) {
    GameObject* a = GameObject::Create("Asteroide", go->GetTransform());
    a->GetTransform()->SetLocalPosition(Vector3(sassi[i]));
    a->GetTransform()->SetLocalScale(Vector3(sassi[i].w));
    Parte(a, "Roccia", roccia);
    Gira(a, Vector3(20.0f + 10.0f * static_cast<float>(i), 35.0f, 10));
  }
}

void Base(GameObject* go) {
  Parte(go, "Luna", MeshCondivisa("SpazioBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kRegolite);
    // Ridges, craters and boulders draw from this one stream in turn, so a change in the ridge
    // loop also moves the craters and boulders.
    Dadi d(91);
    // Low grey ridges far away: the moon's horizon.
    for (int i = 0; i < 12; ++i) {
      const float r = d.Range(80, 200);
      Collina(c, Vector3(d.Range(-700, 700), -r * 0.6f, d.Range(260, 800)), Vector3(r * 1.5f, r * 0.55f, r * 0.8f),
              Color::Lerp(kRegolite, kRegoliteScura, d.Valore()));
    }
    for (int i = 0; i < 18; ++i) Cratere(c, Vector3(7.5f + d.Range(-260, 260), 0, d.Range(-10, 240)), d.Range(4, 16));
    for (int i = 0; i < 14; ++i)
      Roccia(c, Vector3(7.5f + d.Range(-200, 200), 0.5f, d.Range(-5, 200)), d.Range(1.5f, 5.0f), kRegoliteScura, 910 + i);
    // Placed between the ladder and the picture's edges, where the camera sees them.
    Razzo(c, Vector3(7.5f + 74, 0, 200), 96);
    Torre(c, Vector3(7.5f + 96, 0, 200), 94);
    Parabola(c, Vector3(7.5f - 82, 0, 170), 2.4f);
    Modulo(c, Vector3(7.5f - 40, 0, 44), 1.3f);
    // The flag by the lander.
    c.Aggiungi(Forme::Cilindro(), Vector3(-26, 9, 16), kMetallo, Vector3(0), Vector3(0.4f, 18, 0.4f));
    // The cloth is 9 wide and centred 4.5 from the pole, so its edge lies on the pole's axis at x
    // -26.
    c.Aggiungi(Forme::Cubo(), Vector3(-21.5f, 15.5f, 16), Color::Rgb(60, 200, 170), Vector3(0), Vector3(9, 5.4f, 0.2f));
    c.Aggiungi(Forme::Sfera(), Vector3(-21.5f, 15.5f, 15.8f), Color::Rgb(255, 230, 80), Vector3(0), Vector3(2.2f, 2.2f, 0.3f));
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.2f, 30), Vector3(90, 0, 50), 40, 0.4f, 1.1f, kRegoliteScura, kRegolite, 93);
  }));
  Parte(go, "Terra", MeshCondivisa("SpazioTerra", [](Composizione& c) {
    // Lit from within so the fog does not wash it into the black.
    const Vector3 p(-150, 110, 420);
    c.Aggiungi(Forme::SferaLiscia(), p, Color::Rgb(50, 120, 230), Vector3(0), Vector3(200));
    Dadi d(95);
    // Continents and cloud bands on the face towards the camera.
    auto superficie = [&p](float x, float y, float sopra) {
      // Kept well inside the rim, so nothing hangs off the globe's outline.
      const float r = std::sqrt(x * x + y * y), f = r > 48.0f ? 48.0f / r : 1.0f;
      x *= f;
      y *= f;
      // 100 is half the globe's size of 200 and must change with it. `sopra` is added on Z, away
      // from the camera, so it sinks the patch: a continent 16 thick, sunk by 4, still stands 4
      // proud at the middle of the face.
      return p + Vector3(x, y, -std::sqrt(100.0f * 100.0f - x * x - y * y) + sopra);
    };
    for (int i = 0; i < 6; ++i)
      c.Aggiungi(Forme::Sfera(), superficie(d.Range(-55, 55), d.Range(-55, 55), 4), Color::Rgb(80, 190, 110),
                 Vector3(0, 0, d.Range(0, 180)), Vector3(d.Range(30, 60), d.Range(20, 40), 16));
    for (int i = 0; i < 4; ++i)
      c.Aggiungi(Forme::Sfera(), superficie(d.Range(-60, 60), d.Range(-60, 60), 2), Color::Rgb(240, 248, 255),
                 Vector3(0, 0, d.Range(-20, 20)), Vector3(d.Range(40, 70), 8, 12));
  }), Vector3(0), true);
  Parte(go, "Luci", MeshCondivisa("SpazioBaseLuci", [](Composizione& c) {
    // These lights repeat by hand the positions of the tower and the lander in the part above, so
    // moving either of those means moving its lights too. The top one, at 95, sits just over the
    // tower's 94.
    for (float y : {24.0f, 48.0f, 72.0f, 95.0f})
      c.Aggiungi(Forme::Sfera(), Vector3(7.5f + 96, y, 196.5f), Color::Rgb(255, 60, 60), Vector3(0), Vector3(2.0f));
    c.Aggiungi(Forme::Sfera(), Vector3(7.5f - 40, 10.7f, 40.6f), kCiano, Vector3(0), Vector3(2.2f, 1.3f, 0.5f));
  }), Vector3(0), true);
}

void Ancorati(GameObject* go) {
  Parte(go, "Stelle", MeshCondivisa("SpazioStelle", [](Composizione& c) {
    Dadi d(97);
    for (int i = 0; i < 220; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Close enough that the haze does not swallow them.
      const Vector3 p(7.5f + lato * d.Range(30, 240), d.Range(-160, 260), d.Range(120, 300));
      // One star in nine is enlarged, up to 4.3 across. As multiples of 9 are also multiples of 3,
      // the big ones are tinted from the warm colour below, not the blue one.
      const float r = d.Range(1.0f, 2.4f) * (i % 9 == 0 ? 1.8f : 1.0f);
      c.Aggiungi(Forme::Sfera(), p, Color::Lerp(Color::Rgb(255, 255, 255), i % 3 ? Color::Rgb(190, 210, 255) : Color::Rgb(255, 220, 170), d.Valore()),
                 Vector3(0), Vector3(r));
    }
  }), Vector3(0), true);
  Parte(go, "Pianeti", MeshCondivisa("SpazioPianeti", [](Composizione& c) {
    PianetaConAnelli(c, Vector3(110, 120, 300), 30);
    c.Aggiungi(Forme::SferaLiscia(), Vector3(-100, -30, 260), Color::Rgb(90, 220, 200), Vector3(0), Vector3(30));
    c.Aggiungi(Forme::SferaLiscia(), Vector3(-94, -25, 246), Color::Rgb(170, 250, 230), Vector3(0, 0, 20), Vector3(26, 6, 18));
  }), Vector3(0), true);
  Parte(go, "Nebulosa", MeshCondivisa("SpazioNebulosa", [](Composizione& c) {
    Dadi d(99);
    for (int i = 0; i < 8; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // The clouds keep at least 100 from the middle line, and the seed 960 + i gives each a shape
      // of its own.
      Nuvola(c, Vector3(7.5f + lato * d.Range(100, 240), d.Range(-120, 300), d.Range(280, 420)), d.Range(24, 44),
             Color::Lerp(Color::Rgb(150, 60, 170), Color::Rgb(80, 50, 170), d.Valore()), 960 + i);
    }
  }));
  Atmosfera(go, "Polvere", Vector3(7.5f, 30, 60), 100.0f, -0.3f, 0.8f, Color::Rgb(200, 210, 255), Color::Rgb(255, 200, 255), 8.0f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Travi", MeshCondivisa("SpazioTunnel", [](Composizione& c) {
    // A station girder reaching in from each side, with a boulder lodged in one.
    for (float lato : {-1.0f, 1.0f}) {
      // Each girder is 34 long, so its inner end stops 41 from the middle line and the way up
      // stays open between the two.
      const float x = 7.5f + lato * 58.0f;
      for (float y : {0.0f, 6.0f})
        c.Aggiungi(Forme::Cubo(), Vector3(x, y, 40), kMetallo, Vector3(0), Vector3(34, 0.9f, 0.9f));
      // Diagonals 7.8 long at 40 degrees rise by 6.0, exactly the distance between the two rails,
      // and the alternating sign joins them into a zigzag. They start 15 from the girder's middle,
      // 2 inside its end.
      for (int i = 0; i < 6; ++i)
        c.Aggiungi(Forme::Cubo(), Vector3(x - 15.0f + 6.0f * static_cast<float>(i), 3, 40), kMetallo,
                   Vector3(0, 0, i % 2 ? 40.0f : -40.0f), Vector3(0.6f, 7.8f, 0.6f));
      c.Aggiungi(Forme::Cubo(), Vector3(x + lato * 10.0f, 3, 40), kOroFoglia, Vector3(0), Vector3(8, 10, 8));
    }
    Roccia(c, Vector3(64, -10, 48), 5.0f, Color::Rgb(120, 104, 96), 990);
  }));
  Parte(go, "Fari", MeshCondivisa("SpazioTunnelFari", [](Composizione& c) {
    // At 42 from the middle the beacons sit 1 inside the girders' tips, and at z 39 they stand in
    // front of the beams. Red marks the -X side, green the +X side.
    for (float lato : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Sfera(), Vector3(7.5f + lato * 42.0f, 3, 39), lato < 0 ? Color::Rgb(255, 70, 70) : Color::Rgb(80, 255, 120),
                 Vector3(0), Vector3(1.8f));
  }), Vector3(0), true);
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  // With no tilt to preserve, one object can hold both size and spin here. The hull and lights
  // hang below it, so they grow and turn together.
  GameObject* giro = GameObject::Create("Disco", go->GetTransform());
  giro->GetTransform()->SetLocalScale(Vector3(1.4f));
  Parte(giro, "Scafo", Disco());
  Parte(giro, "Luci", DiscoLuci(), Vector3(0), true);
  Gira(giro, Vector3(0, 80, 0));
}

}  // namespace

// The builders are handed over as functions, not called here. The six slot names match those of
// the other two sceneries.
void RegistraSpazio() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Dischi);
  Registra(kA, "Volanti2", Satellite);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
