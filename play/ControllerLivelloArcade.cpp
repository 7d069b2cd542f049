// The Arcade run of the level controller. The ladder is generated in blocks
// just ahead of the climber: two at the start, and one more each time the
// metres pass the end of the block being climbed, when the block behind is
// removed — so at most three blocks (about 300 rungs) ever stand, whatever
// the height. Difficulty is the climber's height over
// metriPerDifficoltaMassimaArcade; it sets the global time scale every frame
// and the blend of the environment's easy and hard block descriptions each
// time the checkpoint's description mark is passed. Environments follow the
// cycle 0 … 9, skipping the excluded ones. The first death ends the run:
// time back to 1, the distance against the record, the share screen; the one
// continue restores the time scale.
#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "presentation/AssetAmbientazione.h"

#include <algorithm>

namespace vc {

namespace {

bool HaAsset(EditorLivelli& editor, Ambientazione a) {
  if (editor.assetAmbientazioni.empty()) editor.CaricaTuttiAssetAmbientazione();
  for (const auto& asset : editor.assetAmbientazioni)
    if (asset && asset->ambientazione == a) return true;
  return false;
}

}  // namespace

bool ControllerLivello::IsEsclusaInArcade(Ambientazione a) const {
  return std::find(ambientazioniDaEscludereInArcade.begin(), ambientazioniDaEscludereInArcade.end(), a) !=
         ambientazioniDaEscludereInArcade.end();
}

Ambientazione ControllerLivello::ProssimaAmbientazione(Ambientazione a, const std::vector<Ambientazione>& escluse) {
  int v = static_cast<int>(a);
  // At most one lap: with every other environment excluded the cycle would never end.
  for (int passo = 0; passo < numeroAmbientazioni; ++passo) {
    v = (v + 1) % numeroAmbientazioni;
    if (v < 0) v += numeroAmbientazioni;  // a value outside the enumeration comes back into it
    const auto candidata = static_cast<Ambientazione>(v);
    if (std::find(escluse.begin(), escluse.end(), candidata) == escluse.end()) return candidata;
  }
  return a;
}

Ambientazione ControllerLivello::ProssimaAmbientazioneArcade(Ambientazione a) const {
  EditorLivelli* editor = editorLivelli.Get();
  std::vector<Ambientazione> escluse = ambientazioniDaEscludereInArcade;
  Ambientazione e = a;
  // An environment without an asset could not be shown: the cycle passes it by.
  for (int passo = 0; passo < numeroAmbientazioni; ++passo) {
    e = ProssimaAmbientazione(e, escluse);
    if (e == a || !editor || HaAsset(*editor, e)) return e;
    escluse.push_back(e);
  }
  return a;
}

void ControllerLivello::ImpostaArcade() {
  EditorLivelli* editor = editorLivelli.Get();
  ambientazione = ambientazionePartenzaArcade;
  // An excluded starting environment would show one that the run must never show.
  if (IsEsclusaInArcade(ambientazione)) ambientazione = ProssimaAmbientazioneArcade(ambientazione);
  if (!editor) return;
  editor->CaricaTuttiAssetAmbientazione();
  if (auto asset = editor->PrendiAssetAmbientazione(ambientazione)) editor->ambientazione = std::move(asset);
  editor->bloccoDaGenerare.lunghezzaDesiderata = lunghezzaBlocchiArcade;
  CambiaDescrizioneBloccoAmbientazioneArcade(false);
  editor->ImpostaAmbientazione(0);
  bloccoCorrente = editor->GeneraBloccoLivello(0);
  prossimoCheckpoint = bloccoCorrente.indiceFinale;
  bloccoSuccessivo = editor->GeneraBloccoLivello(prossimoCheckpoint);
  hasBloccoPrecedente = false;
}

void ControllerLivello::AggiornaArcade() {
  const float altezza = AltezzaBaricentro();
  difficoltaAttualeArcade = metriPerDifficoltaMassimaArcade > 0
                                ? std::clamp(altezza / static_cast<float>(metriPerDifficoltaMassimaArcade), 0.0f, 1.0f)
                                : 1.0f;
  Giocatore* g = giocatore.Get();
  // Dead (time is 1 on the result screens) or under a tutorial card (time is
  // frozen), the clock belongs to them until the continue or the card's close.
  if (!isTutorialAttivo && !(g && g->isMorto))
    Time::SetTimeScale(1.0f + (timeScaleMassimaArcade - 1.0f) * difficoltaAttualeArcade);

  if (metriPercorsi <= prossimoCheckpoint) return;
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  if (hasBloccoPrecedente) editor->CancellaBloccoLivello(bloccoPrecedente);
  bloccoPrecedente = bloccoCorrente;
  hasBloccoPrecedente = true;
  bloccoCorrente = bloccoSuccessivo;
  prossimoCheckpoint = bloccoCorrente.indiceFinale;
  bloccoSuccessivo = editor->GeneraBloccoLivello(prossimoCheckpoint);
}

void ControllerLivello::CambiaDescrizioneBloccoAmbientazioneArcade(bool prendiSuccessiva) {
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  const Ambientazione e = prendiSuccessiva ? ProssimaAmbientazioneArcade(ambientazione) : ambientazione;
  std::shared_ptr<AssetAmbientazione> asset = editor->PrendiAssetAmbientazione(e);
  if (!asset) return;  // logged by the builder; the description in use stays
  DescrizioneBlocco fusa(asset->pezziArcadeDifficoltaMinima, asset->pezziArcadeDifficoltaMassima,
                         difficoltaAttualeArcade);
  fusa.lunghezzaDesiderata = lunghezzaBlocchiArcade;
  editor->CambiaDescrizioneBloccoDaGenerare(fusa);
}

void ControllerLivello::CambiaAmbientazioneSuccessivaArcade() {
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  const Ambientazione e = ProssimaAmbientazioneArcade(ambientazione);
  if (e == ambientazione) return;
  editor->CambiaAmbientazione(e, velocitaTransizioneAmbientazioneArcade);
  if (ambientazione == e) ++cambiAmbientazione;
}

void ControllerLivello::FineArcade() {
  oldTimeScale = Time::TimeScale();
  Time::SetTimeScale(1.0f);
  if (controllerPresente) {
    SalvataggioVerticora& salvataggio = controller->Salvataggio();
    const RisultatoArcade risultato = controller->NuovoPunteggioArcade(metriPercorsi);
    RegistraTempoDiGioco(Modalita::Arcade);
    if (risultato == RisultatoArcade::NewRecord) {
      salvataggio.recordArcade = metriPercorsi;
      controller->Salva(true);
      controller->SubmitRecordArcadeOnline();
    }
    risultatiArcade = RisultatiArcade(salvataggio.recordArcade, metriPercorsi, risultato);
    RiportaAchievement(EventoAchievement::ArcadeMorto, metriPercorsi);
    controller->eventiAchievement.dailyReward.Invoke(EventoDailyReward::PartitaArcadeCompletata, metriPercorsi);
  } else {
    // A scene played on its own has no record to compare with or save.
    risultatiArcade = RisultatiArcade(0, metriPercorsi, RisultatoArcade::Normal);
  }
  StartRoutine(EntraCanvasShare(std::to_string(metriPercorsi)));
}

}  // namespace vc
