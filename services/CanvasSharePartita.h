// CanvasSharePartita: the end-of-run overlay, drawn over the play view for
// the last second of the recording so that it ends up in the shared clip —
// the mode's icon on a disc of the mode's colour, the title (the level, the
// metres, or today's weekday for a race), the score with its shadow (the
// level number, the metres, the race time), the game's name and the date
// stamp. The builder (scenes/TemplateCanvasShare) lays it out and sets the
// references; it is built switched off.
#pragma once

#include "core/Modalita.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "services/StringaTradotta.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vc {

class BollinoData;
class Image;
class Text;
class Transizione;
struct Sprite;

class CanvasSharePartita : public Component {
 public:
  // ---- configuration (set by the builder) ----
  std::shared_ptr<Sprite> iconaStoria, iconaArcade, iconaRace;
  std::array<Color, 3> coloriModalita{};   // Story, Arcade, Race: the disc behind the icon, the title
  std::vector<StringaTradotta> stringheGiorni;  // the weekday names, Monday first
  StringaTradotta stringaLivello, stringaMetri;
  Ref<Transizione> transizione;
  Ref<Text> scrittaTitolo, ombraScrittaTitolo;
  Ref<Text> scrittaPunteggio, ombraScrittaPunteggio;
  Ref<Image> icona;
  Ref<Image> disco;  // the icon's disc, in the mode's colour
  Ref<BollinoData> bollinoData;

  // Fills the overlay and shows it with its transition.
  void Appari(Modalita modalita, const std::string& punteggio);
  void Scompari();
  // Fills the overlay: the date, the mode's icon and colour, the title and the score.
  void Imposta(Modalita modalita, const std::string& punteggio);
  // Debugging: one of three test fillings at random — Story "15", Arcade "123", Race "12:12:28".
  void ImpostaProva();
  // The title of a mode (the weekday's name for a race: `giorno` 0 is Monday).
  std::string Titolo(Modalita modalita, int giorno) const;
};

}  // namespace vc
