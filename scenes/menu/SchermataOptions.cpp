// The options screen's template: a panel of rows (icon, label, control) for
// volume, music, resolution, battery saver, vibration and the accessibility
// rows, a scrolling list clipped to the panel; the account's buttons under
// it, back in the corner and on the back key.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuOptions.h"
#include "menus/RigheAccessibilita.h"
#include "menus/TastoBack.h"
#include "render/Screen.h"
#include "render/ui/Image.h"
#include "render/ui/RectMask.h"
#include "render/ui/RectTransform.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/Slider.h"
#include "render/ui/Text.h"
#include "render/ui/Toggle.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"

#include <algorithm>

namespace vc {

namespace {

// A row: the icon's disc, the label (two lines at most: a switch leaves it more room than a
// slider) and the control the caller puts at the right.
Transform* Riga(Transform* p, float y, TipoIcona icona, const char* testo, float larghezzaTesto = 340) {
  // The offsets below count on this width of 800: a change here must be carried into the icon's
  // offset and the label's and controls' positions.
  RectTransform* riga = KitMenu::Rettangolo("Riga", p, {0.5f, 1}, {0, y}, {800, 160});
  Transform* r = riga->GetTransform();
  KitMenu::Forma("Disco", r, {0, 0.5f}, {60, 0}, {110, 110}, KitMenu::Opzioni(), 55);
  // The icon's x counts from the row's centre, the disc's from its left edge. Half the row is 400,
  // so 60 - 400 = -340 puts the icon on the disc's centre.
  KitMenu::Icona("Icona", r, {60 - 400, 0}, 70, icona, KitMenu::Bianco());
  // The position is the label's centre, so half the width is added to a left edge fixed at 135.
  // With 340 the label spans 135 to 475, just short of a slider that starts at 485.
  Text* etichetta = KitMenu::ScrittaTradotta("Etichetta", r, {0, 0.5f}, {135 + larghezzaTesto * 0.5f, 0}, {larghezzaTesto, 130}, testo,
                                             KitMenu::kCorpo, KitMenu::Inchiostro(), false);
  etichetta->SetAlignment(TextAnchor::MiddleLeft);
  // Wrapping keeps a long translation within its width; without it the text would run under the
  // control.
  etichetta->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  return r;
}

// From the left edge at 135 the label then ends at 555, and the switch is centred at 800 - 120 =
// 680. A slider's row cannot use this width, as its track starts at 485.
constexpr float kTestoAccanto = 420;  // a label's width beside a switch

// Builds a toast from a text key. If the key gives no text, the toast keeps its default text but
// still gets the sound.
DatiToast Toast(const char* percorso) {
  DatiToast t;
  if (auto s = StringaTradotta::Carica(percorso)) t.scritta = *s;
  t.suonoToast = SuoniGioco::Clip("UI_Toast");
  return t;
}

}  // namespace

// Registers the builder of the options screen. It sizes the panel from the current safe area,
// builds the rows in a scrolling content, stores each control in the menu, and then adds the
// listeners that pass changes to the menu's methods. The sizes are computed when the builder runs,
// so a later change of screen size does not reach them from here.
void RegistraSchermataOptions() {
  SchermateMenu::RegistraSchermata(TipoMenu::Options, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuOptions>("MENU_OPTIONS", TipoMenu::Options, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Opzioni", KitMenu::Bianco());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      // A tap does nothing while interaction is off, so the screen is not closed by this button at
      // such a time.
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    // The panel fills the height between the title and the account's buttons; its rows scroll
    // inside it when they do not all fit (a 9:16 phone), clipped to its inner edge.
    const float larghezza = static_cast<float>(std::max(Screen::Width(), 1));
    // Turns pixels into canvas units. If the screen is 1.5 times kLarghezza wide, a safe area 2400
    // pixels high is 1600 units.
    const float altezzaArea = Screen::SafeArea().height * KitMenu::kLarghezza / larghezza;  // canvas units
    const float alto = 250, basso = 450;  // room for the title above and the account's buttons below
    // The centre moves up by (450 - 250) / 2 = 100, which leaves exactly 250 above the panel and
    // 450 below it. A safe area of 1600 units gives a height of 900; under 1300 the floor of 600
    // wins and the panel eats into those margins.
    RectTransform* pannello = KitMenu::Pannello("Pannello", area, {0.5f, 0.5f}, {0, (basso - alto) * 0.5f},
                                                {900, std::max(altezzaArea - alto - basso, 600.0f)}, KitMenu::Pannello(), 70);
    // Anchors on opposite corners make the viewport follow the panel's computed height, a little
    // inside its edges.
    RectTransform* vista = RectTransform::Create("Lista", pannello->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0});
    vista->GetGameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));  // takes the drags between controls
    vista->GetGameObject()->AddComponent<RectMask>();
    // Rows are 160 high, so a step of 175 leaves 15 between them, and a first centre at -80 puts
    // the first row's top on the content's top.
    const float passo = 175, primo = -80;
    // Must match the rows built below: five written out and three from the accessibility loop. A
    // lower count would leave the last rows out of the scroll's reach.
    const int righe = 8;
    // Anchored and pivoted at the top, so the content grows downwards and its first row stays at
    // the top.
    RectTransform* contenuto = RectTransform::Create("Contenuto", vista->GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // 80 + 175 * 7 + 80 + 20 = 1405. The last row is centred at -1305 and ends at -1385, which
    // leaves 20 under it. The width is 0 because the anchors already stretch it to the viewport.
    contenuto->SetSizeDelta({0, -primo + passo * (righe - 1) + 80 + 20});
    auto* scorri = vista->GetGameObject()->AddComponent<ScrollRect>();
    scorri->SetContent(contenuto);
    scorri->SetViewport(vista);
    scorri->SetHorizontal(false);
    scorri->SetMovementType(ScrollRect::MovementType::Elastic);
    menu->lista = scorri;
    Transform* p = contenuto->GetTransform();
    // Riga runs first and returns the row, which becomes the slider's parent. The slider's centre
    // is 165 from the right edge, so its 300 units span 485 to 785 of the row.
    menu->sliderVolume = KitMenu::Cursore("Volume", Riga(p, primo, TipoIcona::Altoparlante, "Testi/Menu/Volume"), {1, 0.5f},
                                          {-165, 0}, 300, KitMenu::Opzioni(), 0, 1);
    // The top of the range is the menu's own music limit and not 1, so the slider's full right
    // means that limit.
    menu->sliderMusica = KitMenu::Cursore("Musica", Riga(p, primo - passo, TipoIcona::Nota, "Testi/Menu/Musica"), {1, 0.5f},
                                          {-165, 0}, 300, KitMenu::Opzioni(), 0, MenuOptions::volumeMusicaMassimo);
    // The range starts at 0.5, so the slider cannot ask for less than half.
    menu->sliderRisoluzione = KitMenu::Cursore("Risoluzione", Riga(p, primo - 2 * passo, TipoIcona::Schermo, "Testi/Menu/Risoluzione"),
                                               {1, 0.5f}, {-165, 0}, 300, KitMenu::Opzioni(), 0.5f, 1);
    menu->toggleBatterySave = KitMenu::Interruttore("Batteria", Riga(p, primo - 3 * passo, TipoIcona::Batteria, "Testi/Menu/RisparmioBatteria", kTestoAccanto),
                                                    {1, 0.5f}, {-120, 0}, KitMenu::Race());
    menu->toggleVibrazione = KitMenu::Interruttore("Vibrazione", Riga(p, primo - 4 * passo, TipoIcona::Vibrazione, "Testi/Menu/Vibrazione", kTestoAccanto),
                                                   {1, 0.5f}, {-120, 0}, KitMenu::Race());
    using RigaA = RigheAccessibilita::Riga;
    // Each entry carries the address of the menu's field for its switch. The loop copies the
    // tuple, but the copied address still points into the menu, so storing through it fills the
    // right field.
    for (auto [riga, nome, icona, campo] :
         {std::tuple{RigaA::MovimentoRidotto, "MovimentoRidotto", TipoIcona::Movimento, &menu->toggleMovimentoRidotto},
          std::tuple{RigaA::PioliDaltonici, "PioliDaltonici", TipoIcona::Occhio, &menu->togglePioliDaltonici},
          std::tuple{RigaA::TestoGrande, "TestoGrande", TipoIcona::Lettere, &menu->toggleTestoGrande}}) {
      // The place comes from the enum's value and not from the order of this list. A value of 0
      // gives row 5, at -80 - 5 * 175 = -955; values past 2 would fall outside the eight rows the
      // content is sized for.
      const int i = 5 + static_cast<int>(riga);
      Toggle* t = KitMenu::Interruttore(nome, Riga(p, primo - i * passo, icona, RigheAccessibilita::Etichetta(riga), kTestoAccanto), {1, 0.5f}, {-120, 0},
                                        KitMenu::Race());
      const RigaA questa = riga;  // a structured binding cannot be captured by every compiler (clang 14)
      // The three switches share one method, and the captured value tells it which row changed.
      t->OnValueChanged().Add([menu, questa](bool v) { menu->AccessibilitaCambiata(questa, v); });
      *campo = t;
    }
    // The listeners are added once the controls are built, so values set during their construction
    // do not reach the menu as changes.
    menu->sliderVolume->OnValueChanged().Add([menu](float v) { menu->VolumeCambiato(v); });
    menu->sliderMusica->OnValueChanged().Add([menu](float v) { menu->MusicaCambiata(v); });
    menu->sliderRisoluzione->OnValueChanged().Add([menu](float v) { menu->RisoluzioneCambiata(v); });
    menu->toggleBatterySave->OnValueChanged().Add([menu](bool v) { menu->BatteriaCambiata(v); });
    menu->toggleVibrazione->OnValueChanged().Add([menu](bool v) { menu->VibrazioneCambiata(v); });

    Bottone* login = KitMenu::Pulsante("Accedi", area, {0.5f, 0}, {0, 330}, {700, 170}, KitMenu::Race(), TipoIcona::Utente,
                                       "Testi/Menu/Accedi");
    login->callback.onTap.Add([menu] { menu->PremiLogin(); });
    // Same place and size as the sign-in button, so the two would cover each other if both were
    // active. The menu gets both objects below and can switch them.
    Bottone* cloud = KitMenu::Pulsante("CaricaDalCloud", area, {0.5f, 0}, {0, 330}, {700, 170}, KitMenu::Opzioni(), TipoIcona::Nuvola,
                                       "Testi/Menu/CaricaDalCloud");
    cloud->callback.onTap.Add([menu] { menu->PremiCaricaDalCloud(); });
    // Centred at 140 and 170 high, it ends at 225, which leaves 20 under the buttons above. Those
    // end at 415, within the 450 kept free below the panel.
    Bottone* esci = KitMenu::Pulsante("SignOut", area, {0.5f, 0}, {0, 140}, {700, 170}, KitMenu::Bloccato(), TipoIcona::Esci,
                                      "Testi/Menu/Esci");
    esci->callback.onTap.Add([menu] { menu->PremiSignOut(); });
    // The menu keeps the game objects and not the buttons, since it is the object that is switched
    // on and off.
    menu->bottoneLogin = login->GetGameObject();
    menu->bottoneCaricaDalCloud = cloud->GetGameObject();
    menu->bottoneSignOut = esci->GetGameObject();
    menu->toastLoginFallito = Toast("Testi/Menu/ToastLoginFallito");
    menu->toastLoginEffettuato = Toast("Testi/Menu/ToastLoginEffettuato");
    menu->toastLogoutEffettuato = Toast("Testi/Menu/ToastLogoutEffettuato");
    menu->toastSalvataggioCaricato = Toast("Testi/Menu/ToastSalvataggioCaricato");
    menu->suonoVolumeCambiato = SuoniGioco::Clip("UI_VolumeCambiato");
    radice->GetGameObject()->AddComponent<TastoBack>()->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
