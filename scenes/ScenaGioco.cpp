/*
 * Builds the play scene as a tree of objects and wires their references. Registra gives the scene
 * manager a callback that runs Costruisci, and gives the templates the hand's builder. The chosen
 * level and mode live in two function-local statics that are set beforehand and read while
 * building. Costruisci makes the level controller, ladder, camera, HUD and climber in that order,
 * because later objects take pointers to earlier ones, and fills in the controller's own
 * references near the end. Touches and keys reach the climber through callbacks.
 */
#include "scenes/ScenaGioco.h"

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "framework/InputFromKeyboard.h"
#include "framework/Touchable.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "menus/ControllerMenu.h"
#include "play/ControllerLivello.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Interfaccia.h"
#include "presentation/PausaPartita.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/HandRig.h"
#include "render/ParticleSystem.h"
#include "scenes/ScenaGiocoBoss.h"
#include "scenes/ScenaGiocoModalita.h"
#include "scenes/ScenaGiocoAmbientazioni.h"
#include "scenes/TemplateCamera.h"
#include "scenes/TemplateCanvasShare.h"
#include "services/CanvasSharePartita.h"
#include "scenes/TemplateEffettiGiocatore.h"
#include "scenes/TemplateInterfaccia.h"
#include "scenes/TemplatePioli.h"
#include "scenes/TemplateSkin.h"
#include "scenes/TemplateTelaioScala.h"
#include "services/AudioManager.h"
#include "services/SuoniGioco.h"

