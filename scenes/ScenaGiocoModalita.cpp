/*
 * Builds the play screen's mode-specific pieces in code: the arcade checkpoint, the two tutorial
 * cards, the race overlay, the countdown and the race's ghost. Costruisci makes sure an event
 * system exists, then calls one builder per piece; the builders share the small shape, text and
 * canvas helpers and hand their results to the level controller. The roots of the checkpoint,
 * cards, overlay and countdown are left switched off, so building them shows nothing. The advice
 * data comes through Carta, which keeps what it loads for the life of the program.
 */
#include "scenes/ScenaGiocoModalita.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "framework/CurvaAnimazione.h"
#include "framework/Transizione.h"
#include "play/CheckPointArcade.h"
#include "play/ControllerFantasma.h"
#include "play/ControllerLivello.h"
#include "play/DatiTutorial.h"
#include "play/DitoTutorial.h"
#include "play/TimerCooldown.h"
#include "play/Tutorial.h"
#include "render/Animator.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/TextMesh.h"
#include "render/ui/Canvas.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "presentation/MeshPioli.h"
#include "presentation/SuggerimentoPiolo.h"
#include "render/ui/UiReport.h"
#include "scenes/TemplatePioli.h"
#include "services/SuoniGioco.h"
#include "services/Traduzione_UI.h"

#include <map>
#include <memory>

