// Pirati: a sunset sea — a sandy islet with palms, a treasure chest and a
// wrecked rowing boat at the foot of the ladder, a galleon with full sails
// and rocky islands out at sea; the low sun and pink clouds behind the
// climber, gulls and a flying galleon passing by, bunting and ropes along
// the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

#include <cmath>

namespace vc::scenari {

namespace {

// Key under which RegistraPirati files the six builders. Each builder hangs its parts on the
// GameObject it is given. Palma, Galeone and Forziere only add shapes to a Composizione, so they
// can serve in any mesh: Galeone makes both the ships at sea and the flying one.
constexpr Ambientazione kA = Ambientazione::Pirati;
const Color kMare = Color::Rgb(40, 96, 150);
const Color kSabbia = Color::Rgb(240, 206, 140);
const Color kLegno = Color::Rgb(128, 78, 44);
const Color kLegnoScuro = Color::Rgb(86, 50, 30);
const Color kVela = Color::Rgb(250, 240, 220);
const Color kNuvolaRosa = Color::Rgb(255, 176, 170);

// `piega` is the bend in degrees: segment i is turned by piega * i / 6, so the last one has five
// sixths of it. A positive bend leans the palm towards -X. All sizes are fractions of h.
void Palma(Composizione& c, const Vector3& pos, float h, float piega) {
  // A curved trunk of shrinking segments, a crown of drooping leaves, coconuts.
  Vector3 p = pos;
  const int segmenti = 6;
  for (int i = 0; i < segmenti; ++i) {
    const float t = static_cast<float>(i) / segmenti;
    const float angolo = piega * t;
    const Vector3 dir(-std::sin(glm::radians(angolo)), std::cos(glm::radians(angolo)), 0);
    const float passo = h / segmenti;
    // Cylinders are placed by their centre, hence the half step, and are 1.05 steps long so that
    // the bent joints show no gaps. The trunk narrows from 0.09h to 0.06h.
    c.Aggiungi(Forme::Cilindro(), p + dir * (passo * 0.5f), i % 2 ? kLegno : Color::Rgb(150, 96, 56), Vector3(0, 0, angolo),
               Vector3(h * 0.09f * (1.0f - t * 0.4f), passo * 1.05f, h * 0.09f * (1.0f - t * 0.4f)));
    p += dir * passo;
  }
  for (int i = 0; i < 7; ++i) {
    const float giro = 360.0f / 7.0f * static_cast<float>(i);
    const float r = glm::radians(giro);
    // The offset uses the angle as it is, the rotation uses it negated: a positive turn about Y
    // carries +X towards -Z, so only the negated angle lines the leaf up with its offset.
    c.Aggiungi(Forme::Sfera(), p + Vector3(std::cos(r) * h * 0.22f, -h * 0.05f, std::sin(r) * h * 0.22f),
               Color::Lerp(Color::Rgb(40, 150, 70), Color::Rgb(90, 190, 80), static_cast<float>(i % 3) / 2.0f),
               Vector3(0, -giro, 28), Vector3(h * 0.5f, h * 0.05f, h * 0.14f));
  }
  for (float s : {-1.0f, 1.0f})
    c.Aggiungi(Forme::Sfera(), p + Vector3(s * h * 0.05f, -h * 0.06f, -h * 0.04f), Color::Rgb(110, 70, 40), Vector3(0), Vector3(h * 0.07f));
}

// A galleon: hull, deck, stern castle, three masts with square sails and a flag.
void Galeone(Composizione& c, const Vector3& pos, float s, const Color& vela) {
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, 2, 0) * s, kLegnoScuro, Vector3(0), Vector3(44, 14, 14) * s);
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, 6, 0) * s, kLegno, Vector3(0), Vector3(38, 3, 12) * s);
  c.Aggiungi(Forme::Cubo(), pos + Vector3(16, 10, 0) * s, kLegnoScuro, Vector3(0), Vector3(10, 8, 12) * s);
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, 3.5f, -6.9f) * s, Color::Rgb(220, 180, 60), Vector3(0), Vector3(40, 1, 0.5f) * s);
  const float alberi[3] = {-12, 0, 11};
  for (int i = 0; i < 3; ++i) {
    const float h = i == 1 ? 46.0f : 36.0f;
    const Vector3 base = pos + Vector3(alberi[i], 6, 0) * s;
    c.Aggiungi(Forme::Cilindro(), base + Vector3(0, h * 0.5f, 0) * s, kLegnoScuro, Vector3(0), Vector3(1.2f, h, 1.2f) * s);
    for (int v = 0; v < 2; ++v) {
      // Sail centres at 0.38h and 0.72h with sails 0.3h high leave a gap of 0.04h. On the 46 tall
      // mast the lower sail runs from 10.6 to 24.4, the upper one from 26.2 to 40.0.
      const float y = h * (0.38f + 0.34f * static_cast<float>(v));
      const float largo = (v ? 13.0f : 17.0f);
      c.Aggiungi(Forme::SferaLiscia(), base + Vector3(0, y, -1.0f) * s, vela, Vector3(0), Vector3(largo, h * 0.3f, 3.0f) * s);
      // Half a sail height above the centre is the sail's top edge, where the yard belongs. The
      // roll of 90 degrees lays the cylinder along X, so its Y size is its length.
      c.Aggiungi(Forme::Cilindro(), base + Vector3(0, y + h * 0.15f, -0.6f) * s, kLegnoScuro, Vector3(0, 0, 90), Vector3(0.6f, largo * 1.1f, 0.6f) * s);
    }
  }
  c.Aggiungi(Forme::Cubo(), pos + Vector3(3, 56, 0) * s, Color::Rgb(30, 30, 36), Vector3(0), Vector3(6, 3.6f, 0.3f) * s);
  c.Aggiungi(Forme::Sfera(), pos + Vector3(3, 56, -0.3f) * s, Color::Rgb(240, 240, 240), Vector3(0), Vector3(1.4f, 1.4f, 0.3f) * s);
}

