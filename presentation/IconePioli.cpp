#include "presentation/IconePioli.h"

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

// An arrow from a to b: its shaft and a head of two strokes.
float Freccia(P p, P a, P b, float w) {
  const P d = b - a;
  const float l = std::max(Len(d), 1e-6f);
  const P u{d.x / l, d.y / l}, n{-u.y, u.x};
  const float t = 0.3f;
  const P s1{b.x - u.x * t + n.x * t, b.y - u.y * t + n.y * t}, s2{b.x - u.x * t - n.x * t, b.y - u.y * t - n.y * t};
  return Unione({Segmento(p, a, b, w), Segmento(p, b, s1, w), Segmento(p, b, s2, w)});
}

float Barra(P p, float y = 0, float meta = 0.15f) { return Scatola(p, {0, y}, {0.82f, meta}, meta); }

}  // namespace

float IconePioli::Distanza(TipoPiolo tipo, float x, float y) {
  const P p{x, y};
  switch (tipo) {
    case TipoPiolo::Mezzo:  // the left half, capped, and the outline of the half that is not there
      return Unione({Scatola(p, {-0.44f, 0}, {0.44f, 0.26f}, 0.22f), std::fabs(Scatola(p, {0.52f, 0}, {0.34f, 0.22f}, 0.2f)) - 0.05f});
    case TipoPiolo::Elettrico:  // a bolt
      return Poligono(p, {{0.18f, 0.92f}, {-0.48f, -0.08f}, {-0.04f, -0.08f}, {-0.22f, -0.92f}, {0.5f, 0.16f}, {0.06f, 0.16f}});
    case TipoPiolo::Spezzato:  // the bar with a jagged crack through it
      return Taglia(Barra(p, 0, 0.26f), Poligono(p, {{0.02f, 0.5f}, {0.2f, 0.14f}, {-0.02f, -0.04f}, {0.14f, -0.5f},
                                                   {-0.06f, -0.5f}, {-0.22f, -0.04f}, {0.0f, 0.14f}, {-0.16f, 0.5f}}));
    case TipoPiolo::Incandescente: {  // a flame with two licks and a tongue of fire cut out of its heart
      const float fiamma = Unione({Cerchio(p, {0, -0.42f}, 0.46f),
                                   Poligono(p, {{-0.46f, -0.36f}, {-0.52f, 0.18f}, {-0.24f, -0.02f}, {-0.16f, 0.5f},
                                                {0.04f, 0.94f}, {0.2f, 0.4f}, {0.34f, 0.62f}, {0.5f, 0.06f}, {0.46f, -0.36f}})});
      const float lingua = Unione({Cerchio(p, {0, -0.52f}, 0.2f),
                                   Poligono(p, {{-0.2f, -0.5f}, {-0.08f, -0.12f}, {0.04f, 0.22f}, {0.2f, -0.5f}})});
      return Taglia(fiamma, lingua);
    }
    case TipoPiolo::Mobile:  // a short bar between two arrows pointing out and in
      return Unione({Scatola(p, {0, 0.3f}, {0.36f, 0.13f}, 0.13f), Freccia(p, {-0.45f, -0.36f}, {-0.9f, -0.36f}, 0.08f),
                     Freccia(p, {0.45f, -0.36f}, {0.9f, -0.36f}, 0.08f)});
    case TipoPiolo::Ghiacciato: {  // a snowflake: three strokes and their little branches
      float d = 1.0f;
      for (int i = 0; i < 6; ++i) {
        const float a = i * 1.0471976f, c = std::cos(a), s = std::sin(a);
        const P q{c * p.x + s * p.y, -s * p.x + c * p.y};  // into the arm's frame
        d = std::min({d, Segmento(q, {0, 0}, {0.86f, 0}, 0.075f), Segmento(q, {0.52f, 0}, {0.76f, 0.22f}, 0.06f),
                      Segmento(q, {0.52f, 0}, {0.76f, -0.22f}, 0.06f)});
      }
      return d;
    }
    case TipoPiolo::Salterino: {  // the bar on a spring, and the arrow up
      float d = Scatola(p, {0, -0.02f}, {0.72f, 0.13f}, 0.13f);
      const P zig[] = {{-0.36f, -0.2f}, {0.36f, -0.37f}, {-0.36f, -0.54f}, {0.36f, -0.71f}, {-0.36f, -0.88f}};
      for (int i = 0; i + 1 < 5; ++i) d = std::min(d, Segmento(p, zig[i], zig[i + 1], 0.075f));
      return Unione({d, Freccia(p, {0, 0.24f}, {0, 0.92f}, 0.09f)});
    }
    case TipoPiolo::Razzo:  // a rocket: body, nose, fins and a window cut out
      return Taglia(Unione({Scatola(p, {0, -0.05f}, {0.22f, 0.5f}, 0.12f),
                            Poligono(p, {{-0.22f, 0.4f}, {0.22f, 0.4f}, {0, 0.92f}}),
                            Poligono(p, {{-0.22f, -0.1f}, {-0.5f, -0.55f}, {-0.5f, -0.8f}, {-0.22f, -0.55f}}),
                            Poligono(p, {{0.22f, -0.1f}, {0.22f, -0.55f}, {0.5f, -0.8f}, {0.5f, -0.55f}}),
                            Poligono(p, {{-0.12f, -0.6f}, {0.12f, -0.6f}, {0, -0.92f}})}),
                    Cerchio(p, {0, 0.14f}, 0.1f));
    case TipoPiolo::Ghost: {  // a sheet ghost with a wavy hem and two eyes
      float corpo = Unione({Cerchio(p, {0, 0.2f}, 0.52f), Scatola(p, {0, -0.3f}, {0.52f, 0.5f})});
      const float onda = -0.62f + 0.12f * std::cos(p.x * 9.0f);
      corpo = std::max(corpo, onda - p.y);
      return Taglia(corpo, Unione({Cerchio(p, {-0.19f, 0.22f}, 0.1f), Cerchio(p, {0.19f, 0.22f}, 0.1f)}));
    }
    case TipoPiolo::Magnetico: {  // a horseshoe magnet, its poles marked by a gap
      float arco = Anello(p, {0, 0.12f}, 0.5f, 0.17f);
      arco = std::max(arco, -(p.y - 0.12f));  // the upper half of the ring
      const float gambe = Unione({Scatola(p, {-0.5f, -0.3f}, {0.17f, 0.42f}), Scatola(p, {0.5f, -0.3f}, {0.17f, 0.42f})});
      return Taglia(Unione({arco, gambe}), Scatola(p, {0, -0.48f}, {1.0f, 0.05f}));
    }
    case TipoPiolo::Teletrasporto:  // a portal: two rings and the arrow going through
      return Unione({Anello(p, {0, 0}, 0.72f, 0.09f), Anello(p, {0, 0}, 0.38f, 0.08f), Cerchio(p, {0, 0}, 0.1f)});
    case TipoPiolo::Invertito:  // two arrows swapping sides
      return Unione({Freccia(p, {-0.7f, 0.3f}, {0.75f, 0.3f}, 0.09f), Freccia(p, {0.7f, -0.3f}, {-0.75f, -0.3f}, 0.09f)});
    case TipoPiolo::Spinato: {  // the bar with spikes standing up from it
      float d = Barra(p, -0.3f);
      for (float cx : {-0.55f, 0.0f, 0.55f}) d = std::min(d, Poligono(p, {{cx - 0.2f, -0.2f}, {cx + 0.2f, -0.2f}, {cx, 0.55f}}));
      return d;
    }
    case TipoPiolo::Nessuno:
    case TipoPiolo::Normale: break;
  }
  return 1.0f;
}

