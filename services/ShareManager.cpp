/*
 * Makes clips and exports them. Both recordings end in Clip, which turns a recorder's frames into
 * a shared ClipRegistrata: the caller starts and stops the run's, while the hand's is a routine
 * that poses, records and plays the result on the card. EsportaGif starts the encoder and a timer
 * side by side; the GIF goes through Condividi to the file and the share sheet, and success,
 * failure and timeout all close in FineEsportazione. One export runs at a time, and its number
 * tells whether a late callback still counts.
 */
#include "services/ShareManager.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "services/ClipRegistrata.h"

namespace vc {

namespace {
constexpr const char* kNomeFile = "Verticora.gif";
constexpr const char* kTestoShare = "Verticora";

std::shared_ptr<ClipRegistrata> Clip(ClipRecorder& recorder) {
  std::vector<ClipRecorder::Frame> frames = recorder.Stop();
  // No frames gives a null clip rather than an empty one, so users of clipPartita and clipMano
  // must test the pointer.
  if (frames.empty()) return nullptr;
  return std::make_shared<ClipRegistrata>(recorder.Width(), recorder.Height(), recorder.DelayCentiseconds(),
                                          std::move(frames));
}
}  // namespace

ClipRecorder& ShareManager::RecorderPartita() {
  // Built on first use from the settings in force at that moment, then kept for later runs.
  if (!recorderPartita_) recorderPartita_ = std::make_unique<ClipRecorder>(impostazioniPartita);
  return *recorderPartita_;
}

ClipRecorder& ShareManager::RecorderMano() {
  if (!recorderMano_) recorderMano_ = std::make_unique<ClipRecorder>(impostazioniMano);
  return *recorderMano_;
}

void ShareManager::IniziaRegistrazionePartita() {
  isRecordingPartita = true;
  RecorderPartita().Start();
}

std::shared_ptr<ClipRegistrata> ShareManager::FineRegistrazionePartita() {
  isRecordingPartita = false;
  clipPartita = Clip(RecorderPartita());
  Debug::Log("ShareManager: clip della partita di " + std::to_string(clipPartita ? clipPartita->NumeroFrame() : 0) +
             " frame");
  return clipPartita;
}

void ShareManager::RegistraClipMano(Skin skin, TipoMano tipo, PolaroidShare* polaroid) {
  if (isRecordingMano) return;
  StartRoutine(RegistraClipManoRoutine(skin, tipo, Ref<PolaroidShare>(polaroid)));
}

Routine ShareManager::RegistraClipManoRoutine(Skin skin, TipoMano tipo, Ref<PolaroidShare> polaroid) {
  isRecordingMano = true;
  GameObject* set = setNewHand.Get();
  if (set) set->SetActive(true);
  co_await NextFrame{};
  if (GameObject* vecchia = manoSpawnata.Get()) Object::Destroy(vecchia);
  manoSpawnata.Reset(nullptr);
  // Looked up again because the set may have been destroyed during the frame spent waiting; the
  // pointer taken before the wait can't be relied on.
  set = setNewHand.Get();
  GameObject* mano = posaMano ? posaMano(skin, set ? set->GetTransform() : nullptr) : nullptr;
  if (mano) {
    manoSpawnata.Reset(mano);
    if (tipo == TipoMano::Sinistra) {
      Vector3 scala = mano->GetTransform()->LocalScale();
      // Taking the absolute value first makes the mirroring independent of the starting sign: 1
      // and -1 both become -1.
      scala.x = -std::abs(scala.x);
      mano->GetTransform()->SetLocalScale(scala);
    }
  }
  if (BollinoData* bollino = bollinoDataNewHand.Get()) bollino->Imposta();
  if (Text* nome = scrittaNomeMano.Get()) nome->SetText(nomeSkin ? nomeSkin(skin) : std::string());
  RecorderMano().Start();
  co_await WaitRealtime{impostazioniMano.seconds};
  clipMano = Clip(RecorderMano());
  // The card may have gone while the hand was being recorded, hence the Ref instead of a plain
  // pointer across the waits.
  if (PolaroidShare* card = polaroid.Get()) card->Play(clipMano);
  if (GameObject* s = setNewHand.Get()) s->SetActive(false);
  isRecordingMano = false;
}

void ShareManager::EsportaGif(std::shared_ptr<ClipRegistrata> clip) {
  if (isExportingGIF) {
    Debug::LogWarning("ShareManager: un'esportazione è già in corso");
    return;
  }
  // Starting and finishing both raise the number. The first export gets 1 and its end moves the
  // counter to 2, so a late answer carrying 1 no longer matches; the next export gets 3.
  const uint64_t numero = ++esportazione_;
  if (!clip || clip->NumeroFrame() == 0) {
    FineEsportazione(numero, false, "", "nessuna clip registrata");
    return;
  }
  eventoSpinner.Invoke(true);
  eventoInterazioneMenu.Invoke(false);
  isExportingGIF = true;
  timeOut_ = StartRoutine(TimeOutEsportazione(numero));
  testo_ = clip->testoCondivisione.empty() ? kTestoShare : clip->testoCondivisione;
  Ref<ShareManager> self(this);
  lavoro_ = ClipEncoder::Start(clip->Larghezza(), clip->Altezza(), clip->Frames(), clip->CentesimiPerFrame(),
                               qualitaEsportazioneGIF, [self, numero](std::string gif) {
                                 if (ShareManager* m = self.Get()) m->Condividi(numero, std::move(gif));
                               });
}

void ShareManager::Condividi(uint64_t numero, std::string gif) {
  if (numero != esportazione_ || !isExportingGIF) return;
  // The job has already answered; letting go of it here keeps FineEsportazione from cancelling it.
  lavoro_.reset();
  if (gif.empty()) {
    FineEsportazione(numero, false, "", "la codifica della GIF non è riuscita");
    return;
  }
  const std::string percorso = FileSystem::Join(FileSystem::DataPath(), kNomeFile);
  if (!FileSystem::CreateDirectory(FileSystem::DataPath()) || !FileSystem::WriteText(percorso, gif)) {
    FineEsportazione(numero, false, "", "impossibile scrivere " + percorso);
    return;
  }
  Ref<ShareManager> self(this);
  // The timer keeps running while the share sheet is open, so tempoMassimoEsportazione covers
  // encoding, writing and sharing together.
  Application::ShareFile(percorso, testo_, "", [self, numero, percorso](bool riuscita) {
    if (ShareManager* m = self.Get())
      m->FineEsportazione(numero, riuscita, percorso, riuscita ? "" : "la condivisione non è riuscita");
  });
}

Routine ShareManager::TimeOutEsportazione(uint64_t numero) {
  co_await WaitRealtime{tempoMassimoEsportazione};
  // Forgets its own handle first, otherwise FineEsportazione would stop the very routine that is
  // calling it.
  timeOut_ = {};
  if (numero == esportazione_ && isExportingGIF) FineEsportazione(numero, false, "", "tempo scaduto");
}

void ShareManager::FineEsportazione(uint64_t numero, bool riuscita, const std::string& percorso,
                                    const std::string& errore) {
  if (numero != esportazione_) return;
  ++esportazione_;  // a late answer of this export is ignored from now on
  if (lavoro_) ClipEncoder::Cancel(lavoro_);
  lavoro_.reset();
  if (timeOut_) StopRoutine(timeOut_);
  timeOut_ = {};
  // An export refused for lack of a clip never showed the spinner or blocked the menu, so those
  // two events are sent only if one was really under way. The failure and finish events go out in
  // both cases.
  const bool eraInCorso = isExportingGIF;
  isExportingGIF = false;
  if (eraInCorso) {
    eventoSpinner.Invoke(false);
    eventoInterazioneMenu.Invoke(true);
  }
  if (riuscita) {
    Debug::Log("ShareManager: GIF condivisa (" + percorso + ")");
  } else {
    Debug::LogWarning("ShareManager: esportazione GIF fallita: " + errore);
    eventoEsportazioneFallita.Invoke(errore);
  }
  eventoEsportazioneFinita.Invoke(riuscita, riuscita ? percorso : std::string());
}

void ShareManager::OnDestroy() {
  if (lavoro_) ClipEncoder::Cancel(lavoro_);
  lavoro_.reset();
}

}  // namespace vc
