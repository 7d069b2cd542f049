/*
 * Builds a column of switches and ties each one to an option. Costruisci reads the starting state
 * through Valore; a tap runs Cambia, then redraws the switch from a fresh Valore, so it shows what
 * the options manager holds. No option state is kept here. A new row needs a case in Etichetta,
 * Valore and Cambia as well as a higher numeroRighe.
 */
#include "menus/RigheAccessibilita.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"
#include "shell/OpzioniManager.h"

namespace vc {

namespace {

// The knob sits (190 - 96) / 2 = 47 units either side of the centre. Its edge then reaches 47 + 40
// = 87 of the track's 95, leaving the same 8 units at the end as above and below.
constexpr float kBinario = 190.0f, kAltoBinario = 96.0f, kPomello = 80.0f;  // the switch, canvas units

// Makes sure the options are loaded before they are read or flipped. The result can be null, so
// callers check it.
OpzioniManager* Manager() {
  OpzioniManager* o = OpzioniManager::Instance();
  if (o) o->AssicuraCaricate();
  return o;
}

// The switch's look: a gold track (it reads on the options' blue) and the knob right when on.
void Mostra(Image* binario, RectTransform* pomello, bool acceso) {
  if (binario) binario->SetColor(acceso ? KitMenu::Oro() : KitMenu::Bloccato());
  if (pomello) pomello->SetAnchoredPosition(Vector2((acceso ? 1.0f : -1.0f) * (kBinario - kAltoBinario) * 0.5f, 0));
}

}  // namespace

const char* RigheAccessibilita::Etichetta(Riga riga) {
  switch (riga) {
    case Riga::MovimentoRidotto: return "Testi/Menu/MovimentoRidotto";
    case Riga::PioliDaltonici: return "Testi/Menu/PioliDaltonici";
    case Riga::TestoGrande: return "Testi/Menu/TestoGrande";
    case Riga::Vibrazione: return "Testi/Menu/Vibrazione";
  }
  return "";
}

// Without a manager each option reads as off.
bool RigheAccessibilita::Valore(Riga riga) {
  const OpzioniManager* o = Manager();
  if (!o) return false;
  switch (riga) {
    case Riga::MovimentoRidotto: return o->opzioniAccessibilita.movimentoRidotto;
    case Riga::PioliDaltonici: return o->opzioniAccessibilita.pioliDaltonici;
    case Riga::TestoGrande: return o->opzioniAccessibilita.testoGrande;
    case Riga::Vibrazione: return o->opzioniVarie.vibrazione;
  }
  return false;
}

void RigheAccessibilita::Cambia(Riga riga) {
  OpzioniManager* o = Manager();
  if (!o) return;
  const bool nuovo = !Valore(riga);
  switch (riga) {
    case Riga::MovimentoRidotto: o->SetMovimentoRidotto(nuovo); break;
    case Riga::PioliDaltonici: o->SetPioliDaltonici(nuovo); break;
    case Riga::TestoGrande: o->SetTestoGrande(nuovo); break;
    case Riga::Vibrazione: o->SetVibrazione(nuovo); break;
  }
  // The setter comes first, so that what is applied includes the new value.
  o->ApplicaImpostazioni();
  // Vibration belongs to the game controller's services.
  if (riga == Riga::Vibrazione)
    if (Controller* c = Controller::IsCreato() ? Controller::Instance() : nullptr) c->ApplicaImpostazioni();
}

float RigheAccessibilita::Costruisci(Transform* padre, float y, float larghezza) {
  for (int i = 0; i < numeroRighe; ++i) {
    // The cast relies on the Riga values running from 0 to numeroRighe - 1 without gaps.
    const auto riga = static_cast<Riga>(i);
    // With y at 0 the centres fall at -85, -255, -425 and -595. Each row is drawn 20 units shorter
    // than its slot, which makes the gap between rows.
    const float centro = -y - altezzaRiga * (static_cast<float>(i) + 0.5f);
    RectTransform* r = KitMenu::Rettangolo("RigaAccessibilita", padre, {0.5f, 1.0f}, {0, centro},
                                           {larghezza, altezzaRiga - 20.0f});
    Transform* t = r->GetTransform();
    KitMenu::Forma("Fondo", t, {0.5f, 0.5f}, {0, 0}, {larghezza, altezzaRiga - 20.0f}, Color(1, 1, 1, 0.12f), 36.0f);
    // At the default 920 width the label gets 630 units: 40 are left free at either edge, 190 go
    // to the track and 20 separate the two.
    const float testo = larghezza - kBinario - 100.0f;
    KitMenu::ScrittaTradotta("Etichetta", t, {0.5f, 0.5f}, {-larghezza * 0.5f + 40.0f + testo * 0.5f, 0},
                             {testo, altezzaRiga - 50.0f}, Etichetta(riga), KitMenu::kCorpo, KitMenu::Bianco());
    // The switch: the whole right end of the row takes the tap (at least the minimum target).
    RectTransform* area = KitMenu::Rettangolo("Interruttore", t, {1.0f, 0.5f}, {-40.0f - kBinario * 0.5f, 0},
                                              {std::max(kBinario + 40.0f, KitMenu::kTargetMinimo), KitMenu::kTargetMinimo});
    Image* tocco = area->GetGameObject()->AddComponent<Image>();
    // Fully transparent: this image is there to be touched, not seen.
    tocco->SetColor(Color(0, 0, 0, 0));
    Image* binario = KitMenu::Forma("Binario", area->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kBinario, kAltoBinario},
                                    KitMenu::Bloccato(), kAltoBinario * 0.5f);
    Image* pomello = KitMenu::Forma("Pomello", binario->GetTransform(), {0.5f, 0.5f}, {0, 0}, {kPomello, kPomello},
                                    KitMenu::Bianco(), kPomello * 0.5f);
    RectTransform* posto = RectTransform::Of(pomello->GetGameObject());
    Mostra(binario, posto, Valore(riga));
    auto* bottone = area->GetGameObject()->AddComponent<Bottone>();
    Ref<Image> refBinario(binario);
    Ref<RectTransform> refPomello(posto);
    // The lambda holds Ref handles instead of raw pointers, and Mostra skips whichever comes back
    // null.
    bottone->callback.onTap.Add([riga, refBinario, refPomello] {
      Cambia(riga);
      Mostra(refBinario.Get(), refPomello.Get(), Valore(riga));
    });
  }
  // Four rows give 680. The starting offset y is not included, so a caller stacking content below
  // must add it.
  return altezzaRiga * numeroRighe;
}

}  // namespace vc
