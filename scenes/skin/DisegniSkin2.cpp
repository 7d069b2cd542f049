// Skins 6 to 11.
#include "presentation/GeometriaMano.h"
#include "render/Material.h"
#include "scenes/skin/DisegniSkin.h"
#include "scenes/skin/ModelloMano.h"

#include <cmath>

namespace vc::disegni {

namespace {

// The thumb is left out; loops that must reach it too go through GeometriaMano::dita.
constexpr HandFinger kQuattroDita[4] = {HandFinger::Index, HandFinger::Middle, HandFinger::Ring, HandFinger::Little};

}  // namespace

// A frog's hand: green with darker spots, a pale palm, webbing between the
// fingers and round suction pads on the tips.
std::vector<std::shared_ptr<Material>> Rana(ModelloMano& m) {
  const Color verde = Color::Rgb(86, 190, 64), macchia = Color::Rgb(40, 118, 40), chiaro = Color::Rgb(186, 230, 120),
              membrana = Color::Rgb(150, 212, 96);
  StileCorpo s;
  s.dorso = s.polso = verde;
  s.palmo = chiaro;
  s.unghie = Color::Clear();
  s.raggioDita = 0.92f;
  m.Corpo(s);
  // The spots are flattened along z and sit at negative z, the back of the hand. The height picks
  // the bone, so a spot moves with the part it lies on: y 1.9 goes to the palm, y -1.5 to the
  // wrist.
  for (Vector3 c : {Vector3(-1.3f, 4.5f, -1.0f), Vector3(0.9f, 3.0f, -1.0f), Vector3(-0.4f, 1.9f, -1.0f),
                    Vector3(1.6f, 5.0f, -1.0f), Vector3(0.3f, -1.5f, -1.05f), Vector3(-0.6f, -4.0f, -1.05f)})
    m.Sfera(0, c, {0.62f, 0.55f, 0.22f}, c.y < 1 ? ModelloMano::ossoPolso : ModelloMano::ossoPalmo, macchia, 8);
  // Webbing: a thin membrane from each finger's base towards its neighbour.
  const HandFinger coppie[4][2] = {{HandFinger::Thumb, HandFinger::Index},
                                   {HandFinger::Index, HandFinger::Middle},
                                   {HandFinger::Middle, HandFinger::Ring},
                                   {HandFinger::Ring, HandFinger::Little}};
  for (const auto& c : coppie) {
    // Both anchors lie 55% along the first segment, with no offset from the finger's line.
    const Vector3 a = ModelloMano::SuDito(c[0], 0, 0.55f, 0, 0), b = ModelloMano::SuDito(c[1], 0, 0.55f, 0, 0);
    const Vector3 centro = (a + b) * 0.5f - Vector3(0, 0.25f, 0);
    const float largo = glm::length(b - a);
    // The plate is turned in the xy plane only, so a difference in depth between the two fingers
    // lengthens it but does not tilt it.
    const float angolo = std::atan2(b.y - a.y, b.x - a.x) * Mathf::Rad2Deg;
    // The extra 0.6 sinks the ends into both fingers: anchors 2 apart give a plate 2.6 wide. It is
    // bound to the first finger of the pair alone, so it follows that one when they bend apart.
    m.Piastra(0, centro, {largo + 0.6f, 2.3f, 0.35f}, {0, 0, angolo}, 0.1f, ModelloMano::Osso(c[0], 0), membrana);
  }
  for (HandFinger f : GeometriaMano::dita) {
    const float r = ModelloMano::RaggioSegmento(f, 2) * 1.3f;
    // The pad's centre is drawn back from the tip by 0.45 r. On a finger pointing along y, where
    // the pad's radius is 0.9 r, it still reaches 0.45 r past the tip.
    m.Sfera(0, ModelloMano::Giunto(f, 3) - ModelloMano::Direzione(f) * (r * 0.45f), {r, r * 0.9f, r * 0.95f},
            ModelloMano::Osso(f, 2), chiaro, 10);
  }
  // One material is enough because the details above all go to slot 0. The sheen comes to 0.3 +
  // 0.2 = 0.5.
  return {Materiale("Skin_Rana", lucentezzaRara + 0.2f)};
}

// A robot hand: boxy steel segments with dark joints, a back plate with bolts
// and a glowing core, cyan lights on the fingertips.
std::vector<std::shared_ptr<Material>> Robot(ModelloMano& m) {
  const Color acciaio = Color::Rgb(168, 176, 190), scuro = Color::Rgb(52, 56, 66), piastra = Color::Rgb(118, 128, 146),
              luce = Color::Rgb(70, 225, 255);
  StileCorpo s;
  s.dorso = acciaio;
  s.palmo = piastra;
  s.polso = piastra;
  s.unghie = Color::Clear();
  s.ditaSquadrate = true;
  s.giuntiVisibili = true;
  s.coloreGiunti = scuro;
  // Must match the position of the joints' material in the returned list, as must the slot numbers
  // passed below: 0 steel, 1 dark parts, 2 lights.
  s.slotGiunti = 1;
  s.raggioDita = 0.95f;
  m.Corpo(s);
  m.Piastra(0, {0, 3.6f, -1.05f}, {4.6f, 4.2f, 0.5f}, {0, 0, 0}, 0.2f, ModelloMano::ossoPalmo, piastra);
  for (Vector2 p : {Vector2(-1.9f, 1.8f), Vector2(1.9f, 1.8f), Vector2(-1.9f, 5.4f), Vector2(1.9f, 5.4f)})
    m.Sfera(1, {p.x, p.y, -1.35f}, Vector3(0.26f), ModelloMano::ossoPalmo, scuro, 6);
  // The two ends differ in z instead of y, which turns the cuff shape into a short disc facing out
  // of the back. It ends at -1.5, past the plate's face at -1.3, so the glow is not buried.
  m.Fascia(2, {0, 3.6f, -1.2f}, {0, 3.6f, -1.5f}, 0.95f, ModelloMano::ossoPalmo, luce, 1.0f, 16);
  m.Anello(1, {0, 3.6f, -1.35f}, {0, 0, 1}, 1.15f, 0.2f, ModelloMano::ossoPalmo, scuro);
  for (HandFinger f : GeometriaMano::dita)
    m.Sfera(2, ModelloMano::SuDito(f, 2, 0.55f, 0, ModelloMano::RaggioSegmento(f, 2) * 0.9f), Vector3(0.22f),
            ModelloMano::Osso(f, 2), luce, 6);
  // A palm emitter, glowing at a climbing hand's player.
  m.Piastra(0, {0, 3.6f, 1.3f}, {4.2f, 3.8f, 0.4f}, {0, 0, 0}, 0.2f, ModelloMano::ossoPalmo, acciaio);
  // The same disc on the palm side, with the signs reversed: the plate's face is at 1.5 and the
  // light ends at 1.65.
  m.Fascia(2, {0, 3.6f, 1.4f}, {0, 3.6f, 1.65f}, 0.8f, ModelloMano::ossoPalmo, luce, 1.0f, 16);
  m.Anello(1, {0, 3.6f, 1.55f}, {0, 0, 1}, 1.0f, 0.2f, ModelloMano::ossoPalmo, scuro);
  // Ribbed forearm.
  for (int i = 0; i < 4; ++i)
    m.Anello(1, {0, -1.2f - i * 1.5f, 0.15f}, {0, 1, 0}, 1.55f, 0.22f, ModelloMano::ossoPolso, scuro, 0.8f);
  // The order is the slot order. Only the lights have an emission, so they need a slot of their
  // own.
  return {Materiale("Skin_Robot", lucentezzaEpica + 0.2f), Materiale("Skin_Robot_Giunti", 0.4f),
          Materiale("Skin_Robot_Luci", 0.2f, 0.9f)};
}

// A red knitted glove with a white band of diamonds and a big white fur cuff.
std::vector<std::shared_ptr<Material>> Inuit(ModelloMano& m) {
  const Color lana = Color::Rgb(200, 38, 48), lanaScura = Color::Rgb(160, 26, 36), bianco = Color::Rgb(250, 250, 248),
              pelliccia = Color::Rgb(232, 228, 218);
  StileCorpo s;
  s.dorso = lana;
  s.palmo = lanaScura;
  s.polso = lana;
  s.unghie = Color::Clear();
  s.raggioDita = 1.1f;
  s.spessorePalmo = 2.6f;
  m.Corpo(s);
  // A slab from y 2.8 to 3.8 round the whole palm. Its depth of 2.8 exceeds spessorePalmo, 2.6, so
  // the white shows on both faces instead of lying inside the wool.
  m.Palmo(0, {0, 3.3f, 0.15f}, {6.1f, 1.0f, 2.8f}, 0.3f, bianco, bianco);
  for (float x : {-1.9f, -0.6f, 0.7f, 2.0f})
    m.Piastra(0, {x, 4.7f, -1.32f}, {0.55f, 0.55f, 0.2f}, {0, 0, 45}, 0.05f, ModelloMano::ossoPalmo, bianco);
  for (HandFinger f : kQuattroDita) m.Guscio(0, f, 1, 0.35f, 0.6f, 1.18f, bianco);
  // Fur: a ring of fluffy balls round the cuff, two rows.
  for (int fila = 0; fila < 2; ++fila)
    for (int i = 0; i < 11; ++i) {
      // The second row is shifted by half a step, about 16 of the 33 degrees between balls, so its
      // balls fall under the gaps of the first.
      const float a = Mathf::PI * 2 * (i + 0.5f * fila) / 11;
      const Vector3 c(std::cos(a) * 1.75f, -0.6f - fila * 1.0f, 0.15f + std::sin(a) * 1.4f);
      // Colours alternate along a row and swap between rows. As 11 is odd, the first and last ball
      // of a row meet in the same colour.
      m.Sfera(0, c, Vector3(0.8f, 0.72f, 0.8f), ModelloMano::ossoPolso, (i + fila) % 2 ? bianco : pelliccia, 8);
    }
  return {Materiale("Skin_Inuit", lucentezzaComune)};
}

// A tentacle hand: purple, pink underneath, rows of pale suckers along the
// fingers' sides and darker spots.
std::vector<std::shared_ptr<Material>> Tentacolo(ModelloMano& m) {
  const Color viola = Color::Rgb(150, 58, 168), rosa = Color::Rgb(242, 150, 205), ventosa = Color::Rgb(252, 206, 228),
              macchia = Color::Rgb(98, 32, 120);
  StileCorpo s;
  s.dorso = s.polso = viola;
  s.palmo = rosa;
  s.unghie = Color::Clear();
  s.raggioDita = 0.95f;
  m.Corpo(s);
  for (HandFinger f : GeometriaMano::dita) {
    for (int j = 0; j < 3; ++j) {
      // RaggioSegmento is static and knows nothing of the style, so the 0.95 repeats raggioDita by
      // hand; change both together or the suckers sink in or float.
      const float r = ModelloMano::RaggioSegmento(f, j) * 0.95f;
      // The angle is measured round the finger from its back, so plus and minus 70 degrees give
      // the two sides. Centred at 0.9 r with radius 0.42 r, a sucker stands out by about 0.32 r.
      for (float lato : {-70.0f, 70.0f})
        for (float t : {0.25f, 0.75f})
          m.Sfera(0, ModelloMano::SuDito(f, j, t, lato, r * 0.9f), Vector3(r * 0.42f), ModelloMano::Osso(f, j),
                  ventosa, 6);
    }
    // A pointed tip.
    const Vector3 punta = ModelloMano::Giunto(f, 3);
    // The cone starts 0.5 inside the finger to hide the join and ends 0.7 beyond the tip, along
    // the finger's own direction.
    m.Cono(0, punta - ModelloMano::Direzione(f) * 0.5f, punta + ModelloMano::Direzione(f) * 0.7f,
           ModelloMano::RaggioSegmento(f, 2) * 0.8f, ModelloMano::Osso(f, 2), viola);
  }
  for (Vector3 c : {Vector3(-1.0f, 4.6f, -1.0f), Vector3(1.2f, 3.8f, -1.0f), Vector3(-0.2f, 2.4f, -1.0f),
                    Vector3(0.5f, -2.0f, -1.05f)})
    m.Sfera(0, c, {0.5f, 0.45f, 0.2f}, c.y < 1 ? ModelloMano::ossoPolso : ModelloMano::ossoPalmo, macchia, 8);
  return {Materiale("Skin_Tentacolo", lucentezzaEpica + 0.1f)};
}

// A pirate: tanned hand, white lace ruffle, red coat sleeve with gold
// buttons, a gold ring with a red stone.
std::vector<std::shared_ptr<Material>> Pirata(ModelloMano& m) {
  const Color pelle = Color::Rgb(212, 152, 108), palmo = Color::Rgb(204, 138, 100), rosso = Color::Rgb(172, 28, 40),
              oro = Color::Rgb(240, 192, 60), pizzo = Color::Rgb(250, 248, 240), gemma = Color::Rgb(220, 20, 50);
  StileCorpo s;
  s.dorso = s.polso = pelle;
  s.palmo = palmo;
  s.unghie = Color::Rgb(230, 200, 170);
  m.Corpo(s);
  m.Fascia(0, {0, -7.6f, 0.15f}, {0, -1.5f, 0.15f}, 2.0f, ModelloMano::ossoPolso, rosso, 0.82f);
  // The trim is gold in colour but sits in slot 0, so it takes the cloth's sheen; the buttons and
  // the ring use slot 1.
  m.Anello(0, {0, -1.6f, 0.15f}, {0, 1, 0}, 2.0f, 0.35f, ModelloMano::ossoPolso, oro, 0.82f);
  // The sleeve is flattened by 0.82, so its back lies at 0.15 - 1.64 = -1.49; buttons centred at
  // -1.6 stand just clear of it.
  for (float y : {-3.2f, -5.0f}) m.Sfera(1, {0.0f, y, -1.6f}, Vector3(0.38f, 0.38f, 0.22f), ModelloMano::ossoPolso, oro, 8);
  // The ruffle: soft puffs round the wrist, leaning out over the hand.
  for (int i = 0; i < 12; ++i) {
    const float a = Mathf::PI * 2 * i / 12;
    // Odd puffs sit 0.35 higher, at -0.2 against -0.55. With an even count the zigzag closes
    // evenly round the wrist.
    const Vector3 c(std::cos(a) * 1.8f, -0.55f + (i % 2) * 0.35f, 0.15f + std::sin(a) * 1.45f);
    m.Sfera(0, c, Vector3(0.85f, 0.75f, 0.85f), ModelloMano::ossoPolso, pizzo, 8);
  }
  // A zero offset centres the band on the finger, with the finger's direction as its axis. The
  // stone below uses the same 0.45 along the segment and must move with it.
  m.Anello(1, ModelloMano::SuDito(HandFinger::Ring, 0, 0.45f, 0, 0), ModelloMano::Direzione(HandFinger::Ring),
           ModelloMano::RaggioSegmento(HandFinger::Ring, 0) * 1.02f, 0.2f, ModelloMano::Osso(HandFinger::Ring, 0), oro);
  m.Sfera(1, ModelloMano::SuDito(HandFinger::Ring, 0, 0.45f, 0, ModelloMano::RaggioSegmento(HandFinger::Ring, 0) * 1.1f),
          Vector3(0.3f), ModelloMano::Osso(HandFinger::Ring, 0), gemma, 8);
  return {Materiale("Skin_Pirata", lucentezzaRara), Materiale("Skin_Pirata_Oro", 0.95f)};
}

// A mummy: linen wraps over a dark body, each band a little askew, and a
// loose end hanging from the wrist.
std::vector<std::shared_ptr<Material>> Mummia(ModelloMano& m) {
  const Color fondo = Color::Rgb(92, 78, 60), lino = Color::Rgb(232, 222, 192), linoScuro = Color::Rgb(198, 184, 148);
  StileCorpo s;
  s.dorso = s.palmo = s.polso = fondo;
  s.unghie = Color::Clear();
  s.raggioDita = 0.9f;
  m.Corpo(s);
  // Runs on across segments and fingers without a reset, so tilt and colour do not repeat alike on
  // each finger.
  int n = 0;
  for (HandFinger f : GeometriaMano::dita)
    for (int j = 0; j < 3; ++j)
      for (float t : {0.2f, 0.72f}) {
        const Vector3 d = ModelloMano::Direzione(f);
        // The z tilt changes sign from one wrap to the next, while the x lean stays. The axis is
        // worked out before the call below because that call increments n; merging the two would
        // leave the order of reading and incrementing undefined.
        const Vector3 asse = glm::normalize(d + Vector3(0, 0, (n % 2 ? 0.25f : -0.25f)) + Vector3(0.2f, 0, 0));
        // Wraps 0, 3, 6 and so on are the darker linen. The band's radius and thickness together
        // carry it past the finger, thinned to 0.9, so it is not swallowed.
        m.Anello(0, ModelloMano::SuDito(f, j, t, 0, 0), asse, ModelloMano::RaggioSegmento(f, j) * 0.72f,
                 ModelloMano::RaggioSegmento(f, j) * 0.42f, ModelloMano::Osso(f, j), (n++ % 3) ? lino : linoScuro);
      }
  // Bands 0.95 high at steps of 1.1 leave gaps of 0.15 where the dark body shows through.
  for (int i = 0; i < 5; ++i)
    m.Palmo(0, {0, 1.3f + i * 1.1f, 0.15f}, {6.15f, 0.95f, 2.55f}, 0.35f, i % 2 ? lino : linoScuro, lino);
  for (int i = 0; i < 6; ++i) {
    const float y = -7.0f + i * 1.3f;
    // Leaning the axis by 0.18 to alternate sides tilts each ring about 10 degrees against its
    // neighbour. The rings run from y -7.0 to -0.5.
    m.Anello(0, {0, y, 0.15f}, {i % 2 ? 0.18f : -0.18f, 1, 0}, 1.45f, 0.5f, ModelloMano::ossoPolso,
             i % 2 ? lino : linoScuro, 0.8f);
  }
  // The loose end is a thin strip bound to the wrist bone, so it turns rigidly with the wrist.
  m.Piastra(0, {1.9f, -2.8f, -0.9f}, {0.9f, 3.2f, 0.14f}, {0, 0, -18}, 0.05f, ModelloMano::ossoPolso, linoScuro);
  return {Materiale("Skin_Mummia", lucentezzaRara * 0.5f)};
}

}  // namespace vc::disegni
