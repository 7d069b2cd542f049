/*
 * Builds the parts that outlive a single scene and hangs them all from the controller. Costruisci
 * first adds the menu controller, the event system and the ad manager where none exists, then
 * makes three canvases: the loading curtain, the touch blocker and the toasts. Each comes from
 * NuovoCanvas with its own sorting order. The toasts are served by a pool of ready-made cards, and
 * four markers give the places they move between. The results end up in the controller's fields,
 * its four interface sounds included.
 */
#include "scenes/TemplateShell.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "framework/PoolSystem.h"
#include "framework/Transizione.h"
#include "menus/ControllerMenu.h"
#include "menus/KitMenu.h"
#include "meta/AdManager.h"
#include "menus/Toast.h"
#include "render/ui/Canvas.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/menu/SchermateMenu.h"
#include "engine/Resources.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"
#include "shell/Controller.h"
#include "shell/Intercettatore.h"
#include "shell/Loader.h"

#include <string>

namespace vc {

namespace {

const Color kInchiostro = Color::Rgb(28, 36, 78);
const Color kNotte = Color::Rgb(24, 30, 72);
const Color kBianco = Color::Rgb(255, 255, 255);
const Color kOro = Color::Rgb(255, 209, 64);

// Matching at 0 scales by width alone: the reference width always fits and the height in units
// varies with the screen, so things near the top or bottom must be anchored there.
Canvas* NuovoCanvas(const char* nome, Transform* padre, int ordine) {
  GameObject* go = GameObject::Create(nome, padre);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(SchermateMenu::larghezzaRiferimento, SchermateMenu::altezzaRiferimento));
  canvas->SetMatchWidthOrHeight(0.0f);
  canvas->SetSortingOrder(ordine);
  RectTransform::Of(go);
  return canvas;
}

RectTransform* Pieno(const char* nome, Transform* padre) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(nome, padre));
  rt->Stretch();
  return rt;
}

// Both anchors are the same point, so the size stays fixed and the position counts from that point
// to the text's centre.
Text* Scritta(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione, float corpo,
              const Color& colore) {
  RectTransform* rt = RectTransform::Create(nome, padre, ancora, ancora, {0.5f, 0.5f}, dimensione, posizione);
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  t->SetFontSize(corpo);
  t->SetFontStyle(FontStyle::Bold);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(colore);
  t->SetRaycastTarget(false);
  return t;
}

Loader* CostruisciLoader(Transform* padre) {
  Canvas* canvas = NuovoCanvas("Loader", padre, TemplateShell::ordineLoader);
  GameObject* go = canvas->GetGameObject();
  // One group on the root covers the background and both texts, so the curtain can fade as a
  // whole.
  auto* gruppo = go->AddComponent<CanvasGroup>();
  Image* fondo = Pieno("Fondo", go->GetTransform())->GetGameObject()->AddComponent<Image>();
  fondo->SetColor(kNotte);  // catches every touch while the curtain is down
  Text* titolo = Scritta("Titolo", go->GetTransform(), {0.5f, 0.5f}, {0, 220}, {1000, 200}, 150, kOro);
  titolo->SetText("VERTICORA");
  titolo->SetOutline(kInchiostro, 0.08f);
  Text* frase = Scritta("Frase", go->GetTransform(), {0.5f, 0.5f}, {0, -160}, {900, 320}, 54, kBianco);
  // A long phrase wraps within 900 units, and what goes past 320 in height is cut off.
  frase->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  frase->SetVerticalOverflow(VerticalWrapMode::Truncate);
  auto* loader = go->AddComponent<Loader>();
  loader->scritta = frase;
  // Files are numbered from 1. One that exists but fails to load is skipped, so the list may be
  // shorter than the count.
  for (int n = 1; n <= TemplateShell::NumeroFrasi(); ++n)
    if (auto s = StringaTradotta::Carica("Testi/Loader/Frase_" + std::to_string(n))) loader->frasiLoader.push_back(*s);
  loader->gruppo = gruppo;
  go->SetActive(false);
  return loader;
}

Intercettatore* CostruisciIntercettatore(Transform* padre) {
  Canvas* canvas = NuovoCanvas("Intercettatore", padre, TemplateShell::ordineIntercettatore);
  auto* intercettatore = canvas->GetGameObject()->AddComponent<Intercettatore>();
  Image* blocco = Pieno("Blocco", canvas->GetTransform())->GetGameObject()->AddComponent<Image>();
  // Fully transparent: it is there to stop touches, not to be seen.
  blocco->SetColor(Color(0, 0, 0, 0));
  intercettatore->blocco = blocco->GetGameObject();
  intercettatore->SetInterazione(true);
  return intercettatore;
}

