// Cina: a red and gold evening — a stone courtyard under a red gate at the
// foot of the ladder, pagodas with upturned eaves, cherry trees, bamboo and a
// moon bridge over a pond, misty karst peaks far behind; swirling clouds,
// floating lanterns and falling blossom round the climber, sky lanterns and a
// long dragon flying past, tiled eaves hung with lanterns along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

#include <cmath>
#include <vector>

namespace vc::scenari {

namespace {

constexpr Ambientazione kA = Ambientazione::Cina;
const Color kRosso = Color::Rgb(206, 36, 40);
const Color kRossoScuro = Color::Rgb(140, 22, 30);
const Color kOro = Color::Rgb(255, 196, 40);
const Color kTegole = Color::Rgb(40, 70, 72);
const Color kPietra = Color::Rgb(206, 196, 176);
const Color kErba = Color::Rgb(110, 160, 80);
const Color kRosa = Color::Rgb(255, 170, 196);
const Color kLanterna = Color::Rgb(255, 84, 40);

// `v` turned by Euler degrees the way compositions turn their parts.
Vector3 Girato(const Vector3& euler, const Vector3& v) { return QuaternionFromEuler(euler) * v; }

// A tiled roof `l` wide with its four corners swept up, centred on `pos`.
void Tetto(Composizione& c, const Vector3& pos, float l, float h) {
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, h * 0.5f, 0), kTegole, Vector3(0, 45, 0), Vector3(l * 1.05f, h, l * 1.05f));
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.08f, 0), kTegole, Vector3(0), Vector3(l, h * 0.16f, l));
  for (int i = 0; i < 4; ++i) {
    const Vector3 euler(0, 45.0f + 90.0f * static_cast<float>(i), 50);
    const Vector3 angolo = pos + Girato(Vector3(0, 45.0f + 90.0f * static_cast<float>(i), 0), Vector3(l * 0.68f, 0, 0));
    c.Aggiungi(Forme::Cono(), angolo + Vector3(0, h * 0.18f, 0), kTegole, euler, Vector3(h * 0.22f, h * 0.7f, h * 0.22f));
    c.Aggiungi(Forme::Sfera(), angolo + Vector3(0, h * 0.42f, 0) + Girato(euler, Vector3(0, h * 0.32f, 0)), kOro, Vector3(0),
               Vector3(h * 0.12f));
  }
}

// A pagoda of `piani` red storeys, each under its own roof, a golden spire on top.
void Pagoda(Composizione& c, const Vector3& pos, float l, int piani) {
  Vector3 p = pos;
  c.Aggiungi(Forme::Cubo(), p + Vector3(0, l * 0.06f, 0), kPietra, Vector3(0), Vector3(l * 1.3f, l * 0.12f, l * 1.3f));
  p.y += l * 0.12f;
  for (int i = 0; i < piani; ++i) {
    const float f = 1.0f - 0.12f * static_cast<float>(i);
    const float h = l * 0.42f * f;
    c.Aggiungi(Forme::Cubo(), p + Vector3(0, h * 0.5f, 0), kRosso, Vector3(0), Vector3(l * 0.7f * f, h, l * 0.7f * f));
    c.Aggiungi(Forme::Cubo(), p + Vector3(0, h * 0.55f, -l * 0.35f * f), Color::Rgb(255, 210, 120), Vector3(0),
               Vector3(l * 0.2f * f, h * 0.5f, 0.3f));
    Tetto(c, p + Vector3(0, h, 0), l * f, l * 0.26f * f);
    p.y += h + l * 0.2f * f;
  }
  c.Aggiungi(Forme::Cilindro(), p + Vector3(0, l * 0.2f, 0), kOro, Vector3(0), Vector3(l * 0.04f, l * 0.4f, l * 0.04f));
  for (int i = 0; i < 3; ++i)
    c.Aggiungi(Forme::Sfera(), p + Vector3(0, l * (0.1f + 0.12f * static_cast<float>(i)), 0), kOro, Vector3(0),
               Vector3(l * (0.12f - 0.025f * static_cast<float>(i))));
}