namespace vc {

namespace {

// Palette of the play screen's panels (dark ink on warm white, an orange call to action).
constexpr Color kInchiostro{0.13f, 0.15f, 0.27f, 1.0f};
constexpr Color kCarta{0.99f, 0.97f, 0.93f, 1.0f};
constexpr Color kArancio{1.0f, 0.55f, 0.12f, 1.0f};
// The default veil; the rung card replaces it with a lighter one of 0.3 alpha.
constexpr Color kVelo{0.02f, 0.03f, 0.08f, 0.45f};

// A null parent makes a scene root, whose local position is then its world position.
GameObject* Oggetto(const char* nome, Transform* padre, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

// Takes position before size, whereas RectTransform::Create wants pivot, size, position; swapping
// two Vector2 arguments compiles without a word. On an axis where the anchors differ, the size is
// added to the parent's: -80 under an 860 wide card gives 780.
RectTransform* Rettangolo(const char* nome, Transform* padre, Vector2 ancoraMin, Vector2 ancoraMax, Vector2 posizione,
                          Vector2 dimensione, Vector2 pivot = {0.5f, 0.5f}) {
  return RectTransform::Create(nome, padre, ancoraMin, ancoraMax, pivot, dimensione, posizione);
}

// Both anchors are the same point, so the size given is the actual size. Touches pass through the
// shape unless the caller turns its raycast target back on.
Image* Forma(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
             const Color& colore, float raggio, Vector2 pivot = {0.5f, 0.5f}) {
  Image* image = Rettangolo(nome, padre, ancora, ancora, posizione, dimensione, pivot)->GetGameObject()->AddComponent<Image>();
  image->SetColor(colore);
  image->SetCornerRadius(raggio);
  image->SetRaycastTarget(false);
  return image;
}

// Stretched anchors with zero size cover the whole parent. The image is returned so that a caller
// can recolour it, make it a button or hand it on.
Image* Velo(Transform* padre) {
  Image* velo = Rettangolo("Velo", padre, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Image>();
  velo->SetColor(kVelo);
  return velo;  // a raycast target: it is what catches the touches while the group blocks them
}

// Labels ignore touches, so a tap on a button's text reaches the button beneath. The words are not
// set here: the caller, a translation component or the card's controller supplies them.
Text* Scritta(const char* nome, Transform* padre, Vector2 ancoraMin, Vector2 ancoraMax, Vector2 posizione,
              Vector2 dimensione, float corpo, const Color& colore, FontStyle stile = FontStyle::Bold) {
  Text* t = Rettangolo(nome, padre, ancoraMin, ancoraMax, posizione, dimensione)->GetGameObject()->AddComponent<Text>();
  t->SetFontSize(corpo);
  t->SetFontStyle(stile);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(colore);
  t->SetRaycastTarget(false);
  return t;
}

Canvas* Tela(const char* nome, int ordine) {
  GameObject* go = GameObject::Create(nome);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(ordine);
  return canvas;
}

// Fades in over `entrata` and out over `uscita` seconds (real time); the exit switches the object off.
Transizione* Dissolvenza(GameObject* go, float entrata, float uscita) {
  // Opacity 0 is the far end of both animations: the entrance starts from it and the exit arrives
  // at it.
  auto* t = go->AddComponent<Transizione>();
  t->animazioneEntrata.OPACITA = true;
  t->animazioneEntrata.opacita.opacita = 0.0f;
  t->animazioneEntrata.opacita.parametri = ParametriAnimazione(0.0f, entrata, CurvaAnimazione::Logaritmica());
  t->animazioneUscita.OPACITA = true;
  t->animazioneUscita.opacita.opacita = 0.0f;
  t->animazioneUscita.opacita.parametri = ParametriAnimazione(0.0f, uscita, CurvaAnimazione::Esponenziale());
  return t;
}

// Pops in from `da` with an overshoot each time the object is switched on.
void Pop(GameObject* go, float da, float durata) {
  // Only X and Y shrink; Z stays at 1. There is no exit animation, so the piece leaves with
  // whatever fades its root.
  auto* t = go->AddComponent<Transizione>();
  t->onEnable = true;
  t->animazioneEntrata.SCALA = true;
  t->animazioneEntrata.scala.scala = Vector3(da, da, 1.0f);
  t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, durata, CurvaAnimazione::BackOut());
}

// ---- Arcade checkpoint ----

void CostruisciCheckPoint(ControllerLivello* controller) {
  // Behind the ladder on its right side: the play camera frames the rungs edge to edge, so
  // beside the ladder it would be out of view; seen through the rungs it never hides the hands.
  GameObject* go = Oggetto("CheckPointArcade", nullptr, Vector3(TemplatePioli::centroX + 20.0f, 1000.0f, 40.0f));
  go->SetActive(false);  // the level controller shows it in Arcade only
  auto* c = go->AddComponent<CheckPointArcade>();
  c->controllerLivello.Reset(controller);
  // Copied from the controller at this moment, so the controller must have its editor before the
  // checkpoint is built.
  c->editorLivelli = controller->editorLivelli;

  GameObject* palloncino = Oggetto("Palloncino", go->GetTransform());
  // One material for both body and knot, so they cannot drift apart in colour. If it could not be
  // created, colouring is skipped.
  auto rosso = Material::Create("Toon", "Palloncino");
  if (rosso) rosso->SetMainColor(Color::Rgb(240, 70, 80));
  auto* corpo = Oggetto("Corpo", palloncino->GetTransform(), Vector3(0, 4, 0));
  corpo->GetTransform()->SetLocalScale(Vector3(1.0f, 1.18f, 1.0f));  // a balloon is taller than wide
  // The radius of 8 stretched by 1.18 reaches 9.44 below the centre at 4, which puts the balloon's
  // bottom at -5.44; the knot at -5.8 closes it there. Change the radius or the stretch and the
  // knot and string have to move too.
  corpo->AddComponent<MeshRenderer>(MeshFactory::Sphere(8.0f, 20, 14), rosso);
  Oggetto("Nodo", palloncino->GetTransform(), Vector3(0, -5.8f, 0))
      ->AddComponent<MeshRenderer>(MeshFactory::Cone(1.4f, 2.0f, 10), rosso);
  auto filo = Material::Create("Toon", "Filo");
  if (filo) filo->SetMainColor(Color::Rgb(245, 245, 240));
  Oggetto("Filo", palloncino->GetTransform(), Vector3(0, -15.0f, 0))
      ->AddComponent<MeshRenderer>(MeshFactory::Cylinder(0.25f, 18.0f, 6), filo);
  // This node holds the body, knot and string only. The label and the burst are its siblings, so
  // hiding the balloon leaves them in view.
  c->mesh = palloncino;

  auto* scritta = Oggetto("ScrittaMetri", go->GetTransform(), Vector3(0, -21.0f, 0))->AddComponent<TextMesh>();
  scritta->SetCharacterSize(6.0f);
  scritta->SetAnchor(TextAnchor::MiddleCenter);
  scritta->SetFontStyle(FontStyle::Bold);
  scritta->SetOutline(Color::Rgb(40, 30, 60), 0.12f);
  c->scrittaMetriPercorsi = scritta;

  // Centred on the balloon's body, which also sits at height 4, so the scraps fly out from where
  // it was.
  auto* scoppio = Oggetto("Scoppio", go->GetTransform(), Vector3(0, 4, 0))->AddComponent<ParticleSystem>();
  auto& main = scoppio->Main();
  main.playOnAwake = false;
  main.loop = false;
  main.duration = 0.5f;
  main.startLifetime = MinMax(0.35f, 0.7f);
  main.startSpeed = MinMax(30.0f, 70.0f);
  main.startSize = MinMax(1.2f, 2.6f);
  // The same red as the balloon's material; change the two together.
  main.startColor = Color::Rgb(240, 70, 80);
  main.startColorMax = Color::Rgb(255, 230, 120);
  main.gravityModifier = 3.0f;
  // No steady emission: all 48 particles leave in one burst at time 0, then gravity pulls them
  // down.
  scoppio->Emission().rateOverTime = 0.0f;
  scoppio->Emission().bursts = {ParticleBurst{0.0f, 48, 1, 0.01f}};
  scoppio->Shape().shape = ParticleShape::Sphere;
  scoppio->Shape().radius = 6.0f;
  c->particelle = scoppio;
  c->suonoPalloncinoScoppiato = SuoniGioco::Clip("PalloncinoScoppiato");
  // The controller receives the root object and not the component, since it shows the checkpoint
  // by switching that object on.
  controller->checkPointArcade.Reset(go);
}

// ---- tutorial card ----

void CostruisciTutorial(ControllerLivello* controller) {
  // Assembles the card in drawing order (veil, card, finger's stage, button), switches the root
  // off, then adds the Tutorial component and wires it to the parts.
  Canvas* tela = Tela("CanvasTutorial", 40);  // over the HUD
  GameObject* radice = tela->GetGameObject();
  auto* gruppo = radice->AddComponent<CanvasGroup>();
  // Created before the card and the button so that it lies beneath them; otherwise it would cover
  // the button and take its taps.
  Velo(radice->GetTransform());

  // The card sits in the upper half: the hands it talks about stay in sight below it.
  Image* scheda = Forma("Scheda", radice->GetTransform(), {0.5f, 0.68f}, {0, 0}, {860, 560}, kCarta, 56);
  scheda->SetOutlineWidth(0);
  // The pop scales the card and all it contains. The button is a sibling, so it keeps its size
  // during the pop.
  Pop(scheda->GetGameObject(), 0.82f, 0.35f);
  // The fill and the border are two shapes of equal size and corner radius, one laid on the other;
  // resize them together.
  Image* bordo = Forma("Bordo", scheda->GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 560}, kArancio, 56);
  bordo->SetOutlineWidth(8);
  // Stretched across the card's top: 860 - 80 = 780 wide. Best fit lowers the font from 58 to as
  // little as 30 for long translations.
  Text* frase = Scritta("Scritta", scheda->GetTransform(), {0, 1}, {1, 1}, {0, -110}, {-80, 170}, 58, kInchiostro);
  frase->SetBestFit(true, 30, 58);

  // The finger's stage: a soft well with the ripple, the finger and the "no" sign.
  RectTransform* palco = Rettangolo("AreaDito", scheda->GetTransform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 190}, {640, 240});
  Forma("Pozzo", palco->GetTransform(), {0.5f, 0.5f}, {0, -20}, {620, 200}, Color(0.13f, 0.15f, 0.27f, 0.07f), 100);
  Image* onda = Forma("Onda", palco->GetTransform(), {0.5f, 0.5f}, {0, 0}, {120, 120}, kArancio, 60);
  onda->SetOutlineWidth(10);
  // The pivot is the top middle, the fingertip, so placing this node at a point puts the tip
  // there, and turning or scaling it leaves the tip in place. The finger's parts below hang from
  // the same top point.
  RectTransform* dito = Rettangolo("Dito", palco->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64}, {0.5f, 1.0f});
  Image* falange = Forma("Falange", dito->GetTransform(), {0.5f, 1.0f}, {0, 0}, {66, 190}, Color::White(), 33, {0.5f, 1.0f});
  falange->SetOutlineWidth(0);
  Image* contorno = Forma("Contorno", dito->GetTransform(), {0.5f, 1.0f}, {0, 0}, {66, 190}, kInchiostro, 33, {0.5f, 1.0f});
  contorno->SetOutlineWidth(6);
  Forma("Unghia", dito->GetTransform(), {0.5f, 1.0f}, {0, -14}, {36, 44}, Color::Rgb(255, 214, 206), 16, {0.5f, 1.0f});
  Image* divieto = Forma("Divieto", palco->GetTransform(), {0.5f, 0.5f}, {0, 10}, {200, 200}, Color::Rgb(235, 60, 60), 100);
  divieto->SetOutlineWidth(16);
  // A child of the ring, so the sign shows and hides as a whole. At 190 long it stays within the
  // ring's 200 when turned by 45 degrees.
  Image* barra = Forma("Barra", divieto->GetTransform(), {0.5f, 0.5f}, {0, 0}, {190, 18}, Color::Rgb(235, 60, 60), 9);
  barra->GetTransform()->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 45))));

  // One animator shared by two users: the finger's component here and the card's animazione field
  // further down.
  auto* animatore = palco->GetGameObject()->AddComponent<Animator>();
  auto* mano = palco->GetGameObject()->AddComponent<DitoTutorial>();
  mano->animator = animatore;
  mano->dito = dito;
  mano->onda = onda;
  mano->divieto = divieto;

  // The button of the cards that wait: below the card, orange, "OK" pressed in.
  Image* fondoBottone = Forma("BottoneSkip", radice->GetTransform(), {0.5f, 0.68f}, {0, -360}, {360, 130}, kArancio, 65);
  // Forma turns touches off; a button needs them. Its label keeps them off, so a tap on the word
  // still counts as a tap on the button.
  fondoBottone->SetRaycastTarget(true);
  Scritta("Ok", fondoBottone->GetTransform(), {0, 0}, {1, 1}, {0, 4}, {0, 0}, 60, Color::White());
  auto* bottone = fondoBottone->GetGameObject()->AddComponent<Bottone>();
  // The button shrinks to 0.9 and darkens while pressed, and turns grey at 0.92 when disabled. The
  // initial colour must match the shape's own orange, or the button would change colour on its
  // first return to rest.
  Bottone::Elemento parte(fondoBottone->GetGameObject());
  parte.SCALA = true;
  parte.scala.valorePremuto = Vector3(0.9f, 0.9f, 1.0f);
  parte.scala.valoreDisattivato = Vector3(0.92f, 0.92f, 1.0f);
  parte.COLORE = true;
  parte.colore.valoreIniziale = kArancio;
  parte.colore.valorePremuto = Color::Rgb(230, 120, 20);
  parte.colore.valoreDisattivato = Color::Rgb(200, 196, 190);
  bottone->elementi.push_back(parte);

  radice->SetActive(false);
  auto* card = radice->AddComponent<Tutorial>();
  card->controllerLivello.Reset(controller);
  card->scritta = frase;
  card->animazione = animatore;
  card->canvasGroup = gruppo;
  card->bottoneSkipTutorial = bottone;
  card->transizione = Dissolvenza(radice, 0.25f, 0.2f);
  // The callback holds a Ref and not the raw pointer: it looks the card up at each tap and does
  // nothing if the card is gone.
  Ref<Tutorial> rif(card);
  bottone->callback.onTap.AddPersistent([rif] {
    if (Tutorial* t = rif.Get()) t->BottoneSkipPremuto();
  });
  controller->tutorial.Reset(card);
  // Plain pointers into Carta's cache, which owns the data; the controller must not delete them.
  // The names are resource names, so they have to match the files.
  controller->datiTutorialTapToClimb = ScenaGiocoModalita::Carta("TapToClimb");
  controller->datiTutorialTapToHang = ScenaGiocoModalita::Carta("TapToHang");
  controller->datiTutorialSwipeToSwap = ScenaGiocoModalita::Carta("SwipeToSwap");
  controller->datiTutorialTapToShoot = ScenaGiocoModalita::Carta("TapToShoot");
  controller->datiTutorialDontTapToExplode = ScenaGiocoModalita::Carta("DontTapToExplode");
  controller->datiTutorialBreakEnergySphere = ScenaGiocoModalita::Carta("BreakEnergySphere");
}

