/*
 * Copies a level's rung kinds and sides into two integer lists, builds a pool of bar pairs once,
 * and reuses that pool for whichever slots the scroll position has reached. Inizializza has to run
 * first, because Update returns at once while the list is empty. Update advances the position and
 * Disegna works out each pair afresh from it, so a bar is not tied to a slot.
 */
#include "menus/AnteprimaRace.h"

#include "core/TipoPiolo.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ladder/Livello.h"
#include "menus/KitMenu.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"

#include <cmath>

namespace vc {

namespace {

// The colour a player learns for each kind (the rungs' own looks, flattened).
Color ColorePiolo(TipoPiolo t) {
  switch (t) {
    case TipoPiolo::Normale: return Color::Rgb(196, 140, 86);
    case TipoPiolo::Mezzo: return Color::Rgb(214, 160, 100);
    case TipoPiolo::Elettrico: return Color::Rgb(90, 210, 255);
    case TipoPiolo::Spezzato: return Color::Rgb(150, 110, 80);
    case TipoPiolo::Incandescente: return Color::Rgb(255, 90, 40);
    case TipoPiolo::Mobile: return Color::Rgb(160, 170, 190);
    case TipoPiolo::Ghiacciato: return Color::Rgb(190, 240, 255);
    case TipoPiolo::Salterino: return Color::Rgb(120, 230, 90);
    case TipoPiolo::Razzo: return Color::Rgb(255, 70, 90);
    case TipoPiolo::Ghost: return Color(1, 1, 1, 0.45f);
    case TipoPiolo::Magnetico: return Color::Rgb(230, 60, 200);
    case TipoPiolo::Teletrasporto: return Color::Rgb(170, 100, 255);
    case TipoPiolo::Invertito: return Color::Rgb(255, 200, 60);
    case TipoPiolo::Spinato: return Color::Rgb(120, 120, 130);
    case TipoPiolo::Nessuno: break;
  }
  // Reached by Nessuno and by a value outside the enum; the result is fully transparent.
  return Color(0, 0, 0, 0);
}

}  // namespace

// May be called again for another level: the lists are refilled and the bars from the first call
// are kept. A null level leaves the lists empty, so the closing Disegna hides the bars and Update
// then does nothing.
void AnteprimaRace::Inizializza(std::shared_ptr<Livello> livello) {
  livello_ = std::move(livello);
  mappa_.clear();
  lati_.clear();
  if (livello_)
    for (const DatiPiolo& p : livello_->mappa) {
      mappa_.push_back(static_cast<int>(p.tipo));
      lati_.push_back(static_cast<int>(p.lato));
    }
  Transform* t = GetTransform();
  if (barre_.empty()) {
    KitMenu::Forma("PaloSinistro", t, {0.5f, 0.5f}, {-larghezzaScala * 0.5f, 0}, {26, 2000}, Color::Rgb(120, 80, 50), 13);
    KitMenu::Forma("PaloDestro", t, {0.5f, 0.5f}, {larghezzaScala * 0.5f, 0}, {26, 2000}, Color::Rgb(120, 80, 50), 13);
    // Two pairs beyond pioliVisibili, 14 with the default 12, as spares while the slots slide. The
    // pool is sized once, so a later change of pioliVisibili has no effect on it.
    for (int i = 0; i < pioliVisibili + 2; ++i) {
      barre_.push_back(KitMenu::Forma("Piolo", t, {0.5f, 0.5f}, {0, 0}, {larghezzaScala * 0.5f, 22}, Color::White(), 11));
      meta_.push_back(KitMenu::Forma("Piolo", t, {0.5f, 0.5f}, {0, 0}, {larghezzaScala * 0.5f, 22}, Color::White(), 11));
    }
  }
  posizione_ = 0;
  Disegna();
}

void AnteprimaRace::Update() {
  if (mappa_.empty()) return;
  // Unscaled time, so the preview keeps moving when the game's time scale is changed. With 30
  // slots the position runs past 32 before it wraps, about 6.4 seconds at 5 rungs per second.
  posizione_ += velocita * Time::UnscaledDeltaTime();
  // Back to the bottom once the top has gone by, after a short look at the finish.
  if (posizione_ > static_cast<float>(mappa_.size()) + 2.0f) posizione_ = 0;
  Disegna();
}

void AnteprimaRace::Disegna() {
  auto* rt = GetGameObject()->GetComponent<RectTransform>();
  const float altezza = rt ? rt->Rect().height : 800.0f;
  const int base = static_cast<int>(std::floor(posizione_));
  const float frazione = posizione_ - static_cast<float>(base);
  for (size_t i = 0; i < barre_.size(); ++i) {
    const int slot = base + static_cast<int>(i);
    // A stored kind of 0 leaves a gap, just as slots past the end of the list do.
    const bool esiste = slot >= 0 && slot < static_cast<int>(mappa_.size()) && mappa_[slot] != 0;
    // At position 3.25 and height 800, bar 0 holds slot 3 at -400 + 0.25 * 70 = -382.5. When the
    // position reaches 4, slot 4 passes from bar 1 to bar 0 at the same height, so the hand-over
    // does not show.
    const float y = -altezza * 0.5f + (static_cast<float>(i) - frazione + 0.5f) * altezzaPiolo;
    barre_[i]->GetGameObject()->SetActive(esiste);
    meta_[i]->GetGameObject()->SetActive(esiste);
    if (!esiste) continue;
    const auto tipo = static_cast<TipoPiolo>(mappa_[slot]);
    const Color c = ColorePiolo(tipo);
    // Each piece is half the scale wide and sits a quarter off centre: at 420, two pieces of 210
    // at -105 and +105 meet in the middle.
    const float meta = larghezzaScala * 0.25f;
    barre_[i]->GetRectTransform()->SetAnchoredPosition({-meta, y});
    meta_[i]->GetRectTransform()->SetAnchoredPosition({meta, y});
    barre_[i]->SetColor(c);
    meta_[i]->SetColor(c);
    // A half rung has one piece; a cracked or iced one shows its bad side darker.
    const bool destra = lati_[slot] != 0;
    // This has to follow the SetActive calls above, which switch both pieces on. A nonzero side
    // keeps the right piece of a half rung.
    if (tipo == TipoPiolo::Mezzo) (destra ? barre_[i] : meta_[i])->GetGameObject()->SetActive(false);
    // Here a nonzero side marks the right piece as the bad one. It comes after both pieces got the
    // plain colour, which would otherwise paint over the dark one.
    if (tipo == TipoPiolo::Spezzato || tipo == TipoPiolo::Ghiacciato)
      (destra ? meta_[i] : barre_[i])->SetColor(KitMenu::Scuro(c, 0.35f));
  }
}

}  // namespace vc
