// The skin templates ("Skin/Skin_" + name, one per skin) and the drawn part
// of every hand: a model node holding the rigged base hand, the animator, the
// effect materials, the rage particles and the wrist watch, ready to be
// dressed by ManoGrafica.
//
// Layout of a hand (world units): the hand object's origin is where the
// rung's bar runs (the slot point); the model node under it is scaled by
// `scalaMano`, so one hand unit is that many world units, and the grip is
// solved for a bar of `raggioPiolo`.
//
// A climbing hand is seen from its palm side: the model node is mirrored
// front to back, so the hand hangs behind the rung with its palm towards the
// camera and the fingers hook over the top of the bar towards the player,
// thumbs on the inner side. Showcase hands (shop, collection, the skins'
// sheet) keep the back of the hand towards the camera, where the skins carry
// most of their detail.
#pragma once

#include "core/Skin.h"
#include "scenes/skin/DisegniSkin.h"

namespace vc {

class GameObject;
class ManoGrafica;

class TemplateSkin {
 public:
  TemplateSkin() = delete;

  static constexpr float scalaMano = 1.6f;
  static constexpr float raggioPiolo = 1.2f;

  // Registers the eighteen skin templates (again: a second call replaces them).
  static void Registra();
  // A skin's mesh and materials, built on first use and shared by every hand of that skin.
  static const AspettoSkin& Aspetto(Skin skin);

  // Adds the drawn part of a hand to `mano`; the ManoGrafica is not dressed
  // yet. `dalPalmo`: a climbing hand (palm towards the camera) or a showcase one.
  static ManoGrafica* AggiungiGrafica(GameObject* mano, float scala = scalaMano, float raggio = raggioPiolo,
                                      bool dalPalmo = true);
};

}  // namespace vc