// ---- the card that introduces a rung kind ----

// A lighter veil than the tutorial card's, so the rung the ring shows stays bright; the card with
// its "new rung" flag, the kind's tile and glyph, its name, the advice and the small print. It
// waits for a tap anywhere (the veil is its button), which closes it without climbing: a player
// who was tapping away when it came up does not also take a step they did not choose.
void CostruisciSchedaPiolo(ControllerLivello* controller) {
  Canvas* tela = Tela("CanvasPioloNuovo", 40);  // over the HUD, like the tutorial card (one is up at a time)
  // The card is laid out in these units: the 540 used for its X position below is the middle of
  // the 1080 width.
  tela->SetReferenceResolution(Vector2(1080, 1920));
  tela->SetMatchShorterSide(true);
  GameObject* radice = tela->GetGameObject();
  auto* gruppo = radice->AddComponent<CanvasGroup>();
  // The veil is the card's button: a tap anywhere closes the card, and goes no further.
  Image* velo = Velo(radice->GetTransform());
  velo->SetColor(Color(0.02f, 0.03f, 0.08f, 0.3f));
  // The veil accepts touches and the shapes and labels made below do not, so a tap on the card
  // itself also lands on this button.
  auto* bottone = velo->GetGameObject()->AddComponent<Bottone>();

  // Anchored to the canvas's bottom-left corner, so its position reads directly as canvas
  // coordinates. SuggerimentoPiolo receives it below, along with the canvas.
  RectTransform* anello = Rettangolo("Anello", radice->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {900, 150});
  Image* alone = anello->GetGameObject()->AddComponent<Image>();
  alone->SetColor(Color(1.0f, 1.0f, 1.0f, 0.14f));
  alone->SetCornerRadius(75);
  alone->SetRaycastTarget(false);
  Image* bordoAnello = Forma("Bordo", anello->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0}, kArancio, 75);
  // Forma gives a fixed point and a size; stretching the anchors with zero size instead makes the
  // border follow the ring at whatever size the ring takes.
  RectTransform::Of(bordoAnello->GetGameObject())->SetAnchors({0, 0}, {1, 1});
  bordoAnello->SetOutlineWidth(10);

  // Also placed from the bottom-left corner: centred on 540 and 900 wide, it runs from 90 to 990
  // and leaves equal margins.
  RectTransform* scheda = Rettangolo("Scheda", radice->GetTransform(), {0, 0}, {0, 0}, {540, 600}, {900, 440});
  Image* fondo = scheda->GetGameObject()->AddComponent<Image>();
  fondo->SetColor(kCarta);
  fondo->SetCornerRadius(48);
  fondo->SetRaycastTarget(false);
  Pop(scheda->GetGameObject(), 0.82f, 0.35f);
  Image* bordo = Forma("Bordo", scheda->GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 440}, kArancio, 48);
  bordo->SetOutlineWidth(8);
  // Centred on the card's top edge, so half of its 84 height sticks out above the card.
  Image* bandiera = Forma("Bandiera", scheda->GetTransform(), {0.5f, 1.0f}, {0, 0}, {420, 84}, kArancio, 42);
  Text* nuovo = Scritta("Nuovo", bandiera->GetTransform(), {0, 0}, {1, 1}, {0, 2}, {-24, 0}, 44, Color::White());
  nuovo->SetBestFit(true, 26, 44);
  // The component fills in the text from this key, so no words are set here.
  Traduzione_UI::Aggiungi(nuovo->GetGameObject(), "Testi/Pioli/Nuovo");

  // Centred 160 from the card's left edge and 220 wide, the tile takes up 50 to 270; the texts
  // beside it are placed to clear that.
  Image* piastra = Forma("Piastra", scheda->GetTransform(), {0.0f, 0.5f}, {160, 14}, {220, 220}, kArancio, 44);
  Image* icona = Forma("Icona", piastra->GetTransform(), {0.5f, 0.5f}, {0, 0}, {170, 170}, Color::White(), 0);
  icona->SetPreserveAspect(true);
  // The name's column: 900 - 370 = 530 wide, its centre moved 145 right to 595, so it runs from
  // 330 to 860. That leaves 60 after the tile and 40 before the card's right edge.
  Text* nome = Scritta("Nome", scheda->GetTransform(), {0, 0.5f}, {1, 0.5f}, {145, 92}, {-370, 90}, 60, kInchiostro);
  nome->SetBestFit(true, 30, 60);
  // Same column as the name. In height the name covers 47 to 137 and the advice -109 to 41 around
  // the card's middle, so only 6 units separate them.
  Text* consiglio = Scritta("Consiglio", scheda->GetTransform(), {0, 0.5f}, {1, 0.5f}, {145, -34}, {-370, 150}, 44,
                            kInchiostro, FontStyle::Normal);
  consiglio->SetBestFit(true, 26, 44);
  Text* continua = Scritta("Continua", scheda->GetTransform(), {0, 0}, {1, 0}, {0, 48}, {-80, 56}, 34,
                           Color(kInchiostro.r, kInchiostro.g, kInchiostro.b, 0.6f), FontStyle::Normal);
  continua->SetBestFit(true, 22, 34);
  Traduzione_UI::Aggiungi(continua->GetGameObject(), "Testi/Pioli/Continua");

  radice->SetActive(false);
  auto* card = radice->AddComponent<Tutorial>();
  card->controllerLivello.Reset(controller);
  // The advice is the text handed to Tutorial; the name and the glyph go to SuggerimentoPiolo
  // instead. This card has no finger, so animazione is left unset.
  card->scritta = consiglio;
  card->canvasGroup = gruppo;
  card->bottoneSkipTutorial = bottone;
  // Guarded like the other card's button: a tap after the card is gone does nothing.
  Ref<Tutorial> rif(card);
  bottone->callback.onTap.AddPersistent([rif] {
    if (Tutorial* t = rif.Get()) t->BottoneSkipPremuto();
  });
  card->transizione = Dissolvenza(radice, 0.25f, 0.2f);
  auto* aspetto = radice->AddComponent<SuggerimentoPiolo>();
  aspetto->tela = tela;
  aspetto->anello = anello;
  aspetto->scheda = scheda;
  aspetto->nome = nome;
  aspetto->icona = icona;
  aspetto->piastra = piastra;
  aspetto->bordoAnello = bordoAnello;
  // The ladder's centre line in world units, unlike the canvas units used for the ring and the
  // card.
  aspetto->asseScalaX = TemplatePioli::centroX;
  UiReport::Track("rungCard", scheda);
  UiReport::Track("rungRing", anello);
  controller->tutorialPiolo.Reset(card);
}

