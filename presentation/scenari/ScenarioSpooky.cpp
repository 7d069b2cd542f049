// Spooky: a violet night — a graveyard on a dark hill with crooked dead
// trees, tombstones and glowing pumpkins at the foot of the ladder, a huge
// pale moon and ragged night clouds behind the climber, bats and a sheet
// ghost flying past, crooked branches and cobwebs along the way.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/scenari/Scenari.h"
#include "render/Mesh.h"

#include <cmath>
#include <vector>

namespace vc::scenari {

namespace {

constexpr Ambientazione kA = Ambientazione::Spooky;
const Color kTerra = Color::Rgb(58, 40, 78);
const Color kLegnoMorto = Color::Rgb(52, 38, 50);
const Color kPietra = Color::Rgb(132, 126, 150);
const Color kZucca = Color::Rgb(255, 128, 24);
const Color kNuvolaNotte = Color::Rgb(92, 70, 128);

// A dead tree: a leaning trunk and bare branches bent at odd angles.
void AlberoStorto(Composizione& c, const Vector3& pos, float h, uint32_t seme) {
  // Each value below is drawn in turn from this one generator, so adding or reordering a draw
  // changes the rest of the tree.
  Dadi d(seme);
  const float piega = d.Range(-14, 14);
  // The cone is 0.95h tall and centred at 0.45h, so an upright trunk spans about -0.025h to
  // 0.925h: its foot is slightly sunk in the ground and shows no gap.
  c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * 0.45f, 0), kLegnoMorto, Vector3(0, 0, piega), Vector3(h * 0.16f, h * 0.95f, h * 0.16f));
  const float rad = glm::radians(piega);
  for (int i = 0; i < 4; ++i) {
    const float y = h * d.Range(0.35f, 0.8f);
    // Turning the up axis by the lean gives (-sin, cos), which keeps the branch on the leaning
    // trunk. At 14 degrees and y = 20 the branch starts about 4.8 to the left and 19.4 up.
    const Vector3 base = pos + Vector3(-std::sin(rad) * y, y * std::cos(rad), 0);
    const float lato = i % 2 ? 1.0f : -1.0f;
    const float lunghezza = h * d.Range(0.25f, 0.42f);
    const float angolo = lato * d.Range(40, 70);
    const Vector3 dir(-std::sin(glm::radians(angolo)), std::cos(glm::radians(angolo)), 0);
    // The centre lies half a length out from the trunk, so the cone starts at the trunk and tapers
    // outwards along dir.
    c.Aggiungi(Forme::Cono(), base + dir * (lunghezza * 0.5f), kLegnoMorto, Vector3(0, d.Range(-30, 30), angolo),
               Vector3(h * 0.05f, lunghezza, h * 0.05f));
    // A crooked twig off the end of the branch.
    const float angolo2 = angolo - lato * d.Range(30, 60);
    const Vector3 dir2(-std::sin(glm::radians(angolo2)), std::cos(glm::radians(angolo2)), 0);
    // The twig is 0.45 of the branch long and is centred 0.22 beyond the 85% mark, so its thick
    // end stays hidden in the branch. For a branch of 10, it starts near 8.5 and runs 4.5 further
    // at the new angle.
    c.Aggiungi(Forme::Cono(), base + dir * (lunghezza * 0.85f) + dir2 * (lunghezza * 0.22f), kLegnoMorto,
               Vector3(0, 0, angolo2), Vector3(h * 0.025f, lunghezza * 0.45f, h * 0.025f));
  }
}