// The red gate: two pillars, two beams and a small tiled roof.
void Portale(Composizione& c, const Vector3& pos, float l, float h) {
  for (float s : {-0.5f, 0.5f}) {
    c.Aggiungi(Forme::Cilindro(), pos + Vector3(s * l, h * 0.5f, 0), kRosso, Vector3(0), Vector3(h * 0.07f, h, h * 0.07f));
    c.Aggiungi(Forme::Cubo(), pos + Vector3(s * l, h * 0.04f, 0), kPietra, Vector3(0), Vector3(h * 0.12f, h * 0.08f, h * 0.12f));
  }
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.8f, 0), kRosso, Vector3(0), Vector3(l * 1.1f, h * 0.05f, h * 0.06f));
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.98f, 0), kRossoScuro, Vector3(0), Vector3(l * 1.25f, h * 0.06f, h * 0.08f));
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.89f, -h * 0.04f), kOro, Vector3(0), Vector3(l * 0.24f, h * 0.1f, 0.4f));
  c.Aggiungi(Forme::Piramide(), pos + Vector3(0, h * 1.06f, 0), kTegole, Vector3(0), Vector3(l * 1.4f, h * 0.12f, h * 0.2f));
  for (float s : {-1.0f, 1.0f})
    c.Aggiungi(Forme::Cono(), pos + Vector3(s * l * 0.68f, h * 1.03f, 0), kTegole, Vector3(0, 0, -s * 60),
               Vector3(h * 0.05f, h * 0.14f, h * 0.05f));
}

void Ciliegio(Composizione& c, const Vector3& pos, float h, uint32_t seme) {
  Dadi d(seme);
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * 0.3f, 0), Color::Rgb(90, 56, 50), Vector3(0, 0, d.Range(-8, 8)),
             Vector3(h * 0.12f, h * 0.7f, h * 0.12f));
  for (int i = 0; i < 5; ++i)
    c.Aggiungi(Forme::Sfera(), pos + Vector3(d.Range(-0.35f, 0.35f) * h, h * d.Range(0.6f, 0.85f), d.Range(-0.2f, 0.2f) * h),
               Color::Lerp(kRosa, Color::Rgb(255, 220, 230), d.Valore()), Vector3(0), Vector3(h * d.Range(0.32f, 0.45f)));
}

void Bambu(Composizione& c, const Vector3& pos, float h, uint32_t seme) {
  Dadi d(seme);
  for (int i = 0; i < 5; ++i) {
    const Vector3 p = pos + Vector3(d.Range(-3, 3), 0, d.Range(-3, 3));
    const float a = h * d.Range(0.7f, 1.0f);
    c.Aggiungi(Forme::Cilindro(), p + Vector3(0, a * 0.5f, 0), Color::Rgb(110, 170, 70), Vector3(0, 0, d.Range(-4, 4)),
               Vector3(0.8f, a, 0.8f));
    for (int k = 1; k < 4; ++k)
      c.Aggiungi(Forme::Cilindro(), p + Vector3(0, a * 0.25f * static_cast<float>(k), 0), Color::Rgb(80, 130, 50), Vector3(0),
                 Vector3(1.0f, 0.4f, 1.0f));
    c.Aggiungi(Forme::Sfera(), p + Vector3(1.2f, a * 0.9f, 0), Color::Rgb(90, 160, 60), Vector3(0, 0, -30), Vector3(4, 0.4f, 1.2f));
  }
}

