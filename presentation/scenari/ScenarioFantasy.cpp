// Fantasy: a pastel fairy-tale land — a lilac meadow with giant toadstools,
// candy crystals and a rainbow at the foot of the ladder, a castle on a hill
// far behind; floating islands with trees and waterfalls drifting round the
// climber among pink clouds and sparkles, butterflies and a little floating
// island flying past, flowering vines and crystals along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/ScenariAmbientazioni.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <cmath>
#include <vector>

namespace vc::scenari {

namespace {

// File-local key under which RegistraFantasy files all the builders below.
constexpr Ambientazione kA = Ambientazione::Fantasy;
const Color kPrato = Color::Rgb(150, 222, 160);        // the islands' grass
const Color kPratoIncantato = Color::Rgb(222, 176, 230);  // the lilac meadow below
const Color kTerra = Color::Rgb(176, 130, 150);
const Color kRoccia = Color::Rgb(200, 170, 210);
const Color kNuvolaRosa = Color::Rgb(255, 226, 240);
const Color kPietraCastello = Color::Rgb(246, 236, 255);
const Color kTetto = Color::Rgb(140, 110, 230);

// The stem runs from the ground to 0.7 h and the cap from 0.47 h to 0.97 h, so the stem's upper
// end is hidden inside. With h = 20 that is 0 to 14 and 9.4 to 19.4.
void Fungo(Composizione& c, const Vector3& pos, float h, const Color& cappello, uint32_t seme) {
  Dadi d(seme);
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.35f, 0), Color::Rgb(255, 246, 230), Vector3(0, 0, d.Range(-6, 6)),
             Vector3(h * 0.22f, h * 0.7f, h * 0.22f));
  c.Aggiungi(Forme::SferaLiscia(), pos + Vector3(0, h * 0.72f, 0), cappello, Vector3(0), Vector3(h * 0.9f, h * 0.5f, h * 0.9f));
  // White spots on the cap.
  for (int i = 0; i < 6; ++i) {
    // Each spot has its own 60 degree sector and wanders at most 30 within it, so neighbours stay
    // at least 30 degrees apart. The conversion is needed because std::cos and std::sin take
    // radians.
    const float a = glm::radians(60.0f * static_cast<float>(i) + d.Range(0, 30));
    const float r = h * d.Range(0.22f, 0.34f);
    c.Aggiungi(Forme::Sfera(), pos + Vector3(std::cos(a) * r, h * 0.86f, std::sin(a) * r), Color::White(), Vector3(0), Vector3(h * 0.1f));
  }
}

// A cluster of four shards sharing one foot at `pos`, each with its own length and tilt.
void Cristallo(Composizione& c, const Vector3& pos, float h, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  for (int i = 0; i < 4; ++i) {
    // Drawn once and kept, because the same tilt has to serve both the position and the rotation
    // of the shard.
    const float inclina = d.Range(-28, 28);
    const float hh = h * d.Range(0.5f, 1.0f);
    const float r = glm::radians(inclina);
    // Moves the centre half a length along the tilted axis, so the foot stays at `pos` instead of
    // swinging away. For hh = 10 and a tilt of 28 degrees the centre goes 2.35 towards -x and 4.41
    // up.
    c.Aggiungi(Forme::Piramide(), pos + Vector3(-std::sin(r) * hh * 0.5f, hh * 0.5f * std::cos(r), d.Range(-1, 1) * h * 0.1f),
               Color::Lerp(colore, Color::White(), d.Range(0, 0.35f)), Vector3(d.Range(-10, 10), d.Range(0, 90), inclina),
               Vector3(h * 0.28f, hh, h * 0.28f));
  }
}

