/*
 * Draws the menu icons from formulas instead of image files. Distanza gives a point's signed
 * distance to an icon's outline, negative inside, with y pointing up and the shapes lying roughly
 * within -1 to 1; Immagine samples it into a sprite once and keeps the result. Shapes combine by
 * arithmetic: the minimum joins, the maximum keeps the overlap, subtracting a constant fattens,
 * and Taglia carves its second shape out of the first. The order of joins and cuts therefore
 * decides which parts a hole goes through.
 */
#include "menus/IconeMenu.h"

#include "presentation/FormeIcona.h"
#include "render/Sprite.h"
#include "render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace vc {

namespace {

using namespace forme;

float StellaA(P p, P c, float r) {
  std::array<P, 10> v{};
  for (int i = 0; i < 10; ++i) {
    const float a = 1.5707963f + i * 0.62831853f;
    const float rr = i % 2 ? r * 0.45f : r;
    v[i] = {c.x + rr * std::cos(a), c.y + rr * std::sin(a)};
  }
  return Poligono(p, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}) - 0.03f;
}

// Turns the point instead of the tooth, so one box on the x axis serves all eight. For i = 2 (90
// degrees) the point (0, 0.72) becomes (0.72, 0), the centre of that box.
float Ingranaggio(P p) {
  float d = Cerchio(p, {0, 0}, 0.56f);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.78539816f, c = std::cos(a), s = std::sin(a);
    const P q{c * p.x + s * p.y, -s * p.x + c * p.y};  // into the tooth's frame
    d = std::min(d, Scatola(q, {0.72f, 0}, {0.2f, 0.14f}, 0.05f));
  }
  return Taglia(d, Cerchio(p, {0, 0}, 0.24f));
}

float Riprova(P p) {
  const float ang = std::atan2(p.y, p.x);
  float arco = Anello(p, {0, 0}, 0.58f, 0.13f);
  // Multiplying by the ring's radius, 0.58, turns the angle from 1.1 into a length along the arc.
  // The term is positive within 0.2 / 0.58 = 0.34 radians, so the ring is open from about 0.76 to
  // 1.44. The arrowhead is joined afterwards, or the gap would cut it too.
  if (ang > 0.5f && ang < 1.75f) arco = std::max(arco, 0.2f - std::fabs(ang - 1.1f) * 0.58f);  // the gap at the top
  const float punta = Poligono(p, {{0.12f, 0.98f}, {0.62f, 0.56f}, {0.02f, 0.28f}});
  return std::min(arco, punta);
}

}  // namespace

