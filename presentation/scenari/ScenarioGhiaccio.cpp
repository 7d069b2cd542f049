// Ghiaccio: a frozen bay — snowdrifts, an igloo, snowy firs and a penguin
// family at the foot of the ladder, icebergs in a dark icy sea behind; snow
// falling round the climber with drifting snow clouds and hanging icicle
// crystals, snowy owls and giant snowflakes flying past, icicles along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/ScenariAmbientazioni.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <cmath>

namespace vc::scenari {

namespace {

// Builds the scenery for one setting out of simple coloured shapes. Small helpers add an iceberg,
// fir, igloo or penguin to a Composizione, and the part builders call them inside lambdas handed
// to MeshCondivisa under a string key. RegistraGhiaccio ties each builder to a slot name, and each
// one hangs its objects under the GameObject it receives. Random layout comes from Dadi with fixed
// seeds, so adding or removing a draw shifts the values that follow from the same Dadi. Much of
// the layout is centred on x = 7.5, with -Z towards the viewer.
constexpr Ambientazione kA = Ambientazione::Ghiaccio;
const Color kNeve = Color::Rgb(246, 252, 255);
const Color kGhiaccio = Color::Rgb(170, 226, 246);
const Color kGhiaccioScuro = Color::Rgb(110, 186, 224);
const Color kAcqua = Color::Rgb(54, 120, 170);

// Four tilted pyramids clustered within 0.6 s of `pos`, alternating snow and ice. Each is lifted
// by 0.4 of its height rather than half, so its base sinks below `pos` and no gap shows when it
// leans.
void Iceberg(Composizione& c, const Vector3& pos, float s, uint32_t seme) {
  Dadi d(seme);
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = pos + Vector3(d.Range(-0.6f, 0.6f), 0, d.Range(-0.4f, 0.4f)) * s;
    const float h = s * d.Range(0.8f, 1.6f);
    c.Aggiungi(Forme::Piramide(), p + Vector3(0, h * 0.4f, 0), i % 2 ? kGhiaccio : kNeve, Vector3(d.Range(-8, 8), d.Range(0, 90), d.Range(-8, 8)),
               Vector3(s * d.Range(0.7f, 1.1f), h, s * d.Range(0.7f, 1.1f)));
  }
  // A flat, darker disc that ties the four peaks together at the waterline. At s = 30 it is 6
  // thick, reaching from 3 below `pos` to 3 above, which spans the sea at -1 in Base.
  c.Aggiungi(Forme::Cilindro(), pos, kGhiaccioScuro, Vector3(0), Vector3(s * 2.0f, s * 0.2f, s * 1.6f));
}

// Snow caps are set as fractions of `h`, so they scale with the tree. They sit 0.2 h apart but are
// 0.24 h tall, so they overlap; for h = 30 their centres are at 14.4, 20.4 and 26.4.
void AbeteInnevato(Composizione& c, const Vector3& pos, float h) {
  Abete(c, pos, h, Color::Rgb(100, 76, 60), Color::Rgb(40, 110, 96));
  for (int i = 0; i < 3; ++i) {
    const float f = 1.0f - 0.22f * static_cast<float>(i);
    c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * (0.48f + 0.2f * static_cast<float>(i)), 0), kNeve, Vector3(0),
               Vector3(h * 0.34f * f, h * 0.24f, h * 0.34f * f));
  }
}

