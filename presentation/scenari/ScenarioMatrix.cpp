// Matrix: a city inside the machine — a black floor ruled with glowing green
// lines, dark data towers striped with lit windows and stacks of code cubes
// at the foot of the ladder; columns of falling glyphs far behind the
// climber with green code raining round it, floating data cubes and blocky
// pixel birds flying past, circuit boards reaching in along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/ScenariAmbientazioni.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vc::scenari {

namespace {

constexpr Ambientazione kA = Ambientazione::Matrix;
const Color kNero = Color::Rgb(10, 20, 14);
const Color kTorre = Color::Rgb(18, 34, 26);
const Color kVerde = Color::Rgb(60, 255, 110);
const Color kVerdeScuro = Color::Rgb(20, 130, 60);
const Color kVerdeChiaro = Color::Rgb(200, 255, 210);

// One glyph: a few strokes picked from a 3 × 5 cell grid, `s` the cell size,
// facing the camera (-Z).
void Glifo(Composizione& c, const Vector3& pos, float s, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  // Always one long upright stroke, so it reads as a character, not noise.
  const float x0 = d.Valore() < 0.5f ? -s : s;
  c.Aggiungi(Forme::Cubo(), pos + Vector3(x0, 0, 0), colore, Vector3(0), Vector3(s * 0.45f, s * 4.2f, s * 0.3f));
  for (int i = 0; i < 3; ++i) {
    const float y = s * (static_cast<float>(static_cast<int>(d.Range(0, 5))) - 2.0f);
    const float x = s * (static_cast<float>(static_cast<int>(d.Range(0, 3))) - 1.0f) * 0.5f;
    c.Aggiungi(Forme::Cubo(), pos + Vector3(x, y, 0), colore, Vector3(0), Vector3(s * d.Range(1.2f, 2.4f), s * 0.45f, s * 0.3f));
  }
  if (d.Valore() < 0.5f)
    c.Aggiungi(Forme::Cubo(), pos + Vector3(0, s * d.Range(-1.5f, 1.5f), 0), colore, Vector3(0, 0, d.Valore() < 0.5f ? 40.0f : -40.0f),
               Vector3(s * 0.4f, s * 2.4f, s * 0.3f));
}

// A column of glyphs from `testa` down, bright at the head and fading to dark green.
void Colonna(Composizione& c, const Vector3& testa, int n, float s, uint32_t seme) {
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const Color colore = i == 0 ? kVerdeChiaro : Color::Lerp(kVerde, Color::Rgb(10, 60, 30), t);
    Glifo(c, testa - Vector3(0, s * 6.4f * static_cast<float>(i), 0), s, colore, seme * 31u + static_cast<uint32_t>(i));
  }
}

// The towers' feet and sizes: the dark blocks and their lit windows are two
// meshes (lit and unlit materials) that must agree.
struct Edificio {
  Vector3 pos, dim;
};
std::vector<Edificio> Edifici() {
  std::vector<Edificio> e;
  Dadi d(71);
  for (int i = 0; i < 34; ++i) {
    const float lato = i % 2 ? 1.0f : -1.0f;
    Edificio b;
    b.pos.x = 7.5f + lato * d.Range(70, 520);
    b.pos.z = d.Range(120, 900);
    b.dim.x = d.Range(20, 50);
    b.dim.y = d.Range(60, 260);
    b.dim.z = d.Range(20, 50);
    e.push_back(b);
  }
  return e;
}

// A dark tower capped with a green rim.
void Torre(Composizione& c, const Vector3& pos, const Vector3& dim) {
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, dim.y * 0.5f, 0), kTorre, Vector3(0), dim);
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, dim.y + 1.0f, 0), kVerdeScuro, Vector3(0), Vector3(dim.x * 0.9f, 2.0f, dim.z * 0.9f));
}

void Finestre(Composizione& c, const Vector3& pos, const Vector3& dim, uint32_t seme) {
  Dadi d(seme);
  const int colonne = std::max(2, static_cast<int>(dim.x / 9.0f));
  const int piani = std::max(3, static_cast<int>(dim.y / 12.0f));
  for (int p = 0; p < piani; ++p)
    for (int k = 0; k < colonne; ++k) {
      if (d.Valore() < 0.45f) continue;  // dark offices break the grid up
      const float x = (static_cast<float>(k) + 0.5f) / static_cast<float>(colonne) - 0.5f;
      const float y = (static_cast<float>(p) + 0.6f) / static_cast<float>(piani);
      c.Aggiungi(Forme::Cubo(), pos + Vector3(x * dim.x * 0.85f, y * dim.y * 0.95f, -dim.z * 0.5f - 0.3f),
                 Color::Lerp(kVerde, kVerdeScuro, d.Valore() * 0.7f), Vector3(0), Vector3(dim.x / static_cast<float>(colonne) * 0.5f, 4.0f, 0.6f));
    }
}

