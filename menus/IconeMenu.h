// IconeMenu: the menus' icons, drawn in code. Each icon is a signed distance
// shape (circles, rounded boxes, segments, polygons, unions and cuts) on a
// square of [-1, 1], rasterised once into a white, anti-aliased texture of
// 128×128 pixels that an Image tints; no image file ships.
#pragma once

#include <cstdint>
#include <memory>

namespace vc {

struct Sprite;

enum class TipoIcona : int32_t {
  Stella, Lucchetto, Play, Diamante, Casa, Riprova, Negozio, Ingranaggio, Coppa, Bandiera, Montagna,
  Cronometro, Collezione, Medaglia, Nuvola, Indietro, Chiudi, Spunta, Altoparlante, Nota, Vibrazione,
  Batteria, Schermo, Utente, Esci, Condividi, Regalo, Movimento, Occhio, Lettere,
  Conteggio
};

class IconeMenu {
 public:
  IconeMenu() = delete;

  static constexpr int kLato = 128;  // texture pixels a side

  // The icon's sprite, built the first time it is asked for and shared.
  static std::shared_ptr<vc::Sprite> Immagine(TipoIcona icona);
  // The signed distance of the icon's shape at (x, y) of [-1, 1] (negative inside).
  static float Distanza(TipoIcona icona, float x, float y);
};

}  // namespace vc
