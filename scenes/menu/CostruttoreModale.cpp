/*
 * Builds the whole dialog under one full-size root, stores the two texts in the Modale so its
 * owner can rewrite them, and returns it switched off. Taps reach the caller's actions through
 * small handlers that test the menu's touch state at the moment of the tap, not when the dialog is
 * built.
 */
#include "scenes/menu/CostruttoreModale.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuInterfaccia.h"
#include "menus/Modale.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

namespace vc {

Modale* CostruttoreModale::Costruisci(Transform* padre, const char* nome, std::string_view titolo,
                                      std::string_view sottotitolo, std::string_view si, std::string_view no,
                                      TipoIcona iconaSi, const Color& colore, std::function<void()> azioneSi,
                                      std::function<void()> azioneNo) {
  RectTransform* radice = KitMenu::Pieno(nome, padre);
  Image* velo = radice->GetGameObject()->AddComponent<Image>();
  velo->SetColor(KitMenu::Velo());  // the screen below takes no touch while the dialog is up
  auto* modale = radice->GetGameObject()->AddComponent<Modale>();
  modale->impostaOnStart = false;
  Transform* pannello = KitMenu::Pannello("Pannello", radice->GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 840},
                                          KitMenu::Pannello())->GetTransform();
  // Plain texts (read in the device's language now): an owner may write today's goal over them.
  modale->scrittaTitolo = KitMenu::Scritta("Titolo", pannello, {0.5f, 1}, {0, -120}, {800, 130}, KitMenu::Testo(titolo),
                                           KitMenu::kTitolo * 0.85f, colore);
  modale->scrittaSottotitolo = KitMenu::Scritta("Sottotitolo", pannello, {0.5f, 1}, {0, -295}, {780, 170},
                                                KitMenu::Testo(sottotitolo), KitMenu::kCorpo, KitMenu::Inchiostro(), false);
  modale->scrittaSottotitolo->SetHorizontalOverflow(HorizontalWrapMode::Wrap);  // a paragraph
  // The button captions go to Pulsante as given, while the title and subtitle above are first
  // resolved through KitMenu::Testo.
  Bottone* bSi = KitMenu::Pulsante("Si", pannello, {0.5f, 0}, {0, 300}, {600, 170}, colore, iconaSi, si);
  Bottone* bNo = KitMenu::Pulsante("No", pannello, {0.5f, 0}, {0, 110}, {600, 150}, KitMenu::Bloccato(), TipoIcona::Chiudi, no);
  // The handler keeps its own copy of the action, so the caller's function object may go away, but
  // whatever it captures must outlive the button. An empty action makes the tap do nothing.
  bSi->callback.onTap.Add([azioneSi] {
    if (MenuInterfaccia::IsInterazioneAttiva() && azioneSi) azioneSi();
  });
  bNo->callback.onTap.Add([azioneNo] {
    if (MenuInterfaccia::IsInterazioneAttiva() && azioneNo) azioneNo();
  });
  // Two transitions on two objects: the panel pops while the root, veil included, fades.
  KitMenu::Pop(pannello->GetGameObject());
  KitMenu::Dissolvenza(radice->GetGameObject());
  radice->GetGameObject()->SetActive(false);
  return modale;
}

}  // namespace vc