// ---- race overlay ----

void CostruisciOverlayRace(ControllerLivello* controller) {
  // One below the countdown's 31, so the countdown is drawn over it if both are up.
  Canvas* tela = Tela("OverlayRace", 30);
  GameObject* radice = tela->GetGameObject();
  radice->AddComponent<CanvasGroup>();
  Image* velo = Velo(radice->GetTransform());
  Image* fascia = Forma("Fascia", radice->GetTransform(), {0.5f, 0.62f}, {0, 0}, {900, 330}, kCarta, 60);
  // The title hangs from the panel's top edge and the invitation rises from its bottom edge, so
  // changing the panel's height moves them apart or together.
  Text* titolo = Scritta("Titolo", fascia->GetTransform(), {0, 1}, {1, 1}, {0, -95}, {-60, 130}, 96, kArancio);
  Traduzione_UI::Aggiungi(titolo->GetGameObject(), "Testi/Race/Titolo");
  Text* invito = Scritta("Invito", fascia->GetTransform(), {0, 0}, {1, 0}, {0, 90}, {-80, 110}, 50, kInchiostro,
                         FontStyle::Normal);
  Traduzione_UI::Aggiungi(invito->GetGameObject(), "Testi/Race/Invito");
  Pop(fascia->GetGameObject(), 0.85f, 0.35f);
  radice->SetActive(false);
  // The root fades as a whole, through the canvas group added above, while the panel inside it
  // pops in at the same time.
  Dissolvenza(radice, 0.3f, 0.35f);
  controller->overlayRace.Reset(radice);
  // The veil is handed over separately from the root, so the controller can deal with the touch
  // catcher apart from the overlay's look.
  controller->overlayRaceIntercettatore.Reset(velo);
}

