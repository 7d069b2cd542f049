/*
 * Packs the positions and poses of two hands into text, reads them back and gives the sample for
 * any moment of the clock. Codifica and Decodifica share one byte layout, so a change to one needs
 * the same change in the other. Positions are kept on a quarter-unit grid, and Quantizza shows
 * what a sample becomes there.
 */
#include "play/RegistrazioneFantasma.h"

#include "framework/OrvelFramework.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr size_t kByte = 10;  // bytes of one sample
// 8191 / 0.25 is 32764 steps, below the int16 top of 32767, so Passi cannot overflow within this
// limit.
constexpr float kLimite = 8191.0f;

int16_t Passi(float v) { return static_cast<int16_t>(std::lround(v / RegistrazioneFantasma::unita)); }

void Scrivi16(std::string& out, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}

// Each char goes through uint8_t so that one above 0x7F is not sign-extended over the other byte;
// the int16 cast brings the sign back. Bytes FA FF make 0xFFFA, that is -6 steps or -1.5 units.
float Leggi16(const std::string& in, size_t i) {
  const auto u = static_cast<uint16_t>(static_cast<uint8_t>(in[i]) | (static_cast<uint8_t>(in[i + 1]) << 8));
  return static_cast<float>(static_cast<int16_t>(u)) * RegistrazioneFantasma::unita;
}

}  // namespace

CampioneFantasma RegistrazioneFantasma::Quantizza(const CampioneFantasma& c) {
  CampioneFantasma q = c;
  for (Vector2* v : {&q.sinistra, &q.destra})
    *v = Vector2(static_cast<float>(Passi(v->x)), static_cast<float>(Passi(v->y))) * unita;
  return q;
}

bool RegistrazioneFantasma::IsRappresentabile(const CampioneFantasma& c) {
  for (float v : {c.sinistra.x, c.sinistra.y, c.destra.x, c.destra.y})
    if (!std::isfinite(v) || std::abs(v) > kLimite) return false;
  return true;
}

std::string RegistrazioneFantasma::Codifica(const std::vector<CampioneFantasma>& campioni) {
  std::string byte;
  byte.reserve(campioni.size() * kByte);
  for (const CampioneFantasma& c : campioni) {
    for (float v : {c.sinistra.x, c.sinistra.y, c.destra.x, c.destra.y}) Scrivi16(byte, Passi(std::clamp(v, -kLimite, kLimite)));
    byte.push_back(static_cast<char>(c.posaSinistra));
    byte.push_back(static_cast<char>(c.posaDestra));
  }
  return OrvelFramework::ToBase64(byte);
}

std::optional<std::vector<CampioneFantasma>> RegistrazioneFantasma::Decodifica(std::string_view testo) {
  std::optional<std::string> byte = OrvelFramework::FromBase64(testo);
  // The size is checked before the vector is made: 25 bytes are refused, 20 give two samples.
  if (!byte || byte->size() % kByte != 0 || byte->size() / kByte > campioniMassimi) return std::nullopt;
  std::vector<CampioneFantasma> campioni(byte->size() / kByte);
  for (size_t k = 0; k < campioni.size(); ++k) {
    const size_t i = k * kByte;
    CampioneFantasma& c = campioni[k];
    c.sinistra = Vector2(Leggi16(*byte, i), Leggi16(*byte, i + 2));
    c.destra = Vector2(Leggi16(*byte, i + 4), Leggi16(*byte, i + 6));
    c.posaSinistra = static_cast<uint8_t>((*byte)[i + 8]);
    c.posaDestra = static_cast<uint8_t>((*byte)[i + 9]);
  }
  return campioni;
}

CampioneFantasma RegistrazioneFantasma::A(const std::vector<CampioneFantasma>& campioni, int passo, float secondi) {
  if (campioni.empty()) return {};
  // With a step of 20, 0.5 seconds gives 2.5: halfway between samples 2 and 3. A negative time
  // counts as 0.
  float posizione = std::max(secondi, 0.0f) * 100.0f / static_cast<float>(std::max(passo, 1));
  // A clock a float's rounding away from a sample's time stands on that sample.
  if (std::abs(posizione - std::round(posizione)) < 1e-3f) posizione = std::round(posizione);
  const auto i = static_cast<size_t>(std::floor(posizione));
  // Covers a lone sample too, and keeps i + 1 in range for the mix below.
  if (i + 1 >= campioni.size()) return campioni.back();
  const float t = posizione - static_cast<float>(i);
  CampioneFantasma c = campioni[i];
  c.sinistra += (campioni[i + 1].sinistra - c.sinistra) * t;
  c.destra += (campioni[i + 1].destra - c.destra) * t;
  return c;
}

}  // namespace vc
