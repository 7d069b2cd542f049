#include "scenes/TemplateInterfaccia.h"

#include "engine/GameObject.h"
#include "framework/Accessibilita.h"
#include "framework/CurvaAnimazione.h"
#include "framework/Shaker.h"
#include "framework/Transizione.h"
#include "presentation/Interfaccia.h"
#include "presentation/PulsanteInterfaccia.h"
#include "render/ParticleSystem.h"
#include "render/ui/Canvas.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/SafeArea.h"
#include "render/ui/Text.h"
#include "services/Traduzione_UI.h"

namespace vc {

namespace {

using Completa = Transizione::AnimazioneCompleta;

const Color kBianco = Color::Rgb(255, 255, 255);
const Color kOmbra = Color(0.05f, 0.07f, 0.18f, 0.55f);
const Color kInchiostro = Color::Rgb(28, 36, 78);
const Color kOro = Color::Rgb(255, 209, 64);
const Color kArancio = Color::Rgb(255, 138, 40);
const Color kRage = Color::Rgb(255, 66, 44);

RectTransform* Rettangolo(const char* nome, Transform* padre, Vector2 ancora, Vector2 pivot, Vector2 posizione,
                          Vector2 dimensione) {
  return RectTransform::Create(nome, padre, ancora, ancora, pivot, dimensione, posizione);
}

// A rectangle that fills its parent and follows its size, used for groups, safe areas and fades.
RectTransform* Pieno(const char* nome, Transform* padre) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(nome, padre));
  rt->Stretch();
  return rt;
}

// A shape placed by its centre. It ignores touches, so decoration can't swallow a press meant for
// a button; the buttons switch raycasts back on themselves. A radius of half the side gives a
// disc, as with 150 x 150 and 75.
Image* Forma(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
             const Color& colore, float raggio) {
  Image* im = Rettangolo(nome, padre, ancora, {0.5f, 0.5f}, posizione, dimensione)->GetGameObject()->AddComponent<Image>();
  im->SetColor(colore);
  im->SetCornerRadius(raggio);
  im->SetRaycastTarget(false);
  return im;
}

// Text centred on the middle of its parent. A bordo of zero or less leaves the outline out.
Text* Scritta(const char* nome, Transform* padre, Vector2 posizione, Vector2 dimensione, const char* testo,
              float corpo, const Color& colore, float bordo = 0.09f) {
  Text* t = Rettangolo(nome, padre, {0.5f, 0.5f}, {0.5f, 0.5f}, posizione, dimensione)->GetGameObject()->AddComponent<Text>();
  t->SetText(testo);
  t->SetFontSize(corpo);
  t->SetFontStyle(FontStyle::Bold);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // One short line each: it must never be cut away, even when a big font's line is taller than the box.
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  t->SetVerticalOverflow(VerticalWrapMode::Overflow);
  t->SetColor(colore);
  if (bordo > 0) t->SetOutline(kInchiostro, bordo);
  t->SetRaycastTarget(false);
  return t;
}

// A full-screen sheet of one colour. The alpha in colore is the resting value; the opacities given
// to its Transizione are the other end of the fade.
Image* Fader(const char* nome, Transform* padre, const Color& colore) {
  RectTransform* rt = Pieno(nome, padre);
  Image* im = rt->GetGameObject()->AddComponent<Image>();
  im->SetColor(colore);
  im->SetRaycastTarget(false);
  return im;
}

// Fills in the opacity part of an animation. In an entrance the value is where the fade starts, in
// an exit where it ends: 0 on an opaque object fades in from clear or out to clear.
void Opacita(Completa& a, float opacita, float durata, float delay = 0) {
  a.OPACITA = true;
  a.opacita.opacita = opacita;
  a.opacita.parametri = ParametriAnimazione(delay, durata);
}

// The scale follows the same rule as Opacita: an entrance grows from this scale, an exit ends on
// it. The flag has to be set along with the values to switch this part on.
void Scala(Completa& a, Vector3 scala, float durata, CurvaPtr curva = nullptr, float delay = 0) {
  a.SCALA = true;
  a.scala.scala = scala;
  a.scala.parametri = ParametriAnimazione(delay, durata, std::move(curva));
}

