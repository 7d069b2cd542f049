// Cielo: a clear day — a green meadow with hills and trees at the foot of the
// ladder, big clouds and the sun behind the climber, flocks of birds and
// hot-air balloons flying past, puffs of cloud along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

namespace vc::scenari {

namespace {

constexpr Ambientazione kA = Ambientazione::Cielo;
const Color kErba = Color::Rgb(118, 196, 92);
const Color kBianco = Color::Rgb(255, 255, 255);

std::shared_ptr<Mesh> CorpoUccello() {
  return MeshCondivisa("CieloUccelloCorpo", [](Composizione& c) {
    const Color blu = Color::Rgb(64, 76, 104);
    // The body is longest along z, with head and beak towards negative z, so the bird faces that
    // way.
    c.Aggiungi(Forme::Sfera(), Vector3(0), blu, Vector3(0), Vector3(1.6f, 1.3f, 2.4f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 0.5f, -1.1f), blu, Vector3(0), Vector3(1.1f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 0.4f, -1.9f), Color::Rgb(250, 180, 40), Vector3(-90, 0, 0), Vector3(0.5f, 0.8f, 0.5f));
  });
}

std::shared_ptr<Mesh> AlaUccello() {
  return MeshCondivisa("CieloUccelloAla", [](Composizione& c) {
    // The wing reaches out along positive x: centred at 2.2 and 4.6 long, its inner end lies about
    // at the origin. That is the point it flaps around, and mirroring x in Volatile yields the
    // opposite wing.
    c.Aggiungi(Forme::Sfera(), Vector3(2.2f, 0.3f, 0), Color::Rgb(70, 84, 116), Vector3(0, 0, 12), Vector3(4.6f, 0.35f, 1.6f));
  });
}

void Base(GameObject* go) {
  // Ground, hills, trees, flowers, rocks and clouds are baked into one mesh, so the whole meadow
  // needs a single renderer.
  Parte(go, "Prato", MeshCondivisa("CieloBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kErba);
    // All the loops below draw from this one sequence, so changing a count or adding a draw in one
    // of them moves everything placed after it.
    Dadi d(11);
    // Rolling hills far behind, in bands of green.
    for (int i = 0; i < 14; ++i) {
      const float x = d.Range(-700, 700), z = d.Range(220, 900);
      const float r = d.Range(90, 220);
      // The centre is sunk so that only a low dome shows. With r = 100 it lies 45 below the ground
      // and the half height is 75, leaving a hill 30 high.
      Collina(c, Vector3(x, -r * 0.45f, z), Vector3(r, r * 0.75f, r * 0.8f),
              Color::Lerp(Color::Rgb(96, 176, 80), Color::Rgb(150, 210, 110), d.Valore()));
    }
    // Trees to either side of the ladder and a few far away.
    for (int i = 0; i < 22; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // 7.5 is the middle line from which both sides are measured. The minimum offset of 45 keeps
      // trunks out of the strip from x = -37.5 to 52.5.
      const Vector3 p(7.5f + lato * d.Range(45, 260), 0, d.Range(20, 260));
      // Multiples of 3 become conifers: 8 of the 22 trees, against 14 round ones.
      if (i % 3)
        AlberoTondo(c, p, d.Range(16, 30), Color::Rgb(120, 82, 52), Color::Lerp(Color::Rgb(70, 160, 70), Color::Rgb(120, 200, 80), d.Valore()));
      else
        Abete(c, p, d.Range(22, 40), Color::Rgb(110, 76, 48), Color::Rgb(50, 130, 80));
    }
    // Flowers and stones at the ladder's foot.
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.4f, 20), Vector3(70, 0, 40), 60, 0.8f, 1.6f, Color::Rgb(255, 240, 80),
           Color::Rgb(255, 120, 170), 21);
    // Roccia starts its own sequence from the seed, so each rock needs a different one (30 to 35);
    // a shared seed would repeat the same tilt and proportions.
    for (int i = 0; i < 6; ++i) Roccia(c, Vector3(7.5f + d.Range(-60, 70), 0.5f, d.Range(-5, 60)), d.Range(1.5f, 4), Color::Rgb(160, 164, 170), 30 + i);
    for (int i = 0; i < 8; ++i) Nuvola(c, Vector3(d.Range(-600, 600), d.Range(60, 160), d.Range(700, 950)), d.Range(40, 80), kBianco, 40 + i);
  }));
}