// A floating island: a grassy top, a rocky cone hanging under it, a tree or two.
void Isola(Composizione& c, const Vector3& pos, float r, uint32_t seme) {
  // Seeded by the caller, so the same seed gives the same cone turn and trees. `r` scales every
  // part, and the trees stand on the grass at 0.09 r, half the disc's thickness.
  Dadi d(seme);
  c.Aggiungi(Forme::Cilindro(), pos, kPrato, Vector3(0), Vector3(r * 2.0f, r * 0.18f, r * 1.7f));
  // Turned 180 degrees to hang point down. Its wide end reaches -0.05 r, inside the disc whose
  // underside is at -0.09 r, so no gap shows between them.
  c.Aggiungi(Forme::Cono(), pos - Vector3(0, r * 0.75f, 0), kTerra, Vector3(180, d.Range(0, 90), 0), Vector3(r * 1.9f, r * 1.4f, r * 1.6f));
  c.Aggiungi(Forme::Cono(), pos - Vector3(r * 0.35f, r * 1.2f, 0), kRoccia, Vector3(180, 0, 8), Vector3(r * 0.6f, r * 0.9f, r * 0.6f));
  // The cast drops the fraction: a draw of 0.6 gives one tree, 1.7 gives two.
  const int alberi = 1 + static_cast<int>(d.Range(0, 2));
  for (int i = 0; i < alberi; ++i)
    AlberoTondo(c, pos + Vector3(d.Range(-0.5f, 0.5f) * r, r * 0.09f, d.Range(-0.4f, 0.4f) * r), r * d.Range(0.5f, 0.8f),
                Color::Rgb(150, 100, 90), Color::Lerp(Color::Rgb(255, 170, 210), Color::Rgb(160, 230, 170), d.Valore()));
}

// The waterfall spilling off an island's edge (glowing, so it reads from far away).
void Cascata(Composizione& c, const Vector3& pos, float r) {
  // `pos` and `r` must be those given to Isola, as the edge is worked out from them: 0.9 r to the
  // right, just within the disc's rim, and a little towards the viewer.
  const Vector3 bordo = pos + Vector3(r * 0.9f, 0, -r * 0.2f);
  // The sheet of water starts at the island's own height and drops 2.2 r, 66 for r = 30; the white
  // foam is centred exactly at its lower end.
  c.Aggiungi(Forme::Cubo(), bordo - Vector3(0, r * 1.1f, 0), Color::Rgb(190, 236, 255), Vector3(0), Vector3(r * 0.3f, r * 2.2f, r * 0.1f));
  c.Aggiungi(Forme::Sfera(), bordo - Vector3(0, r * 2.2f, 0), Color::White(), Vector3(0), Vector3(r * 0.6f, r * 0.3f, r * 0.4f));
}

// Everything is a multiple of `s`, the height of the main hall, and `pos` is the ground point
// under its middle.
void Castello(Composizione& c, const Vector3& pos, float s) {
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, s * 0.5f, 0), kPietraCastello, Vector3(0), Vector3(s * 1.6f, s, s * 0.9f));
  const Vector3 torri[4] = {{-0.9f, 0, 0}, {0.9f, 0, 0}, {-0.35f, 0, -0.1f}, {0.35f, 0, 0.1f}};
  // Paired by index with `torri`: a tower added to one table needs an entry in the other and a
  // higher loop limit.
  const float altezze[4] = {1.5f, 1.7f, 2.3f, 2.0f};
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = pos + torri[i] * s;
    const float h = altezze[i] * s;
    c.Aggiungi(Forme::Cilindro(), p + Vector3(0, h * 0.5f, 0), kPietraCastello, Vector3(0), Vector3(s * 0.4f, h, s * 0.4f));
    // The roof starts 0.025 s below the tower's top, so the two overlap rather than just touch.
    c.Aggiungi(Forme::Cono(), p + Vector3(0, h + s * 0.3f, 0), kTetto, Vector3(0), Vector3(s * 0.55f, s * 0.65f, s * 0.55f));
    // The window is set 0.21 s forward because the tower's own surface is at 0.2 s. At 0.7 of the
    // height, even the lowest tower has its window centred at 1.05 s, above the hall's roof.
    c.Aggiungi(Forme::Cubo(), p + Vector3(0, h * 0.7f, -s * 0.21f), Color::Rgb(120, 90, 170), Vector3(0), Vector3(s * 0.1f, s * 0.18f, s * 0.02f));
  }
}

