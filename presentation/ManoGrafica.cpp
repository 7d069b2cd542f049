#include "presentation/ManoGrafica.h"

#include "core/Costanti.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/OrvelTween.h"
#include "presentation/DatiSkin.h"
#include "presentation/Effetti.h"
#include "presentation/IPresaMano.h"
#include "presentation/Risorse.h"
#include "presentation/SkinMano.h"
#include "render/Animator.h"
#include "render/HandRig.h"
#include "render/Material.h"
#include "render/SkinnedMeshRenderer.h"

namespace vc {

namespace {

constexpr std::string_view kStati[kNumeroStatiAnimazione] = {
    "IsSalendo", "IsSaltando", "IsShimmy", "IsMorendoCaduta", "IsScendendo", "IsMorendoEsploso", "IsRinascendo"};
constexpr std::string_view kTrigger[] = {"Salta",          "SetIdle",        "SetIdleNegozio",
                                         "SetShare",       "SetBoss_Idle",   "SetBoss_Snap",
                                         "SetBoss_Spara",  "SetBoss_Entra",  "SetBoss_Muori"};

// Where the watch sits on a dressed hand, hand units: on the wrist, on the
// side the camera sees (the back of the wrist; the inside of a hand seen from
// its palm, whose model is mirrored front to back).
constexpr Vector3 kPosizioneOrologio{0, -1.1f, -1.2f};

void Nascondi(GameObject* go) {
  if (!go) return;
  go->SetActive(false);  // destruction waits for the frame's end: keep it out of this frame's drawing
  Object::Destroy(go);
}

}  // namespace

std::string_view NomeParametro(StatoAnimazione stato) {
  const int i = static_cast<int>(stato);
  return i >= 0 && i < kNumeroStatiAnimazione ? kStati[i] : std::string_view();
}

std::string_view NomeTrigger(TriggerAnimazione trigger) {
  const int i = static_cast<int>(trigger);
  return i >= 0 && i < static_cast<int>(std::size(kTrigger)) ? kTrigger[i] : std::string_view();
}

void ManoGrafica::Start() {
  if (inizializzaOnStart) Inizializza(skin);
}

void ManoGrafica::Inizializza(Skin nuovaSkin) {
  GameObject* base = manoBaseDaDuplicare.Get();
  if (!base) {
    Debug::LogWarning("ManoGrafica: " + GetGameObject()->Name() + " è già vestita, la skin " +
                      std::string(NomeSkin(nuovaSkin)) + " non si può indossare");
    return;
  }
  const Template* modello = Templates::Find(Risorse::PercorsoModelloSkin(nuovaSkin));
  if (!modello) return;  // Find has logged
  skin = nuovaSkin;
  Transform* nodo = nodoSkin ? nodoSkin : GetTransform();
  GameObject* istanza = InstantiateLocal(modello, nodo);
  if (!istanza) return;
  istanza->GetTransform()->SetLocalPositionAndRotation(Vector3(0), Quaternion(1, 0, 0, 0));
  scriptSkin = istanza->GetComponent<SkinMano>();
  SkinnedMeshRenderer* rendererSkin = scriptSkin ? scriptSkin->meshRenderer : nullptr;
  if (!rendererSkin) {
    Debug::LogError("ManoGrafica: il modello " + Risorse::PercorsoModelloSkin(nuovaSkin) + " non ha una SkinMano con la mesh");
    Nascondi(istanza);
    scriptSkin = nullptr;
    return;
  }

  GameObject* copia = HandRig::Create(base->Name(), istanza->GetTransform(), nullptr);
  copia->GetTransform()->SetLocalPositionAndRotation(Vector3(0), Quaternion(1, 0, 0, 0));
  mesh = copia->GetComponent<SkinnedMeshRenderer>();
  mesh->SetSharedMesh(rendererSkin->SharedMesh());
  materialiNormali = rendererSkin->SharedMaterials();
  // A hand with its own materials (a boss hand) copies the skin's, so its
  // looks never show on the climber's hands of the same skin.
  if (materialiPropri)
    for (auto& m : materialiNormali)
      if (m) m = m->Clone();
  mesh->SetSharedMaterials(materialiNormali);

  Nascondi(base);
  manoBaseDaDuplicare.Reset();
  Nascondi(rendererSkin->GetGameObject());
  scriptSkin->meshRenderer = nullptr;
  copia->SetActive(true);

  EvidenziaMano(0);
  if (materialeBruciato) materialeBruciato->SetFloat("Dissolve", 1);
  SetElettrizzato(false);

  std::shared_ptr<DatiSkin> dati = Risorse::PrendiDatiSkin(skin);
  scalaOrologio_ = dati ? dati->scalaOrologio : 1.0f;

  pose_.SetRaggioPiolo(raggioPresa);
  if (animator) {
    Ref<ManoGrafica> io(this);
    animator->SetPoseDriver([io](Animator& a, float dt) {
      if (ManoGrafica* g = io.Get()) g->AggiornaPosa(a, dt);
    });
    pose_.SetATerra(IsATerra());
    pose_.Scatta(*animator);
  }
  ApplicaPosa();
}

void ManoGrafica::AggiornaPosa(Animator& animatore, float dt) {
  if (!mesh) return;
  pose_.SetATerra(IsATerra());
  pose_.Aggiorna(animatore, dt);
  ApplicaPosa();
}

bool ManoGrafica::IsATerra() const {
  // The climber's hand that starts on the ground (slot 0 has no rung).
  const IPresaMano* mano = GetGameObject()->GetComponent<IPresaMano>();
  return mano && !mano->HasPioloCorrente() && GetTransform()->Position().y < Costanti::distanzaPioliY * 0.5f;
}

void ManoGrafica::ApplicaPosa() {
  if (!mesh) return;
  PoseMano::Applica(pose_.Posa(), mesh->GetTransform(), *mesh);
  PosizionaOrologio();
}

void ManoGrafica::PosizionaOrologio() {
  // The watch follows the wrist through every pose but is not a child of the
  // mirrored model: its face must never read backwards.
  if (!orologio || !mesh) return;
  Transform* polso = mesh->GetTransform();
  Transform* t = orologio->GetTransform();
  if (t->Parent() != GetTransform()) t->SetParent(GetTransform(), false);
  const Vector3 punto(polso->LocalToWorldMatrix() * Vector4(kPosizioneOrologio * Vector3(1, 1, palmoVersoTelecamera ? -1.0f : 1.0f), 1));
  t->SetPosition(punto);
  t->SetLocalRotation(Quaternion(1, 0, 0, 0));  // the face stays turned to the camera
  // A left hand is mirrored on X: the watch cancels it, whatever size its face is given.
  const Vector3 scala = t->LocalScale();
  const float verso = IsSinistra() ? -1.0f : 1.0f;
  if (scala.x * verso < 0) t->SetLocalScale({-scala.x, scala.y, scala.z});
}

void ManoGrafica::SetStatoAnimazione(StatoAnimazione stato, bool valore) {
  if (stato == StatoAnimazione::IsRinascendo && valore) RipristinaDopoBruciatura();
  const std::string_view nome = NomeParametro(stato);
  if (animator && !nome.empty()) animator->SetBool(std::string(nome), valore);
}

void ManoGrafica::SetStatoAnimazione(StatoAnimazione stato, bool valore, float velocitaAnimazione) {
  SetAnimationSpeed(velocitaAnimazione);
  SetStatoAnimazione(stato, valore);
}

void ManoGrafica::SetAnimationSpeed(float velocita) {
  if (animator) animator->SetSpeed(velocita);
}

void ManoGrafica::SetTriggerAnimazione(TriggerAnimazione trigger) {
  const std::string_view nome = NomeTrigger(trigger);
  if (animator && !nome.empty()) animator->SetTrigger(std::string(nome));
}

void ManoGrafica::BloccaAnimazioni() {
  if (!animator) return;
  for (std::string_view nome : kStati) animator->SetBool(std::string(nome), false);
}

void ManoGrafica::SetBruciato(float delay, float velocitaBruciatura) {
  if (!materialeBruciato) return;
  SetMaterial(mesh, materialeBruciato);
  bruciato_ = true;
  if (tweenBruciato_) tweenBruciato_->Cancella(false);
  std::shared_ptr<Material> materiale = materialeBruciato;
  tweenBruciato_ = OrvelTween::Valore(this, 1.0f, 0.0f, velocitaBruciatura)
                       ->SetDelay(delay)
                       ->SetOnUpdate([materiale](float v) { materiale->SetFloat("Dissolve", v); });
}

void ManoGrafica::RipristinaDopoBruciatura() {
  // A burnt hand is reborn whole: without this the respawned climber would be
  // invisible (dissolved) until the level reloads.
  if (!bruciato_) return;
  bruciato_ = false;
  if (tweenBruciato_) tweenBruciato_->Cancella(false);
  tweenBruciato_.reset();
  if (materialeBruciato) materialeBruciato->SetFloat("Dissolve", 1);
  SetMaterial(mesh, materialiNormali);
}

void ManoGrafica::SetElettrizzato(bool valore) {
  for (const auto& m : materialiNormali)
    if (m) m->SetFloat("Elettrizzato", valore ? 1.0f : 0.0f);
}

void ManoGrafica::SetDanneggiato(float durata) {
  if (routineDanno) StopRoutine(routineDanno);
  routineDanno = {};
  if (!IsActiveAndEnabled()) return;  // no routine can run on an inactive hand
  routineDanno = StartRoutine(RoutineDanno(durata));
}

Routine ManoGrafica::RoutineDanno(float durata) {
  isDanneggiando = true;
  SetMaterial(mesh, materialeDannoIstantaneo);
  co_await WaitSeconds{durata};
  // A hand that started burning meanwhile goes on dissolving: a flash ending
  // must not bring a dying hand back whole.
  if (bruciato_)
    SetMaterial(mesh, materialeBruciato);
  else
    SetMaterial(mesh, materialiNormali);
  isDanneggiando = false;
  routineDanno = {};
}

void ManoGrafica::SetRageMode(bool valore) {
  if (valore)
    Effetti::Play(particelleRage);
  else
    Effetti::Stop(particelleRage);
  Effetti::Play(particelleRageEsplosione);
}

void ManoGrafica::EvidenziaMano(float valore) {
  // The shader lights the hand whose mirroring matches the value's sign; a
  // hand seen from its palm is mirrored once more, so its sign turns too.
  if (palmoVersoTelecamera) valore = -valore;
  if (!materialiNormali.empty() && materialiNormali[0]) materialiNormali[0]->SetFloat("ManoEvidenziata", valore);
}

void ManoGrafica::SetOscurata(bool valore) {
  if (valore) {
    SetMaterial(mesh, materialeOscurato);
  } else {
    bruciato_ = false;
    SetMaterial(mesh, materialiNormali);
  }
}

void ManoGrafica::SetMaterial(SkinnedMeshRenderer* renderer, const std::shared_ptr<Material>& materiale) {
  if (!renderer || !materiale) return;
  const int n = std::max(1, renderer->MaterialCount());
  renderer->SetSharedMaterials(std::vector<std::shared_ptr<Material>>(static_cast<size_t>(n), materiale));
}

void ManoGrafica::SetMaterial(SkinnedMeshRenderer* renderer, const std::vector<std::shared_ptr<Material>>& materiali) {
  if (!renderer || materiali.empty()) return;
  renderer->SetSharedMaterials(materiali);
}

void ManoGrafica::AttivaOrologio(TipoMano tipo, TipoOrologio tipoOrologio, const std::string& scrittaIniziale) {
  if (orologio) orologio->Attiva(tipo, scalaOrologio_, tipoOrologio, scrittaIniziale);
}

bool ManoGrafica::IsDestra() const { return GetTransform()->LocalScale().x > 0; }
bool ManoGrafica::IsSinistra() const { return GetTransform()->LocalScale().x < 0; }

}  // namespace vc