namespace vc {

namespace {

// Shared by SetLivello and GetLivello. Null means no level is chosen, and GetLivello then loads
// the default into this same slot.
std::shared_ptr<Livello>& LivelloImpostato() {
  static std::shared_ptr<Livello> livello;
  return livello;
}

Modalita& ModalitaImpostata() {
  static Modalita modalita = Modalita::Story;
  return modalita;
}

// The position is local to padre, so a child of the camera, such as the play area at (0, 0, 20),
// keeps its place in the view as the camera moves.
GameObject* Oggetto(const char* nome, Transform* padre = nullptr, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

// `clip` null: a source that only plays one-shots.
AudioSource* Sorgente(GameObject* go, const char* clip, bool loop = false) {
  auto* s = go->AddComponent<AudioSource>();
  // Without this, looping sources such as "Sfrigolio" could sound as soon as the scene starts;
  // they wait to be played by code.
  s->SetPlayOnAwake(false);
  if (clip) s->SetClip(SuoniGioco::Clip(clip));
  s->SetLoop(loop);
  return s;
}

// The system starts idle: it neither plays on awake nor emits over time. TemplateEffettiGiocatore
// receives the owner once its particle fields are filled.
ParticleSystem* Particelle(Transform* padre, const char* nome) {
  auto* ps = Oggetto(nome, padre)->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = false;
  ps->Emission().rateOverTime = 0.0f;
  return ps;
}

// Builder behind the "Mani/Mano" template, so whatever is set here is shared by both hands.
// References that belong to one climber are not set here.
GameObject* CostruisciMano(Transform* padre) {
  GameObject* go = GameObject::Create("Mano", padre);
  auto* mano = go->AddComponent<Mano>();
  mano->layerMaskControlloAzioneFinita = LayerMask::Bit(TemplatePioli::layerPioli);
  mano->puntoDiControlloAzioneFinita = Oggetto("Palmo", go->GetTransform())->GetTransform();
  mano->manoGrafica = TemplateSkin::AggiungiGrafica(go);
  mano->audioSource = Sorgente(go, nullptr);
  mano->audioSourceIncandescente = Sorgente(Oggetto("Sfrigolio", go->GetTransform()), "Sfrigolio", true);
  mano->suonoBruciato = SuoniGioco::Clip("Bruciato");
  mano->suonoDannoBucato = SuoniGioco::Clip("DannoBucato");
  mano->particellePreso = Particelle(go->GetTransform(), "Preso");
  mano->particelleMancato = Particelle(go->GetTransform(), "Mancato");
  mano->particelleFumo = Particelle(go->GetTransform(), "Fumo");
  mano->particelleBruciando = Particelle(go->GetTransform(), "Bruciando");
  mano->particelleBucato = Particelle(go->GetTransform(), "Bucato");
  // Has to follow the particle assignments above, since the hand is passed with the systems it is
  // to configure.
  TemplateEffettiGiocatore::ConfiguraMano(mano);
  return go;
}

// The play area: an invisible wall of touch in front of the camera, moving with it, that covers the
// whole view. Its receiver hands the climber its taps, presses, long presses and swipes; HUD widgets
// over it keep their touches (no pass-through).
void CostruisciAreaDiGioco(Camera* camera, Giocatore* giocatore, Interfaccia* hud) {
  GameObject* area = Oggetto("AreaDiGioco", camera->GetTransform(), Vector3(0, 0, 20));
  area->SetLayer(ScenaGioco::layerAreaDiGioco);
  area->AddComponent<BoxCollider>(Vector3(400, 400, 0.1f));
  auto* touchable = area->AddComponent<Touchable>();
  touchable->telecamera = camera;
  // Same layer as the collider's object above. Change both together, or the touch rays no longer
  // find the wall.
  touchable->layerMask = LayerMask::Bit(ScenaGioco::layerAreaDiGioco);
  // Handlers hold a Ref and test it on each call, so a touch that arrives after the climber is
  // destroyed does nothing.
  Ref<Giocatore> rif(giocatore);
  // Only the first row names std::pair: the list's element type is deduced from it and the bare
  // rows convert to it. Every row must therefore have the same event type and the same method
  // signature.
  for (auto [lista, gestore] : {std::pair{&touchable->eventiTocco.onTap, &Giocatore::OnTap},
                                {&touchable->eventiTocco.onPress, &Giocatore::OnPress},
                                {&touchable->eventiTocco.onLongPress, &Giocatore::OnLongPress},
                                {&touchable->eventiTocco.onSwipe, &Giocatore::OnSwipe}}) {
    auto metodo = gestore;  // clang 14 (the web build) cannot capture a structured binding
    lista->AddPersistent([rif, metodo](Tocco& tocco) {
      if (Giocatore* g = rif.Get()) (g->*metodo)(tocco);
    });
  }
  // Any touch on the play area tells the HUD the player is there (the idle home button leaves).
  Ref<Interfaccia> rifHud(hud);
  // The second handler on onPress; the table above already added Giocatore::OnPress to the same
  // list, and both stay attached.
  touchable->eventiTocco.onPress.AddPersistent([rifHud](Tocco&) {
    if (Interfaccia* h = rifHud.Get()) h->TouchablePremuto();
  });
}

}  // namespace

// Looks the template up before registering it, so Costruisci also works when Registra has not run,
// and a template already registered under this name is reused instead of replaced.
const Template* ScenaGioco::TemplateMano() {
  if (const Template* t = Templates::Has("Mani/Mano") ? Templates::Find("Mani/Mano") : nullptr) return t;
  return Templates::Register("Mani/Mano", CostruisciMano);
}

void ScenaGioco::Registra() {
  TemplatePioli::Registra();
  TemplateSkin::Registra();
  LayerMask::SetLayerName(layerAreaDiGioco, "AreaDiGioco");
  Templates::Register("Mani/Mano", CostruisciMano);
  SceneManager::Register(nome, [] { Costruisci(); });
}

// Read when Costruisci runs: a level set after that does not reach the editor already built, only
// the next build. The mode below works the same way.
void ScenaGioco::SetLivello(std::shared_ptr<Livello> livello) { LivelloImpostato() = std::move(livello); }

void ScenaGioco::SetModalita(Modalita modalita) { ModalitaImpostata() = modalita; }
Modalita ScenaGioco::GetModalita() { return ModalitaImpostata(); }

// The default is stored once loaded, so later calls return the same shared level and do not load
// it again. If loading gives null, the next call tries again.
std::shared_ptr<Livello> ScenaGioco::GetLivello() {
  if (!LivelloImpostato()) LivelloImpostato() = CaricaLivelloDaRisorse("Livelli/Livello_1");
  return LivelloImpostato();
}

ControllerLivello* ScenaGioco::Costruisci() {
  // The effect channels: the first manager stays across scene loads, a later one removes itself.
  Oggetto("AudioManager")->AddComponent<AudioManager>();
  // The level controller comes first: its start builds the ladder before the hands look for their rungs.
  GameObject* livello = Oggetto("Livello");
  auto* controller = Oggetto("ControllerLivello", livello->GetTransform())->AddComponent<ControllerLivello>();
  controller->modalita = GetModalita();
  controller->suonoInizioRace = SuoniGioco::Clip("InizioRace");
  controller->tracceMusicaliArcade = {TracciaMusicale{"Arcade_1"}, TracciaMusicale{"Arcade_2"}, TracciaMusicale{"Arcade_3"}};

  // The editor's transform is also the parent of the scenery containers below, so they all sit
  // under the ladder's object.
  EditorLivelli* editor = TemplateTelaioScala::Costruisci(livello->GetTransform());
  Transform* contenitore = editor->GetTransform();
  editor->controllerLivello.Reset(controller);
  editor->livelloDaCaricare = GetLivello();
  editor->containerOggettiVolanti = Oggetto("OggettiVolanti", contenitore)->GetTransform();
  editor->containerOggettiAllaBase = Oggetto("OggettiAllaBase", contenitore)->GetTransform();
  editor->containerOggettiAncoratiAlGiocatore = Oggetto("OggettiAncorati", contenitore)->GetTransform();
  editor->containerOggettiPermanenti = Oggetto("OggettiPermanenti", contenitore)->GetTransform();
  // The three tunnel containers share one name; only their index in the array tells them apart.
  for (size_t i = 0; i < 3; ++i)
    editor->containerOggettiTunnel[i] = Oggetto("OggettiTunnel", contenitore)->GetTransform();

  // The rig starts on the hands' first midpoint: the right hand's slot 1 and the left hand's ground.
  ControllerCamera* camera = TemplateCamera::Costruisci(nullptr, Vector3(TemplatePioli::centroX, 5, 0));
  Camera* cam = camera->telecamera;

  PartiInterfaccia parti = TemplateInterfaccia::Costruisci(cam->GetTransform());
  Interfaccia* hud = parti.interfaccia;
  hud->controllerLivello = controller;
  // The fader is made with the HUD, which itself needs the camera's transform, so the camera can
  // get it only now.
  camera->faderTeletrasporto = parti.faderTeletrasporto;
  Ref<ControllerLivello> rifLivello(controller);
  parti.pulsanteHome->AddPersistent([rifLivello] {
    if (ControllerLivello* c = rifLivello.Get()) c->TornaAllaHome();
  });
  // The result screens open over the play scene through the menu router (no calling screen).
  Ref<Interfaccia> rifHud(hud);
  hud->apriMenu.AddPersistent([rifHud](TipoMenu menu) {
    // With no menu router the request is logged and dropped, and isSchermataRisultato stays as it
    // was.
    if (!ControllerMenu::IsCreato()) {
      Debug::Log("Interfaccia: nessun menu per la schermata " + std::to_string(static_cast<int>(menu)));
      return;
    }
    ControllerMenu::Instance()->CambiaMenu(menu, nullptr, true, true);
    // Set only after the menu change has been requested. The HUD is looked up again through its
    // Ref, so a HUD that is gone by then is skipped.
    if (Interfaccia* h = rifHud.Get()) h->isSchermataRisultato = true;
  });
  parti.pulsanteRigioca->AddPersistent([rifLivello] {
    if (ControllerLivello* c = rifLivello.Get()) c->ResettaScena();
  });
  // The pause panel has its own home event, a second way to TornaAllaHome beside the HUD's home
  // button.
  TemplateInterfaccia::CostruisciPausa(hud)->onHome.AddPersistent([rifLivello] {
    if (ControllerLivello* c = rifLivello.Get()) c->TornaAllaHome();
  });

  GameObject* oggettoGiocatore = Oggetto("Giocatore");
  auto* giocatore = oggettoGiocatore->AddComponent<Giocatore>();
  giocatore->modelloMano = TemplateMano();
  // Height 10 here and 0 for the left hand on the ground average to the 5 at which the camera rig
  // starts; move one and the other has to follow.
  giocatore->oggettoManoDestra = Instantiate(giocatore->modelloMano, oggettoGiocatore->GetTransform(), Vector3(20, 10, 0));
  giocatore->centro = Oggetto("Centro", oggettoGiocatore->GetTransform())->GetTransform();
  giocatore->controllerLivello = controller;
  giocatore->controllerCamera = camera;
  // Camera and climber refer to each other. The camera was built first, so its side of the link is
  // closed here.
  camera->giocatore = giocatore;
  giocatore->audioSource = Sorgente(oggettoGiocatore, nullptr);
  giocatore->audioSourceRageMode = Sorgente(Oggetto("RageMode", oggettoGiocatore->GetTransform()), "RageMode", true);
  // Each row pairs the address of a clip field with a clip name, and the loop body writes through
  // the pointer. Inside the loop, nome is the clip's name and hides the scene's own nome constant.
  for (auto [campo, nome] : {std::pair{&giocatore->suonoCombo, "Combo"}, {&giocatore->suonoComboCompletata, "ComboCompletata"},
                             {&giocatore->suonoComboInterrotta, "ComboInterrotta"}, {&giocatore->suonoVittoria, "Vittoria"},
                             {&giocatore->suonoVittoriaFuocoArtificiale, "FuocoArtificiale"},
                             {&giocatore->suonoEsplosione, "Esplosione"}, {&giocatore->suonoRinascita, "Rinascita"},
                             {&giocatore->suonoEntraRageMode, "EntraRageMode"},
                             {&giocatore->suonoInterrompiRageMode, "InterrompiRageMode"}})
    *campo = SuoniGioco::Clip(nome);
  // Has to be a reference: with a copy, the clips below would be stored in a temporary struct and
  // never reach the climber.
  ImpostazioniMano& mosse = giocatore->impostazioniMano;
  for (auto [campo, nome] : {std::pair{&mosse.suonoSali, "Sali"}, {&mosse.suonoSalta, "Salta"}, {&mosse.suonoScendi, "Scendi"},
                             {&mosse.suonoAppendi, "Appendi"}, {&mosse.suonoScambiaMani, "ScambiaMani"},
                             {&mosse.suonoVolo, "Volo"}})
    *campo = SuoniGioco::Clip(nome);
  // The climber's effects ride on the hands' midpoint (the climber's own object stays at the base).
  Transform* effetti = Oggetto("Effetti", giocatore->centro)->GetTransform();
  giocatore->particelleRageMode = Particelle(effetti, "RageMode");
  giocatore->particelleCaduta = Particelle(effetti, "Caduta");
  giocatore->particelleVittoria = Particelle(effetti, "Vittoria");
  giocatore->particelleRinascita = Particelle(effetti, "Rinascita");
  giocatore->particelleEsplosione = Particelle(effetti, "Esplosione");
  giocatore->particelleSalita = Particelle(effetti, "Salita");
  // Runs after the six systems above are assigned, as ConfiguraMano does for the hand.
  TemplateEffettiGiocatore::Configura(giocatore);

  // Keys stand in for touches on the desktop and in scripted headless runs.
  Ref<Giocatore> rif(giocatore);
  // One InputFromKeyboard component per key, five on the climber's object. They call Tap and the
  // Swipe methods, which take no arguments, instead of the On... handlers, which need a Tocco.
  // Space, for example, ends in Giocatore::Tap.
  for (auto [tasto, azione] : {std::pair{KeyCode::Space, &Giocatore::Tap}, {KeyCode::UpArrow, &Giocatore::SwipeUp},
                               {KeyCode::DownArrow, &Giocatore::SwipeDown}, {KeyCode::LeftArrow, &Giocatore::SwipeLeft},
                               {KeyCode::RightArrow, &Giocatore::SwipeRight}}) {
    auto* tastiera = oggettoGiocatore->AddComponent<InputFromKeyboard>();
    tastiera->tasto = tasto;
    auto metodo = azione;  // clang 14 (the web build) cannot capture a structured binding
    tastiera->callback.AddPersistent([rif, metodo] {
      if (Giocatore* g = rif.Get()) (g->*metodo)();
    });
  }

  CostruisciAreaDiGioco(cam, giocatore, hud);

  // The controller was created first, so its references to the editor, HUD, camera and climber can
  // be filled only once those exist.
  controller->editorLivelli.Reset(editor);
  controller->interfaccia.Reset(hud);
  controller->canvasShare.Reset(TemplateCanvasShare::Costruisci());
  controller->controllerCamera.Reset(camera);
  controller->giocatore.Reset(giocatore);
  ScenaGiocoAmbientazioni::Costruisci(editor, giocatore);
  // This and the boss builder take the controller, so they come after its references are set and
  // can reach the rest of the scene through it.
  ScenaGiocoModalita::Costruisci(controller);
  ScenaGiocoBoss::Costruisci(controller, giocatore, camera);
  return controller;
}

}  // namespace vc
