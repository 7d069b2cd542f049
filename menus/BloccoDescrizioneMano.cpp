/*
 * Fills a hand skin's description from its data: the rarity found there picks the text, the
 * stripe's colour and the star object. Each widget is optional and is checked before use.
 */
#include "menus/BloccoDescrizioneMano.h"

#include "framework/OrvelTween.h"
#include "menus/KitMenu.h"
#include "presentation/DatiSkin.h"
#include "presentation/Risorse.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"

namespace vc {

Color BloccoDescrizioneMano::ColoreRarita(Rarita r) {
  switch (r) {
    case Rarita::Common: return Color::Rgb(86, 170, 96);
    case Rarita::Rare: return Color::Rgb(58, 128, 230);
    case Rarita::Epic: return Color::Rgb(164, 72, 220);
    case Rarita::Legendary: return Color::Rgb(240, 150, 30);
  }
  return Color::Rgb(86, 170, 96);
}

// The key uses the enum's number, so renumbering Rarita also changes which text is shown.
std::string BloccoDescrizioneMano::NomeRarita(Rarita r) {
  return KitMenu::Testo("Testi/Rarita/" + std::to_string(static_cast<int>(r)));
}

void BloccoDescrizioneMano::Imposta(Skin skin, TipoMano tipo) {
  std::shared_ptr<DatiSkin> dati = Risorse::PrendiDatiSkin(skin);
  // A skin without data counts as Common and shows the name given by NomeSkin.
  const Rarita rarita = dati ? dati->rarita : Rarita::Common;
  if (scrittaNomeMano) scrittaNomeMano->SetText(dati ? dati->nomeSkin.GetStringaTradotta() : std::string(NomeSkin(skin)));
  if (scrittaRarita) scrittaRarita->SetText(NomeRarita(rarita));
  if (scrittaDirezione)
    scrittaDirezione->SetText(KitMenu::Testo(tipo == TipoMano::Destra ? "Testi/Negozio/Destra" : "Testi/Negozio/Sinistra"));
  if (fasciaColorata) {
    // Stops a stripe tween still running from an earlier call, so that two do not write the same
    // colour.
    OrvelTween::Cancella(fasciaColorata->GetGameObject());
    OrvelTween::Colore(fasciaColorata, ColoreRarita(rarita), 0.1f);
  }
  // The index is the rarity's number, so at most one object is on at a time.
  for (size_t i = 0; i < stelline.size(); ++i)
    if (stelline[i]) stelline[i]->SetActive(static_cast<int>(i) == static_cast<int>(rarita));
}

}  // namespace vc