void Forziere(Composizione& c, const Vector3& pos, float s) {
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, 2, 0) * s, kLegno, Vector3(0, 20, 0), Vector3(6, 4, 4) * s);
  // The lid is a lying cylinder centred on the box's top face at y 4: its lower half is hidden in
  // the box and the upper half makes the rounded top.
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, 4, 0) * s, Color::Rgb(150, 92, 50), Vector3(0, 20, 90), Vector3(4, 6, 4) * s);
  // The bands' offset is turned by hand to follow the chest's yaw: 2 along the chest becomes 1.88
  // on X and -0.68 on Z. A new yaw has to go into box, lid and bands together.
  for (float x : {-2.0f, 2.0f})
    c.Aggiungi(Forme::Cubo(), pos + Vector3(x * std::cos(glm::radians(20.0f)), 3, -x * std::sin(glm::radians(20.0f))) * s,
               Color::Rgb(230, 190, 60), Vector3(0, 20, 0), Vector3(0.6f, 6.2f, 4.3f) * s);
  Sparsi(c, Forme::Cilindro(), pos + Vector3(4, 0.2f, -3) * s, Vector3(4, 0, 3) * s, 10, 0.8f * s, 1.3f * s,
         Color::Rgb(255, 214, 60), Color::Rgb(240, 180, 40), 51);
}

