// Skins 12 to 17.
#include "presentation/GeometriaMano.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "scenes/skin/DisegniSkin.h"
#include "scenes/skin/ModelloMano.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace vc::disegni {

namespace {

constexpr HandFinger kQuattroDita[4] = {HandFinger::Index, HandFinger::Middle, HandFinger::Ring, HandFinger::Little};

}  // namespace

// A spacesuit glove: puffy white fabric, grey grip pads, a blue and orange
// locking ring and a small control panel on the wrist.
std::vector<std::shared_ptr<Material>> Astronauta(ModelloMano& m) {
  const Color bianco = Color::Rgb(242, 244, 248), grigio = Color::Rgb(150, 156, 168), blu = Color::Rgb(48, 100, 210),
              arancio = Color::Rgb(246, 140, 36), pannello = Color::Rgb(44, 48, 56);
  StileCorpo s;
  s.dorso = s.polso = bianco;
  s.palmo = grigio;
  s.unghie = Color::Clear();
  s.raggioDita = 1.22f;
  s.spessorePalmo = 2.8f;
  s.raggioPolso = 1.95f;
  m.Corpo(s);
  for (HandFinger f : GeometriaMano::dita) {
    m.Guscio(0, f, 2, 0.45f, 0.85f, 1.3f, grigio);  // fingertip caps
    for (int j = 0; j < 2; ++j) m.Guscio(0, f, j, 0.92f, 0.98f, 1.3f, grigio);  // joint folds
  }
  for (int i = 0; i < 3; ++i)
    m.Anello(0, {0, -3.0f - i * 1.5f, 0.15f}, {0, 1, 0}, 2.0f, 0.3f, ModelloMano::ossoPolso, Color::Rgb(222, 226, 232), 0.82f);
  m.Fascia(1, {0, -1.3f, 0.15f}, {0, 0.3f, 0.15f}, 2.25f, ModelloMano::ossoPolso, blu, 0.84f, 18);
  m.Anello(1, {0, 0.35f, 0.15f}, {0, 1, 0}, 2.2f, 0.24f, ModelloMano::ossoPolso, arancio, 0.84f);
  m.Piastra(1, {0, -0.5f, -1.95f}, {1.9f, 1.1f, 0.4f}, {0, 0, 0}, 0.12f, ModelloMano::ossoPolso, pannello);
  const Color luci[3] = {Color::Rgb(255, 60, 60), Color::Rgb(80, 255, 110), Color::Rgb(255, 220, 60)};
  for (int i = 0; i < 3; ++i)
    m.Sfera(2, {-0.55f + i * 0.55f, -0.5f, -2.18f}, Vector3(0.18f, 0.18f, 0.1f), ModelloMano::ossoPolso, luci[i], 6);
  return {Materiale("Skin_Astronauta", lucentezzaLeggendaria), Materiale("Skin_Astronauta_Anello", 0.95f),
          Materiale("Skin_Astronauta_Luci", 0.2f, 0.85f)};
}