// The paper lanterns: position and size, shared by their bodies and their glow.
std::vector<Vector4> LanterneBase() {
  std::vector<Vector4> v;
  // A sagging string of them on each side of the ladder, clear of the rungs.
  for (float lato : {-1.0f, 1.0f})
    for (int i = 0; i < 5; ++i) {
      const float t = static_cast<float>(i) / 4.0f - 0.5f;
      v.emplace_back(7.5f + lato * (80.0f + t * 70.0f), 30.0f - 10.0f * (0.25f - t * t), 40.0f, 2.6f);
    }
  return v;
}

// A round paper lantern of radius `r`: its glowing body.
void Lanterna(Composizione& c, const Vector3& pos, float r, const Color& colore) {
  c.Aggiungi(Forme::SferaLiscia(), pos, colore, Vector3(0), Vector3(r * 2.0f, r * 1.7f, r * 2.0f));
}

// Its dark caps and tassel, drawn with the lit material.
void Cappucci(Composizione& c, const Vector3& pos, float r) {
  for (float s : {-1.0f, 1.0f})
    c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, s * r * 0.85f, 0), Color::Rgb(60, 30, 20), Vector3(0), Vector3(r * 0.9f, r * 0.25f, r * 0.9f));
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, -r * 1.35f, 0), kOro, Vector3(180, 0, 0), Vector3(r * 0.35f, r * 0.6f, r * 0.35f));
}

void Base(GameObject* go) {
  Parte(go, "Cortile", MeshCondivisa("CinaBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1300.0f, kErba);
    // The courtyard runs under the camera, so its edge never cuts across the foot of the picture.
    c.Aggiungi(Forme::Cilindro(), Vector3(7.5f, 0.15f, -20), Color::Rgb(176, 116, 96), Vector3(0), Vector3(260, 0.3f, 240));
    Dadi d(81);
    // Misty karst peaks, tall and rounded, far behind.
    for (int i = 0; i < 14; ++i) {
      const float h = d.Range(160, 340);
      const float r = h * d.Range(0.28f, 0.4f);
      c.Aggiungi(Forme::Capsula(), Vector3(d.Range(-500, 500), h * 0.2f, d.Range(380, 640)),
                 Color::Lerp(Color::Rgb(70, 120, 90), Color::Rgb(120, 150, 120), d.Valore()), Vector3(0, 0, d.Range(-6, 6)),
                 Vector3(r, h * 0.5f, r));
    }
    for (int i = 0; i < 10; ++i) {
      const float r = d.Range(60, 150);
      Collina(c, Vector3(d.Range(-600, 600), -r * 0.45f, d.Range(260, 520)), Vector3(r * 1.4f, r * 0.6f, r * 0.8f),
              Color::Lerp(Color::Rgb(90, 140, 70), Color::Rgb(130, 170, 90), d.Valore()));
    }
    // Between the ladder and the picture's edges, near enough to stay red through the haze.
    Pagoda(c, Vector3(-100, 0, 270), 42, 5);
    Pagoda(c, Vector3(130, 0, 330), 36, 3);
    Portale(c, Vector3(-110, 0, 150), 70, 54);
    // The pond and its moon bridge, to the right.
    c.Aggiungi(Forme::Cilindro(), Vector3(130, 0.3f, 140), Color::Rgb(70, 140, 170), Vector3(0), Vector3(120, 0.3f, 70));
    c.Aggiungi(Forme::Anello(), Vector3(130, 0, 140), kRosso, Vector3(90, 90, 0), Vector3(60, 30, 60));
    for (int i = 0; i < 10; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Ciliegio(c, Vector3(7.5f + lato * d.Range(80, 260), 0, d.Range(60, 240)), d.Range(20, 32), 800 + i);
    }
    for (int i = 0; i < 4; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Bambu(c, Vector3(7.5f + lato * d.Range(62, 110), 0, d.Range(10, 60)), d.Range(30, 44), 820 + i);
    }
    // Stone lanterns by the gate.
    for (float lato : {-1.0f, 1.0f}) {
      const Vector3 p(7.5f + lato * 30.0f, 0, 20);
      c.Aggiungi(Forme::Cilindro(), p + Vector3(0, 3, 0), kPietra, Vector3(0), Vector3(1.6f, 6, 1.6f));
      c.Aggiungi(Forme::Cubo(), p + Vector3(0, 7, 0), kPietra, Vector3(0), Vector3(3.4f, 2.4f, 3.4f));
      c.Aggiungi(Forme::Piramide(), p + Vector3(0, 9.4f, 0), Color::Rgb(150, 144, 130), Vector3(0, 45, 0), Vector3(5.4f, 2.4f, 5.4f));
    }
    // The string the lanterns hang from, and their caps.
    const std::vector<Vector4> lanterne = LanterneBase();
    for (size_t i = 0; i + 1 < lanterne.size(); ++i) {
      if (i % 5 == 4) continue;  // the two strings are not joined across the ladder
      const Vector3 a = Vector3(lanterne[i]) + Vector3(0, 3.2f, 0), b = Vector3(lanterne[i + 1]) + Vector3(0, 3.2f, 0);
      const Vector3 m = (a + b) * 0.5f;
      const float ang = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
      c.Aggiungi(Forme::Cubo(), m, Color::Rgb(60, 30, 20), Vector3(0, 0, ang), Vector3(glm::length(b - a), 0.25f, 0.25f));
    }
    for (const Vector4& l : lanterne) Cappucci(c, Vector3(l), l.w);
    for (float lato : {-1.0f, 1.0f})
      for (float x : {42.0f, 118.0f})
        c.Aggiungi(Forme::Cilindro(), Vector3(7.5f + lato * x, 17.5f, 40), kRossoScuro, Vector3(0), Vector3(1.2f, 35, 1.2f));
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.3f, 30), Vector3(90, 0, 60), 40, 0.5f, 1.0f, kRosa, Color::Rgb(255, 230, 240), 83);
  }));
  Parte(go, "Lanterne", MeshCondivisa("CinaLanterneBase", [](Composizione& c) {
    for (const Vector4& l : LanterneBase()) Lanterna(c, Vector3(l), l.w, kLanterna);
    for (float lato : {-1.0f, 1.0f}) c.Aggiungi(Forme::Cubo(), Vector3(7.5f + lato * 30.0f, 7, 19), kOro, Vector3(0), Vector3(2.2f, 1.6f, 2.0f));
  }), Vector3(0), true);
}

