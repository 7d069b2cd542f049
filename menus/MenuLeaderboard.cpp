/*
 * Builds the leaderboard list in code, one coloured row for each entry of datiLeaderboard, and
 * opens a board when its row is tapped. OnCreazione takes the entries already supplied or falls
 * back to Predefinite, lays the rows out from the top of the container and sizes the container to
 * hold them. Each row's tap handler carries its board id to Premi, which passes it to the mobile
 * services.
 */
#include "menus/MenuLeaderboard.h"

#include "core/GiornoDellaSettimana.h"
#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "meta/MobileServicesManager.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"

namespace vc {

std::vector<DatiLeaderboard> MenuLeaderboard::Predefinite() {
  // The race entry is resolved from today's weekday when the list is built. The last two entries
  // share an icon: 168 is -12 plus 180, so the second one is upside down.
  return {
      {"leaderboard_story", "Testi/Menu/ClassificaStoria", "Testi/Menu/ClassificaStoriaDescrizione", TipoIcona::Stella, 0},
      {"leaderboard_arcade", "Testi/Menu/ClassificaArcade", "Testi/Menu/ClassificaArcadeDescrizione", TipoIcona::Montagna, 0},
      {Controller::DaGiornoALeaderboard(static_cast<int>(Oggi())), "Testi/Menu/ClassificaRace",
       "Testi/Menu/ClassificaRaceDescrizione", TipoIcona::Cronometro, 0},
      {"leaderboard_lucky_hand", "Testi/Menu/ClassificaFortunata", "Testi/Menu/ClassificaFortunataDescrizione",
       TipoIcona::Regalo, -12},
      {"leaderboard_unlucky_hand", "Testi/Menu/ClassificaSfortunata", "Testi/Menu/ClassificaSfortunataDescrizione",
       TipoIcona::Regalo, 168},
  };
}

void MenuLeaderboard::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (datiLeaderboard.empty()) datiLeaderboard = Predefinite();
  if (!container) return;
  const Color colori[] = {KitMenu::Story(), KitMenu::Arcade(), KitMenu::Race(), Color::Rgb(255, 170, 30),
                          Color::Rgb(120, 128, 150)};
  for (size_t i = 0; i < datiLeaderboard.size(); ++i) {
    const DatiLeaderboard& d = datiLeaderboard[i];
    // The extra half step gives the row's centre. With the default 40 and 230, row 0 sits at -40 -
    // 115 = -155 and row 1 at -385.
    const float y = -offsetRighe - distanzaRighe * static_cast<float>(i) - distanzaRighe * 0.5f;
    RectTransform* riga = KitMenu::Rettangolo("Riga", container, {0.5f, 1}, {0, y}, {900, distanzaRighe - 30});
    Image* area = riga->GetGameObject()->AddComponent<Image>();
    area->SetColor(Color(0, 0, 0, 0));
    Transform* r = riga->GetTransform();
    // The palette wraps, so a sixth row would take the first colour again.
    const Color c = colori[i % 5];
    // Same size as the face but 12 units lower (-8 against 4), so a darker strip stays visible
    // under it.
    KitMenu::Forma("Labbro", r, {0.5f, 0.5f}, {0, -8}, {900, distanzaRighe - 40}, KitMenu::Scuro(c, 0.3f), 50);
    Image* faccia = KitMenu::Forma("Faccia", r, {0.5f, 0.5f}, {0, 4}, {900, distanzaRighe - 40}, c, 50);
    Transform* f = faccia->GetTransform();
    Image* disco = KitMenu::Forma("Disco", f, {0, 0.5f}, {100, 0}, {140, 140}, Color(1, 1, 1, 0.25f), 70);
    Image* icona = KitMenu::Icona("Icona", disco->GetTransform(), {0, 0}, 100, d.icona, KitMenu::Bianco());
    icona->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, d.angoloIcona));
    // 200 + 330 is the centre of a 660 wide box whose left edge lies at 200, just past the disc.
    KitMenu::ScrittaTradotta("Titolo", f, {0, 0.5f}, {200 + 330, 30}, {660, 80}, d.nome, KitMenu::kEtichetta,
                             KitMenu::Bianco())->SetAlignment(TextAnchor::MiddleLeft);
    KitMenu::ScrittaTradotta("Descrizione", f, {0, 0.5f}, {200 + 330, -42}, {660, 60}, d.descrizione, KitMenu::kPiccolo,
                             KitMenu::Bianco(), false)->SetAlignment(TextAnchor::MiddleLeft);
    auto* b = riga->GetGameObject()->AddComponent<Bottone>();
    // Only the face shrinks on a press; the strip beneath is its sibling and keeps its size.
    Bottone::Elemento e(faccia->GetGameObject());
    e.SCALA = true;
    e.scala.valorePremuto = Vector3(0.97f);
    b->AggiungiElementoRuntime(std::move(e));
    // Copied so that the handler does not depend on the vector's element staying where it is.
    const std::string id = d.idLeaderboard;
    b->callback.onTap.Add([this, id] { Premi(id); });
  }
  // Five rows at the defaults give 40 + 230 * 5 = 1190 units of height.
  if (auto* rt = container->GetGameObject()->GetComponent<RectTransform>())
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, offsetRighe + distanzaRighe * datiLeaderboard.size());
}

void MenuLeaderboard::Premi(const std::string& id) {
  if (!IsInterazioneAttiva()) return;
  // Recorded after the check, so refused taps leave no trace in the list.
  righePremute.push_back(id);
  MobileServicesManager::Instance()->MostraLeaderboard(id);
}

}  // namespace vc
