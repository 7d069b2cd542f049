/*
 * Creates tweens, keeps them registered and advances them once per frame or physics step. The
 * creation functions register a tween through Nuovo and then fill in its targets; Cammina later
 * calls Avanza on it. The list owns the tweens, while a second index of raw pointers groups them
 * by object for lookups and cancelling. Removal leaves a hole in the list and parks the owner in
 * rilasciati_, so a callback can cancel tweens, even its own, in the middle of a walk. Holes are
 * closed and parked tweens released once the outermost walk has ended.
 */
#include "framework/OrvelTween.h"

#include "engine/Random.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
// Key shared by tweens created without an object. SuOggetto returns early for a null object, so
// lookups by object do not reach them.
constexpr uint64_t kSenzaOggetto = ~uint64_t{0};
constexpr size_t kAnticipo = 8;  // tweens ahead of the walk to prefetch

// Keeps the list's layout (no compaction) while a loop runs callbacks.
struct GuardiaCammino {
  // A count rather than a flag: a callback may start a nested loop, and the end of that inner loop
  // must not allow compaction under the outer one.
  int& n;
  explicit GuardiaCammino(int& c) : n(c) { ++n; }
  ~GuardiaCammino() { --n; }
};

// Random point on the unit sphere. A uniform height z with a uniform angle spreads points evenly
// over the surface, with no crowding at the poles; z = 0.6 gives a circle of radius 0.8. The max
// keeps rounding from passing a negative number to sqrt.
Vector3 PuntoSullaSfera() {
  const float z = Random::Range(-1.0f, 1.0f);
  const float phi = Random::Range(0.0f, 2 * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

OrvelTween::OrvelTween()
    : curvaAnimazioneLineare(CurvaAnimazione::Crea(TipoCurvaAnimazione::Lineare)),
      curvaAnimazioneLineareInversa(CurvaAnimazione::Crea(TipoCurvaAnimazione::LineareInversa)),
      curvaAnimazioneSmooth(CurvaAnimazione::Crea(TipoCurvaAnimazione::Smooth)),
      curvaAnimazioneEsponenziale(CurvaAnimazione::Crea(TipoCurvaAnimazione::Esponenziale)),
      curvaAnimazioneLogaritmica(CurvaAnimazione::Crea(TipoCurvaAnimazione::Logaritmica)),
      curvaAnimazioneBackOut(CurvaAnimazione::Crea(TipoCurvaAnimazione::BackOut)),
      curvaAnimazioneBackIn(CurvaAnimazione::Crea(TipoCurvaAnimazione::BackIn)),
      curvaAnimazionePulse(CurvaAnimazione::Crea(TipoCurvaAnimazione::Pulse)) {}

OrvelTween::~OrvelTween() { OnDestroy(); }

void OrvelTween::OnDestroy() {
  // Tweens may outlive the list through pointers held elsewhere; index -1 makes a later
  // RimuoviTween on them return at once. The destructor calls this again, which is harmless on an
  // empty list.
  for (const TweenPtr& t : lista_)
    if (t) t->indice_ = -1;
  lista_.clear();
  perOggetto_.clear();
  tweenAttivi = 0;
}

// ---- walks ----

void OrvelTween::Update() {
  // Both deltas are stored as members because AvanzaSubito reuses them later in the frame.
  deltaTime = Time::DeltaTime();
  unscaledDeltaTime = Time::UnscaledDeltaTime();
  Cammina(false, deltaTime, unscaledDeltaTime);
  // Set after the walk, so AvanzaSubito can tell that this frame's walk is already over.
  frameCammino_ = Time::FrameCount();
}

void OrvelTween::FixedUpdate() {
  // Physics-step tweens count their delay in physics steps too.
  const float passo = Time::FixedDeltaTime();
  Cammina(true, passo, passo);
}

void OrvelTween::Cammina(bool fisica, float dt, float dtReale) {
  {
    GuardiaCammino guardia(inCammino_);
    // The size is read again on each pass and entries are reached by index, since callbacks may
    // append tweens and reallocate the list. A tween appended during the walk is therefore visited
    // in the same walk.
    for (size_t i = 0; i < lista_.size(); ++i) {
      // Large lists outgrow the caches: ask for a later tween's hot lines now.
      if (i + kAnticipo < lista_.size()) {
        if (const Tween* p = lista_[i + kAnticipo].get()) {
          __builtin_prefetch(p);
          __builtin_prefetch(reinterpret_cast<const char*>(p) + 64);
        }
      }
      // The raw pointer stays valid even if Avanza removes this tween: its owner moves to
      // rilasciati_, which is not emptied until the walk is over.
      Tween* t = lista_[i].get();
      if (t && t->runOnFixedUpdate == fisica) t->Avanza(dt, dtReale);
    }
  }
  if (inCammino_ == 0) {
    Compatta();
    // Swapped into a local first, because a destructor that removes further tweens pushes into
    // rilasciati_ while this vector is being cleared. The emptied buffer goes back only if nothing
    // was added meanwhile.
    std::vector<TweenPtr> liberare;
    liberare.swap(rilasciati_);  // their destructors may touch the manager
    liberare.clear();
    if (rilasciati_.empty()) rilasciati_.swap(liberare);  // keep the capacity
  }
}

// Closes the holes in one pass, keeping the order, and rewrites each tween's index. With [A, hole,
// B], B moves from 2 to 1, its indice_ becomes 1 and the size drops to 2. It must not run while a
// loop holds positions in the list.
void OrvelTween::Compatta() {
  if (!buchi_) return;
  size_t scrivi = 0;
  for (size_t i = 0; i < lista_.size(); ++i) {
    if (!lista_[i]) continue;
    if (scrivi != i) lista_[scrivi] = std::move(lista_[i]);
    lista_[scrivi]->indice_ = static_cast<int>(scrivi);
    ++scrivi;
  }
  lista_.resize(scrivi);
  buchi_ = false;
}

// ---- registration ----

uint64_t OrvelTween::Chiave(const GameObject* go) {
  // Slot in the high 32 bits, generation in the low ones: slot 3, generation 2 gives
  // 0x0000000300000002. Two objects that share a slot number but differ in generation get
  // different keys.
  return go ? (uint64_t{go->Slot()} << 32) | go->Generation() : kSenzaOggetto;
}

TweenPtr OrvelTween::Nuovo(TipoTween tipo, GameObject* go, float tempo) {
  auto t = std::make_shared<Tween>(tipo, go, tempo);
  // Registration comes before the caller sets targets and options. That works because registering
  // does not advance the tween; a walk does so later.
  Instance()->AggiungiTween(t);
  return t;
}

void OrvelTween::AggiungiTween(const TweenPtr& t) {
  if (!t || t->IsRegistrato()) return;
  t->id = tweenGenerati++;
  ++tweenAttivi;
  t->manager_.Reset(this);
  // The index is the size before push_back, so the two must stay in this order.
  t->indice_ = static_cast<int>(lista_.size());
  // The key is stored so that RimuoviTween finds the right group even when the object itself can
  // no longer be reached.
  t->chiaveOggetto_ = Chiave(t->oggetto.Get());
  lista_.push_back(t);
  perOggetto_[t->chiaveOggetto_].push_back(t.get());
}

void OrvelTween::RimuoviTween(Tween* t) {
  // The slot must really hold this tween. This turns a second removal, or a tween registered with
  // another manager, into a no-op.
  if (!t || t->indice_ < 0 || static_cast<size_t>(t->indice_) >= lista_.size() ||
      lista_[static_cast<size_t>(t->indice_)].get() != t)
    return;
  TweenPtr& posto = lista_[static_cast<size_t>(t->indice_)];
  // Ownership is parked instead of dropped, since the tween's own Avanza may still be on the call
  // stack.
  rilasciati_.push_back(std::move(posto));
  posto = nullptr;
  buchi_ = true;
  t->indice_ = -1;
  --tweenAttivi;
  auto it = perOggetto_.find(t->chiaveOggetto_);
  if (it != perOggetto_.end()) {
    auto& v = it->second;
    v.erase(std::find(v.begin(), v.end(), t));
    // Empty groups are erased, so finding a group means at least one tween is registered;
    // IsTweening(o) relies on this.
    if (v.empty()) perOggetto_.erase(it);
  }
}

const std::vector<Tween*>* OrvelTween::SuOggetto(const GameObject* go) const {
  if (!go) return nullptr;
  auto it = perOggetto_.find(Chiave(go));
  return it == perOggetto_.end() ? nullptr : &it->second;
}

std::vector<TweenPtr> OrvelTween::TweenSuOggetto(OggettoTween o) const {
  std::vector<TweenPtr> out;
  // Indexed tweens are all registered, so indice_ points at their owning entry even while the list
  // has holes.
  if (const auto* v = SuOggetto(o.oggetto))
    for (Tween* t : *v) out.push_back(lista_[static_cast<size_t>(t->indice_)]);
  return out;
}

std::vector<TweenPtr> OrvelTween::ListaTween() const {
  std::vector<TweenPtr> out;
  out.reserve(static_cast<size_t>(tweenAttivi));
  for (const TweenPtr& t : lista_)
    if (t) out.push_back(t);
  return out;
}

// Removes the object's tweens that pass the filter, newest first. It goes straight to RimuoviTween
// and does not call Tween::Cancella, unlike cancelling through a TweenPtr.
template <typename F>
void OrvelTween::RimuoviSuOggetto(GameObject* go, F filtro) {
  const auto* v = SuOggetto(go);
  if (!v) return;
  // A copy is needed: RimuoviTween erases from the original vector and destroys it with the last
  // tween. The copied pointers stay valid because removed tweens are parked.
  const std::vector<Tween*> copia = *v;
  for (auto it = copia.rbegin(); it != copia.rend(); ++it)
    if (filtro(*it)) RimuoviTween(*it);
}

bool OrvelTween::IsTweeningSuManager(GameObject* go, TipoTween tipo, const Tween* escluso) const {
  if (const auto* v = SuOggetto(go))
    for (Tween* t : *v)
      if (t != escluso && t->tipoTween == tipo) return true;
  return false;
}

// With a null daTenere nothing is spared and all the object's tweens of this type go.
void OrvelTween::CancellaTranne(GameObject* go, const Tween* daTenere, TipoTween tipo) {
  RimuoviSuOggetto(go, [&](Tween* t) { return t != daTenere && t->tipoTween == tipo; });
}

// ---- control facade ----

void OrvelTween::Pausa(OggettoTween o) {
  if (const auto* v = Instance()->SuOggetto(o.oggetto))
    for (Tween* t : *v) t->Pausa();
}
void OrvelTween::Riprendi(OggettoTween o) {
  if (const auto* v = Instance()->SuOggetto(o.oggetto))
    for (Tween* t : *v) t->Riprendi();
}
void OrvelTween::Pausa(const TweenPtr& t) {
  if (t) t->Pausa();
}
void OrvelTween::Riprendi(const TweenPtr& t) {
  if (t) t->Riprendi();
}

bool OrvelTween::IsTweening(OggettoTween o) { return Instance()->SuOggetto(o.oggetto) != nullptr; }
bool OrvelTween::IsTweening(OggettoTween o, TipoTween tipo) {
  return Instance()->IsTweeningSuManager(o.oggetto, tipo, nullptr);
}
bool OrvelTween::IsTweening(OggettoTween o, TipoTween tipo, const TweenPtr& escluso) {
  return Instance()->IsTweeningSuManager(o.oggetto, tipo, escluso.get());
}
bool OrvelTween::IsTweening(const TweenPtr& t) { return t && t->IsRegistrato() && t->Manager(); }

void OrvelTween::Cancella(OggettoTween o) {
  Instance()->RimuoviSuOggetto(o.oggetto, [](Tween*) { return true; });
}
void OrvelTween::Cancella(OggettoTween o, TipoTween tipo) {
  Instance()->RimuoviSuOggetto(o.oggetto, [tipo](Tween* t) { return t->tipoTween == tipo; });
}
void OrvelTween::Cancella(const TweenPtr& t) {
  if (t) t->Cancella(true);
}

void OrvelTween::CancellaTutti(TipoTween tipo) {
  OrvelTween* m = Instance();
  // Tween::Cancella may run foreign code. The guard stops a walk started from there from
  // compacting the list and shifting the positions still to be visited.
  GuardiaCammino guardia(m->inCammino_);
  for (size_t i = m->lista_.size(); i-- > 0;) {
    // The list can still shrink if the manager is destroyed in the meantime. Tweens added during
    // the loop land beyond the starting index and are not cancelled.
    if (i >= m->lista_.size()) continue;
    TweenPtr t = m->lista_[i];
    if (t && t->tipoTween == tipo) t->Cancella(true);
  }
}

void OrvelTween::CancellaTutti() {
  OrvelTween* m = Instance();
  GuardiaCammino guardia(m->inCammino_);
  for (size_t i = m->lista_.size(); i-- > 0;) {
    if (i >= m->lista_.size()) continue;
    TweenPtr t = m->lista_[i];
    if (t) t->Cancella(true);
  }
}

void OrvelTween::CancellaTranne(OggettoTween o, const TweenPtr& daTenere, TipoTween tipo) {
  Instance()->CancellaTranne(o.oggetto, daTenere.get(), tipo);
}

void OrvelTween::CancellaTweenCompletati() {
  OrvelTween* m = Instance();
  // Needs no guard: RimuoviTween only parks the tween and leaves a hole, so positions do not
  // shift.
  for (size_t i = m->lista_.size(); i-- > 0;) {
    Tween* t = m->lista_[i].get();
    if (t && t->prontoPerEssereEliminato) m->RimuoviTween(t);
  }
}

// Gives a tween created after this frame's walk its step now instead of a frame later. It does
// nothing during a walk, which will still reach an appended tween, or before this frame's Update
// walk, which will advance it anyway. Physics tweens wait for their own step. A second call in the
// same frame calls Avanza again.
void OrvelTween::AvanzaSubito(const TweenPtr& t) {
  OrvelTween* m = Instance();
  if (!t || !m || t->runOnFixedUpdate || m->inCammino_ > 0 || m->frameCammino_ != Time::FrameCount()) return;
  {
    GuardiaCammino guardia(m->inCammino_);
    t->Avanza(m->deltaTime, m->unscaledDeltaTime);
  }
  // Parked tweens are released here, but the holes stay until the next walk compacts the list.
  std::vector<TweenPtr> liberare;
  liberare.swap(m->rilasciati_);  // their destructors may touch the manager
}

// ---- creation ----

TweenPtr OrvelTween::DelayedCall(OggettoTween o, Azione metodo, float delay) {
  // Time and delay both take `delay`, and progress starts at 1, as there is no value to
  // interpolate.
  TweenPtr t = Nuovo(TipoTween::DelayedCall, o.oggetto, delay);
  t->delay = delay;
  t->percentualeProgresso = 1;
  t->delayedCall = std::move(metodo);
  return t;
}

TweenPtr OrvelTween::Valore(OggettoTween o, float da, float a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::ValoreFloat, o.oggetto, tempo);
  t->valoreFloatIniziale = da;
  t->valoreFloatDaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Valore(OggettoTween o, const Vector3& da, const Vector3& a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::ValoreVector3, o.oggetto, tempo);
  t->valoreVector3Iniziale = da;
  t->valoreVector3DaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Valore(OggettoTween o, const Vector2& da, const Vector2& a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::ValoreVector2, o.oggetto, tempo);
  t->valoreVector2Iniziale = da;
  t->valoreVector2DaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Colore(OggettoTween o, const Color& da, const Color& a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Colore, o.oggetto, tempo);
  t->valoreColoreIniziale = da;
  t->valoreColoreDaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Colore(Graphic* grafica, const Color& a, float tempo) {
  // Built before the tween because its object supplies the registration key; it is moved into the
  // tween afterwards.
  ElementoGrafico el(grafica);
  TweenPtr t = Nuovo(TipoTween::Colore, el.GetOggetto(), tempo);
  t->elementoGrafico = std::move(el);
  t->valoreColoreDaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Colore(OggettoTween o, MaterialePtr materiale, const Color& a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Colore, o.oggetto, tempo);
  t->myMaterial = std::move(materiale);
  t->valoreColoreDaRaggiungere = a;
  return t;
}

namespace {
// The object's own drawable for whole-object colour and opacity tweens:
// canvas groups do not count here, and without one the tween acts on every
// drawable under the object.
Graphic* PrimaGrafica(GameObject* go) {
  if (!go) return nullptr;
  Graphic* scelta = nullptr;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (g->GetGraphicKind() == GraphicKind::CanvasGroup) continue;
    // The lowest GraphicKind wins, and the strict comparison keeps the first one found among
    // equals. Reordering that enum changes which drawable gets tweened.
    if (!scelta || g->GetGraphicKind() < scelta->GetGraphicKind()) scelta = g;
  }
  return scelta;
}
}  // namespace

TweenPtr OrvelTween::Colore(OggettoTween o, const Color& a, float tempo) {
  if (Graphic* g = PrimaGrafica(o.oggetto)) return Colore(g, a, tempo);
  TweenPtr t = Nuovo(TipoTween::Colore, o.oggetto, tempo);
  t->valoreColoreDaRaggiungere = a;
  t->agisceSuiChildren = true;
  return t;
}

TweenPtr OrvelTween::Audio(AudioSource* sorgente, float a, float tempo) {
  // A null source still yields a tween, but one without an object, so Cancella by object cannot
  // find it.
  TweenPtr t = Nuovo(TipoTween::Audio, sorgente ? sorgente->GetGameObject() : nullptr, tempo);
  t->audioSource.Reset(sorgente);
  t->valoreFloatDaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Alpha(Graphic* grafica, float a, float tempo, const std::string& nome) {
  ElementoGrafico el(grafica);
  TweenPtr t = Nuovo(TipoTween::Alfa, el.GetOggetto(), tempo);
  t->elementoGrafico = std::move(el);
  t->valoreFloatDaRaggiungere = a;
  t->nomeProprietaColore = nome;
  return t;
}

TweenPtr OrvelTween::Alpha(OggettoTween o, MaterialePtr materiale, float a, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Alfa, o.oggetto, tempo);
  t->myMaterial = std::move(materiale);
  t->valoreFloatDaRaggiungere = a;
  return t;
}

TweenPtr OrvelTween::Alpha(OggettoTween o, float a, float tempo) {
  if (Graphic* g = PrimaGrafica(o.oggetto)) return Alpha(g, a, tempo);
  TweenPtr t = Nuovo(TipoTween::Alfa, o.oggetto, tempo);
  t->valoreFloatDaRaggiungere = a;
  t->agisceSuiChildren = true;
  return t;
}

TweenPtr OrvelTween::Scala(OggettoTween o, float s, float tempo) { return Scala(o, Vector3(s), tempo); }

TweenPtr OrvelTween::Scala(OggettoTween o, const Vector3& s, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Scala, o.oggetto, tempo);
  t->valoreVector3DaRaggiungere = s;
  return t;
}