// The dome is a full sphere centred on `pos`, so its lower half is hidden only if `pos` lies at
// ground level.
void Igloo(Composizione& c, const Vector3& pos, float r) {
  c.Aggiungi(Forme::SferaLiscia(), pos, kNeve, Vector3(0), Vector3(r * 2.0f));
  for (int i = 1; i < 4; ++i) {
    const float y = r * 0.25f * static_cast<float>(i);
    // Width of the sphere's slice at height y, plus 0.2 so the ring stands just proud of the snow.
    // For r = 9 and i = 3, y is 6.75 and the ring is about 12.1 wide. y stops at 0.75 r, which
    // keeps the root's argument positive.
    const float ri = std::sqrt(r * r - y * y) * 2.0f + 0.2f;
    c.Aggiungi(Forme::Anello(), pos + Vector3(0, y, 0), Color::Rgb(214, 232, 244), Vector3(0), Vector3(ri, 0.4f, ri));
  }
  // Turned 90 degrees about X, the cylinder lies along Z and its Y scale becomes the tunnel's
  // length, ending at -1.25 r. The dark disc below is centred just past that, at -1.26 r, so the
  // doorway is not buried in the snow.
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, r * 0.25f, -r * 0.95f), kNeve, Vector3(90, 0, 0), Vector3(r * 0.8f, r * 0.6f, r * 0.8f));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, r * 0.22f, -r * 1.26f), Color::Rgb(40, 60, 90), Vector3(90, 0, 0), Vector3(r * 0.55f, 0.2f, r * 0.5f));
}

// `giro` spins just the body and belly about their own centres. Offsets are not turned with it, so
// the beak, belly and feet stay on the -Z side whatever its value.
void Pinguino(Composizione& c, const Vector3& pos, float h, float giro) {
  const Color nero = Color::Rgb(34, 38, 52);
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, h * 0.4f, 0), nero, Vector3(0, giro, 0), Vector3(h * 0.6f, h * 0.8f, h * 0.55f));
  // The belly is smaller than the body but pushed forward: unturned, it reaches -0.3 h against the
  // body's -0.275 h, so the white shows in front.
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, h * 0.38f, -h * 0.1f), kNeve, Vector3(0, giro, 0), Vector3(h * 0.45f, h * 0.65f, h * 0.4f));
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, h * 0.88f, 0), nero, Vector3(0), Vector3(h * 0.42f));
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * 0.86f, -h * 0.26f), Color::Rgb(255, 160, 40), Vector3(-90, 0, 0), Vector3(h * 0.12f, h * 0.2f, h * 0.12f));
  for (float s : {-1.0f, 1.0f})
    c.Aggiungi(Forme::Sfera(), pos + Vector3(s * h * 0.12f, 0.1f, -h * 0.1f), Color::Rgb(255, 160, 40), Vector3(0), Vector3(h * 0.18f, h * 0.06f, h * 0.26f));
}

std::shared_ptr<Mesh> Fiocco() {
  return MeshCondivisa("GhiaccioFiocco", [](Composizione& c) {
    // Six arms with two pairs of barbs each, facing the camera.
    for (int i = 0; i < 6; ++i) {
      const float a = 60.0f * static_cast<float>(i);
      const float r = glm::radians(a);
      // The up vector turned by `a` about Z, matching the cube's own rotation. Centred at 3 with
      // length 6, each arm runs from the hub to 6.
      const Vector3 dir(-std::sin(r), std::cos(r), 0);
      c.Aggiungi(Forme::Cubo(), dir * 3.0f, kNeve, Vector3(0, 0, a), Vector3(0.7f, 6.0f, 0.5f));
      // Barbs sit 0.7 to either side of the arm and lean back towards the hub. For a = 0, t = 2.6,
      // s = 1, one runs from about (0, 3.3) on the arm down to (1.4, 1.9).
      for (float t : {2.6f, 4.3f})
        for (float s : {-1.0f, 1.0f})
          c.Aggiungi(Forme::Cubo(), dir * t + Vector3(std::cos(r), std::sin(r), 0) * (s * 0.7f), kGhiaccio, Vector3(0, 0, a + s * 45),
                     Vector3(0.5f, 2.0f, 0.4f));
    }
    c.Aggiungi(Forme::Sfera(), Vector3(0), kNeve, Vector3(0), Vector3(1.8f, 1.8f, 0.8f));
  });
}