void Ancorati(GameObject* go) {
  Parte(go, "Nuvole", MeshCondivisa("CieloNuvoleLontane", [](Composizione& c) {
    Dadi d(5);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Heights from -120 to 320 put clouds below the set's origin as well as above it, and the
      // offset of at least 110 keeps their centres away from the middle.
      Nuvola(c, Vector3(7.5f + lato * d.Range(110, 320), d.Range(-120, 320), d.Range(380, 620)), d.Range(30, 60), kBianco, 60 + i);
    }
  }));
  // The sun is a part of its own because the material is chosen per renderer: the final `true`
  // selects the glowing one. At z = 750 it lies behind the clouds, whose centres stop at 620.
  Parte(go, "Sole", MeshCondivisa("CieloSole", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(-170, 240, 750), Color::Rgb(255, 248, 200), Vector3(0), Vector3(70));
  }), Vector3(0), true);
}

std::shared_ptr<Mesh> NuvolaVolante() {
  // Stormo and Menu both use this mesh, so a change to it shows in both.
  return MeshCondivisa("CieloNuvolaVolante", [](Composizione& c) {
    Nuvola(c, Vector3(0), 14.0f, kBianco, 7);
    Nuvola(c, Vector3(26, -16, 20), 9.0f, kBianco, 8);
  });
}

void Stormo(GameObject* go) {
  // Placed on the root, so the cloud and the birds grow and shrink as one.
  TransizioneVolante(go);
  Parte(go, "Nuvola", NuvolaVolante());
  const Vector3 formazione[3] = {{-8, 22, -6}, {-2, 26, -4}, {4, 22, -6}};
  // Phases of 0, 0.3 and 0.6 stop the three birds from flapping in unison.
  for (int i = 0; i < 3; ++i) Volatile(go, formazione[i], CorpoUccello(), AlaUccello(), 0.9f, 2.2f, 0.3f * static_cast<float>(i));
}

void Mongolfiera(GameObject* go) {
  TransizioneVolante(go);
  // The balloon gets its own object so that bobbing and swaying leave the small cloud still and do
  // not touch the root, which carries the scale transition.
  GameObject* pallone = GameObject::Create("Mongolfiera", go->GetTransform());
  Parte(pallone, "Pallone", MeshCondivisa("CieloMongolfiera", [](Composizione& c) {
    const Color rosso = Color::Rgb(236, 70, 60), giallo = Color::Rgb(255, 206, 60);
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 12, 0), rosso, Vector3(0), Vector3(15, 17, 15));
    // The bands narrow away from the middle: scale 15 at y = 12, and 15 - 5 × 0.9 = 10.5 at y = 7
    // and 17.
    for (float y : {7.0f, 12.0f, 17.0f})
      c.Aggiungi(Forme::Anello(), Vector3(0, y, 0), giallo, Vector3(0), Vector3(15.0f - std::abs(y - 12.0f) * 0.9f));
    // Turned upside down, so the envelope tapers towards the basket.
    c.Aggiungi(Forme::Cono(), Vector3(0, 3.2f, 0), rosso, Vector3(180, 0, 0), Vector3(9, 5, 9));
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Cilindro(), Vector3(s * 1.6f, 0, 0), Color::Rgb(90, 70, 50), Vector3(0, 0, s * 12), Vector3(0.2f, 4.0f, 0.2f));
    c.Aggiungi(Forme::CuboArrotondato(), Vector3(0, -2.6f, 0), Color::Rgb(150, 100, 60), Vector3(0), Vector3(3.6f, 2.8f, 3.6f));
  }));
  Fluttua(pallone, Vector3(0, 3.0f, 0), 0.15f, 0.0f);
  Ondeggia(pallone, 3.0f, 0.2f);
  Parte(go, "Nuvola", MeshCondivisa("CieloNuvolaPiccola", [](Composizione& c) { Nuvola(c, Vector3(0), 10.0f, kBianco, 9); }),
        Vector3(-20, -18, 15));
}

void Tunnel(GameObject* go) {
  Parte(go, "Sbuffi", MeshCondivisa("CieloTunnel", [](Composizione& c) {
    // The puffs pair up around x = 8 (-48 with 64, -56 with 72), which leaves the middle open.
    Nuvola(c, Vector3(-48, 6, 30), 9.0f, kBianco, 71);
    Nuvola(c, Vector3(-56, -14, 55), 12.0f, kBianco, 72);
    Nuvola(c, Vector3(64, -4, 35), 10.0f, kBianco, 73);
    Nuvola(c, Vector3(72, 16, 60), 12.0f, kBianco, 74);
  }));
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  Parte(go, "Nuvola", NuvolaVolante());
}

}  // namespace

// The role strings become part of the template names that the environment assets refer to, so
// renaming one here means changing the assets as well. The builders are only handed over at this
// point; Registra's closure calls them when a template is built.
void RegistraCielo() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Stormo);
  Registra(kA, "Volanti2", Mongolfiera);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