std::shared_ptr<Mesh> CuboDati() {
  return MeshCondivisa("MatrixCuboDati", [](Composizione& c) {
    // A wire cube: twelve edges and a small bright core.
    const float l = 6.0f;
    for (int asse = 0; asse < 3; ++asse)
      for (float a : {-0.5f, 0.5f})
        for (float b : {-0.5f, 0.5f}) {
          Vector3 p(0), s(0.5f);
          if (asse == 0) { p = Vector3(0, a * l, b * l); s.x = l + 0.5f; }
          if (asse == 1) { p = Vector3(a * l, 0, b * l); s.y = l + 0.5f; }
          if (asse == 2) { p = Vector3(a * l, b * l, 0); s.z = l + 0.5f; }
          c.Aggiungi(Forme::Cubo(), p, kVerde, Vector3(0), s);
        }
    c.Aggiungi(Forme::Cubo(), Vector3(0), kVerdeChiaro, Vector3(45, 45, 0), Vector3(2.2f));
  });
}

// A pixel bird: a body of voxels and a stepped wing.
std::shared_ptr<Mesh> CorpoPixel() {
  return MeshCondivisa("MatrixPixelCorpo", [](Composizione& c) {
    const Vector3 voxel[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, -1}, {0, 1, -2}, {0, 0, 2}, {0, 1, 2}};
    for (const Vector3& v : voxel) c.Aggiungi(Forme::Cubo(), v * 1.1f, kVerde, Vector3(0), Vector3(1.1f));
    c.Aggiungi(Forme::Cubo(), Vector3(0, 1.1f, -3.3f), kVerdeChiaro, Vector3(0), Vector3(0.9f, 0.6f, 1.1f));
    for (float s : {-1.0f, 1.0f}) c.Aggiungi(Forme::Cubo(), Vector3(s * 0.6f, 1.5f, -2.2f), Color::Rgb(240, 40, 40), Vector3(0), Vector3(0.3f));
  });
}

std::shared_ptr<Mesh> AlaPixel() {
  return MeshCondivisa("MatrixPixelAla", [](Composizione& c) {
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3 - i / 2; ++k)
        c.Aggiungi(Forme::Cubo(), Vector3(1.1f * (static_cast<float>(i) + 1.0f), 0.2f, 1.1f * (static_cast<float>(k) - 0.5f)),
                   i == 3 ? kVerdeChiaro : kVerdeScuro, Vector3(0), Vector3(1.1f, 0.45f, 1.1f));
  });
}

void Base(GameObject* go) {
  Parte(go, "Citta", MeshCondivisa("MatrixBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kNero);
    for (const Edificio& e : Edifici()) Torre(c, e.pos, e.dim);
    Dadi d(72);
    // Stacks of code cubes near the ladder's foot.
    for (int i = 0; i < 16; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 p(7.5f + lato * d.Range(26, 110), 0, d.Range(0, 80));
      const int piani = 1 + static_cast<int>(d.Range(0, 3));
      const float s = d.Range(5, 9);
      for (int k = 0; k < piani; ++k)
        c.Aggiungi(Forme::Cubo(), p + Vector3(d.Range(-1, 1), s * (static_cast<float>(k) + 0.5f), d.Range(-1, 1)),
                   Color::Lerp(kTorre, Color::Rgb(30, 70, 45), d.Valore()), Vector3(0, d.Range(-20, 20), 0), Vector3(s));
    }
  }));
  Parte(go, "Rete", MeshCondivisa("MatrixRete", [](Composizione& c) {
    // The glowing floor grid, denser near the ladder, and the towers' windows.
    for (int i = -30; i <= 30; ++i) {
      const float f = static_cast<float>(i);
      const Color colore = i % 5 ? kVerdeScuro : kVerde;
      c.Aggiungi(Forme::Cubo(), Vector3(7.5f + f * 20.0f, 0.15f, 400), colore, Vector3(0), Vector3(0.6f, 0.3f, 900));
      c.Aggiungi(Forme::Cubo(), Vector3(7.5f, 0.15f, -40 + f * 20.0f + 600.0f), colore, Vector3(0), Vector3(1200, 0.3f, 0.6f));
    }
    uint32_t seme = 300;
    for (const Edificio& e : Edifici()) Finestre(c, e.pos, e.dim, seme++);
    // A few glyphs lying on the cube stacks' tops like spilled code.
    Dadi g(73);
    for (int i = 0; i < 10; ++i)
      Glifo(c, Vector3(7.5f + g.Range(-90, 90), g.Range(8, 30), g.Range(30, 120)), 1.2f, kVerde, 400 + static_cast<uint32_t>(i));
  }), Vector3(0), true);
}