// Builds a rounded headstone from a slab and a disc standing on edge. The disc is as wide as the
// slab and centred on its top edge, so only its upper half shows: for h = 5 the slab reaches 4 and
// the arch 5.5.
void Lapide(Composizione& c, const Vector3& pos, float h, float inclinazione) {
  c.Aggiungi(Forme::CuboArrotondato(), pos + Vector3(0, h * 0.4f, 0), kPietra, Vector3(inclinazione, 0, inclinazione * 0.5f),
             Vector3(h * 0.6f, h * 0.8f, h * 0.18f));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.8f, 0), kPietra, Vector3(90 + inclinazione, 0, inclinazione * 0.5f),
             Vector3(h * 0.6f, h * 0.18f, h * 0.6f));
  // The slab's front face is at -0.09h and this strip spans -0.09h to -0.11h, so it stands just
  // proud of the stone and is not buried in it.
  c.Aggiungi(Forme::Cubo(), pos + Vector3(0, h * 0.5f, -h * 0.1f), Color::Rgb(90, 84, 110), Vector3(inclinazione, 0, 0),
             Vector3(h * 0.08f, h * 0.35f, h * 0.02f));
}

// Four long ellipsoids cross at 0, 45, 90 and 135 degrees, and their eight ends form the ribs. The
// ribs reach 0.625r from the centre, a distance the glowing faces in Base depend on.
void Zucca(Composizione& c, const Vector3& pos, float r) {
  for (int i = 0; i < 4; ++i)
    c.Aggiungi(Forme::Sfera(), pos + Vector3(0, r * 0.45f, 0), kZucca, Vector3(0, 45.0f * static_cast<float>(i), 0),
               Vector3(r * 1.25f, r * 0.9f, r * 0.7f));
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, r * 0.95f, 0), Color::Rgb(70, 110, 40), Vector3(0, 0, 12), Vector3(r * 0.16f, r * 0.35f, r * 0.16f));
}

// The pumpkins at the ladder's foot: position and size.
std::vector<Vector4> Zucche() {
  std::vector<Vector4> v;
  // The fixed seed gives the same list on each call. Base calls this once for the bodies and once
  // for the faces, and the two meshes line up only because both lists agree.
  Dadi d(29);
  for (int i = 0; i < 7; ++i) v.emplace_back(7.5f + d.Range(-70, 70), 0, d.Range(-8, 40), d.Range(2.2f, 3.5f));
  return v;
}

// The body is modelled around the origin and looks towards -Z, the side where the eyes break
// through the front of the head.
std::shared_ptr<Mesh> CorpoPipistrello() {
  return MeshCondivisa("SpookyPipistrelloCorpo", [](Composizione& c) {
    const Color nero = Color::Rgb(40, 28, 52);
    c.Aggiungi(Forme::Sfera(), Vector3(0), nero, Vector3(0), Vector3(1.4f, 1.8f, 1.4f));
    c.Aggiungi(Forme::Sfera(), Vector3(0, 1.2f, -0.2f), nero, Vector3(0), Vector3(1.2f));
    for (float s : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Cono(), Vector3(s * 0.4f, 1.95f, -0.2f), nero, Vector3(0, 0, -s * 15), Vector3(0.4f, 0.8f, 0.3f));
      c.Aggiungi(Forme::Sfera(), Vector3(s * 0.28f, 1.3f, -0.7f), Color::Rgb(255, 220, 60), Vector3(0), Vector3(0.28f));
    }
  });
}

// Only one wing is modelled, reaching out along +X with its root near the origin. Volatile
// receives it separately from the body.
std::shared_ptr<Mesh> AlaPipistrello() {
  return MeshCondivisa("SpookyPipistrelloAla", [](Composizione& c) {
    const Color membrana = Color::Rgb(66, 44, 86);
    // Three scallops make the bat's jagged wing edge.
    for (int i = 0; i < 3; ++i) {
      // The centres fall at x = 0.9, 2.0 and 3.1. Each scallop is 1.6 wide, so neighbours overlap
      // by about 0.5 and leave no holes while they shrink and drop towards the tip.
      const float x = 0.9f + 1.1f * static_cast<float>(i);
      c.Aggiungi(Forme::Sfera(), Vector3(x, 0.5f - 0.25f * static_cast<float>(i), 0), membrana, Vector3(0, 0, -10.0f * static_cast<float>(i)),
                 Vector3(1.6f, 2.2f - 0.4f * static_cast<float>(i), 0.25f));
    }
    // The arm bone slopes from about (0.16, 1.77) at the body to (3.64, 0.83) at the tip,
    // following the tops of the scallops.
    c.Aggiungi(Forme::Cilindro(), Vector3(1.9f, 1.3f, 0), Color::Rgb(40, 28, 52), Vector3(0, 0, 75), Vector3(0.2f, 3.6f, 0.2f));
  });
}