namespace {
Vector3 ScalaLocale(GameObject* go) { return go ? go->GetTransform()->LocalScale() : Vector3(1); }
}  // namespace

TweenPtr OrvelTween::ScalaX(OggettoTween o, float s, float tempo) {
  // The other two axes are read now, not when a delay ends: ScalaX to 2 on a scale of (1, 3, 1)
  // targets (2, 3, 1).
  Vector3 v = ScalaLocale(o.oggetto);
  v.x = s;
  return Scala(o, v, tempo);
}
TweenPtr OrvelTween::ScalaY(OggettoTween o, float s, float tempo) {
  Vector3 v = ScalaLocale(o.oggetto);
  v.y = s;
  return Scala(o, v, tempo);
}
TweenPtr OrvelTween::ScalaZ(OggettoTween o, float s, float tempo) {
  Vector3 v = ScalaLocale(o.oggetto);
  v.z = s;
  return Scala(o, v, tempo);
}

TweenPtr OrvelTween::Muovi(OggettoTween o, const Vector3& p, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Muovi, o.oggetto, tempo);
  t->valoreVector3DaRaggiungere = p;
  return t;
}

TweenPtr OrvelTween::Muovi(OggettoTween o, std::shared_ptr<CurvaBezier> curva, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Muovi, o.oggetto, tempo);
  // The end point must be read before the next line moves the curve away.
  if (curva) t->valoreVector3DaRaggiungere = curva->puntoFinale;
  t->curvaBezierMovimento = std::move(curva);
  return t;
}

