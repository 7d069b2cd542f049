#include "scenes/TemplatePioli.h"

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Template.h"
#include "framework/LookAt.h"
#include "framework/Muovi.h"
#include "framework/Pendolo.h"
#include "framework/Rotazione.h"
#include "framework/Scala.h"
#include "framework/SquashAndStretch.h"
#include "framework/VolumeShaker.h"
#include "ladder/Piolo.h"
#include "ladder/StantuffoPioloMobile.h"
#include "presentation/BloomLineRenderer.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vc {

namespace {

constexpr float kX = TemplatePioli::centroX;
constexpr float kL = TemplatePioli::larghezza;
const Vector3 kBoxPieno(kL, 2.0f, 4.0f);
const Vector3 kBoxMezzo(kL * 0.5f, 2.0f, 4.0f);

std::shared_ptr<Material> Colore(const Color& c) {
  static std::map<uint32_t, std::shared_ptr<Material>> cache;
  auto key = static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
             static_cast<uint32_t>(c.b * 255);
  auto& m = cache[key];
  if (!m) {
    m = Material::Create("Toon", "Piolo");
    if (m) m->SetMainColor(c);
  }
  return m;
}

GameObject* Figlio(const char* nome, GameObject* padre, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

// A bar along x of `lunghezza` centred on the object's origin.
MeshRenderer* Barra(GameObject* go, float lunghezza, const Color& colore, float raggio = 1.2f) {
  GameObject* vis = Figlio("Barra", go);
  vis->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  return vis->AddComponent<MeshRenderer>(MeshFactory::Cylinder(raggio, lunghezza, 10), Colore(colore));
}

BoxCollider* Box(GameObject* go, const Vector3& size, const Vector3& centro) {
  go->SetLayer(TemplatePioli::layerPioli);
  return go->AddComponent<BoxCollider>(size, centro);
}

ParticleSystem* Particelle(GameObject* padre, const char* nome, float emissione = 20.0f, bool loop = true) {
  GameObject* go = Figlio(nome, padre, Vector3(kX, 0, 0));
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = false;
  ps->Main().loop = loop;
  ps->Main().startLifetime = MinMax(0.4f, 0.8f);
  ps->Main().startSize = MinMax(0.6f, 1.2f);
  ps->Emission().rateOverTime = emissione;
  ps->Shape().radius = kL * 0.5f;
  // Asleep until first played: hundreds of idle emitters would cost every frame.
  go->SetActive(false);
  return ps;
}

AudioSource* Sorgente(GameObject* go, const char* clip, bool loop, float volume) {
  auto* s = go->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetClip(TemplatePioli::Silenzio(clip));
  s->SetLoop(loop);
  s->SetVolume(volume);
  return s;
}

// The root every kind shares: the rung, its full-width box and its bar.
Piolo* Radice(GameObject* go, const Color& colore, bool boxPieno = true) {
  go->SetLayer(TemplatePioli::layerPioli);
  auto* piolo = go->AddComponent<Piolo>();
  if (boxPieno) {
    piolo->collisore = Box(go, kBoxPieno, Vector3(kX, 0, 0));
    Barra(Figlio("Corpo", go, Vector3(kX, 0, 0)), kL, colore);
  }
  return piolo;
}

void Normale(GameObject* go) { Radice(go, Color::Rgb(150, 98, 60)); }

void Mezzo(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(150, 98, 60), false);
  GameObject* blocco = Figlio("Blocco", go, Vector3(kX, 0, 0));
  p->collisore = Box(blocco, kBoxMezzo, Vector3(-kL * 0.25f, 0, 0));
  Barra(Figlio("Mezzo", blocco, Vector3(-kL * 0.25f, 0, 0)), kL * 0.5f, Color::Rgb(150, 98, 60));
  p->moduloMezzo = go->AddComponent<ModuloMezzo>();
  p->moduloMezzo->blocco = blocco;
}

void Elettrico(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(60, 120, 230));
  auto* m = p->moduloElettrico = go->AddComponent<ModuloElettrico>();
  m->intervalloTempo = Vector2(2.0f, 1.0f);
  m->particelle = Particelle(go, "Scintille", 40.0f);
  m->bloom = Figlio("Bloom", go, Vector3(kX, 0, 0));
  Barra(m->bloom, kL + 2.0f, Color::Rgb(170, 220, 255), 1.8f);
  m->bloom->SetActive(false);
  m->audioSource = Sorgente(go, "Ronzio", true, 0.0f);
}