// The vector is an offset in local coordinates from the resting place: where an entrance comes
// from and where an exit goes to.
void Movimento(Completa& a, Vector3 vettore, float durata, CurvaPtr curva = nullptr) {
  a.MOVIMENTO = true;
  a.movimento.coordinateLocali = true;
  a.movimento.vettoreMovimento = vettore;
  a.movimento.parametri = ParametriAnimazione(0, durata, std::move(curva));
}

// Pops in from nothing with a small overshoot, shrinks away.
Transizione* Pop(GameObject* go, float entrata = 0.25f, float uscita = 0.15f) {
  auto* t = go->AddComponent<Transizione>();
  Scala(t->animazioneEntrata, Vector3(0.0f), entrata, CurvaAnimazione::BackOut());
  Scala(t->animazioneUscita, Vector3(0.0f), uscita);
  return t;
}

// Shared base of the HUD's emitters: silent until played, with a fixed pool and particles that
// shrink to nothing. Callers set the rest.
ParticleSystem* Particelle(const char* nome, Transform* padre, Vector3 posizione) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  auto* ps = go->AddComponent<ParticleSystem>();
  auto& m = ps->Main();
  m.playOnAwake = false;
  m.maxParticles = 200;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.0f;
  return ps;
}

// The 3D effects of the HUD: 10 units in front of the camera, around where the combo number shows.
void CostruisciParticelle(Interfaccia* hud, Transform* telecamera) {
  const Vector3 numero(0.0f, 3.9f, 10.0f);
  ParticleSystem* combo = Particelle("ParticelleCombo", telecamera, numero);
  combo->Main().loop = false;
  combo->Main().duration = 0.6f;
  combo->Main().startLifetime = {0.3f, 0.55f};
  combo->Main().startSpeed = {2.5f, 5.5f};
  combo->Main().startSize = {0.12f, 0.3f};
  combo->Main().startColor = kOro;
  combo->Main().startColorMax = kBianco;
  combo->Main().gravityModifier = 0.35f;
  combo->Emission().rateOverTime = 0;
  combo->Emission().bursts = {ParticleBurst{0, 16}};
  combo->Shape().shape = ParticleShape::Sphere;
  combo->Shape().radius = 0.4f;
  hud->particelleCombo = combo;

  ParticleSystem* entra = Particelle("ParticelleEntraRageMode", telecamera, numero);
  entra->Main().loop = false;
  entra->Main().duration = 0.8f;
  entra->Main().startLifetime = {0.5f, 0.8f};
  entra->Main().startSpeed = {4.0f, 8.0f};
  entra->Main().startSize = {0.2f, 0.5f};
  entra->Main().startColor = kRage;
  entra->Main().startColorMax = kOro;
  entra->Emission().rateOverTime = 0;
  entra->Emission().bursts = {ParticleBurst{0, 60}};
  entra->Shape().shape = ParticleShape::Circle;
  entra->Shape().radius = 0.6f;
  hud->particelleEntraRageMode = entra;

  // The rage aura creeps in from the edges of the picture (an ellipse just outside them) and fades
  // within the outer band, off the ladder the player reads.
  ParticleSystem* aura = Particelle("ParticelleRageMode", telecamera, Vector3(0, 0, 10));
  aura->GetTransform()->SetLocalScale(Vector3(0.85f, 1.4f, 1.0f));
  aura->Main().startLifetime = {0.4f, 0.7f};
  aura->Main().startSpeed = {-2.0f, -1.0f};
  aura->Main().startSize = {0.35f, 0.8f};
  aura->Main().startColor = kRage;
  aura->Main().startColorMax = kArancio;
  aura->Emission().rateOverTime = 0;
  aura->Shape().shape = ParticleShape::Circle;
  aura->Shape().radius = 4.4f;
  hud->particelleRageMode = aura;
}