TweenPtr OrvelTween::MuoviX(OggettoTween o, float c, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Muovi, o.oggetto, tempo);
  // The axis flag goes with a float target, so unlike ScalaX the other coordinates are not
  // captured here.
  t->muoviX = true;
  t->valoreFloatDaRaggiungere = c;
  return t;
}
TweenPtr OrvelTween::MuoviY(OggettoTween o, float c, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Muovi, o.oggetto, tempo);
  t->muoviY = true;
  t->valoreFloatDaRaggiungere = c;
  return t;
}
TweenPtr OrvelTween::MuoviZ(OggettoTween o, float c, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Muovi, o.oggetto, tempo);
  t->muoviZ = true;
  t->valoreFloatDaRaggiungere = c;
  return t;
}

TweenPtr OrvelTween::Ruota(OggettoTween o, const Vector3& angoli, float tempo) {
  TweenPtr t = Ruota(o, QuaternionFromEuler(angoli), tempo);
  // Euler angles are taken as local; the quaternion overload leaves localCoordinate as it was.
  t->localCoordinate = true;
  return t;
}
TweenPtr OrvelTween::Ruota(OggettoTween o, const Quaternion& q, float tempo) {
  TweenPtr t = Nuovo(TipoTween::Ruota, o.oggetto, tempo);
  t->valoreQuaternioneDaRaggiungere = q;
  return t;
}
// The other two angles are passed as 0, not read from the object as ScalaX does with its axes.
TweenPtr OrvelTween::RuotaX(OggettoTween o, float a, float tempo) { return Ruota(o, Vector3(a, 0, 0), tempo); }
TweenPtr OrvelTween::RuotaY(OggettoTween o, float a, float tempo) { return Ruota(o, Vector3(0, a, 0), tempo); }
TweenPtr OrvelTween::RuotaZ(OggettoTween o, float a, float tempo) { return Ruota(o, Vector3(0, 0, a), tempo); }