void Base(GameObject* go) {
  Parte(go, "Cimitero", MeshCondivisa("SpookyBase", [](Composizione& c) {
    Suolo(c, 0.0f, 1200.0f, kTerra);
    // Hills, trees and tombstones share this generator in that order, so changing the number of
    // hills also moves everything placed after them. Tree shapes and pumpkins have seeds of their
    // own.
    Dadi d(13);
    // Dark hills far behind, one with a crooked house on top.
    for (int i = 0; i < 12; ++i) {
      const float r = d.Range(90, 220);
      Collina(c, Vector3(d.Range(-700, 700), -r * 0.45f, d.Range(240, 900)), Vector3(r, r * 0.7f, r * 0.8f),
              Color::Lerp(Color::Rgb(44, 30, 64), Color::Rgb(76, 52, 100), d.Valore()));
    }
    // The house parts are offsets from the centre of the main block, so moving this point moves
    // the whole house. The block is 70 tall, and the roof's lower edge, 55 - 20 = 35 above the
    // centre, meets its top.
    const Vector3 casa(-210, 70, 520);
    c.Aggiungi(Forme::Cubo(), casa, Color::Rgb(40, 30, 56), Vector3(0, 0, 4), Vector3(60, 70, 50));
    c.Aggiungi(Forme::Piramide(), casa + Vector3(0, 55, 0), Color::Rgb(30, 22, 44), Vector3(0, 45, 6), Vector3(66, 40, 66));
    c.Aggiungi(Forme::Cubo(), casa + Vector3(34, 30, 0), Color::Rgb(40, 30, 56), Vector3(0, 0, -3), Vector3(22, 130, 22));
    c.Aggiungi(Forme::Cono(), casa + Vector3(34, 112, 0), Color::Rgb(30, 22, 44), Vector3(0, 0, -6), Vector3(30, 40, 30));
    // Each window sits one unit in front of its wall: the block is 25 deep from the centre to the
    // front and the tower 11, hence -26 and -12.
    for (const Vector3& f : {Vector3(-14, 8, -26), Vector3(14, 8, -26), Vector3(34, 60, -12)})
      c.Aggiungi(Forme::Cubo(), casa + f, Color::Rgb(255, 210, 90), Vector3(0), Vector3(9, 12, 1));
    for (int i = 0; i < 16; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // Trees alternate sides of x = 7.5 and stay at least 45 away from it, which keeps the middle
      // clear. The tombstones below do the same with a gap of 28.
      AlberoStorto(c, Vector3(7.5f + lato * d.Range(45, 260), 0, d.Range(25, 280)), d.Range(24, 46), 100 + i);
    }
    for (int i = 0; i < 14; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      Lapide(c, Vector3(7.5f + lato * d.Range(28, 120), 0, d.Range(8, 90)), d.Range(5, 9), d.Range(-12, 12));
    }
    for (const Vector4& z : Zucche()) Zucca(c, Vector3(z), z.w);
    Sparsi(c, Forme::Sfera(), Vector3(7.5f, 0.3f, 30), Vector3(80, 0, 50), 40, 0.6f, 1.2f, Color::Rgb(120, 90, 140),
           Color::Rgb(80, 60, 100), 23);
  }));
  // The pumpkins' faces glow, drawn with the light material over the bodies.
  Parte(go, "Lumi", MeshCondivisa("SpookyLumi", [](Composizione& c) {
    const Color fiamma = Color::Rgb(255, 236, 120);
    for (const Vector4& z : Zucche()) {
      // The face is placed at 0.62 of the size, almost level with the front rib at 0.625, so the
      // features break through the skin. For size 3 that is 1.86 in front of the centre and 1.5
      // up.
      const Vector3 fronte = Vector3(z) + Vector3(0, z.w * 0.5f, -z.w * 0.62f);
      for (float s : {-1.0f, 1.0f})
        c.Aggiungi(Forme::Piramide(), fronte + Vector3(s * z.w * 0.3f, z.w * 0.12f, 0), fiamma, Vector3(-90, 0, 0),
                   Vector3(z.w * 0.22f, z.w * 0.1f, z.w * 0.22f));
      c.Aggiungi(Forme::Cubo(), fronte + Vector3(0, -z.w * 0.18f, 0), fiamma, Vector3(0, 0, 0), Vector3(z.w * 0.6f, z.w * 0.12f, z.w * 0.1f));
    }
  }), Vector3(0), true);
}