void Base(GameObject* go) {
  Parte(go, "Mare", MeshCondivisa("PiratiBase", [](Composizione& c) {
    Suolo(c, -1.0f, 1400.0f, kMare);
    // The islet under the ladder, a ring of lighter water round it.
    c.Aggiungi(Forme::Cilindro(), Vector3(7.5f, -1.6f, 40), Color::Rgb(90, 170, 190), Vector3(0), Vector3(300, 1.4f, 230));
    Collina(c, Vector3(7.5f, -14, 40), Vector3(130, 16, 90), kSabbia);
    // One dice stream feeds the palms, the rocks and the sea islands in turn, so an added or
    // removed draw shifts what is placed after it.
    Dadi d(31);
    for (int i = 0; i < 7; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Palms stay at least 40 from x 7.5, the middle of the layout, which keeps the ladder clear.
      // Multiplying the bend by lato makes those on both sides lean inwards.
      Palma(c, Vector3(7.5f + lato * d.Range(40, 110), 0, d.Range(20, 90)), d.Range(24, 38), lato * d.Range(10, 30));
    }
    Forziere(c, Vector3(-28, 0, -2), 1.2f);
    // A rowing boat pulled up on the sand.
    c.Aggiungi(Forme::Sfera(), Vector3(48, 0.8f, 4), kLegno, Vector3(0, 30, 0), Vector3(18, 5, 7));
    c.Aggiungi(Forme::Sfera(), Vector3(48, 1.6f, 4), Color::Rgb(90, 56, 36), Vector3(0, 30, 0), Vector3(15, 3, 5));
    for (int i = 0; i < 6; ++i) Roccia(c, Vector3(7.5f + d.Range(-90, 90), 0, d.Range(-10, 70)), d.Range(1.5f, 3.5f), Color::Rgb(150, 140, 128), 300 + i);
    // Out at sea: a galleon under full sail and rocky islands.
    Galeone(c, Vector3(-230, -4, 420), 2.2f, kVela);
    Galeone(c, Vector3(320, -4, 780), 2.0f, Color::Rgb(40, 36, 40));
    for (int i = 0; i < 6; ++i) {
      const float r = d.Range(40, 110);
      const Vector3 p(d.Range(-700, 700), -r * 0.4f, d.Range(500, 950));
      Collina(c, p, Vector3(r, r * 0.7f, r * 0.7f), Color::Rgb(90, 110, 90));
      Palma(c, p + Vector3(0, r * 0.28f, -r * 0.2f), r * 0.45f, 18);
    }
  }));
}

void Ancorati(GameObject* go) {
  // The closing true asks for a part lit from within. It holds for a whole part, which is why the
  // sun is kept apart from the clouds.
  Parte(go, "Sole", MeshCondivisa("PiratiSole", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(120, 60, 780), Color::Rgb(255, 214, 120), Vector3(0), Vector3(160));
  }), Vector3(0), true);
  Parte(go, "Nuvole", MeshCondivisa("PiratiNuvole", [](Composizione& c) {
    Dadi d(33);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Long, flat sunset clouds.
      const Vector3 p(7.5f + lato * d.Range(110, 320), d.Range(-120, 320), d.Range(380, 620));
      Nuvola(c, p, d.Range(26, 46), Color::Lerp(kNuvolaRosa, Color::Rgb(255, 214, 170), d.Valore()), 400 + i);
      // The smaller companion goes towards +X on both sides, so on the left it comes nearer the
      // middle: from -102.5 it can reach -32.5.
      Nuvola(c, p + Vector3(d.Range(40, 70), -6, 10), d.Range(18, 28), kNuvolaRosa, 420 + i);
    }
  }));
}

std::shared_ptr<Mesh> CorpoGabbiano() {
  return MeshCondivisa("PiratiGabbianoCorpo", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(0), Color::Rgb(250, 250, 250), Vector3(0), Vector3(1.4f, 1.2f, 2.8f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 0.5f, -1.3f), Color::Rgb(250, 250, 250), Vector3(0), Vector3(1.0f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 0.4f, -2.1f), Color::Rgb(255, 190, 40), Vector3(-90, 0, 0), Vector3(0.4f, 0.9f, 0.4f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 0, 1.8f), Color::Rgb(200, 200, 210), Vector3(90, 0, 0), Vector3(1.0f, 1.2f, 0.4f));
  });
}

// A single wing, reaching out along +X with its root at the origin, so that a turn about the
// origin moves it at the shoulder. The panels overlap slightly and tilt opposite ways, which bends
// the wing.
std::shared_ptr<Mesh> AlaGabbiano() {
  return MeshCondivisa("PiratiGabbianoAla", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(1.6f, 0.3f, 0), Color::Rgb(236, 236, 240), Vector3(0, 0, 10), Vector3(3.4f, 0.3f, 1.4f));
    c.Aggiungi(Forme::Sfera(), Vector3(4.2f, 0.0f, 0.2f), Color::Rgb(60, 60, 70), Vector3(0, 0, -14), Vector3(2.4f, 0.26f, 1.1f));
  });
}