Color IconePioli::Colore(TipoPiolo tipo) {
  switch (tipo) {
    case TipoPiolo::Mezzo: return Color::Rgb(112, 122, 150);
    case TipoPiolo::Elettrico: return Color::Rgb(64, 84, 214);
    case TipoPiolo::Spezzato: return Color::Rgb(150, 98, 58);
    case TipoPiolo::Incandescente: return Color::Rgb(236, 84, 28);
    case TipoPiolo::Mobile: return Color::Rgb(72, 136, 150);
    case TipoPiolo::Ghiacciato: return Color::Rgb(54, 160, 214);
    case TipoPiolo::Salterino: return Color::Rgb(84, 176, 60);
    case TipoPiolo::Razzo: return Color::Rgb(214, 52, 64);
    case TipoPiolo::Ghost: return Color::Rgb(138, 96, 210);
    case TipoPiolo::Magnetico: return Color::Rgb(196, 54, 132);
    case TipoPiolo::Teletrasporto: return Color::Rgb(30, 168, 160);
    case TipoPiolo::Invertito: return Color::Rgb(222, 150, 20);
    case TipoPiolo::Spinato: return Color::Rgb(84, 84, 104);
    case TipoPiolo::Nessuno:
    case TipoPiolo::Normale: break;
  }
  return Color::Rgb(120, 120, 120);
}

std::shared_ptr<Sprite> IconePioli::Immagine(TipoPiolo tipo) {
  static std::array<std::shared_ptr<Sprite>, 15> cache;
  const auto i = static_cast<size_t>(tipo);
  if (i >= cache.size() || tipo == TipoPiolo::Nessuno || tipo == TipoPiolo::Normale) return nullptr;
  if (cache[i]) return cache[i];
  cache[i] = forme::SpriteDaForma(kLato, "IconaPiolo", [tipo](float u, float v) { return Distanza(tipo, u, v); });
  return cache[i];
}

}  // namespace vc