// A severed hand: grey-green skin, bluish nails, a stitched scar and a red
// stump with the bone showing.
std::vector<std::shared_ptr<Material>> Mozzata(ModelloMano& m) {
  const Color pelle = Color::Rgb(172, 192, 158), palmo = Color::Rgb(190, 200, 168), punti = Color::Rgb(44, 30, 34),
              sangue = Color::Rgb(176, 16, 28), osso = Color::Rgb(236, 228, 206);
  StileCorpo s;
  s.dorso = s.polso = pelle;
  s.palmo = palmo;
  s.unghie = Color::Rgb(118, 140, 176);
  s.lunghezzaPolso = 2.6f;
  m.Corpo(s);
  m.Fascia(1, {0, -3.7f, 0.15f}, {0, -3.2f, 0.15f}, 1.45f, ModelloMano::ossoPolso, sangue, 0.8f);
  m.Sfera(1, {0, -3.8f, 0.15f}, {1.3f, 0.45f, 1.0f}, ModelloMano::ossoPolso, sangue);
  m.Capsula(1, {0.2f, -4.5f, 0.15f}, {0.2f, -3.5f, 0.15f}, 0.45f, ModelloMano::ossoPolso, osso);
  for (Vector3 g : {Vector3(-0.8f, -4.5f, -0.3f), Vector3(0.9f, -5.0f, 0.1f)})
    m.Sfera(1, g, Vector3(0.26f, 0.34f, 0.26f), ModelloMano::ossoPolso, sangue, 6);
  // Stitches all round the wrist, along a scar on the back and across the palm.
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / 16;
    const Vector3 c(std::cos(a) * 1.5f, -0.4f, 0.15f + std::sin(a) * 1.18f);
    m.Barra(0, c - Vector3(0, 0.45f, 0), c + Vector3(0, 0.45f, 0), {0.16f, 0.16f}, 0.04f, ModelloMano::ossoPolso, punti);
  }
  m.Barra(0, {-1.8f, 2.0f, -1.05f}, {1.4f, 5.0f, -1.05f}, {0.14f, 0.12f}, 0.04f, ModelloMano::ossoPalmo, punti);
  for (int i = 0; i < 5; ++i) {
    const Vector3 c = Vector3(-1.8f, 2.0f, -1.05f) + Vector3(3.2f, 3.0f, 0) * ((i + 0.5f) / 5);
    m.Barra(0, c + Vector3(-0.35f, 0.38f, -0.02f), c + Vector3(0.35f, -0.38f, -0.02f), {0.14f, 0.12f}, 0.04f,
            ModelloMano::ossoPalmo, punti);
  }
  m.Barra(0, {-2.2f, 4.6f, 1.32f}, {1.9f, 2.4f, 1.32f}, {0.14f, 0.12f}, 0.04f, ModelloMano::ossoPalmo, punti);
  for (int i = 0; i < 5; ++i) {
    const Vector3 c = Vector3(-2.2f, 4.6f, 1.32f) + Vector3(4.1f, -2.2f, 0) * ((i + 0.5f) / 5);
    m.Barra(0, c + Vector3(-0.3f, -0.45f, 0.02f), c + Vector3(0.3f, 0.45f, 0.02f), {0.14f, 0.12f}, 0.04f,
            ModelloMano::ossoPalmo, punti);
  }
  return {Materiale("Skin_Mozzata", lucentezzaEpica), Materiale("Skin_Mozzata_Sangue", 0.85f)};
}

// A bright yellow cartoon hand coming out of a white shirt cuff with a button.
std::vector<std::shared_ptr<Material>> Homer(ModelloMano& m) {
  const Color giallo = Color::Rgb(255, 214, 20), palmo = Color::Rgb(255, 226, 86), bianco = Color::Rgb(248, 248, 244),
              bottone = Color::Rgb(170, 176, 188);
  StileCorpo s;
  s.dorso = s.polso = giallo;
  s.palmo = palmo;
  s.unghie = Color::Clear();
  s.raggioDita = 1.12f;
  m.Corpo(s);
  m.Fascia(0, {0, -7.6f, 0.15f}, {0, -1.4f, 0.15f}, 1.9f, ModelloMano::ossoPolso, bianco, 0.82f);
  m.Anello(0, {0, -1.45f, 0.15f}, {0, 1, 0}, 1.9f, 0.22f, ModelloMano::ossoPolso, bianco, 0.82f);
  m.Sfera(0, {1.15f, -2.4f, -1.45f}, Vector3(0.3f, 0.3f, 0.16f), ModelloMano::ossoPolso, bottone, 8);
  return {Materiale("Skin_Homer", lucentezzaComune)};
}