GameObject* CostruisciToast(Transform* padre) {
  RectTransform* rt = RectTransform::Create("Toast", padre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {920, 150}, {0, 0});
  GameObject* go = rt->GetGameObject();
  Image* fondo = go->AddComponent<Image>();
  fondo->SetColor(Color(0.07f, 0.09f, 0.24f, 0.92f));
  // Half of the 150 height, which rounds the ends into a pill.
  fondo->SetCornerRadius(75);
  fondo->SetRaycastTarget(false);
  auto* toast = go->AddComponent<Toast>();
  toast->myRectTransform = rt;
  toast->scritta = Scritta("Scritta", go->GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 130}, 46, kBianco);
  // The text used beside an icon. It spans -310 to 430 from the centre, while the icon, centred 90
  // in from the left edge, ends at -322, so 12 units part them.
  toast->scrittaIcona = Scritta("ScrittaIcona", go->GetTransform(), {0.5f, 0.5f}, {60, 0}, {740, 130}, 46, kBianco);
  for (Text* t : {toast->scritta, toast->scrittaIcona}) {
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    t->SetBestFit(true, 24, 46);
  }
  RectTransform* icona = RectTransform::Create("Icona", go->GetTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {96, 96}, {90, 0});
  toast->icona = icona->GetGameObject()->AddComponent<Image>();
  toast->icona->SetColor(kOro);
  toast->icona->SetCornerRadius(48);
  toast->icona->SetRaycastTarget(false);
  return go;
}

// A marker with nothing to draw; only its position counts. `ancoraY` is 1 for the top edge and 0
// for the bottom, and a positive `y` goes up from it.
RectTransform* Posto(const char* nome, Transform* padre, float ancoraY, float y) {
  return RectTransform::Create(nome, padre, {0.5f, ancoraY}, {0.5f, ancoraY}, {0.5f, 0.5f}, {10, 10}, {0, y});
}

}  // namespace

// Counts up to the first gap: with phrases 1, 2 and 4 present the answer is 2 and the fourth is
// never shown, so the numbering must be unbroken.
int TemplateShell::NumeroFrasi() {
  int n = 0;
  while (Resources::Exists("Testi/Loader/Frase_" + std::to_string(n + 1))) ++n;
  return n;
}

// The searches include inactive objects, so a switched-off menu controller or event system is not
// doubled. The canvases below have no such check: a second call would build them again and replace
// the controller's pointers.
void TemplateShell::Costruisci(Controller* controller) {
  Transform* radice = controller->GetTransform();
  if (!GameObject::FindObjectOfType<ControllerMenu>(true))
    GameObject::Create("ControllerMenu", radice)->AddComponent<ControllerMenu>();
  if (!GameObject::FindObjectOfType<EventSystem>(true)) {
    // The screens' touches: one event system for every scene, kept with the controller.
    GameObject::Create("EventSystem", radice)->AddComponent<EventSystem>();
  }

  if (!AdManager::IsCreato()) GameObject::Create("AdManager", radice)->AddComponent<AdManager>();

  controller->loader = CostruisciLoader(radice);
  controller->intercettatore = CostruisciIntercettatore(radice);

  Canvas* toast = NuovoCanvas("CanvasToast", radice, ordineToast);
  Transform* t = toast->GetTransform();
  // The places hang from the safe area. The top one sits below the screens' corner buttons
  // (home, shop, back: 160 units across, centred 130 from the top), the bottom one above the
  // result screens' bar (next, retry: up to 365 from the bottom), so a toast never covers a
  // button; the hidden ones are far enough out to stay off a notched screen.
  Transform* sicura = KitMenu::AreaSicura(t);
  controller->opzioniToast.posizioneAltoNascosto = Posto("AltoNascosto", sicura, 1.0f, 260);
  // A toast is 150 tall, so centred here it covers 255 to 405 below the top, 45 clear of the
  // buttons that end at 210. The low place covers 395 to 545, 30 above the bar.
  controller->opzioniToast.posizioneAlto = Posto("Alto", sicura, 1.0f, -330);
  controller->opzioniToast.posizioneBassoNascosto = Posto("BassoNascosto", sicura, 0.0f, -260);
  controller->opzioniToast.posizioneBasso = Posto("Basso", sicura, 0.0f, 470);
  // The builder captures nothing, so it can be kept and called after this function has returned.
  const Template* modello = Templates::Register("Shell/Toast", [](Transform* padre) { return CostruisciToast(padre); });
  GameObject* contenitore = GameObject::Create("PoolToast", t);
  auto* pool = contenitore->AddComponent<PoolSystem>();
  pool->modello = modello;
  pool->numeroOggetti = 3;
  pool->container = contenitore->GetTransform();
  // Comes after the model, the count and the container are set, since those say what to make, how
  // many and where.
  pool->Inizializza();
  controller->poolToast = pool;

  controller->suonoBottonePremuto = SuoniGioco::Clip("UI_BottonePremuto");
  controller->suonoBottoneTap = SuoniGioco::Clip("UI_BottoneTap");
  controller->suonoBloccato = SuoniGioco::Clip("UI_Bloccato");
  controller->suonoIndietro = SuoniGioco::Clip("UI_Indietro");
}

}  // namespace vc
