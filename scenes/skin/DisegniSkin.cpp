#include "scenes/skin/DisegniSkin.h"

#include "presentation/GeometriaMano.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "scenes/skin/ModelloMano.h"

#include <cmath>
#include <string>

namespace vc::disegni {

namespace {

constexpr HandFinger kQuattroDita[4] = {HandFinger::Index, HandFinger::Middle, HandFinger::Ring, HandFinger::Little};

}  // namespace

std::shared_ptr<Material> Materiale(const char* nome, float lucentezza, float emissione) {
  auto m = Material::Create("Toon", nome);
  if (!m) return m;
  m->SetMainColor(Color::White());
  m->SetFloat("Gloss", lucentezza);
  m->SetFloat("Emission", emissione);
  return m;
}

AspettoSkin Disegna(Skin skin) {
  using Design = std::vector<std::shared_ptr<Material>> (*)(ModelloMano&);
  static constexpr Design kDesign[kNumeroSkin] = {Normale,  Punk,   Scheletro, Carcerato,  Topolino, Palombaro,
                                                  Rana,     Robot,  Inuit,     Tentacolo,  Pirata,   Mummia,
                                                  Astronauta, Mozzata, Homer,  Ape,        Armatura, Motociclista};
  AspettoSkin a;
  if (!IsSkinValida(skin)) return a;
  ModelloMano m(3);
  a.materiali = kDesign[static_cast<int>(skin)](m);
  a.mesh = m.Costruisci("Skin_" + std::string(NomeSkin(skin)));
  // Slots past the materials stay empty in the mesh: trim them so every
  // sub-mesh has a material and none is drawn twice.
  a.mesh->SetSubMeshCount(static_cast<int>(a.materiali.size()));
  return a;
}

// A plain cartoon hand: warm skin, pink nails, nothing else.
std::vector<std::shared_ptr<Material>> Normale(ModelloMano& m) {
  StileCorpo s;
  m.Corpo(s);
  return {Materiale("Skin_Normale", lucentezzaComune)};
}

// Black fingerless leather glove, silver studs on the knuckles and the back,
// a red spiked wristband.
std::vector<std::shared_ptr<Material>> Punk(ModelloMano& m) {
  const Color pelle = Color::Rgb(245, 204, 172), cuoio = Color::Rgb(32, 30, 36), argento = Color::Rgb(215, 220, 230),
              rosso = Color::Rgb(215, 25, 70);
  StileCorpo s;
  s.dorso = pelle;
  s.unghie = Color::Rgb(40, 20, 60);  // painted black-violet
  s.polso = pelle;
  m.Corpo(s);
  m.Palmo(0, {0, 3.55f, 0.15f}, {6.25f, 5.5f, 2.7f}, 1.1f, cuoio, cuoio);
  for (HandFinger f : kQuattroDita) m.Guscio(0, f, 0, 0.05f, 0.55f, 1.14f, cuoio);
  m.Guscio(0, HandFinger::Thumb, 0, 0.0f, 0.5f, 1.12f, cuoio);
  // Studs: one on each knuckle, a diamond of four on the back.
  for (HandFinger f : kQuattroDita) {
    const Vector3 k = ModelloMano::Giunto(f, 0);
    m.Cono(1, {k.x, k.y - 0.3f, -1.05f}, {k.x, k.y - 0.3f, -2.15f}, 0.42f, ModelloMano::ossoPalmo, argento);
  }
  for (Vector2 p : {Vector2(0, 4.4f), Vector2(-1.1f, 3.3f), Vector2(1.1f, 3.3f), Vector2(0, 2.2f)})
    m.Cono(1, {p.x, p.y, -1.2f}, {p.x, p.y, -2.0f}, 0.34f, ModelloMano::ossoPalmo, argento);
  // The wristband with a ring of spikes.
  m.Fascia(0, {0, -1.6f, 0.15f}, {0, 0.2f, 0.15f}, 1.75f, ModelloMano::ossoPolso, rosso, 0.8f);
  for (int i = 0; i < 8; ++i) {
    const float a = Mathf::PI * 2 * i / 8;
    const Vector3 base(std::cos(a) * 1.65f, -0.7f, 0.15f + std::sin(a) * 1.3f);
    const Vector3 dir(std::cos(a), 0, std::sin(a) * 0.8f);
    m.Cono(1, base, base + dir * 1.1f, 0.32f, ModelloMano::ossoPolso, argento);
  }
  return {Materiale("Skin_Punk", lucentezzaRara), Materiale("Skin_Punk_Borchie", 0.9f)};
}

// Bones only: a forearm of two bones, a knot of wrist bones, five thin
// metacarpals and knobbly finger bones; the background shows between them.
std::vector<std::shared_ptr<Material>> Scheletro(ModelloMano& m) {
  const Color osso = Color::Rgb(238, 230, 205), ombra = Color::Rgb(196, 184, 152);
  for (float x : {-0.75f, 0.75f}) {
    m.Capsula(0, {x, -7.5f, 0.15f}, {x * 0.8f, 0.2f, 0.15f}, 0.48f, ModelloMano::ossoPolso, osso);
    m.Sfera(0, {x * 0.8f, 0.3f, 0.15f}, Vector3(0.72f), ModelloMano::ossoPolso, osso);
  }
  // Carpals.
  for (Vector3 c : {Vector3(-0.9f, 1.35f, 0.1f), Vector3(0.1f, 1.25f, 0.2f), Vector3(1.0f, 1.4f, 0.1f),
                    Vector3(-0.45f, 2.05f, 0.2f), Vector3(0.55f, 2.1f, 0.15f)})
    m.Sfera(0, c, {0.62f, 0.52f, 0.5f}, ModelloMano::ossoPalmo, ombra);
  // Metacarpals from the wrist knot to each knuckle.
  for (HandFinger f : kQuattroDita) {
    const Vector3 k = ModelloMano::Giunto(f, 0);
    m.Capsula(0, {k.x * 0.35f, 2.2f, 0.15f}, k - Vector3(0, 0.35f, 0), 0.36f, ModelloMano::ossoPalmo, osso);
  }
  m.Capsula(0, {-0.9f, 1.6f, 0.2f}, ModelloMano::Giunto(HandFinger::Thumb, 0), 0.4f, ModelloMano::ossoPalmo, osso);
  for (HandFinger f : GeometriaMano::dita) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 a = ModelloMano::Giunto(f, j), b = ModelloMano::Giunto(f, j + 1);
      const Vector3 d = glm::normalize(b - a);
      const float r = ModelloMano::RaggioSegmento(f, j) * 0.5f;
      m.Capsula(0, a + d * (r * 0.8f), b - d * (r * (j == 2 ? 1.0f : 0.8f)), r, ModelloMano::Osso(f, j), osso);
      m.Sfera(0, a, Vector3(r * 1.45f), ModelloMano::Osso(f, j), ombra, 8);
    }
  }
  return {Materiale("Skin_Scheletro", lucentezzaEpica)};
}