void Spezzato(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(150, 98, 60), false);
  GameObject* corpo = Figlio("Corpo", go, Vector3(kX, 0, 0));
  GameObject* rompe = Figlio("PezzoDaRompere", corpo, Vector3(-kL * 0.25f, 0, 0));
  GameObject* fisso = Figlio("PezzoFisso", corpo, Vector3(kL * 0.25f, 0, 0));
  auto* m = p->moduloSpezzato = go->AddComponent<ModuloSpezzato>();
  m->colliderSpezzato = Box(rompe, kBoxMezzo, Vector3(0));
  p->collisore = Box(fisso, kBoxMezzo, Vector3(0));
  Barra(rompe, kL * 0.5f, Color::Rgb(120, 80, 50));
  Barra(fisso, kL * 0.5f, Color::Rgb(150, 98, 60));
  m->piolo = corpo;
  m->pezzoDaRompere = rompe;
  m->suonoSpezzato = TemplatePioli::Silenzio("Spezzato");
  m->particelle = Particelle(go, "Schegge", 0.0f, false);
}

void Incandescente(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(240, 90, 30));
  auto* m = p->moduloIncandescente = go->AddComponent<ModuloIncandescente>();
  m->scriptBillboardBloom = Figlio("Bagliore", go, Vector3(kX, 0, -2))->AddComponent<LookAt>();
}

StantuffoPioloMobile* Stantuffo(GameObject* go, const char* nome, float x) {
  GameObject* s = Figlio(nome, go, Vector3(x, 0, 0));
  auto* st = s->AddComponent<StantuffoPioloMobile>();
  st->scriptMovimentoPiolo = s->AddComponent<Scala>();
  GameObject* asta = Figlio("Asta", s);
  st->scriptMovimentoStantuffo = asta->AddComponent<Scala>();
  st->scriptMovimentoStantuffo->eventiAnimazione.emplace_back();
  asta->AddComponent<MeshRenderer>(MeshFactory::Cylinder(2.0f, 6.0f, 10), Colore(Color::Rgb(90, 90, 100)));
  return st;
}

void Mobile(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(200, 200, 210));
  auto* m = p->moduloMobile = go->AddComponent<ModuloMobile>();
  m->stantuffoSX = Stantuffo(go, "StantuffoSX", kX - kL * 0.5f);
  m->stantuffoDX = Stantuffo(go, "StantuffoDX", kX + kL * 0.5f);
}

void Ghiacciato(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(150, 98, 60));
  auto* m = p->moduloGhiacciato = go->AddComponent<ModuloGhiaccio>();
  m->blocco = Figlio("Blocco", go, Vector3(kX, 0, 0));
  m->ghiaccio = Figlio("Ghiaccio", m->blocco, Vector3(kL * 0.25f, 0, 0));
  m->ghiaccio->AddComponent<MeshRenderer>(MeshFactory::Box(Vector3(kL * 0.5f, 3.0f, 5.0f)),
                                          Colore(Color::Rgb(200, 240, 255)));
  m->bombolaDx = Figlio("BombolaDx", m->blocco, Vector3(kL * 0.5f + 2.0f, 0, 0));
  m->bombolaSx = Figlio("BombolaSx", m->blocco, Vector3(-kL * 0.5f - 2.0f, 0, 0));
  m->suonoScivolone = TemplatePioli::Silenzio("Scivolone");
  m->suonoSoffio = TemplatePioli::Silenzio("Soffio");
}

void Salterino(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(80, 210, 90));
  p->moduloSalterino = go->AddComponent<ModuloSalterino>();
  p->moduloSalterino->suonoSalto = TemplatePioli::Silenzio("Salto");
}

