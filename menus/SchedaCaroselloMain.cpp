/*
 * Builds one card of the main menu's carousel and wires it to the menu. Costruisci makes a neutral
 * card and keeps pointers to the parts that change later; Inizializza must follow, to give it
 * colours, text, listeners and, when stars are short, its locked look. The button hands presses
 * and drags to the carousel, while a tap goes through Premuta to the menu. The carousel pointer is
 * not set here, so each use checks it first.
 */
#include "menus/SchedaCaroselloMain.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "framework/Pendolo.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuMain.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"
#include "services/Traduzione_UI.h"
#include "services/VibrationManager.h"

#include <string>

namespace vc {

// The root keeps the carousel's units, and its child is scaled by 1 / unita so that the layout
// below can be written in canvas units. With unita at 100, the 620-wide slab spans 6.2 units of
// the root.
GameObject* SchedaCaroselloMain::Costruisci(Transform* padre, float unita) {
  GameObject* radice = GameObject::Create("SchedaMain", padre);
  auto* s = radice->AddComponent<SchedaCaroselloMain>();
  RectTransform* contenuto = KitMenu::Rettangolo("Contenuto", radice->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza});
  contenuto->GetTransform()->SetLocalScale(Vector3(1.0f / unita));
  Transform* c = contenuto->GetTransform();
  const float raggio = 80.0f;
  KitMenu::Forma("Ombra", c, {0.5f, 0.5f}, {12, -40}, {kLarghezza, kAltezza}, Color(0.02f, 0.03f, 0.1f, 0.3f), raggio);
  // This has the same size as the face but sits 24 lower, so only a strip along the bottom shows
  // and reads as the slab's thickness.
  s->labbro = KitMenu::Forma("Spessore", c, {0.5f, 0.5f}, {0, -24}, {kLarghezza, kAltezza}, KitMenu::Inchiostro(), raggio);
  s->sfondo = KitMenu::Forma("Sfondo", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza}, KitMenu::Bianco(), raggio);
  s->sfondo->SetRaycastTarget(true);
  // The centre lies at 430 - 70 = 360, near the top edge; a radius of 17, half the height of 34,
  // gives the highlight round ends.
  KitMenu::Forma("Luce", c, {0.5f, 0.5f}, {0, kAltezza * 0.5f - 70}, {kLarghezza - 160, 34}, Color(1, 1, 1, 0.3f), 17);
  KitMenu::Forma("Bordo", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza}, Color(1, 1, 1, 0.5f), raggio)->SetOutlineWidth(10);
  Image* disco = KitMenu::Forma("Disco", c, {0.5f, 0.5f}, {0, 90}, {400, 400}, Color(1, 1, 1, 0.2f), 200);
  s->icona = KitMenu::Icona("Icona", c, {0, 90}, 290, TipoIcona::Stella, KitMenu::Bianco());
  (void)disco;
  s->scritta = KitMenu::Scritta("Scritta", c, {0.5f, 0.5f}, {0, -270}, {kLarghezza - 80, 130}, "", 88, KitMenu::Bianco());
  // The padlock and the star count share one parent, so a single SetActive shows or hides the
  // whole locked look.
  RectTransform* bloccato = KitMenu::Rettangolo("GruppoBloccato", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza});
  KitMenu::Forma("Disco", bloccato->GetTransform(), {0.5f, 0.5f}, {0, 90}, {360, 360}, Color(0.05f, 0.07f, 0.18f, 0.35f), 180);
  KitMenu::Icona("Lucchetto", bloccato->GetTransform(), {0, 90}, 230, TipoIcona::Lucchetto, KitMenu::Bianco());
  s->scrittaStelleNecessarie =
      KitMenu::Scritta("StelleNecessarie", bloccato->GetTransform(), {0.5f, 0.5f}, {-40, -250}, {380, 130}, "0/0", 96, KitMenu::Bianco());
  KitMenu::Icona("Stella", bloccato->GetTransform(), {190, -250}, 110, TipoIcona::Stella, KitMenu::Oro());
  s->gruppoBloccato = bloccato->GetGameObject();
  s->gruppoBloccato->SetActive(false);
  // The centre falls at (260, 380); with a half size of 55 the badge reaches 315 and 435, which is
  // 5 units past the card's right and top edges.
  Image* badge = KitMenu::Forma("Badge", c, {0.5f, 0.5f}, {kLarghezza * 0.5f - 50, kAltezza * 0.5f - 50}, {110, 110},
                                Color::Rgb(235, 40, 60), 55);
  KitMenu::Forma("Bordo", badge->GetTransform(), {0.5f, 0.5f}, {0, 0}, {110, 110}, KitMenu::Bianco(), 55)->SetOutlineWidth(9);
  KitMenu::Icona("Diamante", badge->GetTransform(), {0, 0}, 64, TipoIcona::Diamante, KitMenu::Bianco());
  s->badge = badge->GetGameObject();
  s->badge->SetActive(false);

  s->bottone = contenuto->GetGameObject()->AddComponent<Bottone>();
  // Just the face is registered for the press effect: at 0.96 its width goes from 620 to 595.2
  // while the lip and the shadow keep their size.
  Bottone::Elemento e(s->sfondo->GetGameObject());
  e.SCALA = true;
  e.scala.valorePremuto = Vector3(0.96f);
  s->bottone->AggiungiElementoRuntime(std::move(e));
  s->bottone->SUONO = true;
  s->bottone->suono.onPress.suono = SuoniGioco::Clip("UI_BottonePremuto");
  s->bottone->suono.onTap.suono = SuoniGioco::Clip("UI_BottoneTap");
  s->scriptPendolo = contenuto->GetGameObject()->AddComponent<Pendolo>();
  s->scriptPendolo->angolo = 3.0f;
  s->scriptPendolo->velocita = 0.45f;
  // The swing stays off until FocusElemento starts it.
  s->scriptPendolo->SetIsPlaying(false);
  s->suonoCambiaElemento = SuoniGioco::Clip("UI_CambiaElemento");
  return radice;
}