// The head, eyes and beak are placed towards -Z, so that is the owl's front.
std::shared_ptr<Mesh> CorpoGufo() {
  return MeshCondivisa("GhiaccioGufoCorpo", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(0), kNeve, Vector3(0), Vector3(1.8f, 2.0f, 2.4f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 0.9f, -0.9f), kNeve, Vector3(0), Vector3(1.5f));
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Sfera(), Vector3(s * 0.35f, 1.1f, -1.6f), Color::Rgb(255, 200, 40), Vector3(0), Vector3(0.45f));
    c.Aggiungi(Forme::Cono(), Vector3(0, 0.75f, -1.7f), Color::Rgb(60, 60, 70), Vector3(-90, 0, 0), Vector3(0.3f, 0.5f, 0.3f));
    Sparsi(c, Forme::Sfera(), Vector3(0, 0.2f, -0.2f), Vector3(0.6f, 0.6f, 0.9f), 8, 0.25f, 0.35f, Color::Rgb(90, 100, 120),
           Color::Rgb(140, 150, 170), 61);
  });
}

// Only the +X wing is modelled. Its centre is at half its 4.8 length, which puts the root near x =
// 0; moving it would detach the wing from that origin.
std::shared_ptr<Mesh> AlaGufo() {
  return MeshCondivisa("GhiaccioGufoAla", [](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(2.4f, 0.2f, 0), kNeve, Vector3(0, 0, 8), Vector3(4.8f, 0.4f, 2.0f));
    for (int i = 0; i < 3; ++i)
      c.Aggiungi(Forme::Sfera(), Vector3(3.4f + 0.7f * static_cast<float>(i), 0.1f, 0.7f), Color::Rgb(200, 214, 230), Vector3(0, 0, 8),
                 Vector3(1.4f, 0.3f, 0.8f));
  });
}

void Base(GameObject* go) {
  Parte(go, "Baia", MeshCondivisa("GhiaccioBase", [](Composizione& c) {
    Suolo(c, -1.0f, 1400.0f, kAcqua);
    // The snow sheet spans y from -1.3 to 0.3, so its top clears the water at -1 while its edge
    // dips below it. Its far shore is at z = 190, and icebergs start at 300.
    c.Aggiungi(Forme::Cilindro(), Vector3(7.5f, -0.5f, 60), kNeve, Vector3(0), Vector3(520, 1.6f, 260));
    Dadi d(41);
    for (int i = 0; i < 10; ++i) {
      const float r = d.Range(20, 60);
      Collina(c, Vector3(7.5f + d.Range(-260, 260), -r * 0.5f, d.Range(30, 180)), Vector3(r, r * 0.6f, r * 0.7f),
              Color::Lerp(kNeve, Color::Rgb(214, 236, 250), d.Valore()));
    }
    for (int i = 0; i < 12; ++i) Iceberg(c, Vector3(d.Range(-800, 800), 0, d.Range(300, 950)), d.Range(30, 80), 500 + i);
    for (int i = 0; i < 14; ++i) {
      // Alternating sides with a minimum distance of 60 keeps the trunks away from the ladder's x.
      const float lato = i % 2 ? 1.0f : -1.0f;
      AbeteInnevato(c, Vector3(7.5f + lato * d.Range(60, 240), 0, d.Range(40, 220)), d.Range(20, 36));
    }
    Igloo(c, Vector3(-40, 0, 22), 9.0f);
    const Vector3 famiglia[4] = {{34, 0, 6}, {40, 0, 10}, {45, 0, 5}, {29, 0, 12}};
    // The last position gets the chick, 3.6 tall against 5.5.
    for (int i = 0; i < 4; ++i) Pinguino(c, famiglia[i], i == 3 ? 3.6f : 5.5f, d.Range(-30, 30));
    Sparsi(c, Forme::Piramide(), Vector3(7.5f, 0.4f, 20), Vector3(80, 0, 40), 30, 0.8f, 2.0f, kGhiaccio, Color::Rgb(220, 244, 255), 43);
  }));
}