TweenPtr OrvelTween::Punch(OggettoTween o, float scala, float iniziale, float tempo, CurvaPtr curva) {
  TweenPtr t = Nuovo(TipoTween::Punch, o.oggetto, tempo);
  t->valoreVector3DaRaggiungere = Vector3(scala);
  t->SetFrom(Vector3(iniziale));
  t->curvaAnimazione = curva ? std::move(curva) : CurvaAnimazione::Pulse();
  t->cancellaTweenDelloStessoTipo = true;
  return t;
}

TweenPtr OrvelTween::Punch(OggettoTween o, const Vector3& scala, float tempo, CurvaPtr curva) {
  TweenPtr t = Nuovo(TipoTween::Punch, o.oggetto, tempo);
  t->valoreVector3DaRaggiungere = scala;
  t->curvaAnimazione = curva ? std::move(curva) : CurvaAnimazione::Pulse();
  t->cancellaTweenDelloStessoTipo = true;
  return t;
}

TweenPtr OrvelTween::Salta(OggettoTween o, const Vector3& salto, float tempo, CurvaPtr curva) {
  TweenPtr t = Nuovo(TipoTween::Salto, o.oggetto, tempo);
  t->valoreVector3DaRaggiungere = salto;
  t->curvaAnimazione = curva ? std::move(curva) : CurvaAnimazione::Pulse();
  return t;
}

