// Small stand-in screens for the router's and the shell's tests: each is a
// template "Menu/MENU_<NAME>" whose root carries a MenuInterfaccia, a scale
// transition of known length (in 0.3 s, out 0.2 s) and, when asked, a named
// button that runs an action on tap. Registered by the test over any real
// screen of that name, which comes back when the fixture goes, so no other
// test sees the stand-ins.
#pragma once

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "menus/ControllerMenu.h"
#include "menus/MenuInterfaccia.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vc::test {

class SchermateDiProva {
 public:
  static constexpr float kEntrata = 0.3f;
  static constexpr float kUscita = 0.2f;

  struct Pulsante {
    std::string nome;
    std::function<void(MenuInterfaccia&)> azione;
  };

  ~SchermateDiProva() {
    for (const auto& [nome, prima] : registrate_) {
      if (prima) Templates::Register(nome, prima);
      else Templates::Unregister(nome);
    }
  }

  // Registers a screen for `tipo` with the given buttons (stacked from the top of the screen).
  void Registra(TipoMenu tipo, std::vector<Pulsante> pulsanti = {}, bool conTransizione = true) {
    const std::string nome = ControllerMenu::NomeTemplate(tipo);
    registrate_.emplace_back(nome, Templates::Has(nome) ? Templates::Find(nome)->build : nullptr);
    Templates::Register(nome, [tipo, pulsanti, conTransizione](Transform* padre) {
      GameObject* radice = GameObject::Create(std::string("Schermata") + ControllerMenu::NomeMenu(tipo), padre);
      radice->AddComponent<Canvas>()->SetReferenceResolution(Vector2(1080, 1920));
      RectTransform::Of(radice);
      auto* menu = radice->AddComponent<MenuInterfaccia>();
      menu->tipoMenu = tipo;
      if (conTransizione) {
        auto* t = radice->AddComponent<Transizione>();
        t->animazioneEntrata.SCALA = true;
        t->animazioneEntrata.scala.scala = Vector3(0.01f);
        t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, kEntrata);
        t->animazioneUscita.SCALA = true;
        t->animazioneUscita.scala.scala = Vector3(0.01f);
        t->animazioneUscita.scala.parametri = ParametriAnimazione(0.0f, kUscita);
      }
      float y = -200;
      for (const Pulsante& p : pulsanti) {
        RectTransform* rt = RectTransform::Create(p.nome.c_str(), radice->GetTransform(), {0.5f, 1}, {0.5f, 1},
                                                  {0.5f, 0.5f}, {600, 200}, {0, y});
        y -= 300;
        rt->GetGameObject()->AddComponent<Image>();
        auto* b = rt->GetGameObject()->AddComponent<Bottone>();
        Ref<MenuInterfaccia> rif(menu);
        auto azione = p.azione;
        b->callback.onTap.AddPersistent([rif, azione] {
          if (MenuInterfaccia* m = rif.Get(); m && MenuInterfaccia::IsInterazioneAttiva()) azione(*m);
        });
      }
      return radice;
    });
  }

 private:
  std::vector<std::pair<std::string, std::function<GameObject*(Transform*)>>> registrate_;  // and what was there
};

}  // namespace vc::test
