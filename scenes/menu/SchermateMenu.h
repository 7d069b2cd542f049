// The menu screens' templates ("Menu/MENU_<NAME>", ControllerMenu::NomeTemplate)
// and the helpers their builders share. Each screen has one builder file in
// this folder (SchermataMain.cpp, SchermataStory.cpp, …) with a registration
// function declared here and called from SchermateMenu::Registra's list. A
// screen not registered yet fails soft: the router logs it and stays usable.
#pragma once

#include "core/TipoMenu.h"
#include "engine/GameObject.h"

#include <functional>

namespace vc {

class MenuInterfaccia;
class Transform;

// The screens' registrations (one builder file each).
void RegistraSchermataStory();
void RegistraSchermataMain();
void RegistraSchermataPostStory();
void RegistraSchermataArcade();
void RegistraSchermataRace();
void RegistraSchermataPostArcade();
void RegistraSchermataPostRace();
void RegistraSchermataOptions();
void RegistraSchermataLeaderboard();
// The meta-game's screens.
void RegistraSchermataShop();
void RegistraSchermataCollection();
void RegistraSchermataAchievement();
// Shared by the result screens' builders.
class Bottone;
class Transizione;
Transform* ParteComuneRisultato(MenuInterfaccia* menu, Transform* area, Transizione*& superiore, Transizione*& inferiore,
                                Bottone*& home, Bottone*& shop);
GameObject* BloccoTocchi(Transform* radice);

class SchermateMenu {
 public:
  SchermateMenu() = delete;

  // Registers every screen template listed in SchermateMenu.cpp.
  static void Registra();

  // The reference resolution of the screens' canvases (a phone held upright).
  static constexpr float larghezzaRiferimento = 1080.0f;
  static constexpr float altezzaRiferimento = 1920.0f;

  // Registers "Menu/MENU_<NAME>" for `tipoMenu` with a builder that returns the screen's root;
  // the root must carry a MenuInterfaccia (or a derived screen).
  static void RegistraSchermata(TipoMenu tipoMenu, std::function<GameObject*(Transform* padre)> costruisci);
  // A screen root: a canvas at the reference resolution over a full-screen panel, carrying the
  // screen component T (its tipoMenu set) and a short fade-and-rise transition in and out.
  template <typename T>
  static T* CreaRadice(const char* nome, TipoMenu tipoMenu, Transform* padre);
  // The parts of CreaRadice that do not depend on T.
  static void PreparaRadice(GameObject* radice, MenuInterfaccia* schermata, TipoMenu tipoMenu);
  static GameObject* NuovaRadice(const char* nome, Transform* padre);
};

template <typename T>
T* SchermateMenu::CreaRadice(const char* nome, TipoMenu tipoMenu, Transform* padre) {
  GameObject* radice = NuovaRadice(nome, padre);
  T* schermata = radice->AddComponent<T>();
  PreparaRadice(radice, schermata, tipoMenu);
  return schermata;
}

}  // namespace vc