void OrvelTween::Shake(OggettoTween o, float tempoTotale, float magnitudine, std::optional<Vector3> inizio,
                       std::optional<Vector3> assi) {
  // Float division matters: 0.5 s gives 10 shakes, while in double the quotient falls just under
  // 10 and would truncate to 9. Below 0.05 s there are no shakes, just the return move.
  const float vibrazioni = tempoTotale / 0.05f;  // single precision, then truncated
  Shake(o, static_cast<int>(vibrazioni), 0.05f, magnitudine, CurvaAnimazione::LineareInversa(), inizio, assi);
}

// Builds the whole shake up front as local moves that follow one another by their delays. Running
// moves on the object are cancelled first, so without `inizio` the shake is centred where the
// object stopped.
void OrvelTween::Shake(OggettoTween o, int n, float t, float m, CurvaPtr curva, std::optional<Vector3> inizio,
                       std::optional<Vector3> assi) {
  GameObject* go = o.oggetto;
  if (IsTweening(go, TipoTween::Muovi)) Cancella(go, TipoTween::Muovi);
  const Vector3 start = inizio ? *inizio : (go ? go->GetTransform()->LocalPosition() : Vector3(0));
  if (!curva) curva = CurvaAnimazione::LineareInversa();
  const Vector3 fattori = assi ? *assi : Vector3(1);
  // Last move, back to the start. With n = 4 and t = 0.05 the shakes begin at 0, 0.05, 0.10 and
  // 0.15, and this one at 0.25, one period after the last has ended.
  Muovi(go, start, t)->SetLocalCoordinate()->SetDelay(t + n * t);
  for (int i = 0; i < n; ++i) {
    // For n = 4 the curve is sampled at 0, 0.25, 0.5 and 0.75, never at 1. With n = 0 the loop is
    // skipped, so nothing divides by zero.
    const float k = curva->Evaluate(static_cast<float>(i) / n);
    const Vector3 offset = PuntoSullaSfera() * fattori * m * k;
    Muovi(go, start + offset, t)
        ->SetLocalCoordinate()
        ->SetCurvaAnimazione(CurvaAnimazione::Pulse())
        ->SetFrom(start)
        ->SetDelay(static_cast<float>(i) * t);
  }
}

