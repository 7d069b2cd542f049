// EditorLivelli: the ladder builder. It turns a level map into the scene — one
// rung object per map entry (the template of its kind, parented to
// containerPioli), the two side poles stretched to the ladder's height and
// the finish line at the top slot — and applies an environment (sky colours,
// scenery tint and the scenery containers). A cursor walks the slots (slot i
// at height 10 × i): play uses it to place the rungs of a level or of a
// generated block (GeneratoreLivelli makes the map), the editor to place,
// delete and inspect rungs and to serialise the ladder back into a level.
//
// Map entry i of a level built at posizioneIniziale goes to slot
// posizioneIniziale + i + 1. The builder keeps each rung it made by the slot it
// made it at, so the cursor's look-up costs the same on any ladder and a block's
// removal finds every rung of its slots — a rocket that has flown off its slot
// included.
#pragma once

#include "core/Ambientazione.h"
#include "core/DescrizioneBlocco.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ladder/BloccoLivello.h"
#include "ladder/DatiMosseConsentite.h"
#include "ladder/DatiPiolo.h"
#include "ladder/GeneratoreLivelli.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vc {

struct Template;
class AssetAmbientazione;
class IControllerLivello;
class GameObject;
class Livello;
class MaterialProperties;
class OggettoVolante;
class Piolo;
class Transform;

class EditorLivelli : public Component {
 public:
  // ---- configuration (editor-set) ----
  std::string percorsoSalvataggio = "Resources/Livelli";
  Color coloreCursore = Color(0, 1, 0, 1);
  float distanzaOggettiTunnel = 100.0f;  // world units between tunnel decorations
  std::shared_ptr<AssetAmbientazione> ambientazione;  // the environment in use
  std::shared_ptr<MaterialProperties> materialeCielo;  // the sky
  std::shared_ptr<MaterialProperties> materialeUber;   // the shared scenery material
  Transform* containerOggettiVolanti = nullptr;
  Transform* containerOggettiAllaBase = nullptr;
  Transform* containerOggettiAncoratiAlGiocatore = nullptr;
  Transform* containerOggettiPermanenti = nullptr;
  std::array<Transform*, 3> containerOggettiTunnel = {nullptr, nullptr, nullptr};
  DatiMosseConsentite mosseConsentite;  // written into generated and saved levels
  float zoomCursore = 1.0f;
  DatiPiolo datiPioloDaCreare;          // the record the next created rung gets
  DescrizioneBlocco bloccoDaGenerare;
  std::string nomeLivello;
  std::shared_ptr<Livello> livelloDaCaricare;
  Ref<IControllerLivello> controllerLivello;
  Transform* containerLivello = nullptr;
  Transform* containerPioli = nullptr;  // parent of every rung object
  GameObject* asteLaterali = nullptr;   // the side poles
  GameObject* traguardo = nullptr;      // the finish line
  // Rung templates indexed by TipoPiolo; the Nessuno entry stays empty.
  std::array<const Template*, 15> templatePioli{};

  // ---- state ----
  int numeroPioli = 0;  // the ladder's top slot
  int cursore = 0;      // the cursor's slot
  Vector3 posizioneCursore{0, 0, 0};
  Ref<Piolo> pioloSelezionato;
  std::vector<std::shared_ptr<AssetAmbientazione>> assetAmbientazioni;  // loaded on first use
  std::vector<OggettoVolante*> oggettiVolanti;
  bool oggettiVolantiTrovati = false;

  // ---- cursor ----
  void PosizionaCursore(int n);
  void MuoviCursore(int k);
  void Avanza();
  void Indietreggia();
  void CursoreMosso();
  void SelezionaPiolo();
  Vector3 GetPosizioneCursore() const;
  bool IsPioloSelezionato() const;
  // The rung whose height differs from `coordinata` by less than 0.5, or null.
  Piolo* PrendiPiolo(float coordinata) const;

  // ---- rungs ----
  void CreaPiolo(bool creatoDallInspector = false);
  void CreaPioloManualmente() { CreaPiolo(true); }
  void CancellaPioloSelezionato();
  void CancellaPrecedente();
  void MuoviCursoreCancellandoTuttoSulCammino(int k);
  void CancellaBloccoLivello(const BloccoLivello& blocco);

  // ---- level ----
  void CreaLivello(int posizioneIniziale = 0);
  void CaricaLivello();
  void CancellaLivello();
  std::shared_ptr<Livello> SerializzaLivello();
  void SetNumeroPioli(int n);
  void AggiornaNumeroPioli();
  void ImpostaAsteLaterali();
  void ImpostaTraguardo();

  // ---- generator ----
  void CambiaDescrizioneBloccoDaGenerare(const DescrizioneBlocco& descrizione);
  void ResettaNumeroPioliDaGenerare();
  BloccoLivello GeneraLivelloCasuale(int posizioneIniziale = 0);
  BloccoLivello GeneraBloccoLivello(int posizioneIniziale) { return GeneraLivelloCasuale(posizioneIniziale); }

  // ---- environment ----
  void ImpostaAmbientazione(float durataTransizione = 0);
  void CambiaAmbientazione(Ambientazione a, float durataTransizione = 0);
  void CambiaAmbientazione(float durataTransizione);
  void CambiaAmbientazioneEditor();
  std::shared_ptr<AssetAmbientazione> PrendiAssetAmbientazione(Ambientazione a);
  void CaricaTuttiAssetAmbientazione();

  // ---- design-time aids ----
  void LimitaPosizione();
  int CalcolaPunteggioMassimo();
  void ContaPioli() const;
  void ControllaPiolo() const;

  // The slot a height lies nearest to.
  static int SlotDaAltezza(float altezza);
  // A rung put in containerPioli by someone else (the free cursor): from now on
  // the cursor's look-ups scan the container, as they cannot know it by slot.
  void PioloAggiuntoDaFuori() { soloPerSlot_ = false; }
  // Rungs the builder holds by slot (live or waiting for the end of the frame).
  size_t PioliPerSlot() const { return pioliPerSlot_.size(); }

 private:
  void Distruggi(GameObject* oggetto);
  void ImpostaColore(const std::shared_ptr<MaterialProperties>& materiale, const char* nome, const Color& colore,
                     float durata);
  // With a transition the old set fades out (left where it stands when `lasciaSulPosto`,
  // for a container about to move) while the new one fades in.
  void ImpostaScenario(Transform* container, const Template* modello, bool localeZero, float durata = 0,
                       bool lasciaSulPosto = false);
  void ImpostaOggettiVolanti();
  void ImpostaTunnel(float durata = 0);
  GeneratoreLivelli generatore_;
  std::vector<DatiPiolo> mappaGenerata_;
  // The live rung the builder made at a slot, or null.
  Piolo* PioloDelloSlot(int slot) const;
  uint32_t templateMancantiSegnalati_ = 0;
  std::unordered_map<int, Ref<Piolo>> pioliPerSlot_;  // each rung the builder made, by its slot
  bool soloPerSlot_ = true;  // every rung in the container is in pioliPerSlot_  // kinds whose missing template was logged (one bit each)
};

}  // namespace vc
