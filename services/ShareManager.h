// ShareManager: records the run's clip and the new hand's clip and shares a
// clip as an animated GIF. The play recording is the screen, read back
// asynchronously into a ring of small frames (ClipRecorder); the GIF is
// encoded off the frame (ClipEncoder: a worker thread on the desktop, slices
// in the browser), written as "Verticora.gif" in the data folder and handed
// to the platform's share sheet (a "Shared" folder on the desktop, the Web
// Share API or a download in the browser). An export always ends: when the
// encoding, the file or the share sheet fails, or nothing answers within
// `tempoMassimoEsportazione` seconds, the spinner goes, menu input comes
// back and `eventoEsportazioneFallita` tells the player.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/EventList.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "render/ClipEncoder.h"
#include "render/ClipRecorder.h"
#include "render/ui/Text.h"
#include "services/BollinoData.h"
#include "services/PolaroidShare.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class ClipRegistrata;
class GameObject;
class Transform;

class ShareManager : public SingletonIstanziabile<ShareManager> {
 public:
  // Configuration.
  Ref<PolaroidShare> polaroidShare;
  int qualitaEsportazioneGIF = 65;
  float tempoMassimoEsportazione = 20;  // seconds of real time before an export counts as failed
  ClipRecorder::Settings impostazioniPartita{180, 20, 3};   // the run: the last 3 s at 20 frames a second
  ClipRecorder::Settings impostazioniMano{180, 32, 1};      // the new hand: 1 s
  Ref<GameObject> setNewHand;               // the posing set (camera, lights, background)
  Ref<BollinoData> bollinoDataNewHand;
  Ref<Text> scrittaNomeMano;
  // Poses the new hand under the set and returns it (the scene's hand template with its
  // graphics set to the skin and its share pose fired); null when it cannot.
  std::function<GameObject*(Skin skin, Transform* set)> posaMano;
  // The skin's localised name for the set's caption.
  std::function<std::string(Skin skin)> nomeSkin;

  // What the shell wires: the spinner, menu input, and the message to the player on a failure.
  EventList<bool> eventoSpinner;
  EventList<bool> eventoInterazioneMenu;
  EventList<const std::string&> eventoEsportazioneFallita;
  // Told once per export, with the path handed to the share sheet ("" on failure).
  EventList<bool, const std::string&> eventoEsportazioneFinita;

  // State.
  Ref<GameObject> manoSpawnata;
  bool isRecordingMano = false;
  bool isRecordingPartita = false;
  bool isExportingGIF = false;
  std::shared_ptr<ClipRegistrata> clipMano;
  std::shared_ptr<ClipRegistrata> clipPartita;

  void IniziaRegistrazionePartita();
  std::shared_ptr<ClipRegistrata> FineRegistrazionePartita();
  // Records the new hand (a left hand mirrored) and plays the clip on `polaroid`; ignored
  // while a hand is being recorded.
  void RegistraClipMano(Skin skin, TipoMano tipo, PolaroidShare* polaroid);
  // Exports the clip and hands it to the share sheet with the clip's own text (the game's name
  // when it has none).
  void EsportaGif(std::shared_ptr<ClipRegistrata> clipDaEsportare);

  // The recorders (tests and the benchmark feed or read them).
  ClipRecorder& RecorderPartita();
  ClipRecorder& RecorderMano();

  void OnDestroy() override;

 private:
  Routine RegistraClipManoRoutine(Skin skin, TipoMano tipo, Ref<PolaroidShare> polaroid);
  Routine TimeOutEsportazione(uint64_t esportazione);
  void Condividi(uint64_t esportazione, std::string gif);
  void FineEsportazione(uint64_t esportazione, bool riuscita, const std::string& percorso, const std::string& errore);

  std::unique_ptr<ClipRecorder> recorderPartita_, recorderMano_;
  std::shared_ptr<ClipEncoder::Job> lavoro_;
  std::string testo_;  // the running export's share text
  uint64_t esportazione_ = 0;  // the running export's number: answers of an earlier one are ignored
  RoutineHandle timeOut_{};
};

}  // namespace vc