// Shared by every butterfly whatever its colour, as only the wings differ. The capsule is laid
// along z, and the antennae at z = -1.4 mark that end as the head.
std::shared_ptr<Mesh> CorpoFarfalla() {
  return MeshCondivisa("FantasyFarfallaCorpo", [](Composizione& c) {
    c.Aggiungi(Forme::Capsula(), Vector3(0), Color::Rgb(90, 60, 110), Vector3(90, 0, 0), Vector3(0.5f, 1.1f, 0.5f));
    for (float s : {-1.0f, 1.0f})
      c.Aggiungi(Forme::Cilindro(), Vector3(s * 0.35f, 0.6f, -1.4f), Color::Rgb(90, 60, 110), Vector3(-40, 0, s * 20), Vector3(0.1f, 1.2f, 0.1f));
  });
}

// Each colour needs a `nome` of its own: the mesh is shared under that name, and two colours using
// one name would be asking for the same mesh.
std::shared_ptr<Mesh> AlaFarfalla(const Color& colore, const char* nome) {
  return MeshCondivisa(nome, [colore](Composizione& c) {
    c.Aggiungi(Forme::Sfera(), Vector3(2.0f, 0, -0.8f), colore, Vector3(0, 30, 0), Vector3(3.8f, 0.25f, 2.8f));
    c.Aggiungi(Forme::Sfera(), Vector3(1.6f, 0, 1.2f), Color::Lerp(colore, Color::White(), 0.3f), Vector3(0, -20, 0), Vector3(2.6f, 0.25f, 2.0f));
    // Slightly raised and thicker than the wing, so the white spot comes through its upper
    // surface.
    c.Aggiungi(Forme::Sfera(), Vector3(2.4f, 0.1f, -0.9f), Color::White(), Vector3(0), Vector3(0.9f, 0.3f, 0.9f));
  });
}

// `tipo` indexes both tables without a check, so it must be 0, 1 or 2. The object is returned so
// that the caller can adjust it further, as Menu does with the scale.
GameObject* Farfalla(GameObject* padre, const Vector3& pos, int tipo, float fase) {
  static const Color colori[3] = {Color::Rgb(255, 120, 200), Color::Rgb(120, 200, 255), Color::Rgb(255, 210, 90)};
  // Kept in step with `colori`: the same index picks a colour and the mesh name that belongs to
  // it.
  static const char* nomi[3] = {"FantasyFarfallaAla0", "FantasyFarfallaAla1", "FantasyFarfallaAla2"};
  GameObject* f = Volatile(padre, pos, CorpoFarfalla(), AlaFarfalla(colori[tipo], nomi[tipo]), 1.8f, 2.4f, fase);
  // Fluttering upwards: from the ladder the coloured wings show whole, not edge-on.
  f->GetTransform()->SetLocalEulerAngles(Vector3(60, 0, 0));
  return f;
}