// Where the player stands, along the top edge: the story level's number over a
// progress bar with the climber's dot, the arcade metres and best distance, or
// the race's running time. The top edge shows the ladder's farthest rungs, not
// the ones the hands reach for next.
void CostruisciInfo(Interfaccia* hud, Transform* sicura) {
  RectTransform* gruppo = Rettangolo("GruppoInfo", sicura, {0.5f, 1}, {0.5f, 1}, {0, -20}, {1000, 150});
  // Larger text grows the whole line from its top edge, so its parts keep their places.
  gruppo->GetTransform()->SetLocalScale(Vector3(Accessibilita::ScalaTesto()));
  gruppo->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Transform* g = gruppo->GetTransform();
  // Label and number side by side, each centred in its own box (the longest label, "LIVELLO", fits left of 0).
  Text* etichetta = Scritta("EtichettaLivello", g, {-120, 40}, {300, 70}, "LEVEL", 48, kOro);
  Traduzione_UI::Aggiungi(etichetta->GetGameObject(), "Testi/Interfaccia/Livello");
  hud->etichettaLivello = etichetta->GetGameObject();
  hud->scrittaLivello = Scritta("NumeroLivello", g, {60, 40}, {200, 80}, "", 64, kBianco);
  hud->scrittaInfo = Scritta("Info", g, {0, 40}, {400, 80}, "", 64, kBianco);
  constexpr float larghezza = 420.0f;
  RectTransform* barra = Rettangolo("BarraProgresso", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {larghezza, 24});
  Forma("Sfondo", barra->GetTransform(), {0.5f, 0.5f}, {0, 0}, {larghezza + 12, 24}, kOmbra, 12);
  RectTransform* riempimento = Rettangolo("Riempimento", barra->GetTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {larghezza, 12});
  Forma("Colore", riempimento->GetTransform(), {0.5f, 0.5f}, {0, 0}, {larghezza, 12}, kOro, 6);
  riempimento->GetTransform()->SetLocalScale(Vector3(0, 1, 1));
  Image* marcatore = Forma("Marcatore", barra->GetTransform(), {0.5f, 0.5f}, {-larghezza / 2, 0}, {34, 34}, kBianco, 17);
  hud->barraProgresso = barra->GetGameObject();
  hud->riempimentoProgresso = riempimento->GetTransform();
  hud->marcatoreProgresso = marcatore->GetTransform();
  hud->larghezzaProgresso = larghezza;

  RectTransform* record = Rettangolo("GruppoRecord", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {600, 60});
  Text* migliore = Scritta("EtichettaRecord", record->GetTransform(), {-110, 0}, {300, 60}, "BEST", 38, kOro);
  Traduzione_UI::Aggiungi(migliore->GetGameObject(), "Testi/Interfaccia/Migliore");
  hud->scrittaRecord = Scritta("Record", record->GetTransform(), {70, 0}, {300, 60}, "", 42, kBianco);
  hud->gruppoRecord = record->GetGameObject();
  record->GetGameObject()->SetActive(false);
}

// Number, "COMBO" (or "RAGE!") and the timer bar, under the information line at
// the top, small: it shows over the farthest rungs, never the next ones.
void CostruisciCombo(Interfaccia* hud, Transform* sicura) {
  // Below the information line, however large its text.
  const float sotto = -185.0f - (Accessibilita::ScalaTesto() - 1.0f) * 150.0f;
  RectTransform* gruppo = Rettangolo("GruppoCombo", sicura, {0.5f, 1}, {0.5f, 1}, {0, sotto}, {640, 420});
  gruppo->GetTransform()->SetLocalScale(Vector3(0.6f * Accessibilita::ScalaTesto()));
  gruppo->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  auto* transizione = gruppo->GetGameObject()->AddComponent<Transizione>();
  Scala(transizione->animazioneEntrata, Vector3(0.5f), 0.25f, CurvaAnimazione::BackOut());
  Opacita(transizione->animazioneEntrata, 0, 0.15f);
  Scala(transizione->animazioneUscita, Vector3(1.25f), 0.3f);
  Opacita(transizione->animazioneUscita, 0, 0.3f);
  hud->gruppoCombo = transizione;

  Transform* contenuto = Pieno("Contenuto", gruppo->GetTransform())->GetTransform();
  hud->shakerCombo = contenuto->GetGameObject()->AddComponent<Shaker>();
  hud->shakerCombo->usaCostante = true;

  hud->scrittaCombo = Scritta("Numero", contenuto, {0, 80}, {600, 240}, "0", 230, kBianco, 0.08f);
  Text* label = Scritta("LabelCombo", contenuto, {0, -78}, {600, 90}, "COMBO", 74, kOro);
  Traduzione_UI::Aggiungi(label->GetGameObject(), "Testi/Interfaccia/Combo");
  hud->labelCombo = label->GetTransform();
  hud->labelComboTransizione = Pop(label->GetGameObject());
  Text* rage = Scritta("LabelRage", contenuto, {0, -78}, {600, 110}, "RAGE!", 100, kRage);
  Traduzione_UI::Aggiungi(rage->GetGameObject(), "Testi/Interfaccia/Rage");
  rage->GetGameObject()->SetActive(false);
  hud->labelRage = rage->GetTransform();
  Pop(rage->GetGameObject(), 0.3f);

  Forma("BarraSfondo", contenuto, {0.5f, 0.5f}, {0, -160}, {440, 30}, kOmbra, 15);
  Image* barra = Forma("BarraCombo", contenuto, {0.5f, 0.5f}, {0, -160}, {428, 18}, kOro, 9);
  hud->barraCombo = barra->GetTransform();
  gruppo->GetGameObject()->SetActive(false);  // until the first combo step
}