void Gabbiani(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 stormo[3] = {{-9, 20, -4}, {0, 26, -6}, {8, 22, -2}};
  for (int i = 0; i < 3; ++i) Volatile(go, stormo[i], CorpoGabbiano(), AlaGabbiano(), 1.0f, 1.6f, 0.3f * static_cast<float>(i));
}

void NaveVolante(GameObject* go) {
  TransizioneVolante(go);
  // The ship gets a child object, so its floating and swaying act on another transform than the
  // one given to TransizioneVolante.
  GameObject* nave = GameObject::Create("NaveVolante", go->GetTransform());
  Parte(nave, "Galeone", MeshCondivisa("PiratiNaveVolante", [](Composizione& c) {
    Galeone(c, Vector3(0), 0.5f, kVela);
    Nuvola(c, Vector3(0, 0, 0), 9.0f, Color::Rgb(255, 230, 220), 77);
  }));
  nave->GetTransform()->SetLocalRotation(QuaternionFromEuler(Vector3(0, -25, 0)));
  Fluttua(nave, Vector3(0, 3, 0), 0.2f, 0.0f);
  Ondeggia(nave, 5.0f, 0.25f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Festoni", MeshCondivisa("PiratiTunnel", [](Composizione& c) {
    // A rope across behind the ladder with bunting flags, and two lanterns.
    const Color corda = Color::Rgb(180, 150, 100);
    const Color bandiere[3] = {Color::Rgb(220, 50, 50), Color::Rgb(250, 240, 220), Color::Rgb(30, 30, 36)};
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16.0f;
      const float x = 7.5f - 64.0f + 128.0f * t;
      // Half a sine wave: the rope hangs from 6 at both ends to -4 in the middle. Its seventeen
      // pieces are 8 apart and 8.2 long, so they overlap.
      const float y = 6.0f - 10.0f * std::sin(t * 3.14159f);
      c.Aggiungi(Forme::Cilindro(), Vector3(x, y, 30), corda, Vector3(0, 0, 90 + std::cos(t * 3.14159f) * 16.0f), Vector3(0.4f, 8.2f, 0.4f));
      // Flags hang from the even pieces 2 to 14, leaving the ends to the posts. With i / 2 as
      // index the first is cream, then black, then red.
      if (i % 2 == 0 && i > 0 && i < 16)
        c.Aggiungi(Forme::Cono(), Vector3(x, y - 2.4f, 29.6f), bandiere[(i / 2) % 3], Vector3(180, 0, 0), Vector3(3.6f, 4.0f, 0.3f));
    }
    for (float lato : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Cilindro(), Vector3(7.5f + lato * 64.0f, -10, 30), kLegnoScuro, Vector3(0), Vector3(2.4f, 40, 2.4f));
      c.Aggiungi(Forme::Cubo(), Vector3(7.5f + lato * 60.0f, 7.5f, 30), kLegnoScuro, Vector3(0), Vector3(3, 0.8f, 3));
    }
  }));
  Parte(go, "Lanterne", MeshCondivisa("PiratiTunnelLuci", [](Composizione& c) {
    // The 60 either side of the middle repeats the position of the wooden brackets in the part
    // above; move both together.
    for (float lato : {-1.0f, 1.0f})
      c.Aggiungi(Forme::CuboArrotondato(), Vector3(7.5f + lato * 60.0f, 4.5f, 30), Color::Rgb(255, 200, 90), Vector3(0), Vector3(2.4f, 3.6f, 2.4f));
  }), Vector3(0), true);
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  Volatile(go, Vector3(0), CorpoGabbiano(), AlaGabbiano(), 1.6f, 1.6f, 0.0f);
}

}  // namespace

void RegistraPirati() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Gabbiani);
  Registra(kA, "Volanti2", NaveVolante);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
