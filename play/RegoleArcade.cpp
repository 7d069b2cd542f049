/*
 * Runs the endless climb: picks a seed, builds blocks of rungs ahead of the climber, removes those
 * left behind, and raises difficulty and speed with height. Inizia makes the first two blocks,
 * then Aggiorna shifts previous, current and next each time the checkpoint is passed. Most of the
 * run's state lives in the level controller, while the seed and the challenge day are kept here.
 * Each block is generated from the seed and its first slot, independent of other random draws.
 */
#include "play/RegoleArcade.h"

#include "core/SfidaArcade.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "play/RegistroRisultati.h"
#include "presentation/AssetAmbientazione.h"
#include "core/IControllerGioco.h"

#include <algorithm>
#include <string>

namespace vc {

namespace {

// Loads the assets on first need, so the answer does not depend on whether Inizia has already
// loaded them.
bool HaAsset(EditorLivelli& editor, Ambientazione a) {
  if (editor.assetAmbientazioni.empty()) editor.CaricaTuttiAssetAmbientazione();
  for (const auto& asset : editor.assetAmbientazioni)
    if (asset && asset->ambientazione == a) return true;
  return false;
}

}  // namespace

bool RegoleArcade::IsEsclusa(Ambientazione a) const {
  const auto& escluse = livello_.ambientazioniDaEscludereInArcade;
  return std::find(escluse.begin(), escluse.end(), a) != escluse.end();
}

// Steps forward with wrap-around: were there four environments, 3 would lead to 0, or to 1 with 0
// excluded. The last step of the lap lands on the start itself, which is also the answer when
// nothing else is allowed.
Ambientazione RegoleArcade::ProssimaAmbientazione(Ambientazione a, const std::vector<Ambientazione>& escluse) {
  int v = static_cast<int>(a);
  // At most one lap: with every other environment excluded the cycle would never end.
  for (int passo = 0; passo < numeroAmbientazioni; ++passo) {
    v = (v + 1) % numeroAmbientazioni;
    // The remainder of a negative number is negative or zero in C++, so it needs lifting into
    // range.
    if (v < 0) v += numeroAmbientazioni;  // a value outside the enumeration comes back into it
    const auto candidata = static_cast<Ambientazione>(v);
    if (std::find(escluse.begin(), escluse.end(), candidata) == escluse.end()) return candidata;
  }
  return a;
}

Ambientazione RegoleArcade::ProssimaAmbientazioneArcade(Ambientazione a) const {
  EditorLivelli* editor = livello_.editorLivelli.Get();
  // A copy, because environments found to have no asset are added to it during this search only.
  std::vector<Ambientazione> escluse = livello_.ambientazioniDaEscludereInArcade;
  Ambientazione e = a;
  // An environment without an asset could not be shown: the cycle passes it by.
  for (int passo = 0; passo < numeroAmbientazioni; ++passo) {
    e = ProssimaAmbientazione(e, escluse);
    // Coming back to the start means there is no other choice, so it is returned without asking
    // for its asset.
    if (e == a || !editor || HaAsset(*editor, e)) return e;
    escluse.push_back(e);
  }
  return a;
}

void RegoleArcade::Inizia(const Livello*) {
  ControllerLivello& c = livello_;
  seme_ = SfidaArcade::SemeChiesto().value_or(Random::Next());
  const int64_t oggi = SfidaArcade::GiornoUtcOggi();
  giornoSfida_.reset();
  // The seed alone decides: a requested seed equal to today's also makes the run a daily
  // challenge.
  if (seme_ == SfidaArcade::SemeDelGiorno(oggi)) giornoSfida_ = oggi;
  EditorLivelli* editor = c.editorLivelli.Get();
  c.ambientazione = c.ambientazionePartenzaArcade;
  // An excluded starting environment would show one that the run must never show.
  if (IsEsclusa(c.ambientazione)) c.ambientazione = ProssimaAmbientazioneArcade(c.ambientazione);
  if (!editor) return;
  editor->CaricaTuttiAssetAmbientazione();
  if (auto asset = editor->PrendiAssetAmbientazione(c.ambientazione)) editor->ambientazione = std::move(asset);
  editor->bloccoDaGenerare.lunghezzaDesiderata = c.lunghezzaBlocchiArcade;
  // The block description must be in place before the GeneraBlocco calls below, which build from
  // the editor's current settings.
  CambiaDescrizioneBloccoAmbientazione(false);
  editor->ImpostaAmbientazione(0);
  c.bloccoCorrente = GeneraBlocco(0);
  c.prossimoCheckpoint = c.bloccoCorrente.indiceFinale;
  // The next block starts at the slot where the current one ends, so the ladder has no gap and one
  // block is ready ahead.
  c.bloccoSuccessivo = GeneraBlocco(c.prossimoCheckpoint);
  c.hasBloccoPrecedente = false;
}

void RegoleArcade::Aggiorna() {
  ControllerLivello& c = livello_;
  const float altezza = c.AltezzaBaricentro();
  c.difficoltaAttualeArcade = DifficoltaA(altezza);
  // With a maximum time scale of 1.5, difficulty 0.5 gives 1.25.
  Giocatore* g = c.giocatore.Get();
  // Dead (time is 1 on the result screens) or under a tutorial card (time is
  // frozen), the clock belongs to them until the continue or the card's close.
  if (!c.isTutorialAttivo && !(g && g->isMorto))
    Time::SetTimeScale(1.0f + (c.timeScaleMassimaArcade - 1.0f) * c.difficoltaAttualeArcade);

  // With blocks ending at 20 and 40, reaching 21 makes the first one previous, moves the
  // checkpoint to 40 and builds from there. Passing 40 deletes the first block, so three at most
  // are tracked.
  if (c.metriPercorsi <= c.prossimoCheckpoint) return;
  EditorLivelli* editor = c.editorLivelli.Get();
  if (!editor) return;
  if (c.hasBloccoPrecedente) editor->CancellaBloccoLivello(c.bloccoPrecedente);
  c.bloccoPrecedente = c.bloccoCorrente;
  c.hasBloccoPrecedente = true;
  c.bloccoCorrente = c.bloccoSuccessivo;
  c.prossimoCheckpoint = c.bloccoCorrente.indiceFinale;
  c.bloccoSuccessivo = GeneraBlocco(c.prossimoCheckpoint);
}

// Needs an editor: both callers return early without one. The same seed and slot start the same
// random sequence, however many draws the game made in between.
BloccoLivello RegoleArcade::GeneraBlocco(int slotIniziale) {
  EditorLivelli* editor = livello_.editorLivelli.Get();
  // The block's own sequence; the shared one goes on afterwards as if untouched.
  const std::mt19937 prima = Random::SaveState();
  Random::Seed(SfidaArcade::SemeBlocco(seme_, slotIniziale));
  BloccoLivello blocco = editor->GeneraBloccoLivello(slotIniziale);
  Random::RestoreState(prima);
  return blocco;
}

float RegoleArcade::DifficoltaA(float altezza) const {
  const int m = livello_.metriPerDifficoltaMassimaArcade;
  // With 1000 metres to the maximum, a height of 250 gives 0.25. A setting of zero or less means
  // full difficulty and avoids the division.
  return m > 0 ? std::clamp(altezza / static_cast<float>(m), 0.0f, 1.0f) : 1.0f;
}

void RegoleArcade::CambiaDescrizioneBloccoAllAltezza(float altezza) {
  ControllerLivello& c = livello_;
  const float attuale = c.difficoltaAttualeArcade;
  // The merge reads difficulty from this shared field, so it is set for the call and then put
  // back; otherwise the climber's present difficulty would be lost.
  c.difficoltaAttualeArcade = DifficoltaA(altezza);
  CambiaDescrizioneBloccoAmbientazione(true);
  c.difficoltaAttualeArcade = attuale;
}

void RegoleArcade::CambiaDescrizioneBloccoAmbientazione(bool prendiSuccessiva) {
  ControllerLivello& c = livello_;
  EditorLivelli* editor = c.editorLivelli.Get();
  if (!editor) return;
  const Ambientazione e = prendiSuccessiva ? ProssimaAmbientazioneArcade(c.ambientazione) : c.ambientazione;
  std::shared_ptr<AssetAmbientazione> asset = editor->PrendiAssetAmbientazione(e);
  if (!asset) return;  // logged by the builder; the description in use stays
  DescrizioneBlocco fusa(asset->pezziArcadeDifficoltaMinima, asset->pezziArcadeDifficoltaMassima,
                         c.difficoltaAttualeArcade);
  // The run's block length replaces whatever length the merge of the two descriptions produced.
  fusa.lunghezzaDesiderata = c.lunghezzaBlocchiArcade;
  editor->CambiaDescrizioneBloccoDaGenerare(fusa);
}

void RegoleArcade::CambiaAmbientazioneSuccessiva() {
  ControllerLivello& c = livello_;
  EditorLivelli* editor = c.editorLivelli.Get();
  if (!editor) return;
  const Ambientazione e = ProssimaAmbientazioneArcade(c.ambientazione);
  if (e == c.ambientazione) return;
  editor->CambiaAmbientazione(e, c.velocitaTransizioneAmbientazioneArcade);
  // Counted only if the editor's call really moved the level to the new environment.
  if (c.ambientazione == e) ++c.cambiAmbientazione;
}

void RegoleArcade::Muori() {
  ControllerLivello& c = livello_;
  // Read before the scale goes to 1, because Rinasci restores this value when the run continues.
  c.oldTimeScale = Time::TimeScale();
  Time::SetTimeScale(1.0f);
  c.risultatiArcade = c.Registro().FineArcade(c.metriPercorsi, giornoSfida_);
  // Set after FineArcade, which returns a fresh result without the seed.
  c.risultatiArcade.seme = seme_;
  // The recording stops at the end of the share screen.
  c.StartRoutine(c.EntraCanvasShare(std::to_string(c.metriPercorsi)));
}

void RegoleArcade::Rinasci() { Time::SetTimeScale(livello_.oldTimeScale); }

void RegoleArcade::ResettaLivello() {
  IControllerGioco* gioco = livello_.Registro().Gioco();
  if (!gioco) return;
  // Counted before the scene change. After a death FineArcade has already added its part, so only
  // later seconds are new.
  livello_.Registro().TempoDiGioco(Modalita::Arcade);
  gioco->CambiaScena(TipoMenu::Arcade);
}

void RegoleArcade::CompilaRapporto(Json& s) const {
  const ControllerLivello& c = livello_;
  s["arcadeDistance"] = c.metriPercorsi;
  s["arcadeDifficulty"] = c.difficoltaAttualeArcade;
  // The current and next blocks, plus the previous one once a checkpoint has been passed.
  s["arcadeBlocks"] = 2 + (c.hasBloccoPrecedente ? 1 : 0);
  s["nextBlockSlot"] = c.prossimoCheckpoint;
  s["environmentChanges"] = c.cambiAmbientazione;
  s["arcadeSeed"] = seme_;
  s["dailyChallenge"] = giornoSfida_.has_value();
  // The result is filled in by Muori, so the record is reported only after a death.
  if (c.morti > 0) s["arcadeRecord"] = c.risultatiArcade.recordAttuale;
}

}  // namespace vc