// The home button, top left; it shows after a few idle seconds.
EventList<>* CostruisciGruppoInAlto(Interfaccia* hud, Transform* sicura) {
  RectTransform* gruppo = Pieno("GruppoInAlto", sicura);
  gruppo->GetGameObject()->AddComponent<CanvasGroup>();
  auto* transizione = gruppo->GetGameObject()->AddComponent<Transizione>();
  Opacita(transizione->animazioneEntrata, 0, 0.3f);
  // Drops in from 160 units above its place, and the exit below lifts it back by the same amount.
  Movimento(transizione->animazioneEntrata, Vector3(0, 160, 0), 0.35f, CurvaAnimazione::BackOut());
  Opacita(transizione->animazioneUscita, 0, 0.2f);
  Movimento(transizione->animazioneUscita, Vector3(0, 160, 0), 0.25f);
  hud->gruppoInAlto = gruppo->GetGameObject();

  // Created before the button, so it is drawn beneath it, and set 4 units right and 8 down to show
  // as a shadow.
  Image* ombra = Forma("OmbraHome", gruppo->GetTransform(), {0, 1}, {124, -132}, {150, 150}, kOmbra, 75);
  (void)ombra;
  Image* pulsante = Forma("PulsanteHome", gruppo->GetTransform(), {0, 1}, {120, -124}, {150, 150}, kBianco, 75);
  // Forma turned touches off; without this the button would never get a press.
  pulsante->SetRaycastTarget(true);
  Transform* p = pulsante->GetTransform();
  // A little house: a roof (a square turned 45°) over a body with a door.
  Image* tetto = Forma("Tetto", p, {0.5f, 0.5f}, {0, 12}, {58, 58}, kInchiostro, 6);
  // Turned, the square of side 58 is about 82 wide, so the eaves overhang the 62 wide body by some
  // 10 units a side.
  tetto->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 45));
  Forma("Corpo", p, {0.5f, 0.5f}, {0, -18}, {62, 50}, kInchiostro, 6);
  // Spans -43 to -13, so its foot is level with the bottom of the body, which spans -43 to 7.
  Forma("Porta", p, {0.5f, 0.5f}, {0, -28}, {18, 30}, kBianco, 4);
  // The event belongs to the button component: the pointer is good only while the button exists.
  return &pulsante->GetGameObject()->AddComponent<PulsanteInterfaccia>()->onClick;
}