// A black-and-white striped sleeve up to the wrist, a steel handcuff with a
// dangling chain, and dotted prison tattoos on the knuckles.
std::vector<std::shared_ptr<Material>> Carcerato(ModelloMano& m) {
  const Color nero = Color::Rgb(34, 34, 38), bianco = Color::Rgb(238, 236, 226), acciaio = Color::Rgb(150, 158, 172),
              inchiostro = Color::Rgb(40, 60, 120);
  StileCorpo s;
  s.dorso = s.polso = Color::Rgb(226, 184, 152);
  s.palmo = Color::Rgb(222, 166, 140);
  s.unghie = Color::Rgb(205, 182, 168);
  m.Corpo(s);
  for (int i = 0; i < 7; ++i) {
    const float y0 = -7.6f + i * 1.1f;
    m.Fascia(0, {0, y0, 0.15f}, {0, y0 + 1.1f, 0.15f}, 1.8f, ModelloMano::ossoPolso, i % 2 ? bianco : nero, 0.8f);
  }
  m.Anello(1, {0, 0.15f, 0.15f}, {0, 1, 0}, 1.62f, 0.36f, ModelloMano::ossoPolso, acciaio, 0.82f);
  // The chain hangs from the outer side of the cuff, links turned in turn.
  Vector3 c(1.95f, -0.2f, -0.1f);
  for (int i = 0; i < 4; ++i) {
    const Vector3 asse = i % 2 ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
    m.Anello(1, c, asse, 0.45f, 0.14f, ModelloMano::ossoPolso, acciaio);
    c += Vector3(0.3f, -0.75f, -0.1f);
  }
  for (HandFinger f : kQuattroDita)
    m.Sfera(0, ModelloMano::SuDito(f, 0, 0.5f, 0, ModelloMano::RaggioSegmento(f, 0) * 0.93f), {0.3f, 0.3f, 0.12f},
            ModelloMano::Osso(f, 0), inchiostro, 6);
  return {Materiale("Skin_Carcerato", lucentezzaComune), Materiale("Skin_Carcerato_Manetta", 0.8f)};
}

