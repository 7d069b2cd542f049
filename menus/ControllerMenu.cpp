/*
 * Routes the menus: it builds a screen from its template, sends the calling one out, and brings a
 * parent back when its child closes. CambiaMenu and ChiudiMenu start coroutines that switch
 * touches off, wait in real time for the transitions, and switch them on again unless a modal is
 * open. menuAttivo and tipoMenuAttivo record the current screen, and isCambiandoMenu lets one
 * CambiaMenu run at a time.
 */
#include "menus/ControllerMenu.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "framework/Bottone.h"
#include "render/ui/RectTransform.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "menus/MenuInterfaccia.h"
#include "shell/Controller.h"

#include <cctype>

namespace vc {

namespace {
void Annota(TipoMenu tipo) {
  if (Controller::IsCreato()) Controller::Instance()->AnnotaPercorso(std::string("menu:") + ControllerMenu::NomeMenu(tipo));
}

IControllerMenu* RouterAttivo() { return ControllerMenu::IsCreato() ? ControllerMenu::Instance() : nullptr; }
}  // namespace

// Registers a function and not the instance: RouterAttivo checks IsCreato at each call and so
// answers null when there is no router.
ControllerMenu::ControllerMenu() { IControllerMenu::ImpostaFornitore(&RouterAttivo); }

void ControllerMenu::Awake() {}

void ControllerMenu::OnDestroy() {}

// These names are more than labels: NomeTemplate builds the template's name from them, so renaming
// one changes which template is looked up.
const char* ControllerMenu::NomeMenu(TipoMenu tipoMenu) {
  switch (tipoMenu) {
    case TipoMenu::Credits: return "Credits";
    case TipoMenu::Options: return "Options";
    case TipoMenu::Shop: return "Shop";
    case TipoMenu::Collection: return "Collection";
    case TipoMenu::Story: return "Story";
    case TipoMenu::Arcade: return "Arcade";
    case TipoMenu::Race: return "Race";
    case TipoMenu::Leaderboard: return "Leaderboard";
    case TipoMenu::Achievement: return "Achievement";
    case TipoMenu::PostStory: return "PostStory";
    case TipoMenu::PostArcade: return "PostArcade";
    case TipoMenu::PostRace: return "PostRace";
    case TipoMenu::Main: return "Main";
  }
  return "Sconosciuto";
}

// PostStory, for example, becomes "Menu/MENU_POSTSTORY".
std::string ControllerMenu::NomeTemplate(TipoMenu tipoMenu) {
  std::string nome = NomeMenu(tipoMenu);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "Menu/MENU_" + nome;
}

// The value is kept here even when there is no Controller to pass it on to.
void ControllerMenu::SetInterazione(bool valore) {
  interazioneAttiva = valore;
  if (Controller::IsCreato()) Controller::Instance()->SegueInterazione(valore);
}

void ControllerMenu::CambiaMenu(TipoMenu tipoMenu, MenuInterfaccia* menuChiamante, bool aspettaCheSiaUscito,
                                bool distruggiAllUscita) {
  // A request during a change is dropped, not queued, and the running change goes on.
  if (isCambiandoMenu) {
    ++cambiRifiutati;
    Debug::Log(std::string("ControllerMenu: cambio verso ") + NomeMenu(tipoMenu) + " ignorato, un cambio è in corso");
    return;
  }
  // Set before the coroutine starts, so a second request made right after this one is already
  // refused.
  isCambiandoMenu = true;
  routineCambio_ = StartRoutine(
      RoutineCambiaMenu(tipoMenu, Ref<MenuInterfaccia>(menuChiamante), aspettaCheSiaUscito, distruggiAllUscita));
}

Routine ControllerMenu::RoutineCambiaMenu(TipoMenu tipoMenu, Ref<MenuInterfaccia> chiamante, bool aspetta,
                                          bool distruggi) {
  isCambiandoMenu = true;
  const std::string nome = NomeTemplate(tipoMenu);
  // Checked before the caller is sent out or tipoMenuAttivo changes, so a missing template leaves
  // the current screen as the active one.
  if (!Templates::Has(nome)) {
    // Content error: the screen is not there. The caller stays, touches stay on, the router is free.
    Debug::LogError("ControllerMenu: nessuna schermata " + nome);
    isCambiandoMenu = false;
    SetInterazione(true);
    co_return;
  }
  tipoMenuAttivo = tipoMenu;
  SetInterazione(false);
  if (MenuInterfaccia* uscente = chiamante.Get(); uscente && uscente->HasTransizione()) {
    // Read before Esci, which may be asked to destroy the screen.
    const float tempo = uscente->TempoUscita();
    uscente->Esci(distruggi);
    // Without this wait the new screen is built and enters while the old one is still leaving.
    if (aspetta) co_await WaitRealtime{tempo};
  }
  if (Controller::IsCreato()) Controller::Instance()->InizializzaManager();

  GameObject* oggetto = Instantiate(Templates::Find(nome));
  MenuInterfaccia* menu = oggetto ? oggetto->GetComponent<MenuInterfaccia>() : nullptr;
  if (!menu) {
    // Content error: the template builds no screen. The caller comes back when it was only hidden.
    Debug::LogError("ControllerMenu: il modello " + nome + " non costruisce una schermata");
    if (oggetto) Object::Destroy(oggetto);
    if (MenuInterfaccia* rimasto = chiamante.Get(); rimasto && !rimasto->IsDestroyed() &&
                                                   !rimasto->GetGameObject()->ActiveSelf())
      rimasto->Entra(nullptr);
    isCambiandoMenu = false;
    SetInterazione(true);
    co_return;
  }
  menu->tipoMenu = tipoMenu;
  // The new screen starts hidden, and bringing it up is left to Entra.
  oggetto->SetActive(false);
  menuAttivo.Reset(menu);
  Annota(tipoMenu);
  // The caller is looked up again because it may have been destroyed during the wait; Entra then
  // receives null.
  menu->Entra(chiamante.Get());
  co_await WaitRealtime{menu->TempoEntrata()};
  // Cleared only after the entrance time, so requests made while the screen is still coming in are
  // refused too.
  isCambiandoMenu = false;
  // The screen's appear gives touches back; this makes sure of it when its transition did not finish.
  if (!isModaleAperta) SetInterazione(true);
}

void ControllerMenu::ChiudiMenu(MenuInterfaccia* menu) {
  if (!menu) return;
  SetInterazione(false);
  StartRoutine(RoutineChiudiMenu(Ref<MenuInterfaccia>(menu)));
}

Routine ControllerMenu::RoutineChiudiMenu(Ref<MenuInterfaccia> menu) {
  MenuInterfaccia* m = menu.Get();
  if (!m) {
    SetInterazione(true);
    co_return;
  }
  // The parent and the exit time are taken before Esci(true), which asks for this menu's
  // destruction; after the wait its fields must not be read.
  MenuInterfaccia* padre = m->menuPadre.Get();
  Ref<MenuInterfaccia> rifPadre(padre);
  const float tempo = m->TempoUscita();
  m->Esci(true);
  co_await WaitRealtime{tempo};
  // With a parent still alive, that screen becomes the active one and enters again. Without one no
  // screen is opened, and the active reference is cleared if it still points to the closed menu.
  if (MenuInterfaccia* p = rifPadre.Get(); p && !p->IsDestroyed()) {
    menuAttivo.Reset(p);
    tipoMenuAttivo = p->tipoMenu;
    Annota(p->tipoMenu);
    p->Entra(nullptr);
    co_await WaitRealtime{p->TempoEntrata()};
  } else if (menuAttivo.Get() == m) {
    menuAttivo.Reset(nullptr);
  }
  // While a modal is open, touches are left as they are.
  if (!isModaleAperta) SetInterazione(true);
}

// Shows the first screen without the change coroutine, so neither the touch state nor
// isCambiandoMenu is altered here. An object that has no MenuInterfaccia is simply switched on and
// is not recorded as the active menu.
void ControllerMenu::AttivaMenuIniziale(GameObject* oggetto) {
  if (!oggetto) return;
  MenuInterfaccia* menu = oggetto->GetComponent<MenuInterfaccia>();
  if (!menu) {
    oggetto->SetActive(true);
    return;
  }
  menuAttivo.Reset(menu);
  tipoMenuAttivo = menu->tipoMenu;
  Annota(menu->tipoMenu);
  menu->Entra(nullptr);
}

void ControllerMenu::CompilaRapporto(Json& s) const {
  const MenuInterfaccia* m = menuAttivo.Get();
  const bool aperto = m && !m->IsDestroyed() && m->GetGameObject()->ActiveInHierarchy();
  // The two types can differ: during a change that waits for the exit, menuType already names the
  // incoming screen while menu still refers to the outgoing one. With no screen open, menu is null
  // and menuType keeps the last value.
  s["menuType"] = NomeMenu(tipoMenuAttivo);
  s["menu"] = aperto ? Json(NomeMenu(m->tipoMenu)) : Json(nullptr);
  s["menuObject"] = aperto ? Json(m->GetGameObject()->Name()) : Json(nullptr);
  s["modalOpen"] = isModaleAperta;
  s["interaction"] = interazioneAttiva;
  s["changingMenu"] = isCambiandoMenu;
  s["droppedChanges"] = cambiRifiutati;
  // The buttons on show, for tests that touch them: name and rectangle in screen units (0 … 1,
  // origin bottom left), whether it takes touches.
  Json bottoni = Json::array();
  const float w = static_cast<float>(Input::ScreenWidth()), h = static_cast<float>(Input::ScreenHeight());
  for (const Bottone* b : GameObject::FindObjectsOfType<Bottone>()) {
    const RectTransform* rt = b->GetGameObject()->GetComponent<RectTransform>();
    // Disabled buttons and those without a rectangle are left out, and the list stops growing at
    // 96 entries.
    if (!rt || !b->IsEnabled() || bottoni.size() >= 96) continue;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Opposite corners 0 and 2 are divided by the screen size: on a 1080 by 1920 screen, a corner
    // at (270, 480) becomes (0.25, 0.25). A button counts as interactable only when both of its
    // flags are set.
    bottoni.push_back({{"name", b->GetGameObject()->Name()},
                       {"rect", {c[0].x / w, c[0].y / h, c[2].x / w, c[2].y / h}},
                       {"interactable", b->interactable && b->attivo}});
  }
  s["buttons"] = std::move(bottoni);
}

}  // namespace vc