// ---- countdown ----

void CostruisciCooldown(ControllerLivello* controller) {
  Canvas* tela = Tela("Cooldown", 31);
  GameObject* radice = tela->GetGameObject();
  // The veil gets a node of its own with its own group and fade. The digits are siblings of that
  // node, so they keep full opacity while the veil fades.
  GameObject* overlay = GameObject::Create("Overlay", radice->GetTransform());
  RectTransform::Of(overlay)->SetAnchors({0, 0}, {1, 1});
  overlay->AddComponent<CanvasGroup>();
  Velo(overlay->GetTransform());
  auto* cooldown = radice->AddComponent<TimerCooldown>();
  cooldown->controllerLivello.Reset(controller);
  cooldown->overlay.Reset(Dissolvenza(overlay, 0.2f, 0.3f));
  cooldown->suonoContoRovescia = SuoniGioco::Clip("ContoRovescia");
  cooldown->suonoStart = SuoniGioco::Clip("Start");
  const char* cifre[3] = {"3", "2", "1"};
  // Runs parallel to cifre: index 0 is both the "3" and scrittaTre. Reordering one list without
  // the other would show the wrong digit.
  Ref<Transizione>* campi[3] = {&cooldown->scrittaTre, &cooldown->scrittaDue, &cooldown->scrittaUno};
  for (int i = 0; i < 3; ++i) {
    // The three digits share the same place and box, so each replaces the last on the spot.
    Text* numero = Scritta(cifre[i], radice->GetTransform(), {0.5f, 0.55f}, {0.5f, 0.55f}, {0, 0}, {400, 400}, 300,
                           Color::White());
    numero->SetText(cifre[i]);
    numero->SetOutline(kInchiostro, 0.08f);
    GameObject* go = numero->GetGameObject();
    // Off from the start, or all three would show on top of each other as soon as the root is
    // switched on.
    go->SetActive(false);
    // A digit springs up from 0.2 of its size, then leaves by growing to 1.6 while fading; both
    // exit parts last 0.2 seconds so they end together. Pop would not do here, since it has no
    // exit and plays whenever the object is switched on.
    auto* t = go->AddComponent<Transizione>();
    t->animazioneEntrata.SCALA = true;
    t->animazioneEntrata.scala.scala = Vector3(0.2f, 0.2f, 1.0f);
    t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, 0.3f, CurvaAnimazione::BackOut());
    t->animazioneUscita.SCALA = true;
    t->animazioneUscita.scala.scala = Vector3(1.6f, 1.6f, 1.0f);
    t->animazioneUscita.scala.parametri = ParametriAnimazione(0.0f, 0.2f, CurvaAnimazione::Esponenziale());
    t->animazioneUscita.OPACITA = true;
    t->animazioneUscita.opacita.opacita = 0.0f;
    t->animazioneUscita.opacita.parametri = ParametriAnimazione(0.0f, 0.2f);
    campi[i]->Reset(t);
  }
  radice->SetActive(false);  // the scene decides when the countdown runs
  controller->cooldown.Reset(cooldown);
}