void Ancorati(GameObject* go) {
  Parte(go, "Nuvole", MeshCondivisa("CinaNuvole", [](Composizione& c) {
    // Clouds with a curl: a puff and a ring lying in the picture's plane.
    Dadi d(85);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 p(7.5f + lato * d.Range(110, 320), d.Range(-120, 320), d.Range(380, 620));
      const float r = d.Range(24, 44);
      const Color crema = Color::Rgb(255, 228, 190);
      Nuvola(c, p, r, crema, 860 + i);
      c.Aggiungi(Forme::Anello(), p + Vector3(lato * r * 1.6f, r * 0.3f, -r * 0.4f), crema, Vector3(90, 0, 0), Vector3(r * 0.9f, r * 1.4f, r * 0.9f));
    }
  }));
  Parte(go, "Lanterne", MeshCondivisa("CinaLanterneLontane", [](Composizione& c) {
    Dadi d(87);
    for (int i = 0; i < 18; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Lanterna(c, Vector3(7.5f + lato * d.Range(70, 260), d.Range(-120, 300), d.Range(200, 520)), d.Range(3, 6),
               Color::Lerp(kLanterna, kOro, d.Valore() * 0.6f));
    }
  }), Vector3(0), true);
  Atmosfera(go, "Petali", Vector3(7.5f, 60, 50), 100.0f, 2.5f, 1.1f, kRosa, Color::Rgb(255, 236, 244), 18.0f);
}

