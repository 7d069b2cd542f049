#pragma once

// Signed distances of flat shapes (negative inside), in the icons' own units: the shapes the
// icons drawn in code are made of, each icon a union and cut of these.

#include "render/Sprite.h"
#include "render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vc::forme {

struct P {
  float x, y;
};
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float Len(P a) { return std::sqrt(Dot(a, a)); }

inline float Cerchio(P p, P c, float r) { return Len(p - c) - r; }
inline float Anello(P p, P c, float r, float spessore) { return std::fabs(Len(p - c) - r) - spessore; }
inline float Scatola(P p, P c, P meta, float raggio = 0) {
  const P q{std::fabs(p.x - c.x) - meta.x + raggio, std::fabs(p.y - c.y) - meta.y + raggio};
  const P fuori{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Len(fuori) + std::min(std::max(q.x, q.y), 0.0f) - raggio;
}
inline float Segmento(P p, P a, P b, float w) {
  const P pa = p - a, ba = b - a;
  const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return Len(P{pa.x - ba.x * h, pa.y - ba.y * h}) - w;
}
// Exact distance to a closed polygon (negative inside).
inline float Poligono(P p, std::initializer_list<P> lista) {
  const P* v = lista.begin();
  const size_t n = lista.size();
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const P e = v[j] - v[i], w = p - v[i];
    const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    const P b{w.x - e.x * h, w.y - e.y * h};
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
inline float Unione(std::initializer_list<float> d) { return std::min(d); }
inline float Taglia(float a, float b) { return std::max(a, -b); }

// A white, antialiased icon of `lato` pixels from a shape's distance over [-1, 1] squared.
template <typename Distanza>
std::shared_ptr<Sprite> SpriteDaForma(int lato, const char* nome, Distanza distanza) {
  auto tex = std::make_shared<Texture>(lato, lato, TextureFilter::Linear);
  std::vector<uint8_t>& px = tex->MutablePixels();
  const float pixel = 2.0f / lato;  // shape units per pixel
  for (int y = 0; y < lato; ++y)
    for (int x = 0; x < lato; ++x) {
      const float u = (x + 0.5f) * pixel - 1.0f, v = (y + 0.5f) * pixel - 1.0f;
      const float a = std::clamp(0.5f - distanza(u, v) / pixel, 0.0f, 1.0f);
      uint8_t* q = &px[(static_cast<size_t>(y) * lato + x) * 4];
      q[0] = q[1] = q[2] = 255;
      q[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  tex->MarkChanged();
  return Sprite::Create(tex, 100, nome);
}

}  // namespace vc::forme