void Ancorati(GameObject* go) {
  Parte(go, "Luna", MeshCondivisa("SpookyLuna", [](Composizione& c) {
    c.Aggiungi(Forme::SferaLiscia(), Vector3(150, 230, 760), Color::Rgb(255, 246, 210), Vector3(0), Vector3(130));
  }), Vector3(0), true);
  Parte(go, "Crateri", MeshCondivisa("SpookyCrateri", [](Composizione& c) {
    // The craters must move with the moon. At the first one the moon's surface is near z = 702,
    // and the flat disc ends at 699, so it floats just in front and stays visible.
    for (const Vector3& p : {Vector3(128, 250, 696), Vector3(176, 214, 697), Vector3(160, 262, 700)})
      c.Aggiungi(Forme::SferaLiscia(), p, Color::Rgb(226, 214, 190), Vector3(0), Vector3(22, 22, 6));
  }), Vector3(0), true);
  Parte(go, "Nuvole", MeshCondivisa("SpookyNuvole", [](Composizione& c) {
    Dadi d(17);
    for (int i = 0; i < 12; ++i) {
      const float lato = i % 2 ? 1.0f : -1.0f;
      // At z 380 to 620 the clouds are nearer than the moon, whose front is at 695, so they can
      // drift across its face but never sink into it.
      Nuvola(c, Vector3(7.5f + lato * d.Range(110, 320), d.Range(-120, 320), d.Range(380, 620)), d.Range(26, 50),
             kNuvolaNotte, 200 + i);
    }
  }));
  Atmosfera(go, "Lucciole", Vector3(7.5f, 20, 60), 90.0f, -0.6f, 0.9f, Color::Rgb(210, 255, 120), Color::Rgb(255, 230, 120), 6.0f);
}

void Pipistrelli(GameObject* go) {
  TransizioneVolante(go);
  const Vector3 stormo[4] = {{-10, 20, -4}, {-2, 27, -6}, {6, 21, -3}, {12, 29, -5}};
  // The last argument grows by 0.23 per bat, so no two bats of the flock get the same value.
  for (int i = 0; i < 4; ++i)
    Volatile(go, stormo[i], CorpoPipistrello(), AlaPipistrello(), 1.1f, 4.5f, 0.23f * static_cast<float>(i));
}

