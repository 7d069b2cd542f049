/*
 * Builds a story level's card and sets it up for the player's progress. Costruisci leaves the
 * optional marks switched off, and Inizializza turns on those that apply, trying locked, next to
 * play and already played in that order and stopping at the first that fits. Presses and drags on
 * the button go to the carousel, while taps and focus reach the menu with numeroLivello, the only
 * thing that identifies the card there.
 */
#include "menus/SchedaCaroselloStory.h"

#include "core/SalvataggioVerticora.h"
#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "ladder/Livello.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuStory.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/Risorse.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/SuoniGioco.h"
#include "services/VibrationManager.h"

#include <string>

namespace vc {

namespace {

// Environment colours lifted towards white, so that the number and the stars read on them.
Color Schiarito(const Color& c, float quanto) {
  // Moves each channel the fraction quanto of its way to 1: at 0.1, a channel of 0.5 becomes 0.55
  // and one of 1 stays as it is. Alpha is forced to 1, whatever the input had.
  return Color(c.r + (1 - c.r) * quanto, c.g + (1 - c.g) * quanto, c.b + (1 - c.b) * quanto, 1.0f);
}

}  // namespace

GameObject* SchedaCaroselloStory::Costruisci(Transform* padre, float unita) {
  GameObject* radice = GameObject::Create("SchedaStory", padre);
  auto* s = radice->AddComponent<SchedaCaroselloStory>();
  RectTransform* contenuto = KitMenu::Rettangolo("Contenuto", radice->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza});
  // Scale and tilt both go on the inner node, which leaves the root's own transform free of them.
  contenuto->GetTransform()->SetLocalScale(Vector3(1.0f / unita));
  // A slab slightly tilted, as if leaning on the sky.
  contenuto->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, -2.0f));
  Transform* c = contenuto->GetTransform();
  const float raggio = 72.0f;
  KitMenu::Forma("Ombra", c, {0.5f, 0.5f}, {10, -34}, {kLarghezza, kAltezza}, Color(0.02f, 0.03f, 0.1f, 0.3f), raggio);
  KitMenu::Forma("Spessore", c, {0.5f, 0.5f}, {0, -20}, {kLarghezza, kAltezza}, KitMenu::Inchiostro(), raggio);
  s->sfondo = KitMenu::Forma("Sfondo", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza}, KitMenu::Bianco(), raggio);
  s->sfondo->SetRaycastTarget(true);
  // The band is centred at -410 + 130 = -280 and runs from -390 to -170, so it keeps a margin of
  // 20 from the bottom and the sides. Taking the same 20 off the radius keeps its corners parallel
  // to the slab's.
  s->fondoInBasso = KitMenu::Forma("FondoInBasso", c, {0.5f, 0.5f}, {0, -kAltezza * 0.5f + 130}, {kLarghezza - 40, 220},
                                   Color(1, 1, 1, 0.35f), raggio - 20);
  KitMenu::Forma("Bordo", c, {0.5f, 0.5f}, {0, 0}, {kLarghezza, kAltezza}, Color(1, 1, 1, 0.55f), raggio)->SetOutlineWidth(10);
  s->scritta = KitMenu::Scritta("Numero", c, {0.5f, 0.5f}, {0, 150}, {440, 300}, "1", 260, KitMenu::Bianco());
  // The three stars start hidden on the same spot; Inizializza spreads them once it knows how many
  // to show.
  for (int i = 0; i < 3; ++i) {
    RectTransform* st = KitMenu::Rettangolo("Stella", c, {0.5f, 0.5f}, {0, -170}, {150, 150});
    KitMenu::Icona("Bordo", st->GetTransform(), {0, 0}, 156, TipoIcona::Stella, KitMenu::Inchiostro());
    // Smaller than the dark star behind it, 128 against 156, so that star stays visible as an
    // outline.
    KitMenu::Icona("Riempimento", st->GetTransform(), {0, 4}, 128, TipoIcona::Stella, KitMenu::Oro());
    s->stelline[i] = st->GetGameObject();
    st->GetGameObject()->SetActive(false);
  }
  // The diamond of a perfect level, in the top corner.
  Image* disco = KitMenu::Forma("Diamante", c, {0.5f, 0.5f}, {kLarghezza * 0.5f - 80, kAltezza * 0.5f - 80}, {130, 130},
                                KitMenu::Inchiostro(), 65);
  KitMenu::Icona("Icona", disco->GetTransform(), {0, 0}, 92, TipoIcona::Diamante, Color::Rgb(110, 230, 255));
  s->diamante = disco->GetGameObject();
  s->diamante->SetActive(false);
  Image* boss = KitMenu::Forma("Boss", c, {0.5f, 0.5f}, {-kLarghezza * 0.5f + 110, kAltezza * 0.5f - 80}, {170, 84},
                               Color::Rgb(226, 48, 64), 42);
  KitMenu::Scritta("Scritta", boss->GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 70}, "BOSS", 44, KitMenu::Bianco());
  s->boss = boss->GetGameObject();
  s->boss->SetActive(false);
  // The play disc and the padlock take the same place, over the area of the stars. They never
  // clash, because Inizializza shows just one of the three.
  Image* play = KitMenu::Forma("Play", c, {0.5f, 0.5f}, {0, -200}, {220, 220}, KitMenu::Bianco(), 110);
  KitMenu::Icona("Icona", play->GetTransform(), {10, 0}, 130, TipoIcona::Play, KitMenu::Story());
  s->iconaPlay = play->GetGameObject();
  s->iconaPlay->SetActive(false);
  Image* lucchetto = KitMenu::Forma("Lucchetto", c, {0.5f, 0.5f}, {0, -200}, {220, 220}, Color(0.05f, 0.07f, 0.18f, 0.45f), 110);
  KitMenu::Icona("Icona", lucchetto->GetTransform(), {0, 0}, 130, TipoIcona::Lucchetto, KitMenu::Bianco());
  s->lucchetto = lucchetto->GetGameObject();
  s->lucchetto->SetActive(false);

  s->bottone = contenuto->GetGameObject()->AddComponent<Bottone>();
  Bottone::Elemento e(s->sfondo->GetGameObject());
  e.SCALA = true;
  e.scala.valorePremuto = Vector3(0.96f);
  s->bottone->AggiungiElementoRuntime(std::move(e));
  // The tap sound is left out here because it depends on whether the level is locked.
  s->bottone->SUONO = true;
  s->bottone->suono.onPress.suono = SuoniGioco::Clip("UI_BottonePremuto");
  s->suonoCambiaElemento = SuoniGioco::Clip("UI_CambiaElemento");
  return radice;
}

