// DisegniSkin: the eighteen hand skins, each built in code on the rigged base
// hand (ModelloMano): a mesh with one sub-mesh per material slot and its
// materials. Colours ride in the vertex colours, so a skin needs a slot only
// per surface kind (skin or cloth, shiny metal, glow); slot 0 is the surface
// that covers most of the hand, because the highlight of the hand that moves
// next is drawn on it. Rarer skins carry more detail and a stronger sheen.
#pragma once

#include "core/Skin.h"

#include <memory>
#include <vector>

namespace vc {

class Material;
class Mesh;
class ModelloMano;

struct AspettoSkin {
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materiali;
};

namespace disegni {

// The look of a skin, built anew at every call (TemplateSkin keeps one per skin).
AspettoSkin Disegna(Skin skin);

// Each design fills the model and returns its materials; they are split over
// a few files by skin number.
std::vector<std::shared_ptr<Material>> Normale(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Punk(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Scheletro(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Carcerato(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Topolino(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Palombaro(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Rana(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Robot(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Inuit(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Tentacolo(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Pirata(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Mummia(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Astronauta(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Mozzata(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Homer(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Ape(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Armatura(ModelloMano& m);
std::vector<std::shared_ptr<Material>> Motociclista(ModelloMano& m);

// A skin material: white main colour (the vertex colours carry the design),
// a highlight strength and an optional glow.
std::shared_ptr<Material> Materiale(const char* nome, float lucentezza, float emissione = 0.0f);

// Sheen of a skin's main surface by rarity: common skins stay matte.
inline constexpr float lucentezzaComune = 0.1f;
inline constexpr float lucentezzaRara = 0.3f;
inline constexpr float lucentezzaEpica = 0.5f;
inline constexpr float lucentezzaLeggendaria = 0.75f;

}  // namespace disegni

}  // namespace vc
