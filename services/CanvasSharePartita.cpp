/*
 * Fills an overlay with a mode's icon, colour, title and score, then shows or hides it. Appari
 * runs Imposta before it starts the transition, so the content is in place when the overlay
 * becomes visible. Imposta turns the mode into an index for the colours and asks Titolo for the
 * text. References that are not set are skipped.
 */
#include "services/CanvasSharePartita.h"

#include "core/GiornoDellaSettimana.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/Transizione.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"
#include "services/BollinoData.h"

namespace vc {

namespace {
// The order must match coloriModalita: Story 0, Arcade 1, Race 2. Modes without a case of their
// own count as Story.
size_t Indice(Modalita modalita) {
  switch (modalita) {
    case Modalita::Arcade: return 1;
    case Modalita::Race: return 2;
    default: return 0;
  }
}
}  // namespace

std::string CanvasSharePartita::Titolo(Modalita modalita, int giorno) const {
  switch (modalita) {
    case Modalita::Arcade: return stringaMetri.GetStringaTradotta();
    case Modalita::Race:
      // A day with no name in the list gives an empty title instead of reading past its end.
      if (giorno >= 0 && static_cast<size_t>(giorno) < stringheGiorni.size())
        return stringheGiorni[static_cast<size_t>(giorno)].GetStringaTradotta();
      return {};
    default: return stringaLivello.GetStringaTradotta();
  }
}

void CanvasSharePartita::Imposta(Modalita modalita, const std::string& punteggio) {
  if (BollinoData* b = bollinoData.Get()) b->Imposta();
  const size_t i = Indice(modalita);
  if (Image* im = icona.Get()) im->SetSprite(i == 0 ? iconaStoria : i == 1 ? iconaArcade : iconaRace);
  if (Image* d = disco.Get()) d->SetColor(coloriModalita[i]);
  const std::string titolo = Titolo(modalita, static_cast<int>(Oggi()));
  for (Text* t : {scrittaTitolo.Get(), ombraScrittaTitolo.Get()})
    if (t) t->SetText(titolo);
  // Only the front title takes the mode's colour; its shadow keeps the one it has.
  if (Text* t = scrittaTitolo.Get()) t->SetColor(coloriModalita[i]);
  for (Text* t : {scrittaPunteggio.Get(), ombraScrittaPunteggio.Get()})
    if (t) t->SetText(punteggio);
}

void CanvasSharePartita::Appari(Modalita modalita, const std::string& punteggio) {
  Imposta(modalita, punteggio);
  // Without a transition the object is simply switched on.
  if (Transizione* t = transizione.Get()) t->Appari();
  else GetGameObject()->SetActive(true);
}

void CanvasSharePartita::Scompari() {
  if (Transizione* t = transizione.Get()) t->Scompari();
}

void CanvasSharePartita::ImpostaProva() {
  switch (Random::Range(0, 3)) {
    case 0: Imposta(Modalita::Story, "15"); break;
    case 1: Imposta(Modalita::Arcade, "123"); break;
    default: Imposta(Modalita::Race, "12:12:28"); break;
  }
}

}  // namespace vc