void Razzo(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(210, 40, 40));
  auto* m = p->moduloRazzo = go->AddComponent<ModuloRazzo>();
  m->containerRazzo = Figlio("Razzo", go, Vector3(kX, -6, 0));
  m->containerRazzo->AddComponent<MeshRenderer>(MeshFactory::Capsule(3.0f, 12.0f, 10, 3),
                                                Colore(Color::Rgb(230, 230, 235)));
  m->scriptSquash = m->containerRazzo->AddComponent<SquashAndStretch>();
  m->oscillazioneRazzo = m->containerRazzo->AddComponent<Pendolo>();
  m->oscillazioneRazzoMassima = 6.0f;
  m->angoloOscillazioneRazzoMassima = 8.0f;
  GameObject* tachimetro = Figlio("Tachimetro", go, Vector3(kX, 4, -3));
  m->scalaTachimetro = tachimetro->AddComponent<Scala>();
  m->scalaTachimetro->SetIsPlaying(false);
  m->bloom = Figlio("Bloom", go, Vector3(kX, 0, 0))->AddComponent<BloomLineRenderer>();
  m->volumeShaker = go->AddComponent<VolumeShaker>();
  m->audioSourceSibilo = Sorgente(go, "Sibilo", true, 0.5f);
  m->suonoEsplosione = TemplatePioli::Silenzio("EsplosioneRazzo");
  m->particelleEsplosione = Particelle(go, "Esplosione", 0.0f, false);
  m->particelleRazzo = Particelle(go, "Fuoco", 60.0f);
  m->particelleFumo = Particelle(go, "Fumo", 30.0f);
}

void Ghost(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(220, 220, 255), false);
  auto* m = p->moduloGhost = go->AddComponent<ModuloGhost>();
  auto pezzo = [&](const char* nome, float x, float lunghezza, GameObject*& oggetto, MeshRenderer*& mesh) {
    oggetto = Figlio(nome, go, Vector3(x, 0, 0));
    Collider* c = Box(oggetto, Vector3(lunghezza, 2.0f, 4.0f), Vector3(0));
    mesh = Barra(oggetto, lunghezza, Color::Rgb(220, 220, 255));
    return c;
  };
  pezzo("PezzoSinistra", kX - kL * 0.25f, kL * 0.5f, m->pezzoSinistra, m->meshPezzoSinistra);
  p->collisore = pezzo("PezzoCentrale", kX, kL, m->pezzoCentrale, m->meshPezzoCentrale);
  pezzo("PezzoDestra", kX + kL * 0.25f, kL * 0.5f, m->pezzoDestra, m->meshPezzoDestra);
  m->particella = Particelle(go, "Apparizione", 0.0f, false);
  m->suono = TemplatePioli::Silenzio("Ghost");
}

void Magnetico(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(170, 60, 200));
  auto* m = p->moduloMagnetico = go->AddComponent<ModuloMagnetico>();
  m->scriptBillboardBloom = Figlio("Bagliore", go, Vector3(kX, 0, -2))->AddComponent<LookAt>();
  m->scriptMuovi = go->AddComponent<Muovi>();
  m->scriptMuovi->eventiAnimazione.resize(2);
  m->scriptMuovi->eventiAnimazione[1].percentualeProgresso = 0.5f;
  m->scriptSquash = Figlio("Squash", go, Vector3(kX, 0, 0))->AddComponent<SquashAndStretch>();
  m->particelleMovimento = Particelle(go, "Scie", 15.0f);
}

void Teletrasporto(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(40, 220, 220));
  p->moduloTeletrasporto = go->AddComponent<ModuloTeletrasporto>();
  p->moduloTeletrasporto->suonoTeletrasporto = TemplatePioli::Silenzio("Teletrasporto");
}

