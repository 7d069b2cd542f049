// ManoGrafica: the drawn hand. Every hand of the game — the climber's two,
// the boss hands, the hands of the shop, the collection, the menus and the
// shared picture — is one of these.
//
// Dressing (Inizializza) instantiates the skin's template ("Skin/Skin_" +
// name) under the hand's model node, builds a fresh copy of the rigged base
// hand under it (the base is the render rig, so copying it means calling the
// rig's factory), hands the skin's mesh and shared materials to the copy and
// destroys the base and the template's own mesh object: a hand is dressed
// once. Hands of one skin share its materials, so a parameter set through one
// hand shows on all of them; the shader's highlight reads its sign against
// the hand's mirroring, so one shared value still lights only the hand meant.
//
// Looks swap the material of every slot (burnt and dissolving, darkened,
// damage flash) or set the skin materials' named parameters ("Elettrizzato",
// "ManoEvidenziata"). The animator's named states and triggers drive the
// procedural poses of PoseMano, written onto the copy's bones every frame.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/PoseMano.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class Animator;
class GameObject;
class Material;
class ParticleSystem;
class SkinMano;
class SkinnedMeshRenderer;
class Transform;
class Tween;

// Bool parameters of the hand's animator.
enum class StatoAnimazione : int32_t {
  IsSalendo = 0,
  IsSaltando = 1,
  IsShimmy = 2,
  IsMorendoCaduta = 3,
  IsScendendo = 4,
  IsMorendoEsploso = 5,
  IsRinascendo = 6,
};
inline constexpr int kNumeroStatiAnimazione = 7;

// Triggers of the hand's animator.
enum class TriggerAnimazione : int32_t {
  Salta = 0,
  Idle = 1,
  IdleNegozio = 2,
  Share = 3,
  Boss_Idle = 4,
  Boss_Snap = 5,
  Boss_Spara = 6,
  Boss_Entra = 7,
  Boss_Muori = 8,
};

// The animator's parameter names ("IsSalendo", "SetIdle", …); empty when out of range.
std::string_view NomeParametro(StatoAnimazione stato);
std::string_view NomeTrigger(TriggerAnimazione trigger);

class ManoGrafica : public Component {
 public:
  Animator* animator = nullptr;
  IOrologioDaPolso* orologio = nullptr;  // the wrist watch
  ParticleSystem* particelleRage = nullptr;
  ParticleSystem* particelleRageEsplosione = nullptr;
  std::shared_ptr<Material> materialeBruciato;
  std::shared_ptr<Material> materialeOscurato;
  std::shared_ptr<Material> materialeDannoIstantaneo;
  SkinnedMeshRenderer* mesh = nullptr;  // the dressed hand
  std::vector<std::shared_ptr<Material>> materialiNormali;
  bool inizializzaOnStart = false;
  Skin skin = Skin::Normale;
  Ref<GameObject> manoBaseDaDuplicare;  // the rigged base hand, consumed by dressing
  SkinMano* scriptSkin = nullptr;
  RoutineHandle routineDanno;
  bool isDanneggiando = false;

  // Scene layout: where the skin is dressed (this object when none), the
  // radius of the rung the grip closes on, in hand units, and whether that
  // node mirrors the hand front to back so its palm faces the camera (a
  // climbing hand, hanging behind the rung with its fingers hooked over it).
  Transform* nodoSkin = nullptr;
  float raggioPresa = 1.33f;
  bool palmoVersoTelecamera = false;
  bool materialiPropri = false;  // dressing copies the skin's materials instead of sharing them

  void Start() override;

  void Inizializza(Skin nuovaSkin);
  bool IsVestita() const { return mesh != nullptr; }

  void SetStatoAnimazione(StatoAnimazione stato, bool valore);
  void SetStatoAnimazione(StatoAnimazione stato, bool valore, float velocitaAnimazione);
  void SetAnimationSpeed(float velocita);
  void SetTriggerAnimazione(TriggerAnimazione trigger);
  void BloccaAnimazioni();  // clears the seven state parameters

  void SetBruciato(float delay = 0.0f, float velocitaBruciatura = 2.0f);
  void SetElettrizzato(bool valore);
  void SetDanneggiato(float durata = 0.12f);
  void SetRageMode(bool valore);
  void EvidenziaMano(float valore);
  void SetOscurata(bool valore);

  // Every slot gets the one material; or slot i gets entry i.
  static void SetMaterial(SkinnedMeshRenderer* renderer, const std::shared_ptr<Material>& materiale);
  static void SetMaterial(SkinnedMeshRenderer* renderer, const std::vector<std::shared_ptr<Material>>& materiali);

  // Shows a watch face at this skin's watch scale.
  void AttivaOrologio(TipoMano tipo, TipoOrologio tipoOrologio = TipoOrologio::Cronometro,
                      const std::string& scrittaIniziale = "");

  bool IsDestra() const;
  bool IsSinistra() const;

  const PoseMano& Pose() const { return pose_; }

 private:
  Routine RoutineDanno(float durata);
  void AggiornaPosa(Animator& animatore, float dt);
  void ApplicaPosa();
  void PosizionaOrologio();
  bool IsATerra() const;
  void RipristinaDopoBruciatura();

  PoseMano pose_;
  std::shared_ptr<Tween> tweenBruciato_;
  bool bruciato_ = false;
  float scalaOrologio_ = 1.0f;
};

}  // namespace vc
