#include "scenes/TemplateCamera.h"

#include "engine/GameObject.h"
#include "framework/CurvaAnimazione.h"
#include "framework/Shaker.h"
#include "ladder/Giocatore.h"
#include "presentation/ControllerCamera.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"

namespace vc {

namespace {

Transform* Nodo(const char* nome, Transform* padre, Vector3 posizione = Vector3(0), Vector3 angoli = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  go->GetTransform()->SetLocalEulerAngles(angoli);
  return go->GetTransform();
}

// Pivot orientations: X is 90° (the pivot's +Y along the view) less the upward look.
Vector3 Vista(float suGradi, float latoGradi = 0) {
  return Vector3(90.0f - suGradi, latoGradi, 0.0f);
}

// Dark violet motes drawn in towards the middle of the view.
ParticleSystem* BucoNero(Transform* telecamera) {
  GameObject* go = GameObject::Create("BucoNero", telecamera);
  go->GetTransform()->SetLocalPosition(Vector3(0, 0, 20));
  auto* ps = go->AddComponent<ParticleSystem>();
  auto& m = ps->Main();
  m.playOnAwake = false;
  m.startLifetime = {0.45f, 0.6f};
  m.startSpeed = {-16.0f, -12.0f};
  m.startSize = {0.5f, 1.3f};
  m.startColor = Color::Rgb(40, 10, 70);
  m.startColorMax = Color::Rgb(150, 70, 230);
  m.maxParticles = 300;
  ps->Emission().rateOverTime = 220;
  ps->Shape().shape = ParticleShape::Sphere;
  ps->Shape().radius = 8;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.1f;
  ps->Lifetime().rotationSpeed = 200;
  return ps;
}

}  // namespace

ControllerCamera* TemplateCamera::Costruisci(Giocatore* giocatore, const Vector3& centroMani) {
  // Built switched off: the controller's creation step reads the rig it is given.
  GameObject* rig = GameObject::Create("ControllerCamera");
  rig->SetActive(false);
  Transform* radice = rig->GetTransform();
  radice->SetPosition(centroMani);

  Transform* perno = Nodo("PernoTelecamera", radice, Vector3(0, altezzaPerno, 0), Vista(inclinazioneVista));
  Transform* roll = Nodo("Roll", perno);
  Transform* nodoShaker = Nodo("Shaker", roll, Vector3(0), Vector3(-90, 0, 0));
  Transform* nodoShakerCombo = Nodo("ShakerCombo", nodoShaker);
  Transform* occhio = Nodo("Main Camera", nodoShakerCombo, Vector3(0, 0, -distanzaTelecamera));
  occhio->GetGameObject()->SetTag("MainCamera");
  auto* telecamera = occhio->GetGameObject()->AddComponent<Camera>();
  telecamera->SetUsePhysicalProperties(true);
  telecamera->SetClipPlanes(0.5f, 3000.0f);

  auto* controller = rig->AddComponent<ControllerCamera>();
  controller->giocatore = giocatore;
  controller->telecamera = telecamera;
  controller->pernoTelecamera = perno;
  controller->roll = roll;
  controller->lunghezzaFocaleVelocitaMinima = 21.0f;
  controller->lunghezzaFocaleVelocitaMassima = 25.0f;
  telecamera->SetFocalLength(controller->lunghezzaFocaleVelocitaMinima);
  // A fast climb leans the view a little further up the ladder; a jump looks up where the hands fly.
  controller->rotazioneVelocitaNormale = Nodo("RotazioneVelocitaNormale", radice, Vector3(0), Vista(inclinazioneVista));
  controller->rotazioneVelocitaMassima =
      Nodo("RotazioneVelocitaMassima", radice, Vector3(0), Vista(inclinazioneVista + 5));
  controller->rotazioneSalto = Nodo("RotazioneSalto", radice, Vector3(0), Vista(inclinazioneVista + 14));
  // A falling death turns the view down and aside, after the falling hands.
  controller->rotazioneMorte = Nodo("RotazioneMorte", radice, Vector3(0), Vista(inclinazioneVista - 38, 10));
  controller->curvaRotazioneMorte = CurvaAnimazione::Smooth();
  controller->curvaRotazioneRinascita = CurvaAnimazione::BackOut();
  controller->curvaAnimazioneDefaultPanoramica = CurvaAnimazione::Smooth();
  controller->inclinazione = true;
  controller->inclinazioneMassima = 3.0f;  // a gentle rock with each step, never a lurch

  controller->shaker = nodoShaker->GetGameObject()->AddComponent<Shaker>();
  controller->shakerCombo = nodoShakerCombo->GetGameObject()->AddComponent<Shaker>();
  controller->shakerCombo->usaCostante = true;
  controller->particelleBucoNero = BucoNero(occhio);
  rig->SetActive(true);
  return controller;
}

}  // namespace vc