void Fantasma(GameObject* go) {
  TransizioneVolante(go);
  // The ghost has a child object of its own, so the floating and swaying applied below move only
  // the sheet; the accompanying bat hangs from go directly.
  GameObject* f = GameObject::Create("Fantasma", go->GetTransform());
  Parte(f, "Lenzuolo", MeshCondivisa("SpookyFantasma", [](Composizione& c) {
    const Color lenzuolo = Color::Rgb(240, 236, 255);
    c.Aggiungi(Forme::SferaLiscia(), Vector3(0, 8, 0), lenzuolo, Vector3(0), Vector3(10, 11, 9));
    c.Aggiungi(Forme::Cono(), Vector3(0, 1, 0), lenzuolo, Vector3(180, 0, 0), Vector3(11, 12, 10));
    // The sheet's wavy hem.
    for (int i = 0; i < 5; ++i) {
      // The angles 36, 108, 180, 252 and 324 spread the five lumps evenly around an ellipse
      // slightly wider than it is deep.
      const float a = glm::radians(36.0f + 72.0f * static_cast<float>(i));
      c.Aggiungi(Forme::Sfera(), Vector3(std::cos(a) * 4.3f, -4.2f, std::sin(a) * 3.8f), lenzuolo, Vector3(0), Vector3(3.2f, 3.6f, 3.2f));
    }
    for (float s : {-1.0f, 1.0f}) {
      c.Aggiungi(Forme::Sfera(), Vector3(s * 2.0f, 9, -4.2f), Color::Rgb(30, 20, 40), Vector3(0), Vector3(1.8f, 2.6f, 1.0f));
      c.Aggiungi(Forme::Sfera(), Vector3(s * 6.2f, 3, -0.5f), lenzuolo, Vector3(0, 0, s * 40), Vector3(2.4f, 5.0f, 2.4f));
    }
    c.Aggiungi(Forme::Sfera(), Vector3(0, 5.6f, -4.3f), Color::Rgb(30, 20, 40), Vector3(0), Vector3(1.6f, 2.0f, 1.0f));
  }));
  Fluttua(f, Vector3(0, 4, 0), 0.3f, 0.0f);
  Ondeggia(f, 8.0f, 0.35f);
  Volatile(go, Vector3(-14, 14, 4), CorpoPipistrello(), AlaPipistrello(), 0.9f, 4.8f, 0.5f);
}

void Tunnel(GameObject* go) {
  Parte(go, "Rami", MeshCondivisa("SpookyTunnel", [](Composizione& c) {
    // Bare branches reaching in from both sides, and a web in one fork.
    for (float lato : {-1.0f, 1.0f}) {
      // The branches are centred 58 to either side and lean inwards. The main one is 44 long at 78
      // degrees, so its tip stops about 36 from the centre line and the passage stays open.
      const float x = 7.5f + lato * 58.0f;
      c.Aggiungi(Forme::Cono(), Vector3(x, 0, 40), kLegnoMorto, Vector3(0, 0, lato * 78), Vector3(3.0f, 44, 3.0f));
      c.Aggiungi(Forme::Cono(), Vector3(x - lato * 12.0f, 8, 40), kLegnoMorto, Vector3(0, 0, lato * 40), Vector3(1.4f, 18, 1.4f));
      c.Aggiungi(Forme::Cono(), Vector3(x - lato * 6.0f, -7, 42), kLegnoMorto, Vector3(0, 0, lato * 120), Vector3(1.2f, 14, 1.2f));
    }
    // The web hangs two units in front of the left branch. Three upright rings are crossed by four
    // strips through the centre, which read as eight spokes.
    const Vector3 ragnatela(-42, 4, 38);
    for (int i = 0; i < 3; ++i)
      c.Aggiungi(Forme::Anello(), ragnatela, Color::Rgb(220, 220, 240), Vector3(90, 0, 0), Vector3(4.0f + 4.0f * static_cast<float>(i), 0.2f, 4.0f + 4.0f * static_cast<float>(i)));
    for (int i = 0; i < 4; ++i)
      c.Aggiungi(Forme::Cubo(), ragnatela, Color::Rgb(220, 220, 240), Vector3(0, 0, 45.0f * static_cast<float>(i)), Vector3(0.25f, 14, 0.25f));
  }));
}

void Menu(GameObject* go) {
  TransizioneVolante(go);
  Volatile(go, Vector3(0), CorpoPipistrello(), AlaPipistrello(), 1.6f, 4.0f, 0.0f);
}

}  // namespace

// The builders above are local to this file, so these registrations are the only way to reach them
// from outside. A new builder needs its own line here.
void RegistraSpooky() {
  Registra(kA, "Base", Base);
  Registra(kA, "Ancorati", Ancorati);
  Registra(kA, "Volanti1", Pipistrelli);
  Registra(kA, "Volanti2", Fantasma);
  Registra(kA, "Tunnel", Tunnel);
  Registra(kA, "Menu", Menu);
}

}  // namespace vc::scenari