// Expects a card fresh from Costruisci: the marks, boss aside, are only ever switched on here, and
// each call adds another set of listeners to the button.
void SchedaCaroselloStory::Inizializza(MenuStory* menuStory, std::shared_ptr<Livello> livello,
                                       const ProgressoLivello& progresso, bool bloccato, int numero,
                                       bool livelloDaGiocare) {
  menu = menuStory;
  // A null level is accepted: the boss marker stays off and the slab keeps its built colours
  // unless the card is locked.
  datiLivello = std::move(livello);
  numeroLivello = numero;
  isBloccato = bloccato;
  isDaGiocare = false;
  stelleMostrate = 0;
  if (scritta) scritta->SetText(std::to_string(numero));
  if (bottone) {
    bottone->callback.onTap.Add([this] { Premuta(); });
    // The card's button takes the pointer: its drags move the carousel.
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
  // Set before the locked case returns, so a locked boss level shows its marker too.
  if (boss) boss->SetActive(datiLivello && datiLivello->variabili.isBoss);
  if (datiLivello && sfondo) {
    if (auto asset = Risorse::PrendiAssetAmbientazione(datiLivello->ambientazione)) {
      const ColoreCielo& cielo = asset->coloreCielo;
      // Normally the face takes the sky's upper colour and the band the lower one;
      // invertiDirezioneInMenu swaps the two. The face is lifted a tenth of the way to white,
      // while the band keeps its colour at 0.7 alpha.
      sfondo->SetColor(Schiarito(cielo.invertiDirezioneInMenu ? cielo.coloreInBasso : cielo.coloreInAlto, 0.1f));
      if (fondoInBasso) {
        Color b = cielo.invertiDirezioneInMenu ? cielo.coloreInAlto : cielo.coloreInBasso;
        b.a = 0.7f;
        fondoInBasso->SetColor(b);
      }
    }
  }
  // Has to come after the environment colours, which it replaces with grey. The early return also
  // leaves stelleMostrate at 0, so no stars are shown.
  if (bloccato) {
    if (sfondo) sfondo->SetColor(coloreBloccato);
    if (fondoInBasso) fondoInBasso->SetColor(Color(0, 0, 0, 0.12f));
    if (lucchetto) lucchetto->SetActive(true);
    // The button stays active, so the tap still sounds; Premuta is what refuses to start the
    // level.
    if (bottone) bottone->suono.onTap.suono = SuoniGioco::Clip("UI_Bloccato");
    return;
  }
  if (bottone) bottone->suono.onTap.suono = SuoniGioco::Clip("UI_BottoneTap");
  // Takes precedence over the progress, so stars already recorded for this level are not drawn.
  if (livelloDaGiocare) {
    isDaGiocare = true;
    if (iconaPlay) iconaPlay->SetActive(true);
    return;
  }
  const int stelle = progresso.stelline;
  // The count can exceed the three stars on the card: 4 or more gives three stars and the diamond,
  // with stelleMostrate at 3.
  stelleMostrate = std::min(stelle, 3);
  GameObject* prima = stelline[0];
  if (!prima) return;
  // Read before any star moves, because the first star is itself shifted below and the others are
  // placed relative to its starting x.
  const float x = prima->GetTransform()->LocalPosition().x;
  auto Metti = [&](int i, float px) {
    if (!stelline[i]) return;
    Vector3 p = stelline[i]->GetTransform()->LocalPosition();
    p.x = px;
    stelline[i]->GetTransform()->SetLocalPosition(p);
    stelline[i]->SetActive(true);
  };
  // With x at 0 and a spacing of 120, one star sits at 0, two at -60 and 60, and three at -120, 0
  // and 120. At zero stars none is switched on.
  if (stelle == 1) {
    Metti(0, x);
  } else if (stelle == 2) {
    Metti(0, x - distanzaStelline * 0.5f);
    Metti(1, x + distanzaStelline * 0.5f);
  } else if (stelle >= 3) {
    Metti(0, x - distanzaStelline);
    Metti(1, x);
    Metti(2, x + distanzaStelline);
    if (stelle >= 4 && diamante) diamante->SetActive(true);
  }
}

void SchedaCaroselloStory::Premuta() {
  // Runs before the tests, so a tap stops the coasting even on a locked card.
  if (carosello) carosello->CancellaTweenInerzia();
  // The release of a drag across the card is not a tap.
  if (bottone && bottone->HasDragged()) return;
  if (isBloccato || !menu) return;
  menu->SchedaCaroselloPremuta(numeroLivello);
}

// Called through this class without an argument, parametroUno is true, so the change vibrates and
// sounds. The menu hears of the new focus in either case.
void SchedaCaroselloStory::FocusElemento(bool parametroUno) {
  if (parametroUno) {
    VibrationManager::Instance()->VibraMedium();
    if (suonoCambiaElemento) AudioManagerExtensionMethod::Play(suonoCambiaElemento);
  }
  if (menu) menu->SchedaCaroselloInFocus(numeroLivello);
}

// Empty because focus starts nothing on this card that would have to be stopped.
void SchedaCaroselloStory::UnfocusElemento(bool) {}

}  // namespace vc
