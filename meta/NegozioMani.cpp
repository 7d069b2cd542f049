/*
 * Runs the shop as a small state machine on fase: Compra leads from Acquisto to Giro, Premia from
 * Giro to one of two results, and the player's answer leads back to Acquisto or to a free Giro. A
 * step called in the wrong phase changes nothing and returns false or 0. Diamonds, hands and
 * counters live in the save record, while the phase and the advert reservation live only in this
 * object.
 */
#include "meta/NegozioMani.h"

#include "core/EventoAchievement.h"
#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "meta/MobileServicesManager.h"

namespace vc {

namespace {
void Invia(int64_t punteggio, const char* leaderboard) {
  if (MobileServicesManager::IsCreato()) MobileServicesManager::Instance()->SubmitScore(punteggio, leaderboard);
}
}  // namespace

bool NegozioMani::TuttoSbloccato() {
  IControllerGioco* c = IControllerGioco::Attivo();
  return c && c->Salvataggio().TutteLeManiSbloccate();
}

bool NegozioMani::Compra() {
  IControllerGioco* c = IControllerGioco::Attivo();
  if (!c || fase != FaseNegozio::Acquisto) return false;
  SalvataggioVerticora& s = c->Salvataggio();
  if (s.diamanti <= 0 || s.TutteLeManiSbloccate()) return false;
  s.diamanti -= 1;
  fase = FaseNegozio::Giro;
  giroGratuito = false;
  // Clears the last spin's hand. A free spin needs no reset, because it follows a result that left
  // this empty.
  manoSbloccata.reset();
  c->Salva(true);
  return true;
}

bool NegozioMani::Premia(const ManoNellaRuota& premio) {
  IControllerGioco* c = IControllerGioco::Attivo();
  if (!c || fase != FaseNegozio::Giro) return false;
  SalvataggioVerticora& s = c->Salvataggio();
  // A skin outside the list is neither counted nor added, but the phase still leaves Giro so that
  // the shop can continue.
  if (static_cast<size_t>(premio.skin) >= s.listaManiSbloccate.size()) {
    Debug::LogWarning("NegozioMani: premio fuori dalla lista delle skin, giro annullato");
    fase = FaseNegozio::RisultatoPosseduta;
    return false;
  }
  s.tentativiTotaliAcquistoMani += 1;
  giroGratuito = false;
  // Must be tested before the hand is added, or a new hand would look already owned.
  if (s.IsManoPosseduta(premio.skin, premio.tipo)) {
    s.tentativiFallitiAcquistoMani += 1;
    fase = FaseNegozio::RisultatoPosseduta;
    Invia(s.tentativiFallitiAcquistoMani, "leaderboard_unlucky_hand");
    c->Salva(true);
    return true;
  }
  s.AggiungiManoAllaCollezione(premio.skin, premio.tipo);
  manoSbloccata = ManoNellaRuota{premio.tipo, premio.skin, false};
  fase = FaseNegozio::RisultatoNuova;
  // Counted after the addition, so a fifth hand sends 5.
  const int possedute = s.ContaManiPossedute();
  Invia(possedute, "leaderboard_lucky_hand");
  // Saved before the achievements, which save again with their diamonds.
  c->Salva(true);
  EventList<EventoAchievement, int>& eventi = c->eventiAchievement.achievement;
  eventi.Invoke(EventoAchievement::ManoSbloccata, possedute);
  // Separate tests, not a chain: one last hand can complete both its side and the whole
  // collection.
  if (s.TutteLeManiSbloccate()) eventi.Invoke(EventoAchievement::ManiCompletate, 1);
  if (s.TutteLeManiSbloccate(TipoMano::Destra)) eventi.Invoke(EventoAchievement::ManiDestreCompletate, 1);
  if (s.TutteLeManiSbloccate(TipoMano::Sinistra)) eventi.Invoke(EventoAchievement::ManiSinistreCompletate, 1);
  return true;
}

bool NegozioMani::Equipaggia() {
  if (fase != FaseNegozio::RisultatoNuova || !manoSbloccata) return false;
  fase = FaseNegozio::Acquisto;
  return EquipaggiaSkin(manoSbloccata->skin, manoSbloccata->tipo, true);
}

bool NegozioMani::NonEquipaggiare() {
  if (fase != FaseNegozio::RisultatoNuova) return false;
  fase = FaseNegozio::Acquisto;
  return true;
}

uint64_t NegozioMani::PrenotaGiroGratuito() {
  if (fase != FaseNegozio::RisultatoPosseduta) return 0;
  // A newer reservation replaces the older: once 2 is reserved, an answer for 1 grants nothing.
  prenotazione = ++ultimaPrenotazione;
  return prenotazione;
}

bool NegozioMani::RifiutaGiroGratuito() {
  if (fase != FaseNegozio::RisultatoPosseduta) return false;
  fase = FaseNegozio::Acquisto;
  // Forgets the advert, so its late answer cannot start a spin.
  prenotazione = 0;
  return true;
}

bool NegozioMani::ConcediGiroGratuito(uint64_t numero) {
  // Zero is refused explicitly because it also means no reservation, and would otherwise match
  // one.
  if (numero == 0 || numero != prenotazione || fase != FaseNegozio::RisultatoPosseduta) return false;
  prenotazione = 0;
  fase = FaseNegozio::Giro;
  giroGratuito = true;
  return true;
}

bool NegozioMani::EquipaggiaSkin(Skin skin, TipoMano tipo, bool cloud) {
  IControllerGioco* c = IControllerGioco::Attivo();
  if (!c) return false;
  SalvataggioVerticora& s = c->Salvataggio();
  // The range test comes first, so ownership is asked only for skins inside the list.
  if (static_cast<size_t>(skin) >= s.listaManiSbloccate.size() || !s.IsManoPosseduta(skin, tipo)) {
    Debug::LogWarning("NegozioMani: la skin " + std::to_string(static_cast<int>(skin)) + " non è posseduta da quel lato");
    return false;
  }
  (tipo == TipoMano::Destra ? s.manoDestraEquipaggiata : s.manoSinistraEquipaggiata) = skin;
  c->Salva(cloud);
  return true;
}

}  // namespace vc