void Ancorati(GameObject* go) {
  Parte(go, "Colonne", MeshCondivisa("MatrixColonne", [](Composizione& c) {
    Dadi d(75);
    // Falling code far behind, to either side of the ladder so it never sits behind a rung.
    for (int i = 0; i < 26; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 testa(7.5f + lato * d.Range(90, 330), d.Range(40, 360), d.Range(330, 560));
      Colonna(c, testa, 6 + static_cast<int>(d.Range(0, 8)), d.Range(1.8f, 3.0f), 500 + static_cast<uint32_t>(i));
    }
  }), Vector3(0), true);
  // A second, nearer curtain that drifts down and back, so the code seems to fall.
  GameObject* pioggia = GameObject::Create("Pioggia", go->GetTransform());
  Parte(pioggia, "Glifi", MeshCondivisa("MatrixPioggia", [](Composizione& c) {
    Dadi d(77);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 testa(7.5f + lato * d.Range(70, 180), d.Range(20, 260), d.Range(200, 300));
      Colonna(c, testa, 5 + static_cast<int>(d.Range(0, 5)), 1.6f, 700 + static_cast<uint32_t>(i));
    }
  }), Vector3(0), true);
  Fluttua(pioggia, Vector3(0, -40, 0), 0.12f, 0.0f);
  Atmosfera(go, "Codice", Vector3(7.5f, 60, 70), 110.0f, 9.0f, 1.3f, kVerde, kVerdeChiaro, 30.0f);
}

void Cubi(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[4] = {{-10, 16, 0}, {2, 25, 4}, {12, 14, -2}, {-4, 32, 2}};
  for (int i = 0; i < 4; ++i) {
    GameObject* cubo = GameObject::Create("CuboDati", go->GetTransform());
    cubo->GetTransform()->SetLocalPosition(posti[i]);
    cubo->GetTransform()->SetLocalScale(Vector3(0.8f + 0.25f * static_cast<float>(i % 3)));
    cubo->AddComponent<MeshRenderer>(CuboDati(), ScenariAmbientazioni::MaterialeLuci());
    Gira(cubo, Vector3(i % 2 ? 30.0f : -24.0f, 40.0f, 10.0f));
    Fluttua(cubo, Vector3(0, 3, 0), 0.3f, 0.25f * static_cast<float>(i));
  }
}

void Uccelli(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 stormo[3] = {{-16, 20, -3}, {0, 29, -5}, {16, 17, -2}};
  for (int i = 0; i < 3; ++i) {
    // Climbing away at a steep pitch: from the ladder the wings show whole, not edge-on.
    GameObject* uccello = Volatile(go, stormo[i], CorpoPixel(), AlaPixel(), 1.8f, 3.0f, 0.3f * static_cast<float>(i));
    uccello->GetTransform()->SetLocalEulerAngles(Vector3(60, i % 2 ? 12.0f : -12.0f, 0));
  }
}

void Tunnel(GameObject* go) {
  Parte(go, "Schede", MeshCondivisa("MatrixTunnel", [](Composizione& c) {
    // Circuit boards jutting in from both sides, with chips on them.
    for (float lato : {-1.0f, 1.0f}) {
      const float x = 7.5f + lato * 58.0f;
      c.Aggiungi(Forme::Cubo(), Vector3(x, 2, 38), Color::Rgb(16, 60, 36), Vector3(0, 0, lato * 8), Vector3(34, 18, 2));
      for (int i = 0; i < 3; ++i)
        c.Aggiungi(Forme::Cubo(), Vector3(x + lato * (static_cast<float>(i) * 8.0f - 8.0f), 4.0f - 3.0f * static_cast<float>(i), 36.4f),
                   kNero, Vector3(0, 0, lato * 8), Vector3(5, 5, 1.6f));
    }
  }));
  Parte(go, "Piste", MeshCondivisa("MatrixTunnelPiste", [](Composizione& c) {
    for (float lato : {-1.0f, 1.0f}) {
      const float x = 7.5f + lato * 58.0f;
      for (int i = 0; i < 4; ++i) {
        const float y = -4.0f + 3.2f * static_cast<float>(i);
        c.Aggiungi(Forme::Cubo(), Vector3(x - lato * 6.0f, y, 36.8f), kVerde, Vector3(0, 0, lato * 8), Vector3(22, 0.5f, 0.4f));
        c.Aggiungi(Forme::Cubo(), Vector3(x - lato * 17.0f, y, 36.8f), kVerdeChiaro, Vector3(0), Vector3(1.2f, 1.2f, 0.4f));
      }
    }
  }), Vector3(0), true);
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  GameObject* cubo = GameObject::Create("CuboDati", go->GetTransform());
  cubo->GetTransform()->SetLocalScale(Vector3(1.6f));
  cubo->AddComponent<MeshRenderer>(CuboDati(), ScenariAmbientazioni::MaterialeLuci());
  Gira(cubo, Vector3(20, 35, 0));
}

}  // namespace

void RegistraMatrix() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Cubi);
  Registra(kA, "Volanti2", Uccelli);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