float IconeMenu::Distanza(TipoIcona icona, float x, float y) {
  const P p{x, y};
  switch (icona) {
    case TipoIcona::Stella: return StellaA(p, {0, 0.05f}, 0.95f);
    case TipoIcona::Lucchetto: {
      const float corpo = Scatola(p, {0, -0.3f}, {0.62f, 0.48f}, 0.14f);
      float arco = Anello(p, {0, 0.22f}, 0.38f, 0.11f);
      // Below the ring's centre the legs replace the ring rather than join it, which hides its
      // lower half. They stand at x = 0.38 either side, the ring's radius, so they meet its ends.
      if (p.y < 0.22f) arco = std::min(Segmento(p, {-0.38f, 0.22f}, {-0.38f, -0.1f}, 0.11f),
                                       Segmento(p, {0.38f, 0.22f}, {0.38f, -0.1f}, 0.11f));
      const float buco = Unione({Cerchio(p, {0, -0.22f}, 0.12f), Scatola(p, {0, -0.42f}, {0.05f, 0.16f})});
      return Taglia(Unione({corpo, arco}), buco);
    }
    case TipoIcona::Play: return Poligono(p, {{-0.42f, -0.68f}, {0.72f, 0}, {-0.42f, 0.68f}}) - 0.08f;
    case TipoIcona::Diamante:
      return Poligono(p, {{-0.85f, 0.28f}, {-0.45f, 0.72f}, {0.45f, 0.72f}, {0.85f, 0.28f}, {0, -0.82f}}) - 0.03f;
    case TipoIcona::Casa: {
      const float tetto = Poligono(p, {{-0.95f, 0.02f}, {0, 0.88f}, {0.95f, 0.02f}}) - 0.04f;
      const float corpo = Scatola(p, {0, -0.38f}, {0.62f, 0.5f}, 0.06f);
      return Taglia(Unione({tetto, corpo}), Scatola(p, {0, -0.6f}, {0.17f, 0.32f}, 0.05f));
    }
    case TipoIcona::Riprova: return Riprova(p);
    case TipoIcona::Negozio: {
      const float corpo = Poligono(p, {{-0.75f, 0.28f}, {0.75f, 0.28f}, {0.62f, -0.85f}, {-0.62f, -0.85f}}) - 0.05f;
      float manico = Anello(p, {0, 0.3f}, 0.34f, 0.09f);
      // Only the upper half of the ring is a handle. A distance of 1 is well outside, so the union
      // ignores it, and the seam at 0.3 is hidden by the bag, whose fattened top reaches 0.33.
      if (p.y < 0.3f) manico = 1;
      return Taglia(Unione({corpo, manico}), Cerchio(p, {0, -0.22f}, 0.16f));
    }
    case TipoIcona::Ingranaggio: return Ingranaggio(p);
    case TipoIcona::Coppa: {
      float coppa = Cerchio(p, {0, 0.45f}, 0.6f);
      // Slices the bowl flat at y = 0.82; the full circle would reach 1.05.
      coppa = std::max(coppa, p.y - 0.82f);
      float manici = Unione({Anello(p, {-0.62f, 0.5f}, 0.22f, 0.07f), Anello(p, {0.62f, 0.5f}, 0.22f, 0.07f)});
      return Unione({coppa, manici, Scatola(p, {0, -0.35f}, {0.1f, 0.32f}), Scatola(p, {0, -0.78f}, {0.48f, 0.13f}, 0.05f)});
    }
    case TipoIcona::Bandiera:
      return Unione({Segmento(p, {-0.62f, -0.9f}, {-0.62f, 0.88f}, 0.09f),
                     Poligono(p, {{-0.62f, 0.85f}, {0.8f, 0.5f}, {-0.62f, 0.08f}}) - 0.04f});
    case TipoIcona::Montagna: {
      const float monti = Poligono(p, {{-0.98f, -0.65f}, {-0.32f, 0.62f}, {0.02f, 0.05f}, {0.38f, 0.55f}, {0.98f, -0.65f}}) - 0.03f;
      // Carves out the left peak's cap. The mountain is fattened by 0.03 and the cut is not, so a
      // thin rim stays around the tip.
      return Taglia(monti, Poligono(p, {{-0.5f, 0.28f}, {-0.32f, 0.62f}, {-0.14f, 0.28f}, {-0.32f, 0.38f}}));
    }
    case TipoIcona::Cronometro:
      return Unione({Anello(p, {0, -0.12f}, 0.64f, 0.11f), Scatola(p, {0, 0.72f}, {0.15f, 0.1f}, 0.03f),
                     Segmento(p, {0, -0.12f}, {0.24f, 0.22f}, 0.08f), Cerchio(p, {0, -0.12f}, 0.11f)});
    case TipoIcona::Collezione:
      return Unione({Scatola(p, {-0.42f, 0.42f}, {0.36f, 0.36f}, 0.1f), Scatola(p, {0.42f, 0.42f}, {0.36f, 0.36f}, 0.1f),
                     Scatola(p, {-0.42f, -0.42f}, {0.36f, 0.36f}, 0.1f), StellaA(p, {0.42f, -0.42f}, 0.42f)});
    case TipoIcona::Medaglia: {
      const float nastro = Unione({Poligono(p, {{-0.55f, 0.95f}, {-0.2f, 0.95f}, {0.12f, 0.2f}, {-0.2f, 0.1f}}),
                                   Poligono(p, {{0.55f, 0.95f}, {0.2f, 0.95f}, {-0.12f, 0.2f}, {0.2f, 0.1f}})});
      return Unione({nastro, Taglia(Cerchio(p, {0, -0.32f}, 0.56f), StellaA(p, {0, -0.32f}, 0.32f))});
    }
    case TipoIcona::Nuvola:
      return Unione({Cerchio(p, {-0.4f, -0.12f}, 0.36f), Cerchio(p, {0.08f, 0.12f}, 0.48f), Cerchio(p, {0.5f, -0.14f}, 0.34f),
                     Scatola(p, {0.05f, -0.3f}, {0.45f, 0.18f})});
    case TipoIcona::Indietro:
      return Unione({Segmento(p, {-0.62f, 0}, {0.68f, 0}, 0.13f), Segmento(p, {-0.62f, 0}, {-0.12f, 0.5f}, 0.13f),
                     Segmento(p, {-0.62f, 0}, {-0.12f, -0.5f}, 0.13f)});
    case TipoIcona::Chiudi:
      return Unione({Segmento(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f), Segmento(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.14f)});
    case TipoIcona::Spunta:
      return Unione({Segmento(p, {-0.62f, 0.02f}, {-0.18f, -0.45f}, 0.14f), Segmento(p, {-0.18f, -0.45f}, {0.66f, 0.5f}, 0.14f)});
    case TipoIcona::Altoparlante: {
      const float corpo = Poligono(p, {{-0.8f, -0.28f}, {-0.8f, 0.28f}, {-0.45f, 0.28f}, {0.02f, 0.7f}, {0.02f, -0.7f}, {-0.45f, -0.28f}});
      float onde = Unione({Anello(p, {0.02f, 0}, 0.38f, 0.07f), Anello(p, {0.02f, 0}, 0.7f, 0.07f)});
      // Keeps the rings only inside a wedge opening to the right from x = 0.1. At (0.4, 0) the
      // term is -0.33 and the wave stays; at (0.1, 0.37) it is 0.37 and the ring is cut.
      onde = std::max(onde, std::fabs(p.y) - (p.x - 0.1f) * 1.1f);
      onde = std::max(onde, 0.1f - p.x);
      return Unione({corpo, onde});
    }
    case TipoIcona::Nota:
      return Unione({Cerchio(p, {-0.28f, -0.55f}, 0.28f), Segmento(p, {-0.03f, -0.55f}, {-0.03f, 0.8f}, 0.08f),
                     Poligono(p, {{-0.03f, 0.88f}, {0.62f, 0.5f}, {0.62f, 0.22f}, {-0.03f, 0.55f}})});
    case TipoIcona::Vibrazione:
      return Unione({Taglia(Scatola(p, {0, 0}, {0.34f, 0.7f}, 0.12f), Scatola(p, {0, 0.02f}, {0.2f, 0.5f}, 0.04f)),
                     Segmento(p, {-0.62f, -0.35f}, {-0.62f, 0.35f}, 0.07f), Segmento(p, {0.62f, -0.35f}, {0.62f, 0.35f}, 0.07f),
                     Segmento(p, {-0.85f, -0.2f}, {-0.85f, 0.2f}, 0.06f), Segmento(p, {0.85f, -0.2f}, {0.85f, 0.2f}, 0.06f)});
    case TipoIcona::Batteria:
      // The shell is hollowed before the charge bar is joined; cutting last would remove the bar
      // as well.
      return Unione({Taglia(Scatola(p, {-0.08f, 0}, {0.78f, 0.42f}, 0.1f), Scatola(p, {-0.08f, 0}, {0.64f, 0.28f}, 0.04f)),
                     Scatola(p, {-0.34f, 0}, {0.34f, 0.2f}, 0.03f), Scatola(p, {0.8f, 0}, {0.08f, 0.18f}, 0.03f)});
    case TipoIcona::Schermo:
      return Unione({Taglia(Scatola(p, {0, 0.12f}, {0.82f, 0.55f}, 0.08f), Scatola(p, {0, 0.12f}, {0.68f, 0.41f}, 0.02f)),
                     Scatola(p, {0, -0.6f}, {0.1f, 0.14f}), Scatola(p, {0, -0.76f}, {0.42f, 0.07f}, 0.04f)});
    case TipoIcona::Utente: {
      float corpo = Cerchio(p, {0, -0.95f}, 0.78f);
      // Cuts the large circle flat at y = -0.85, leaving only its top as shoulders.
      corpo = std::max(corpo, -0.85f - p.y);
      return Unione({Cerchio(p, {0, 0.35f}, 0.38f), corpo});
    }
    case TipoIcona::Esci:
      return Unione({Taglia(Scatola(p, {-0.35f, 0}, {0.5f, 0.75f}, 0.08f), Scatola(p, {-0.35f, 0}, {0.36f, 0.61f}, 0.02f)),
                     Segmento(p, {-0.1f, 0}, {0.8f, 0}, 0.11f), Segmento(p, {0.8f, 0}, {0.45f, 0.35f}, 0.11f),
                     Segmento(p, {0.8f, 0}, {0.45f, -0.35f}, 0.11f)});
    case TipoIcona::Condividi:
      return Unione({Cerchio(p, {0.5f, 0.55f}, 0.24f), Cerchio(p, {0.5f, -0.55f}, 0.24f), Cerchio(p, {-0.5f, 0}, 0.24f),
                     Segmento(p, {-0.5f, 0}, {0.5f, 0.55f}, 0.07f), Segmento(p, {-0.5f, 0}, {0.5f, -0.55f}, 0.07f)});
    case TipoIcona::Regalo:
      // The ribbon is drawn as gaps, so its two bands are cut after box, lid and bow are joined.
      return Taglia(Unione({Scatola(p, {0, -0.3f}, {0.66f, 0.52f}, 0.06f), Scatola(p, {0, 0.36f}, {0.78f, 0.18f}, 0.05f),
                            Anello(p, {-0.25f, 0.68f}, 0.18f, 0.07f), Anello(p, {0.25f, 0.68f}, 0.18f, 0.07f)}),
                    Unione({Scatola(p, {0, 0}, {0.07f, 1.0f}), Scatola(p, {0, 0.12f}, {1.0f, 0.05f})}));
    case TipoIcona::Movimento:  // a ball and its motion lines
      return Unione({Cerchio(p, {0.38f, 0}, 0.4f), Segmento(p, {-0.85f, 0.3f}, {-0.2f, 0.3f}, 0.08f),
                     Segmento(p, {-0.95f, 0}, {-0.15f, 0}, 0.08f), Segmento(p, {-0.85f, -0.3f}, {-0.2f, -0.3f}, 0.08f)});
    case TipoIcona::Occhio: {  // an almond outline and its pupil
      // The overlap of two circles makes the almond, 0.4 high either side of the centre (0.95 -
      // 0.55). Taking the absolute value minus 0.08 turns the filled shape into a stroke, leaving
      // 0.32 inside for the 0.22 pupil.
      const float mandorla = std::max(Cerchio(p, {0, -0.55f}, 0.95f), Cerchio(p, {0, 0.55f}, 0.95f));
      return Unione({std::fabs(mandorla) - 0.08f, Cerchio(p, {0, 0}, 0.22f)});
    }
    case TipoIcona::Lettere:  // a large A beside a small one
      return Unione({Segmento(p, {-0.72f, -0.7f}, {-0.3f, 0.72f}, 0.1f), Segmento(p, {-0.3f, 0.72f}, {0.12f, -0.7f}, 0.1f),
                     Segmento(p, {-0.55f, -0.16f}, {-0.05f, -0.16f}, 0.09f), Segmento(p, {0.3f, -0.7f}, {0.55f, 0.1f}, 0.07f),
                     Segmento(p, {0.55f, 0.1f}, {0.8f, -0.7f}, 0.07f), Segmento(p, {0.4f, -0.38f}, {0.7f, -0.38f}, 0.06f)});
    // The count is not an icon; it falls through to 1, which is outside everywhere and draws
    // nothing.
    case TipoIcona::Conteggio: break;
  }
  return 1.0f;
}

// Each icon is built on its first request and the cache keeps it alive, so callers share one
// sprite and a change to it shows everywhere. Conteggio and anything beyond it give null.
std::shared_ptr<Sprite> IconeMenu::Immagine(TipoIcona icona) {
  static std::array<std::shared_ptr<Sprite>, static_cast<size_t>(TipoIcona::Conteggio)> cache;
  const auto i = static_cast<size_t>(icona);
  if (i >= cache.size()) return nullptr;
  if (cache[i]) return cache[i];
  cache[i] = forme::SpriteDaForma(kLato, "Icona", [icona](float u, float v) { return Distanza(icona, u, v); });
  return cache[i];
}

}  // namespace vc