void Ancorati(GameObject* go) {
  Parte(go, "Nuvole", MeshCondivisa("GhiaccioNuvole", [](Composizione& c) {
    Dadi d(45);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Nuvola(c, Vector3(7.5f + lato * d.Range(110, 320), d.Range(-120, 320), d.Range(380, 620)), d.Range(26, 52),
             Color::Rgb(236, 246, 255), 520 + i);
    }
    // Great hanging ice crystals far to the sides.
    for (int i = 0; i < 8; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      const Vector3 p(7.5f + lato * d.Range(140, 260), d.Range(-100, 300), d.Range(300, 500));
      const float h = d.Range(30, 60);
      c.Aggiungi(Forme::Piramide(), p, kGhiaccio, Vector3(0, 45, 0), Vector3(h * 0.35f, h, h * 0.35f));
      // The lower half is the same pyramid flipped over. With h = 40 the upper one ends 20 below
      // `p`; the lower is centred 36 below with half height 16, so the bases meet. Change 0.9 and
      // 0.8 together.
      c.Aggiungi(Forme::Piramide(), p - Vector3(0, h * 0.9f, 0), kGhiaccioScuro, Vector3(180, 45, 0), Vector3(h * 0.35f, h * 0.8f, h * 0.35f));
    }
  }));
  Atmosfera(go, "Neve", Vector3(7.5f, 60, 50), 110.0f, 6.0f, 1.6f, kNeve, Color::Rgb(220, 240, 255), 40.0f);
}

void Gufi(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 coppia[2] = {{-6, 22, -4}, {6, 27, -2}};
  for (int i = 0; i < 2; ++i) Volatile(go, coppia[i], CorpoGufo(), AlaGufo(), 1.1f, 1.4f, 0.4f * static_cast<float>(i));
}

void Fiocchi(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[3] = {{-10, 16, 0}, {4, 26, 6}, {12, 12, -4}};
  // Scales run 1, 1.35 and 1.7, and the spin changes direction from one flake to the next.
  for (int i = 0; i < 3; ++i) {
    GameObject* f = GameObject::Create("Fiocco", go->GetTransform());
    f->GetTransform()->SetLocalPosition(posti[i]);
    f->GetTransform()->SetLocalScale(Vector3(1.0f + 0.35f * static_cast<float>(i)));
    f->AddComponent<MeshRenderer>(Fiocco(), ScenariAmbientazioni::MaterialeUber());
    Gira(f, Vector3(0, 0, i % 2 ? 40.0f : -30.0f));
    Fluttua(f, Vector3(0, 3, 0), 0.25f, 0.3f * static_cast<float>(i));
  }
}

// Ledges are 30 wide and centred 58 from the ladder's x, which leaves about 43 clear on each side.
void Tunnel(GameObject* go) {
  Parte(go, "Ghiaccioli", MeshCondivisa("GhiaccioTunnel", [](Composizione& c) {
    // Ice ledges jutting in from both sides with a fringe of icicles.
    Dadi d(47);
    for (float lato : {-1.0f, 1.0f}) {
      const float x = 7.5f + lato * 58.0f;
      c.Aggiungi(Forme::CuboArrotondato(), Vector3(x, 4, 36), kNeve, Vector3(0, 0, lato * 6), Vector3(30, 5, 14));
      for (int i = 0; i < 6; ++i) {
        const float h = d.Range(4, 10);
        // Subtracting half of `h` pins the wide end at y = 1.5, the ledge's underside before its
        // tilt, whatever the length: h = 8 hangs from 1.5 to -6.5. Offsets run from -12 to 10.5,
        // inside the ledge's half width of 15.
        c.Aggiungi(Forme::Cono(), Vector3(x + lato * (-12.0f + 4.5f * static_cast<float>(i)), 1.5f - h * 0.5f, 30), kGhiaccio,
                   Vector3(180, 0, 0), Vector3(1.8f, h, 1.8f));
      }
    }
  }));
}

// A single flake left at the parent's origin, sharing the mesh used by Fiocchi.
void Menu(GameObject* go) {
  TransizioneVolante(go);
  GameObject* f = GameObject::Create("Fiocco", go->GetTransform());
  f->GetTransform()->SetLocalScale(Vector3(1.6f));
  f->AddComponent<MeshRenderer>(Fiocco(), ScenariAmbientazioni::MaterialeUber());
  Gira(f, Vector3(0, 0, 30));
}

}  // namespace

// The builders have internal linkage, so this is what makes them reachable from outside; a new one
// must be registered here.
void RegistraGhiaccio() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Gufi);
  Registra(kA, "Volanti2", Fiocchi);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
