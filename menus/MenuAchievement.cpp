/*
 * Fills a scrolling list with one row per authored achievement, matching each with the player's
 * saved progress by its id. The list is built when the menu is created, after the base class has
 * set itself up, and RiempiLista can be called again to rebuild it from the current save. The same
 * pass counts the completed ones for the line of text above the list.
 */
#include "menus/MenuAchievement.h"

#include "engine/GameObject.h"
#include "menus/KitMenu.h"
#include "meta/AchievementManager.h"
#include "meta/MobileServicesManager.h"
#include "meta/TestiMeta.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"

namespace vc {

void MenuAchievement::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  RiempiLista();
}

// Removes the old rows and resets the count before building, so a second call doesn't add to the
// first. Without a list it does nothing.
void MenuAchievement::RiempiLista() {
  if (!lista) return;
  for (Transform* figlio : lista->GetTransform()->Children()) Object::Destroy(figlio->GetGameObject());
  const auto& achievement = AchievementManager::ListaAutorata();
  completati = 0;
  float y = 0;
  for (const auto& a : achievement) {
    // Stays false when there is no controller or the save has no entry for this id, so an
    // achievement never touched shows as locked.
    bool fatto = false;
    if (controller)
      for (const ProgressoAchievement& p : controller->salvataggio.listaProgressoAchievement)
        if (p.idAchievement == a->idAchievement) fatto = p.completato;
    completati += fatto;
    // The row spans the list's width and hangs from its top edge. With altezzaRiga at 190 each is
    // 170 high, at y 0, -190, -380, which leaves gaps of 20.
    RectTransform* riga = RectTransform::Create(("Riga_" + a->idAchievement).c_str(), lista->GetTransform(), {0, 1}, {1, 1},
                                                {0.5f, 1}, {0, altezzaRiga - 20}, {0, -y});
    Image* fondo = riga->GetGameObject()->AddComponent<Image>();
    fondo->SetColor(fatto ? Color(1, 1, 1, 0.92f) : Color(1, 1, 1, 0.45f));
    fondo->SetCornerRadius(48);
    Transform* r = riga->GetTransform();
    Image* disco = KitMenu::Forma("Medaglia", r, {0, 0.5f}, {100, 0}, {130, 130}, fatto ? KitMenu::Oro() : KitMenu::Bloccato(), 65);
    KitMenu::Icona("Icona", disco->GetTransform(), {0, 0}, 80, fatto ? TipoIcona::Stella : TipoIcona::Lucchetto, KitMenu::Bianco());
    Text* titolo = KitMenu::Scritta("Titolo", r, {0.5f, 0.5f}, {90, 30}, {760, 70}, a->titolo.GetStringaTradotta(), KitMenu::kCorpo,
                                    KitMenu::Inchiostro(), false);
    titolo->SetAlignment(TextAnchor::MiddleLeft);
    Text* descrizione = KitMenu::Scritta("Descrizione", r, {0.5f, 0.5f}, {90, -38}, {760, 60}, a->descrizione.GetStringaTradotta(),
                                         KitMenu::kPiccolo, KitMenu::Scuro(KitMenu::Bloccato(), 0.4f), false);
    descrizione->SetAlignment(TextAnchor::MiddleLeft);
    descrizione->SetFontStyle(FontStyle::Normal);
    y += altezzaRiga;
  }
  // Makes the content as tall as its rows, which sets how far it scrolls: 10 rows give 1900.
  lista->SetSizeDelta({0, y});
  if (scrittaConteggio) {
    std::string f = TestiMeta::Testo("Testi/Servizi/Sbloccati");
    // Each placeholder is replaced only if the translation has it, wherever it stands: "{0}/{1}"
    // with 3 of 12 becomes "3/12".
    if (auto p = f.find("{0}"); p != std::string::npos) f.replace(p, 3, std::to_string(completati));
    if (auto p = f.find("{1}"); p != std::string::npos) f.replace(p, 3, std::to_string(achievement.size()));
    scrittaConteggio->SetText(f);
  }
}

void MenuAchievement::MostraPiattaforma() {
  if (IsInterazioneAttiva()) MobileServicesManager::Instance()->MostraAchievement();
}

}  // namespace vc
