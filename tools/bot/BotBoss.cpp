#include "tools/bot/BotBoss.h"

#include "bosses/Boss.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "bosses/ProiettileBoss.h"
#include "engine/GameObject.h"
#include "ladder/Giocatore.h"
#include "tools/bot/DitoVirtuale.h"

#include <algorithm>

namespace vc {

namespace {

// A snap plugs the launcher 0.75 s after it starts; a tap takes a frame or
// two to reach the game, so the side goes quiet a little before that.
constexpr float kSnapSicuro = 0.5f;

bool ProiettiliInArrivo(const ManoBoss* mano) {
  if (!mano) return false;
  return std::any_of(mano->listaProiettili.begin(), mano->listaProiettili.end(),
                     [](const ProiettileBoss* p) { return p && p->attivo && !p->bersagliato; });
}

}  // namespace

bool BotBoss::DaSparare(const LanciaRazzi& l, const ManoBoss* mano, bool& urgente) {
  urgente = false;
  if (l.isTappato || l.IsTappando() || l.isLanciando || l.isSurriscaldato) return false;
  // The facing hand is also the one that plugs this launcher.
  if (mano && !mano->isMorto && mano->isAzioneInCorso && mano->ultimaAzione == TipoAzioneBoss::Tappa &&
      mano->tempoAzione >= kSnapSicuro)
    return false;
  urgente = ProiettiliInArrivo(mano);
  const float dopo = l.riscaldamento + l.aumentoRiscaldamentoPerColpo;
  if (urgente) return dopo < l.sogliaRiscaldamento || l.riscaldamento <= 0.0f;
  // At the hand only with a shot kept in reserve for the next projectile.
  return mano && !mano->isMorto && dopo + l.aumentoRiscaldamentoPerColpo < l.sogliaRiscaldamento;
}

bool BotBoss::Passo(Giocatore* g, DitoVirtuale& dito, float dt) {
  if (!g || !g->modalitaLanciaRazzi) return false;
  for (float& a : attesa_) a = std::max(0.0f, a - dt);
  if (!boss_.Get()) boss_.Reset(GameObject::FindObjectOfType<Boss>());
  Boss* b = boss_.Get();
  auto* c = dynamic_cast<ControllerLanciaRazzi*>(g->controllerLanciaRazzi);
  if (!b || !c || !c->inizializzato || !g->canTap || dito.Occupato()) return true;
  // Sides in turn, so one busy launcher never starves the other.
  for (int i = 0; i < 2; ++i) {
    const int lato = (lato_ + i) % 2;  // 0 left, 1 right
    LanciaRazzi* l = lato == 0 ? c->lanciaRazziSinistra : c->lanciaRazziDestra;
    const ManoBoss* mano = lato == 0 ? b->manoDestra.Get() : b->manoSinistra.Get();
    bool urgente = false;
    if (!l || attesa_[lato] > 0.0f || !DaSparare(*l, mano, urgente)) continue;
    dito.Tap(Vector2(lato == 0 ? 0.22f : 0.78f, 0.35f));
    attesa_[lato] = urgente ? 0.12f : 0.3f;
    lato_ = (lato + 1) % 2;
    ++spari_;
    return true;
  }
  return true;
}

}  // namespace vc
