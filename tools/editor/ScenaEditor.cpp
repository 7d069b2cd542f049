/*
 * Assembles the editor scene in code: the ladder builder, a camera, the slot cursor, the overlay
 * and the components that drive them. Costruisci creates the parts first and links them through
 * their public references, with the session at the centre and the view and keyboard pointing to
 * it. Only then does it open the level, add the block descriptions and queue the initial keys,
 * because those steps work through the links. The helpers above it each create one kind of object
 * and share the panel and text colours.
 */
#include "tools/editor/ScenaEditor.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ladder/EditorLivelli.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/TextMesh.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/ScenaGioco.h"
#include "scenes/ScenaGiocoAmbientazioni.h"
#include "scenes/TemplatePioli.h"
#include "scenes/TemplateTelaioScala.h"
#include "tools/editor/SessioneEditor.h"
#include "tools/editor/TastiIniziali.h"
#include "tools/editor/TastieraEditor.h"
#include "tools/editor/VistaEditor.h"

namespace vc {

namespace {

const Color kPannello(0.05f, 0.07f, 0.12f, 0.78f);
const Color kTesto(0.94f, 0.96f, 1.0f, 1.0f);

GameObject* Oggetto(const char* nome, Transform* padre = nullptr, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

RectTransform* Rettangolo(const char* nome, Transform* padre, Vector2 ancoraMin, Vector2 ancoraMax, Vector2 perno,
                          Vector2 posizione, Vector2 dimensione) {
  // Mind the order: this helper takes position before size, while RectTransform::Create takes size
  // before position.
  return RectTransform::Create(nome, padre, ancoraMin, ancoraMax, perno, dimensione, posizione);
}

Image* Pannello(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione) {
  // The anchor doubles as the pivot, so the position is the offset from that corner or edge of the
  // parent to the same one of the panel: {0, 1} with {16, -16} hangs it 16 units in from the top
  // left.
  Image* img = Rettangolo(nome, padre, ancora, ancora, ancora, posizione, dimensione)->GetGameObject()->AddComponent<Image>();
  img->SetColor(kPannello);
  img->SetCornerRadius(14);
  img->SetRaycastTarget(false);
  return img;
}

// A text filling its parent with a margin.
Text* Testo(const char* nome, Transform* padre, float dimensione, TextAnchor allineamento, float margine = 16) {
  // With the anchors stretched to the parent's corners, the size is a difference from the
  // parent's: a margin of 14 in a 470 x 150 panel leaves 442 x 122 for the text.
  RectTransform* rt = Rettangolo(nome, padre, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margine, -2 * margine});
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  t->SetFontSize(dimensione);
  t->SetAlignment(allineamento);
  t->SetColor(kTesto);
  t->SetRaycastTarget(false);
  return t;
}

// The builder as the play scene has it: rung container, poles and finish line.
EditorLivelli* CostruisciBuilder() {
  GameObject* livello = Oggetto("Livello");
  EditorLivelli* editor = TemplateTelaioScala::Costruisci(livello->GetTransform());
  Transform* contenitore = editor->GetTransform();
  // The containers are children of the builder's own transform, so they go wherever it goes.
  editor->containerOggettiAllaBase = Oggetto("OggettiAllaBase", contenitore)->GetTransform();
  editor->containerOggettiPermanenti = Oggetto("OggettiPermanenti", contenitore)->GetTransform();
  ScenaGiocoAmbientazioni::Costruisci(editor, nullptr);
  return editor;
}

// The cursor: a frame around the slot, in front of the rungs, with the slot number on its left.
Transform* CostruisciCursore(const Color& colore, Ref<TextMesh>& numero) {
  GameObject* cursore = Oggetto("Cursore");
  auto materiale = Material::Create("Unlit", "Cursore");
  if (materiale) materiale->SetMainColor(colore);
  // The frame is 8 units wider than a rung, 4 on each side when centred. The camera stands at
  // negative z, so z = -4 brings the frame towards it.
  const float largo = TemplatePioli::larghezza + 8.0f, alto = 8.0f, spessore = 0.8f, z = -4.0f;
  auto orizzontale = MeshFactory::Box(Vector3(largo, spessore, spessore));
  auto verticale = MeshFactory::Box(Vector3(spessore, alto, spessore));
  // The four bars are centred on the cursor's origin, at 4 above and below and at half the width
  // left and right; the view moves the frame by its root transform alone.
  for (float y : {-alto * 0.5f, alto * 0.5f})
    Oggetto("Bordo", cursore->GetTransform(), Vector3(0, y, z))->AddComponent<MeshRenderer>(orizzontale, materiale);
  for (float x : {-largo * 0.5f, largo * 0.5f})
    Oggetto("Bordo", cursore->GetTransform(), Vector3(x, 0, z))->AddComponent<MeshRenderer>(verticale, materiale);
  auto* testo = Oggetto("NumeroSlot", cursore->GetTransform(), Vector3(-largo * 0.5f - 3.0f, 0, z))->AddComponent<TextMesh>();
  testo->SetCharacterSize(7.0f);
  // Anchored on its right edge, 3 units left of the frame, so longer slot numbers grow away from
  // the rung.
  testo->SetAnchor(TextAnchor::MiddleRight);
  testo->SetFontStyle(FontStyle::Bold);
  testo->SetColor(colore);
  testo->SetOutline(Color(0, 0, 0, 0.7f), 0.12f);
  numero.Reset(testo);
  return cursore->GetTransform();
}

void CostruisciInterfaccia(VistaEditor* vista) {
  GameObject* radice = Oggetto("InterfacciaEditor");
  Canvas* canvas = radice->AddComponent<Canvas>();
  // The sizes below are in units of a 1280 x 720 screen; the 0.5 match weighs width and height
  // equally when the window has another shape.
  canvas->SetReferenceResolution({1280, 720});
  canvas->SetMatchWidthOrHeight(0.5f);
  canvas->SetSortingOrder(10);
  Transform* r = radice->GetTransform();

  Image* titolo = Pannello("Titolo", r, {0, 1}, {16, -16}, {470, 150});
  Text* testoTitolo = Testo("TitoloTesto", titolo->GetTransform(), 22, TextAnchor::UpperLeft, 14);
  testoTitolo->SetBestFit(true, 12, 22);  // a long rung description shrinks instead of pushing lines out
  vista->titolo.Reset(testoTitolo);

  // The help band covers heights 12 to 96, and the status line starts at 106 just above it; a
  // taller band needs the status line moved too.
  Image* aiuto = Pannello("Aiuto", r, {0.5f, 0}, {0, 12}, {1248, 84});
  Text* testoAiuto = Testo("AiutoTesto", aiuto->GetTransform(), 18, TextAnchor::MiddleCenter, 8);
  testoAiuto->SetText(VistaEditor::testoAiuto);
  vista->aiuto.Reset(testoAiuto);

  RectTransform* stato = Rettangolo("Stato", r, {0, 0}, {0, 0}, {0, 0}, {24, 106}, {1232, 34});
  Text* testoStato = stato->GetGameObject()->AddComponent<Text>();
  testoStato->SetFontSize(21);
  // One line always: a long path makes the line smaller, never wraps it out of its band.
  testoStato->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  testoStato->SetBestFit(true, 11, 21);
  testoStato->SetAlignment(TextAnchor::LowerLeft);
  testoStato->SetColor(Color(1.0f, 0.86f, 0.35f, 1.0f));
  testoStato->SetOutline(Color(0, 0, 0, 0.8f), 0.12f);
  testoStato->SetRaycastTarget(false);
  vista->stato.Reset(testoStato);

  // At the reference size the panel reaches from 16 to 486 below the top, which leaves it clear of
  // the status line, whose upper edge is 140 above the bottom.
  Image* pannello = Pannello("Pannello", r, {1, 1}, {-16, -16}, {430, 470});
  vista->sfondoPannello.Reset(pannello);
  // The margin comes from VistaEditor, so the view and this layout use the same figure.
  vista->pannello.Reset(Testo("PannelloTesto", pannello->GetTransform(), 21, TextAnchor::UpperLeft, VistaEditor::margine));
  // Starts hidden; the text is a child of the panel and goes out of sight with it.
  pannello->GetGameObject()->SetActive(false);
}

}  // namespace

void ScenaEditor::Registra(const OpzioniEditor& opzioni) {
  ScenaGioco::Registra();  // the rung templates and environment looks come from the play scene
  // The options are captured by value, so the scene can be built long after the caller's copy is
  // gone.
  SceneManager::Register(nome, [opzioni] { Costruisci(opzioni); });
}

SessioneEditor* ScenaEditor::Costruisci(const OpzioniEditor& opzioni) {
  EditorLivelli* editor = CostruisciBuilder();

  // Stands back from the ladder along negative z, level with the rungs' centre in x.
  GameObject* oggettoCamera = Oggetto("Main Camera", nullptr, Vector3(TemplatePioli::centroX, 10, -VistaEditor::distanzaBase));
  oggettoCamera->SetTag("MainCamera");
  auto* camera = oggettoCamera->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  camera->SetClipPlanes(1.0f, 4000);

  GameObject* oggettoEditor = Oggetto("ModalitaEditor");
  auto* sessione = oggettoEditor->AddComponent<SessioneEditor>();
  // Must be set before Apri below, which gives up with an error when the session has no builder.
  sessione->editorLivelli.Reset(editor);
  sessione->percorsoSalvataggio = opzioni.salvaIn;

  auto* vista = oggettoEditor->AddComponent<VistaEditor>();
  vista->sessione.Reset(sessione);
  vista->telecamera.Reset(camera);
  vista->cursore = CostruisciCursore(editor->coloreCursore, vista->numeroSlot);
  CostruisciInterfaccia(vista);

  auto* tastiera = oggettoEditor->AddComponent<TastieraEditor>();
  tastiera->sessione.Reset(sessione);
  tastiera->vista.Reset(vista);
  tastiera->telecamera.Reset(camera);

  // A level that cannot be read does not stop the scene: the session then holds an empty ladder
  // and says so in its status line.
  sessione->Apri(opzioni.livello);
  // After Apri, which puts the environment's descriptions at the front; each file read selects
  // itself, so the last good one is the generate key's first choice.
  for (const std::string& file : opzioni.descrizioni) sessione->AggiungiDescrizioneDaFile(file);

  if (!opzioni.tasti.empty()) {
    // The component is added only when there are keys to press; a normal session runs without it.
    auto* iniziali = oggettoEditor->AddComponent<TastiIniziali>();
    iniziali->tasti = opzioni.tasti;
    iniziali->conShift = opzioni.tastiConShift;
  }
  // Last, so that the texts show the opened level and not the empty session.
  vista->AggiornaTesti();
  return sessione;
}

}  // namespace vc