// Two parts, because the meadow is drawn lit and the rainbow unlit. Positions around 7.5 are
// relative to the ladder's centre line.
void Base(GameObject* go) {
  Parte(go, "Prato", MeshCondivisa("FantasyBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kPratoIncantato);
    // The scattered pieces below draw from this sequence in order, so one more draw near the top
    // rearranges everything after it.
    Dadi d(81);
    for (int i = 0; i < 14; ++i) {
      const float r = d.Range(90, 220);
      Collina(c, Vector3(d.Range(-700, 700), -r * 0.45f, d.Range(240, 900)), Vector3(r, r * 0.7f, r * 0.8f),
              Color::Lerp(Color::Rgb(170, 226, 200), Color::Rgb(250, 190, 220), d.Valore()));
    }
    // The castle on a mint hill straight behind the ladder.
    Collina(c, Vector3(-160, -40, 620), Vector3(180, 150, 140), Color::Rgb(160, 220, 190));
    // Shares x and z with the hill above, and its height of 100 sets it on the hilltop rather than
    // on the meadow; move the two together.
    Castello(c, Vector3(-160, 100, 620), 48.0f);
    const Color cappelli[3] = {Color::Rgb(255, 90, 120), Color::Rgb(190, 120, 255), Color::Rgb(255, 160, 80)};
    for (int i = 0; i < 14; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Alternate sides, at least 30 from the centre line, keep the foot of the ladder free. Seeds
      // 820 to 833 vary the shapes and do not run into the crystals' 840 to 847.
      Fungo(c, Vector3(7.5f + lato * d.Range(30, 200), 0, d.Range(10, 220)), d.Range(10, 26), cappelli[i % 3], 820 + static_cast<uint32_t>(i));
    }
    for (int i = 0; i < 16; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      AlberoTondo(c, Vector3(7.5f + lato * d.Range(60, 280), 0, d.Range(40, 300)), d.Range(18, 32), Color::Rgb(150, 100, 90),
                  Color::Lerp(Color::Rgb(255, 180, 220), Color::Rgb(170, 235, 190), d.Valore()));
    }
    const Color cristalli[3] = {Color::Rgb(140, 220, 255), Color::Rgb(255, 150, 230), Color::Rgb(200, 160, 255)};
    for (int i = 0; i < 8; ++i)
      Cristallo(c, Vector3(7.5f + d.Range(-90, 90), 0, d.Range(5, 70)), d.Range(4, 9), cristalli[i % 3], 840 + static_cast<uint32_t>(i));
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.4f, 25), Vector3(80, 0, 45), 70, 0.8f, 1.6f, Color::Rgb(255, 255, 255),
           Color::Rgb(255, 150, 220), 83);
  }));
  Parte(go, "Arcobaleno", MeshCondivisa("FantasyArcobaleno", [](Composizione& c) {
    // A rainbow arching over the meadow behind the ladder.
    const Color bande[6] = {Color::Rgb(255, 120, 140), Color::Rgb(255, 190, 110), Color::Rgb(255, 240, 130),
                            Color::Rgb(150, 230, 150), Color::Rgb(130, 190, 255), Color::Rgb(190, 150, 255)};
    // Six concentric rings, from 300 down to 240 in steps of 12, the first colour outermost. They
    // are whole circles centred 40 below the ground, so the meadow hides the lower part and an
    // arch is left.
    for (int i = 0; i < 6; ++i) {
      const float r = 300.0f - 12.0f * static_cast<float>(i);
      c.Aggiungi(Forme::Anello(), Vector3(140, -40, 820), bande[i], Vector3(90, 0, 0), Vector3(r * 2.0f, r * 0.2f, r * 2.0f));
    }
  }), Vector3(0), true);
}

// The islands round the climber: the rocky, grassy bodies and their glowing
// waterfalls are two meshes (lit and unlit materials) that must agree.
std::vector<Vector4> IsoleLontane() {
  // Each entry holds the position in x, y, z and the island's radius in w. The fixed seed makes
  // every call return the same list, which is what lets the two meshes agree without storing it.
  std::vector<Vector4> v;
  Dadi d(85);
  for (int i = 0; i < 10; ++i) {
    const float lato = i % 2 ? 1.0f : -1.0f;
    Vector4 p;
    // One draw per statement fixes the order x, y, z, w. As arguments of a single call, their
    // order of evaluation would be up to the compiler.
    p.x = 7.5f + lato * d.Range(120, 300);
    p.y = d.Range(-120, 320);
    p.z = d.Range(320, 560);
    p.w = d.Range(22, 40);
    v.push_back(p);
  }
  return v;
}

void Ancorati(GameObject* go) {
  Parte(go, "Isole", MeshCondivisa("FantasyIsole", [](Composizione& c) {
    uint32_t seme = 860;
    // The island's index also decides its seed, 860 to 869, so reordering the list changes which
    // trees each one gets.
    for (const Vector4& p : IsoleLontane()) Isola(c, Vector3(p), p.w, seme++);
    // A separate sequence for the clouds: changing them leaves the islands, and so the waterfalls,
    // where they are.
    Dadi d(86);
    for (int i = 0; i < 10; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Nuvola(c, Vector3(7.5f + lato * d.Range(100, 320), d.Range(-120, 320), d.Range(420, 640)), d.Range(26, 46), kNuvolaRosa, 880 + static_cast<uint32_t>(i));
    }
  }));
  Parte(go, "Cascate", MeshCondivisa("FantasyCascate", [](Composizione& c) {
    const std::vector<Vector4> isole = IsoleLontane();
    // Every third island gets a waterfall: 0, 3, 6 and 9. As the sides alternate by index, the odd
    // step puts two on the left and two on the right.
    for (size_t i = 0; i < isole.size(); i += 3) Cascata(c, Vector3(isole[i]), isole[i].w);
  }), Vector3(0), true);
  Atmosfera(go, "Scintille", Vector3(7.5f, 30, 60), 100.0f, -1.2f, 1.1f, Color::Rgb(255, 240, 160), Color::Rgb(255, 170, 230), 14.0f);
}