void LanterneVolanti(GameObject* go) {
  TransizioneVolante(go);
  const Vector4 posti[4] = {{-10, 16, 0, 3.4f}, {-1, 26, -4, 4.2f}, {9, 18, 4, 3.0f}, {15, 29, 0, 3.6f}};
  for (int i = 0; i < 4; ++i) {
    GameObject* l = GameObject::Create("Lanterna", go->GetTransform());
    l->GetTransform()->SetLocalPosition(Vector3(posti[i]));
    l->GetTransform()->SetLocalScale(Vector3(posti[i].w));
    Parte(l, "Carta", MeshCondivisa("CinaLanternaVolante", [](Composizione& c) {
      // A tall sky lantern, narrower at the bottom where its flame hangs.
      c.Aggiungi(Forme::Cilindro(), Vector3(0, 0.6f, 0), Color::Rgb(255, 150, 60), Vector3(0), Vector3(1.8f, 1.8f, 1.8f));
      c.Aggiungi(Forme::Cono(), Vector3(0, -0.6f, 0), Color::Rgb(255, 110, 40), Vector3(180, 0, 0), Vector3(1.8f, 0.7f, 1.8f));
    }), Vector3(0), true);
    Parte(l, "Bordo", MeshCondivisa("CinaLanternaBordo", [](Composizione& c) {
      c.Aggiungi(Forme::Anello(), Vector3(0, 1.5f, 0), kRossoScuro, Vector3(0), Vector3(1.85f, 1.0f, 1.85f));
    }));
    Fluttua(l, Vector3(0, 2.5f, 0), 0.18f + 0.04f * static_cast<float>(i), 0.27f * static_cast<float>(i));
    Ondeggia(l, 6.0f, 0.25f);
  }
}