// Applies the open look first and the locked one over it, so the order of the two parts matters.
// Each call adds another set of button listeners, so a card is meant to be initialised once.
void SchedaCaroselloMain::Inizializza(MenuMain* menuMain, const DatiSchedaCaroselloMain& d, bool notifica,
                                      int stelleTotali) {
  menu = menuMain;
  dati = d;
  destinazione = d.destinazione;
  if (icona) icona->SetSprite(IconeMenu::Immagine(d.icona));
  if (scritta) {
    scritta->SetText(KitMenu::Testo(d.scritta));
    Traduzione_UI::Aggiungi(scritta->GetGameObject(), d.scritta);
  }
  if (sfondo) sfondo->SetColor(d.colore);
  if (labbro) labbro->SetColor(KitMenu::Scuro(d.colore, 0.35f));
  if (bottone) {
    // The listeners capture this, which holds because the button sits on a child of the card's own
    // object.
    bottone->callback.onTap.Add([this] { Premuta(); });
    bottone->callback.onPress.Add([this] {
      if (carosello) carosello->OnPressScroller();
    });
    bottone->callback.onBeginDrag.Add([this] {
      if (carosello) carosello->IniziaTrascinamento();
    });
    bottone->callback.onEndDrag.Add([this] {
      if (carosello) carosello->TerminaTrascinamento();
    });
  }
  SetNotifica(notifica);
  // Reaching the threshold is enough: with 20 stars needed, a total of 12 locks the card and shows
  // "12/20", while 20 leaves it open.
  if (stelleTotali < d.stelleNecessarie) {
    isBloccato = true;
    if (scrittaStelleNecessarie)
      scrittaStelleNecessarie->SetText(std::to_string(stelleTotali) + "/" + std::to_string(d.stelleNecessarie));
    if (sfondo) sfondo->SetColor(coloreBloccato);
    if (labbro) labbro->SetColor(KitMenu::Scuro(coloreBloccato, 0.35f));
    if (gruppoBloccato) gruppoBloccato->SetActive(true);
    if (icona) icona->GetGameObject()->SetActive(false);
    if (scritta) scritta->GetGameObject()->SetActive(false);
    if (bottone) {
      bottone->DisattivaInterazione();
      bottone->suono.onTap.suono = SuoniGioco::Clip("UI_Bloccato");
    }
  }
}

void SchedaCaroselloMain::Sblocca() {
  // Premuta tests this flag apart from the button's own interaction switch, so both have to change
  // for a tap to reach the menu.
  isBloccato = false;
  if (sfondo) sfondo->SetColor(Color::White());
  if (gruppoBloccato) gruppoBloccato->SetActive(false);
  if (icona) icona->GetGameObject()->SetActive(true);
  if (scritta) scritta->GetGameObject()->SetActive(true);
  if (bottone) bottone->AttivaInterazione();
}

void SchedaCaroselloMain::SetNotifica(bool notifica) {
  if (badge) badge->SetActive(notifica);
}

// Stops the coasting before any test, so even a tap that is then refused halts the carousel. The
// HasDragged test keeps the end of a drag from opening a destination.
void SchedaCaroselloMain::Premuta() {
  if (carosello) carosello->CancellaTweenInerzia();
  if (bottone && bottone->HasDragged()) return;
  if (isBloccato || !menu) return;
  menu->SchedaCaroselloPremuta(destinazione, dati.aspettaCheSiaUscito);
}

// The swing starts in either case; parametroUno decides just whether the change of card is also
// felt and heard.
void SchedaCaroselloMain::FocusElemento(bool parametroUno) {
  if (scriptPendolo) scriptPendolo->SetIsPlaying(true);
  if (parametroUno) {
    VibrationManager::Instance()->VibraMedium();
    if (suonoCambiaElemento) AudioManagerExtensionMethod::Play(suonoCambiaElemento);
  }
}

void SchedaCaroselloMain::UnfocusElemento(bool) {
  if (scriptPendolo) scriptPendolo->SetIsPlaying(false);
}

}  // namespace vc