// A bee: yellow and black stripes, fuzz at the wrist and two small wings.
std::vector<std::shared_ptr<Material>> Ape(ModelloMano& m) {
  const Color giallo = Color::Rgb(252, 198, 24), nero = Color::Rgb(36, 30, 26), ala = Color::Rgb(206, 238, 255),
              pelo = Color::Rgb(240, 176, 20);
  StileCorpo s;
  s.dorso = s.polso = giallo;
  s.palmo = Color::Rgb(236, 180, 20);
  s.unghie = Color::Clear();
  m.Corpo(s);
  for (HandFinger f : GeometriaMano::dita) m.Guscio(0, f, 1, 0.05f, 0.95f, 1.08f, nero);
  for (float y : {2.0f, 4.6f}) m.Palmo(0, {0, y, 0.15f}, {6.12f, 1.05f, 2.5f}, 0.3f, nero, nero);
  for (float y : {-6.2f, -3.6f}) m.Fascia(0, {0, y, 0.15f}, {0, y + 1.2f, 0.15f}, 1.58f, ModelloMano::ossoPolso, nero, 0.8f);
  for (int i = 0; i < 12; ++i) {
    const float a = Mathf::PI * 2 * i / 12;
    m.Sfera(0, {std::cos(a) * 1.5f, -1.0f, 0.15f + std::sin(a) * 1.2f}, Vector3(0.5f), ModelloMano::ossoPolso, pelo, 6);
  }
  // Wings on the back of the wrist, spread to both sides.
  for (float lato : {-1.0f, 1.0f}) {
    const Matrix4 t = glm::translate(Matrix4(1.0f), Vector3(lato * 2.3f, 0.4f, -1.7f)) *
                      glm::mat4_cast(QuaternionFromEuler({0, lato * 20.0f, lato * -35.0f}));
    m.Pezzo(1, MeshFactory::Sphere(1.0f, 12, 8), t * glm::scale(Matrix4(1.0f), Vector3(1.3f, 2.2f, 0.16f)),
            ModelloMano::ossoPolso, ala);
  }
  return {Materiale("Skin_Ape", lucentezzaLeggendaria), Materiale("Skin_Ape_Ali", 0.9f, 0.35f)};
}

// A plate gauntlet: steel plates on every segment and across the back,
// gold trim and rivets, a flared cuff of overlapping lames over dark mail.
std::vector<std::shared_ptr<Material>> Armatura(ModelloMano& m) {
  const Color acciaio = Color::Rgb(196, 202, 214), maglia = Color::Rgb(82, 86, 96), oro = Color::Rgb(226, 176, 58);
  StileCorpo s;
  s.dorso = s.palmo = s.polso = maglia;
  s.unghie = Color::Clear();
  s.slotDita = 1;
  s.slotPalmo = 1;
  m.Corpo(s);
  for (HandFinger f : GeometriaMano::dita)
    for (int j = 0; j < 3; ++j) m.Guscio(0, f, j, j == 0 ? 0.1f : 0.0f, 0.92f, 1.2f, acciaio);
  // Three overlapping lames across the back of the hand.
  for (int i = 0; i < 3; ++i)
    m.Piastra(0, {0, 2.2f + i * 1.55f, -1.15f - i * 0.05f}, {6.3f, 1.9f, 0.7f}, {-6, 0, 0}, 0.3f,
              ModelloMano::ossoPalmo, acciaio);
  m.Piastra(2, {0, 5.9f, -1.35f}, {6.1f, 0.3f, 0.4f}, {0, 0, 0}, 0.12f, ModelloMano::ossoPalmo, oro);
  for (float x : {-2.6f, 2.6f})
    for (float y : {2.0f, 3.55f, 5.1f}) m.Sfera(2, {x, y, -1.55f}, Vector3(0.2f), ModelloMano::ossoPalmo, oro, 6);
  // The flared cuff: lames widening towards the elbow, gold-rimmed.
  const float raggi[3] = {1.85f, 2.1f, 2.35f};
  for (int i = 0; i < 3; ++i) {
    const float y1 = 0.6f - i * 1.3f;
    m.Fascia(0, {0, y1 - 1.4f, 0.15f}, {0, y1, 0.15f}, raggi[i], ModelloMano::ossoPolso, acciaio, 0.82f, 16);
    m.Anello(2, {0, y1, 0.15f}, {0, 1, 0}, raggi[i], 0.16f, ModelloMano::ossoPolso, oro, 0.82f);
  }
  return {Materiale("Skin_Armatura", lucentezzaLeggendaria + 0.1f), Materiale("Skin_Armatura_Maglia", 0.3f),
          Materiale("Skin_Armatura_Oro", 0.95f)};
}

