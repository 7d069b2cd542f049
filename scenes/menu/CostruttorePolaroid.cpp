/*
 * Lays out the card from its width alone, then fills a PolaroidShare with references to the parts
 * it drives: black backing, waiting mark, clip image, player, button and caption. The window's
 * size comes first, the card's height follows from it, and the parts are placed from the card's
 * centre. Once the references are set the card is reset and switched off.
 */
#include "scenes/menu/CostruttorePolaroid.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuInterfaccia.h"
#include "render/ui/Image.h"
#include "render/ui/RawImage.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/LettoreClip.h"
#include "services/PolaroidShare.h"

namespace vc {

namespace {
constexpr Color kCarta{0.99f, 0.97f, 0.92f, 1.0f};
constexpr float kBordo = 22.0f;       // the card's margin around the window
constexpr float kStriscia = 150.0f;   // the card's wider bottom strip, where the button sits
}  // namespace

PolaroidShare* CostruttorePolaroid::Costruisci(Transform* padre, Vector2 ancora, Vector2 posizione, float larghezza,
                                              float angolo) {
  // For a width of 404 the window is 404 - 44 = 360 wide and 640 high, and the card 640 + 22 + 150
  // = 812 high.
  const float finestraL = larghezza - 2 * kBordo;
  const float finestraA = finestraL * 16.0f / 9.0f;
  const Vector2 dimensione{larghezza, finestraA + kBordo + kStriscia};
  RectTransform* radice = KitMenu::Rettangolo("Polaroid", padre, ancora, posizione, dimensione);
  radice->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, angolo));
  Transform* r = radice->GetTransform();
  GameObject* go = radice->GetGameObject();
  auto* polaroid = go->AddComponent<PolaroidShare>();

  KitMenu::Forma("Ombra", r, {0.5f, 0.5f}, {10, -18}, dimensione, Color(0.02f, 0.03f, 0.1f, 0.3f), 14);
  KitMenu::Forma("Carta", r, {0.5f, 0.5f}, {0, 0}, dimensione, kCarta, 14);
  // Measured from the card's centre with y upwards: in the 812-high example 406 - 22 - 320 = 64,
  // which leaves 22 above the window and 150 below it.
  const Vector2 centroFinestra{0, dimensione.y * 0.5f - kBordo - finestraA * 0.5f};
  Image* nero = KitMenu::Forma("SfondoNero", r, {0.5f, 0.5f}, centroFinestra, {finestraL, finestraA}, Color(0.04f, 0.04f, 0.06f, 1), 6);
  polaroid->sfondoNero.Reset(nero->GetGameObject());
  Image* attesa = KitMenu::Forma("Attesa", r, {0.5f, 0.5f}, centroFinestra, {finestraL, finestraA}, Color::Rgb(205, 200, 190), 6);
  KitMenu::Icona("Segno", attesa->GetTransform(), {0, 0}, finestraL * 0.35f, TipoIcona::Riprova, Color(1, 1, 1, 0.8f));
  polaroid->spinnerLoading.Reset(attesa->GetGameObject());

  RectTransform* finestra = KitMenu::Rettangolo("Clip", r, {0.5f, 0.5f}, centroFinestra, {finestraL, finestraA});
  auto* immagine = finestra->GetGameObject()->AddComponent<RawImage>();
  // The clip's image takes no touches itself.
  immagine->SetRaycastTarget(false);
  polaroid->thumbnailLoading.Reset(immagine);
  auto* lettore = finestra->GetGameObject()->AddComponent<LettoreClip>();
  // The player and the card's thumbnail share this one RawImage, so both write to the same
  // picture.
  lettore->immagine.Reset(immagine);
  polaroid->clipPlayer.Reset(lettore);

  // The button straddles the bottom strip: big enough for a thumb, in the share caption's colours.
  const float pulsanteL = std::max(larghezza - 40.0f, 340.0f);
  Bottone* condividi = KitMenu::Pulsante("Condividi", r, {0.5f, 0}, {0, kStriscia * 0.5f - 6}, {pulsanteL, 150}, KitMenu::Story(),
                                         TipoIcona::Condividi, "Testi/Menu/Condividi");
  // The handler holds a Ref instead of the raw pointer and asks it again at each tap, so a tap
  // with no card behind it does nothing.
  Ref<PolaroidShare> rif(polaroid);
  condividi->callback.onTap.Add([rif] {
    if (PolaroidShare* p = rif.Get(); p && MenuInterfaccia::IsInterazioneAttiva()) p->Condividi();
  });
  polaroid->bottone.Reset(condividi);
  // The caption is found by searching the button face's direct children; if several carry a Text,
  // the last one is kept.
  if (Transform* faccia = KitMenu::Faccia(condividi))
    for (Transform* t : faccia->Children())
      if (Text* etichetta = t->GetGameObject()->GetComponent<Text>()) polaroid->scrittaShare.Reset(etichetta);
  polaroid->coloreScrittaShareAttiva = KitMenu::Bianco();
  polaroid->coloreScrittaShareDisattiva = Color(1, 1, 1, 0.55f);

  KitMenu::Pop(go, 0.4f, 0.2f);
  polaroid->Resetta();
  go->SetActive(false);
  return polaroid;
}

}  // namespace vc