// Until the result screens exist: a tick and a play button over the dimmed game.
EventList<>* CostruisciPostGioco(Interfaccia* hud, Transform* radice) {
  // Hangs from the root and not from the play overlay, so the two can be shown and hidden
  // separately.
  RectTransform* blocco = Pieno("BloccoPostGioco", radice);
  // Placed outside the safe area so that the dimming reaches the screen edges; the card itself
  // goes inside.
  Fader("Velo", blocco->GetTransform(), Color(0.03f, 0.04f, 0.12f, 0.45f));
  Transform* sicura = Pieno("SafeArea", blocco->GetTransform())->GetTransform();
  sicura->GetGameObject()->AddComponent<SafeArea>();
  Forma("Medaglia", sicura, {0.5f, 0.5f}, {0, 260}, {360, 360}, kOro, 180);
  Scritta("Spunta", sicura, {0, 260}, {360, 360}, "\u2713", 260, kBianco, 0.06f);
  Image* pulsante = Forma("PulsanteRigioca", sicura, {0.5f, 0.5f}, {0, -200}, {260, 260}, Color::Rgb(60, 200, 110), 130);
  pulsante->SetRaycastTarget(true);
  // Moved 12 units right because a triangle centred by its box looks too far left in a disc.
  Scritta("Freccia", pulsante->GetTransform(), {12, 0}, {260, 260}, "\u25B6", 150, kBianco, 0.05f);
  hud->bloccoPostGioco = blocco->GetGameObject();
  blocco->GetGameObject()->SetActive(false);
  return &pulsante->GetGameObject()->AddComponent<PulsanteInterfaccia>()->onClick;
}

}  // namespace

PartiInterfaccia TemplateInterfaccia::Costruisci(Transform* telecamera) {
  if (!GameObject::FindObjectOfType<EventSystem>()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  // Built switched off: the HUD's creation step takes hold of the particles it is given.
  GameObject* radice = GameObject::Create("Interfaccia");
  radice->SetActive(false);
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(larghezzaRiferimento, altezzaRiferimento));
  canvas->SetMatchWidthOrHeight(0.0f);
  canvas->SetMatchShorterSide(true);  // turned on its side, the phone shows the HUD at its upright size
  auto* hud = radice->AddComponent<Interfaccia>();
  PartiInterfaccia parti;
  parti.interfaccia = hud;

  RectTransform* gioco = Pieno("BloccoGioco", radice->GetTransform());
  hud->bloccoGioco = gioco->GetGameObject();
  Transform* sicura = Pieno("SafeArea", gioco->GetTransform())->GetTransform();
  sicura->GetGameObject()->AddComponent<SafeArea>();
  CostruisciInfo(hud, sicura);
  CostruisciCombo(hud, sicura);
  parti.pulsanteHome = CostruisciGruppoInAlto(hud, sicura);
  hud->gruppoInAlto->SetActive(false);
  parti.pulsanteRigioca = CostruisciPostGioco(hud, radice->GetTransform());

  // Fades over everything, notch included.
  Image* teletrasporto = Fader("FaderTeletrasporto", radice->GetTransform(), Color(0.55f, 0.3f, 1.0f, 0.0f));
  parti.faderTeletrasporto = teletrasporto->GetGameObject()->AddComponent<Transizione>();
  Opacita(parti.faderTeletrasporto->animazioneEntrata, 0.85f, 0.45f);  // a flash back to clear

  Image* morte = Fader("FaderMorte", radice->GetTransform(), Color(0.02f, 0.02f, 0.06f, 1));
  hud->faderMorte = morte->GetGameObject()->AddComponent<Transizione>();
  Opacita(hud->faderMorte->animazioneEntrata, 0, 0.5f, 0.6f);  // the fall shows first
  Opacita(hud->faderMorte->animazioneUscita, 0, 0.4f);
  morte->GetGameObject()->SetActive(false);

  Image* vinto = Fader("FaderVinto", radice->GetTransform(), Color(1, 1, 1, 1));
  hud->faderVinto = vinto->GetGameObject()->AddComponent<Transizione>();
  Opacita(hud->faderVinto->animazioneEntrata, 0, 0.5f, 1.2f);  // after the victory hop and its fireworks
  Opacita(hud->faderVinto->animazioneUscita, 0, 0.5f);
  vinto->GetGameObject()->SetActive(false);

  Image* iniziale = Fader("FaderIniziale", radice->GetTransform(), Color(0.02f, 0.02f, 0.06f, 1));
  hud->faderIniziale = iniziale->GetGameObject()->AddComponent<Transizione>();
  Opacita(hud->faderIniziale->animazioneUscita, 0, 0.6f);
  iniziale->GetGameObject()->SetActive(false);

  if (telecamera) CostruisciParticelle(hud, telecamera);
  radice->SetActive(true);
  return parti;
}

}  // namespace vc