// A biker's glove: black leather, red racing stripes, a hard knuckle guard,
// finger plates and a wrist strap with a red tab.
std::vector<std::shared_ptr<Material>> Motociclista(ModelloMano& m) {
  const Color cuoio = Color::Rgb(34, 34, 40), palmo = Color::Rgb(70, 70, 78), rosso = Color::Rgb(222, 32, 36),
              guscio = Color::Rgb(78, 82, 92);
  StileCorpo s;
  s.dorso = s.polso = cuoio;
  s.palmo = palmo;
  s.unghie = Color::Clear();
  s.raggioDita = 1.08f;
  s.spessorePalmo = 2.5f;
  m.Corpo(s);
  for (HandFinger f : {HandFinger::Index, HandFinger::Middle})
    for (int j = 0; j < 2; ++j)
      m.Capsula(0, ModelloMano::SuDito(f, j, 0.05f, 0, ModelloMano::RaggioSegmento(f, j) * 1.05f),
                ModelloMano::SuDito(f, j, 0.95f, 0, ModelloMano::RaggioSegmento(f, j) * 1.05f), 0.16f,
                ModelloMano::Osso(f, j), rosso);
  m.Barra(0, {-2.4f, 1.2f, -1.22f}, {2.0f, 5.2f, -1.22f}, {0.5f, 0.18f}, 0.06f, ModelloMano::ossoPalmo, rosso);
  // The knuckle guard with a bump over each knuckle.
  m.Piastra(1, {0, 5.45f, -1.25f}, {5.6f, 1.4f, 0.7f}, {0, 0, 0}, 0.4f, ModelloMano::ossoPalmo, guscio);
  for (HandFinger f : kQuattroDita) {
    const Vector3 k = ModelloMano::Giunto(f, 0);
    m.Sfera(1, {k.x, 5.5f, -1.6f}, {0.55f, 0.5f, 0.35f}, ModelloMano::ossoPalmo, guscio, 8);
    m.Piastra(1, ModelloMano::SuDito(f, 0, 0.55f, 0, ModelloMano::RaggioSegmento(f, 0) * 1.0f),
              {1.2f, 0.9f, 0.35f}, {0, 0, 0}, 0.15f, ModelloMano::Osso(f, 0), guscio);
  }
  m.Fascia(0, {0, -0.6f, 0.15f}, {0, 0.5f, 0.15f}, 1.66f, ModelloMano::ossoPolso, palmo, 0.8f);
  m.Piastra(0, {1.2f, -0.05f, -1.4f}, {1.0f, 0.9f, 0.3f}, {0, 0, 0}, 0.12f, ModelloMano::ossoPolso, rosso);
  // The padded red palm with its grip ridges: what a climbing hand shows.
  m.Piastra(0, {0, 3.3f, 1.42f}, {4.6f, 3.4f, 0.35f}, {0, 0, 0}, 0.3f, ModelloMano::ossoPalmo, rosso);
  for (int i = 0; i < 3; ++i)
    m.Barra(0, {-2.0f, 2.3f + i * 1.0f, 1.62f}, {2.0f, 2.3f + i * 1.0f, 1.62f}, {0.22f, 0.14f}, 0.05f,
            ModelloMano::ossoPalmo, cuoio);
  return {Materiale("Skin_Motociclista", lucentezzaEpica), Materiale("Skin_Motociclista_Guscio", 0.85f)};
}

}  // namespace vc::disegni