void Drago(GameObject* go) {
  TransizioneVolante(go);
  go = GameObject::Create("Drago", go->GetTransform());
  go->GetTransform()->SetLocalScale(Vector3(1.6f));
  // A head and a chain of body segments, each bobbing a little later than the
  // one before, so a wave runs down the dragon as it flies.
  const auto segmento = MeshCondivisa("CinaDragoSegmento", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(0), kRosso, Vector3(0), Vector3(4.2f, 3.6f, 3.6f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, -0.9f, -0.6f), kOro, Vector3(0), Vector3(3.4f, 2.0f, 2.6f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 2.0f, 0), kOro, Vector3(0), Vector3(1.2f, 1.8f, 1.2f));
  });
  const int segmenti = 9;
  for (int i = 0; i < segmenti; ++i) {
    const float t = static_cast<float>(i);
    GameObject* s = GameObject::Create("Segmento", go->GetTransform());
    s->GetTransform()->SetLocalPosition(Vector3(-4.0f + 4.2f * t, 20.0f, 0));
    s->GetTransform()->SetLocalScale(Vector3(1.0f - 0.06f * t));
    Parte(s, "Corpo", segmento);
    Fluttua(s, Vector3(0, 6.0f, 0), 0.35f, 0.1f * t);
  }
  GameObject* testa = GameObject::Create("Testa", go->GetTransform());
  testa->GetTransform()->SetLocalPosition(Vector3(-9.5f, 20.0f, 0));
  Parte(testa, "Testa", MeshCondivisa("CinaDragoTesta", [](Composizione& c) {
    c.Aggiungi(Forme::CuboArrotondato(), Vector3(0), kRosso, Vector3(0), Vector3(6.4f, 4.6f, 4.4f));
    c.Aggiungi(Forme::CuboArrotondato(), Vector3(-3.6f, -0.6f, 0), kRosso, Vector3(0), Vector3(3.6f, 2.6f, 3.4f));
    c.Aggiungi(Forme::Cubo(), Vector3(-3.8f, -2.0f, 0), kOro, Vector3(0, 0, -8), Vector3(3.4f, 0.8f, 3.0f));
    for (float s : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Sfera(), Vector3(-1.6f, 1.2f, s * 1.8f), Color::White(), Vector3(0), Vector3(1.4f));
      c.Aggiungi(Forme::Sfera(), Vector3(-2.0f, 1.2f, s * 2.2f), Color::Rgb(20, 20, 20), Vector3(0), Vector3(0.7f));
      // Antlers sweeping back, whiskers trailing.
      c.Aggiungi(Forme::Cono(), Vector3(1.6f, 3.4f, s * 1.2f), kOro, Vector3(s * 10, 0, -35), Vector3(0.7f, 3.4f, 0.7f));
      c.Aggiungi(Forme::Cubo(), Vector3(-3.0f, -1.4f, s * 1.9f), kOro, Vector3(0, s * 20, 20), Vector3(4.4f, 0.25f, 0.25f));
    }
    c.Aggiungi(Forme::Sfera(), Vector3(-5.4f, -0.2f, 0), Color::Rgb(40, 20, 20), Vector3(0), Vector3(0.8f));
  }));
  Fluttua(testa, Vector3(0, 6.0f, 0), 0.35f, 0.95f);
  GameObject* perla = GameObject::Create("Perla", go->GetTransform());
  perla->GetTransform()->SetLocalPosition(Vector3(-17.0f, 22.0f, 0));
  Parte(perla, "Perla", MeshCondivisa("CinaDragoPerla", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0), Color::Rgb(255, 240, 200), Vector3(0), Vector3(3.0f));
  }), Vector3(0), true);
  Fluttua(perla, Vector3(0, 4.0f, 0), 0.35f, 0.85f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Gronde", MeshCondivisa("CinaTunnel", [](Composizione& c) {
    // A red beam under a tiled eave on each side, its tip swept up.
    for (float lato : {-1.0f, 1.0f}) {
      const float x = 7.5f + lato * 56.0f;
      c.Aggiungi(Forme::Cubo(), Vector3(x, 6, 40), kRosso, Vector3(0), Vector3(34, 3, 6));
      c.Aggiungi(Forme::Cubo(), Vector3(x, 4.2f, 36.8f), kOro, Vector3(0), Vector3(34, 0.7f, 0.3f));
      c.Aggiungi(Forme::Piramide(), Vector3(x, 10, 40), kTegole, Vector3(0), Vector3(38, 5, 14));
      c.Aggiungi(Forme::Cono(), Vector3(x - lato * 20.0f, 10.5f, 40), kTegole, Vector3(0, 0, lato * 55), Vector3(2.4f, 9, 2.4f));
      c.Aggiungi(Forme::Cubo(), Vector3(x - lato * 8.0f, 1.5f, 40), Color::Rgb(60, 30, 20), Vector3(0), Vector3(0.3f, 6, 0.3f));
      Cappucci(c, Vector3(x - lato * 8.0f, -3.0f, 40), 2.6f);
    }
  }));
  Parte(go, "Lanterne", MeshCondivisa("CinaTunnelLanterne", [](Composizione& c) {
    for (float lato : {-1.0f, 1.0f}) Lanterna(c, Vector3(7.5f + lato * 48.0f, -3.0f, 40), 2.6f, kLanterna);
  }), Vector3(0), true);
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  GameObject* l = GameObject::Create("Lanterna", go->GetTransform());
  l->GetTransform()->SetLocalScale(Vector3(2.2f));
  Parte(l, "Luce", MeshCondivisa("CinaLanternaMenu", [](Composizione& c) { Lanterna(c, Vector3(0), 2.6f, kLanterna); }),
        Vector3(0), true);
  Parte(l, "Cappucci", MeshCondivisa("CinaLanternaMenuCappucci", [](Composizione& c) { Cappucci(c, Vector3(0), 2.6f); }));
  Ondeggia(l, 8.0f, 0.3f);
}

}  // namespace

void RegistraCina() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", LanterneVolanti);
  Registra(kA, "Volanti2", Drago);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