// ---- the race's ghost ----

// Two translucent palms that replay the best race's hands, and the HUD line of the gap at the finish.
void CostruisciFantasma(ControllerLivello* controller) {
  GameObject* go = GameObject::Create("Fantasma");
  auto* fantasma = go->AddComponent<ControllerFantasma>();
  // Built on the first call and kept, so both palms and later builds of the scene share one mesh.
  static const std::shared_ptr<Mesh> palmo = MeshFactory::Capsule(3.2f, 9.0f, 12, 3);
  // Addresses of the controller's two fields, left first, matching the names chosen by index in
  // the loop.
  Transform** mani[2] = {&fantasma->manoFantasmaSinistra, &fantasma->manoFantasmaDestra};
  for (int i = 0; i < 2; ++i) {
    GameObject* mano = GameObject::Create(i ? "ManoFantasmaDestra" : "ManoFantasmaSinistra", go->GetTransform());
    mano->GetTransform()->SetPosition(Vector3(0, 0, -4.0f));  // just in front of the climber's hands
    mano->AddComponent<MeshRenderer>(palmo, MeshPioli::Fantasma());
    *mani[i] = mano->GetTransform();
  }
  Canvas* tela = Tela("CanvasFantasma", 32);
  Text* distacco = Scritta("Distacco", tela->GetTransform(), {0.5f, 0.78f}, {0.5f, 0.78f}, {0, 0}, {600, 120}, 90,
                           Color::White());
  distacco->SetOutline(kInchiostro, 0.08f);
  fantasma->scrittaDistacco = distacco;
  // Comes last because the hands and the gap label must already be in place when the ghost is
  // initialised.
  fantasma->Inizializza(controller);
}

}  // namespace

// Loads a card by name on the first request and returns the stored one afterwards. The map owns
// the data and drops nothing, so the pointer stays valid until the program ends. Whatever the
// loader returns is stored, null included, so a name is not loaded a second time.
const DatiTutorial* ScenaGiocoModalita::Carta(const std::string& nome) {
  static std::map<std::string, std::shared_ptr<DatiTutorial>> carte;
  auto it = carte.find(nome);
  if (it == carte.end()) it = carte.emplace(nome, CaricaDatiTutorial(DatiTutorial::PercorsoRisorsa(nome))).first;
  return it->second.get();
}

// Does nothing without a controller, which the builders rely on and do not check again.
void ScenaGiocoModalita::Costruisci(ControllerLivello* controller) {
  if (!controller) return;
  // Created only if none is current, so a scene that already has one does not end up with two.
  if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  CostruisciCheckPoint(controller);
  CostruisciTutorial(controller);
  CostruisciSchedaPiolo(controller);
  CostruisciOverlayRace(controller);
  CostruisciCooldown(controller);
  // Runs last, so the controller passed to the ghost's Inizializza already holds the other pieces.
  CostruisciFantasma(controller);
}

}  // namespace vc