// The index serves as the wing type too, so all three colours appear, and the phases 0, 0.3 and
// 0.6 keep the wings out of step.
void Farfalle(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 posti[3] = {{-15, 18, -3}, {1, 28, -5}, {16, 15, -1}};
  for (int i = 0; i < 3; ++i) Farfalla(go, posti[i], i, 0.3f * static_cast<float>(i));
}

void IsolaVolante(GameObject* go) {
  TransizioneVolante(go);
  // The island has a node of its own under the root, so floating and swaying move it without
  // touching the butterfly.
  GameObject* isola = GameObject::Create("Isola", go->GetTransform());
  Parte(isola, "Isola", MeshCondivisa("FantasyIsolaVolante", [](Composizione& c) {
    Isola(c, Vector3(0), 9.0f, 890);
    // Planted at 0.8 because the grass of an island of radius 9 is at 0.81; a different radius
    // needs a different height here.
    Fungo(c, Vector3(4, 0.8f, 2), 4.0f, Color::Rgb(255, 90, 120), 891);
  }));
  Fluttua(isola, Vector3(0, 5, 0), 0.2f, 0.0f);
  Ondeggia(isola, 5.0f, 0.25f);
  // Attached to `go`, not to `isola`, so it does not inherit the island's bobbing.
  Farfalla(go, Vector3(-14, 10, -2), 1, 0.6f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Viticci", MeshCondivisa("FantasyTunnel", [](Composizione& c) {
    // Flowering vines hanging in from both sides, with a crystal cluster on a rock.
    Dadi d(87);
    for (float lato : {-1.0f, 1.0f}) {
      // The rocks are centred at x = -48.5 and 63.5, and `lato` mirrors both their tilt and the
      // vines' offsets.
      const float x = 7.5f + lato * 56.0f;
      c.Aggiungi(Forme::CuboArrotondato(), Vector3(x, 10, 38), kRoccia, Vector3(0, 0, lato * 10), Vector3(30, 6, 14));
      for (int i = 0; i < 4; ++i) {
        // Offsets of -10, -4.5, 1 and 6.5 from the rock's centre, the first nearest the ladder,
        // stay under a rock that is 30 wide.
        const float vx = x + lato * (-10.0f + 5.5f * static_cast<float>(i));
        // Needed three times, for the vine's centre, its length and its flower, hence drawn once:
        // a length of 10 centres the vine at y = 2 and puts the flower at -3.
        const float lunghezza = d.Range(8, 18);
        c.Aggiungi(Forme::Cilindro(), Vector3(vx, 7.0f - lunghezza * 0.5f, 32), Color::Rgb(110, 190, 120), Vector3(0, 0, d.Range(-6, 6)),
                   Vector3(0.6f, lunghezza, 0.6f));
        // The vine may tilt up to 6 degrees, moving its lower end by less than 1; the flower, 2.4
        // across, still covers it.
        c.Aggiungi(Forme::Sfera(), Vector3(vx, 7.0f - lunghezza, 31.5f), i % 2 ? Color::Rgb(255, 140, 200) : Color::Rgb(255, 230, 120),
                   Vector3(0), Vector3(2.4f));
      }
    }
    Cristallo(c, Vector3(7.5f + 52.0f, -6, 34), 9.0f, Color::Rgb(150, 220, 255), 893);
  }));
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  // Only the scale is changed, so the 60 degree tilt given by Farfalla stays and the wings face
  // the viewer here too.
  Farfalla(go, Vector3(0), 0, 0.0f)->GetTransform()->SetLocalScale(Vector3(2.0f));
}

}  // namespace

// Uses the same six slot names as the other scenarios; a builder left out here would never be
// reached, as the functions are local to this file.
void RegistraFantasy() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Farfalle);
  Registra(kA, "Volanti2", IsolaVolante);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