void OrvelTween::CameraHitPOV(Camera* telecamera, float fovIniziale, float fovFinale, int n, float t, CurvaPtr curva) {
  if (!telecamera) telecamera = Camera::Main();
  if (!telecamera) {
    Debug::LogWarning("CAMERA SHAKE: Non trovo telecamere!");
    return;
  }
  // A 0 asks for a default. The start must be settled first because the end derives from it: a
  // view of 60 gives 65.
  if (fovIniziale == 0) fovIniziale = telecamera->FieldOfView();
  if (fovFinale == 0) fovFinale = fovIniziale + 5;
  if (!curva) curva = CurvaAnimazione::LineareInversa();
  // The update callback holds a Ref instead of the raw pointer, so it can skip the update once the
  // camera is gone.
  Ref<Camera> camera(telecamera);
  for (int i = 0; i < n; ++i) {
    // From 60 to 65, a curve value of 0.5 makes this hit peak at 62.5.
    const float picco = Mathf::Lerp(fovIniziale, fovFinale, curva->Evaluate(static_cast<float>(i) / n));
    Valore(telecamera, fovIniziale, picco, t)
        ->SetCurvaAnimazione(CurvaAnimazione::Pulse())
        ->SetFrom(fovIniziale)
        ->SetDelay(static_cast<float>(i) * t)
        ->SetOnUpdate(std::function<void(float)>([camera](float fov) {
          if (Camera* c = camera.Get()) c->SetFieldOfView(fov);
        }));
  }
}

}  // namespace vc