// A white cartoon glove with three stitched lines, a fat rolled cuff and a
// black arm.
std::vector<std::shared_ptr<Material>> Topolino(ModelloMano& m) {
  const Color bianco = Color::Rgb(252, 252, 250), palmo = Color::Rgb(232, 232, 238), cucitura = Color::Rgb(60, 60, 72),
              nero = Color::Rgb(30, 30, 34);
  StileCorpo s;
  s.dorso = bianco;
  s.palmo = palmo;
  s.unghie = Color::Clear();
  s.polso = nero;
  s.raggioDita = 1.12f;
  s.spessorePalmo = 2.6f;
  m.Corpo(s);
  for (float x : {-1.25f, 0.0f, 1.25f})
    m.Barra(0, {x, 2.4f, -1.22f}, {x * 1.1f, 5.2f, -1.22f}, {0.26f, 0.16f}, 0.06f, ModelloMano::ossoPalmo, cucitura);
  m.Anello(0, {0, -0.2f, 0.15f}, {0, 1, 0}, 1.95f, 0.75f, ModelloMano::ossoPolso, bianco, 0.85f);
  m.Fascia(0, {0, -1.0f, 0.15f}, {0, 0.4f, 0.15f}, 2.15f, ModelloMano::ossoPolso, palmo, 0.82f);
  return {Materiale("Skin_Topolino", lucentezzaRara)};
}

// A diver's heavy canvas glove: brass wrist ring with bolts, rubber sleeve,
// brass rivets on the knuckles.
std::vector<std::shared_ptr<Material>> Palombaro(ModelloMano& m) {
  const Color tela = Color::Rgb(178, 150, 104), telaScura = Color::Rgb(138, 112, 78), ottone = Color::Rgb(222, 166, 58),
              gomma = Color::Rgb(66, 72, 80);
  StileCorpo s;
  s.dorso = tela;
  s.palmo = telaScura;
  s.unghie = Color::Clear();
  s.polso = gomma;
  s.raggioDita = 1.18f;
  s.spessorePalmo = 2.7f;
  s.raggioPolso = 1.7f;
  m.Corpo(s);
  // Seams down each finger.
  for (HandFinger f : kQuattroDita)
    for (int j = 0; j < 2; ++j)
      m.Capsula(0, ModelloMano::SuDito(f, j, 0.1f, 0, ModelloMano::RaggioSegmento(f, j) * 1.12f),
                ModelloMano::SuDito(f, j, 0.9f, 0, ModelloMano::RaggioSegmento(f, j) * 1.12f), 0.09f,
                ModelloMano::Osso(f, j), telaScura);
  m.Fascia(1, {0, -0.9f, 0.15f}, {0, 0.5f, 0.15f}, 2.05f, ModelloMano::ossoPolso, ottone, 0.82f);
  for (float y : {-0.9f, 0.5f})
    m.Anello(1, {0, y, 0.15f}, {0, 1, 0}, 2.08f, 0.26f, ModelloMano::ossoPolso, ottone, 0.82f);
  for (int i = 0; i < 8; ++i) {
    const float a = Mathf::PI * 2 * (i + 0.5f) / 8;
    m.Sfera(1, {std::cos(a) * 2.12f, -0.2f, 0.15f + std::sin(a) * 1.72f}, Vector3(0.3f), ModelloMano::ossoPolso, gomma, 6);
  }
  for (HandFinger f : kQuattroDita) {
    const Vector3 k = ModelloMano::Giunto(f, 0);
    m.Sfera(1, {k.x, k.y - 0.5f, -1.3f}, Vector3(0.34f), ModelloMano::ossoPalmo, ottone, 8);
  }
  return {Materiale("Skin_Palombaro", lucentezzaEpica), Materiale("Skin_Palombaro_Ottone", 0.95f)};
}

}  // namespace vc::disegni
