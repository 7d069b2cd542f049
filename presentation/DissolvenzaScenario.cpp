#include "presentation/DissolvenzaScenario.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/Renderable.h"
#include "render/Shader.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr const char* kColoriCielo[] = {"ColoreInAlto", "ColoreInBasso"};

// The sky colours a material was given (those it was not given follow the sky by themselves).
void CopiaCielo(const Material& da, Material& a) {
  for (const char* nome : kColoriCielo) {
    const int i = da.GetShader()->PropertyIndex(nome);
    if (i >= 0 && da.IsSet(i)) a.SetColor(nome, da.GetColor(nome));
  }
}

}  // namespace

DissolvenzaScenario* DissolvenzaScenario::Svanisci(GameObject* oggetto, float durata) {
  if (oggetto && !oggetto->ActiveInHierarchy()) {
    // Out of sight (the base switched off high up): no fade to watch, and a
    // switched-off fade would never end.
    Object::Destroy(oggetto);
    return nullptr;
  }
  DissolvenzaScenario* d = Prepara(oggetto, durata, false);
  if (d) for (ParticleSystem* ps : oggetto->GetComponentsInChildren<ParticleSystem>(true)) ps->Stop(false);
  return d;
}

DissolvenzaScenario* DissolvenzaScenario::Compari(GameObject* oggetto, float durata) {
  if (oggetto && !oggetto->ActiveInHierarchy()) return nullptr;  // shown whole when switched on
  return Prepara(oggetto, durata, true);
}

DissolvenzaScenario* DissolvenzaScenario::Prepara(GameObject* oggetto, float durata, bool entrata) {
  if (!oggetto) return nullptr;
  auto* d = oggetto->GetComponent<DissolvenzaScenario>();
  if (d && d->terminata_) {
    if (!d->entrata) return d;  // gone for good at the end of the frame
    d = nullptr;                // arrived: its fade is over and going away
  }
  if (d && d->entrata == entrata) return d;  // already going that way
  float parte = 0.0f;
  if (d) {
    // Turned round half-way: carry on from the opacity reached (the time at
    // which the eased curve gives it).
    const float s = std::clamp(entrata ? d->Opacita() : 1.0f - d->Opacita(), 0.0f, 1.0f);
    parte = 0.5f - std::sin(std::asin(1.0f - 2.0f * s) / 3.0f);
    d->Ripristina();
  } else {
    d = oggetto->AddComponent<DissolvenzaScenario>();
  }
  d->durata = std::max(durata, 0.0f);
  d->entrata = entrata;
  d->tempo = d->durata * std::clamp(parte, 0.0f, 1.0f);
  d->Inizia();
  return d;
}

float DissolvenzaScenario::Opacita() const {
  const float t = durata > 0.0f ? std::clamp(tempo / durata, 0.0f, 1.0f) : 1.0f;
  const float s = t * t * (3.0f - 2.0f * t);  // eased at both ends
  return entrata ? s : 1.0f - s;
}

void DissolvenzaScenario::Inizia() {
  for (Renderable* r : GetGameObject()->GetComponentsInChildren<Renderable>(true)) {
    Slot slot{Ref<Renderable>(r), r->SharedMaterials()};
    std::vector<std::shared_ptr<Material>> trasparenti;
    for (const auto& m : slot.originali) {
      if (!m) {
        trasparenti.push_back(nullptr);
        continue;
      }
      auto it = std::find_if(copie_.begin(), copie_.end(), [&](const Copia& c) { return c.originale == m; });
      if (it == copie_.end()) {
        auto t = m->Clone();
        // Glows and particles already blend their own way; only opaque materials need it.
        if (t->Blend() == BlendMode::Opaque) t->SetBlend(BlendMode::Alpha);
        if (!t->IsTransparent()) t->SetRenderQueue(kQueueTransparent);
        copie_.push_back({m, std::move(t)});
        it = copie_.end() - 1;
      }
      trasparenti.push_back(it->trasparente);
    }
    if (slot.originali.empty()) continue;
    r->SetSharedMaterials(std::move(trasparenti));
    slot_.push_back(std::move(slot));
  }
  Applica();
}

void DissolvenzaScenario::Applica() {
  const float a = Opacita();
  for (const Copia& c : copie_) {
    // An arriving set shows the colours its materials are tweening to; a
    // leaving one keeps the look it had (its copy was taken at the start).
    if (entrata) {
      c.trasparente->SetMainColor(c.originale->MainColor());
      CopiaCielo(*c.originale, *c.trasparente);
    }
    Color colore = c.trasparente->MainColor();
    colore.a = c.originale->MainColor().a * a;
    c.trasparente->SetMainColor(colore);
  }
}

void DissolvenzaScenario::Update() {
  if (terminata_) return;
  tempo += Time::DeltaTime();
  Applica();
  if (IsFinita()) Termina();
}

void DissolvenzaScenario::OnDisable() {
  // Switched off half-way: the fade ends at once rather than waiting, unseen,
  // for a reactivation that may never come.
  if (terminata_ || GetGameObject()->IsDestroyed()) return;
  tempo = durata;
  Applica();
  Termina();
}

void DissolvenzaScenario::Termina() {
  terminata_ = true;
  if (!entrata) {
    Object::Destroy(GetGameObject());
    return;
  }
  Ripristina();
  Object::Destroy(this);
}

void DissolvenzaScenario::Ripristina() {
  for (Slot& s : slot_)
    if (Renderable* r = s.renderer.Get()) r->SetSharedMaterials(std::move(s.originali));
  slot_.clear();
  copie_.clear();
}

}  // namespace vc