void Invertito(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(240, 200, 40));
  auto* m = p->moduloInvertito = go->AddComponent<ModuloInvertito>();
  GameObject* ingranaggio = Figlio("Ingranaggio", go, Vector3(kX, 0, -2));
  ingranaggio->AddComponent<MeshRenderer>(MeshFactory::Torus(3.0f, 0.8f, 12, 6), Colore(Color::Rgb(200, 160, 30)));
  m->scriptRotazione = ingranaggio->AddComponent<Rotazione>();
  m->suonoIngranaggi = Sorgente(go, "Ingranaggi", true, 0.6f);
  m->suonoBloccato = TemplatePioli::Silenzio("Bloccato");
  m->particella = Particelle(go, "Scintilla", 0.0f, false);
  m->fumoDestra = Particelle(go, "FumoDestra", 10.0f);
  m->fumoSinistra = Particelle(go, "FumoSinistra", 10.0f);
}

void Spinato(GameObject* go) {
  Piolo* p = Radice(go, Color::Rgb(110, 110, 120));
  auto* m = p->moduloSpinato = go->AddComponent<ModuloSpinato>();
  m->rotazione = go->AddComponent<Rotazione>();
  m->suonoSpine = Sorgente(go, "Spine", false, 0.8f);
  m->particelle = Particelle(go, "Polvere", 0.0f, false);
  for (int lato = 0; lato < 2; ++lato) {
    for (int i = 0; i < 3; ++i) {
      float x = kX + (lato == 1 ? 1.0f : -1.0f) * (kL * 0.25f + (static_cast<float>(i) - 1.0f) * 5.0f);
      GameObject* spina = Figlio("Spina", go, Vector3(x, 1.5f, 0));
      spina->AddComponent<MeshRenderer>(MeshFactory::Cone(1.0f, 3.0f, 8), Colore(Color::Rgb(230, 230, 230)));
      // The left spikes are out at creation, the right ones flat.
      if (lato == 1) spina->GetTransform()->SetLocalScale(Vector3(1, 0, 0));
      (lato == 1 ? m->spineDestra : m->spineSinistra).push_back(spina);
    }
  }
}

const std::array<std::pair<TipoPiolo, void (*)(GameObject*)>, 14> kCostruttori = {{
    {TipoPiolo::Normale, Normale},
    {TipoPiolo::Mezzo, Mezzo},
    {TipoPiolo::Elettrico, Elettrico},
    {TipoPiolo::Spezzato, Spezzato},
    {TipoPiolo::Incandescente, Incandescente},
    {TipoPiolo::Mobile, Mobile},
    {TipoPiolo::Ghiacciato, Ghiacciato},
    {TipoPiolo::Salterino, Salterino},
    {TipoPiolo::Razzo, Razzo},
    {TipoPiolo::Ghost, Ghost},
    {TipoPiolo::Magnetico, Magnetico},
    {TipoPiolo::Teletrasporto, Teletrasporto},
    {TipoPiolo::Invertito, Invertito},
    {TipoPiolo::Spinato, Spinato},
}};

std::string NomeTemplate(TipoPiolo tipo) { return "Pioli/Piolo_" + NomeTipoPiolo(tipo); }

}  // namespace

AudioClipPtr TemplatePioli::Silenzio(const char* nome) {
  static std::map<std::string, AudioClipPtr> clip;
  auto& c = clip[nome];
  if (!c) c = AudioClip::Create(nome, 1, 8000, std::vector<float>(800, 0.0f));
  return c;
}

void TemplatePioli::Registra() {
  LayerMask::SetLayerName(layerPioli, "Pioli");
  for (const auto& [tipo, costruisci] : kCostruttori) {
    std::string nome = NomeTemplate(tipo);
    auto costruttore = costruisci;  // clang 14 (the web build) cannot capture a structured binding
    Templates::Register(nome, [nome, costruttore](Transform* parent) {
      GameObject* go = GameObject::Create(nome.substr(nome.find('/') + 1), parent);
      costruttore(go);
      return go;
    });
  }
}

std::array<const Template*, 15> TemplatePioli::Templates() {
  if (!vc::Templates::Has(NomeTemplate(TipoPiolo::Normale))) Registra();
  std::array<const Template*, 15> t{};
  for (const auto& [tipo, costruisci] : kCostruttori) t[static_cast<size_t>(tipo)] = vc::Templates::Find(NomeTemplate(tipo));
  return t;
}

}  // namespace vc
