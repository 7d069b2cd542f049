// MeshPioli: the look of the ladder — one baked, vertex-coloured mesh per
// rung kind's body and per moving part, the side poles and the finish line,
// and the few shared materials they draw with. Meshes and materials are made
// once and shared by every rung, so a ladder of hundreds of rungs draws as
// one instanced call per kind on screen.
//
// Each kind reads by shape first and colour second (small screens,
// colour-blind players): coils and a bolt plate on the electric bar, a
// capped stump on the half rung, cracks on the breaking half, glowing bands
// on the hot bar, piston housings at the ends of the moving bar, gas
// canisters beside the iced bar, springs on the bouncy bar, a finned rocket
// with a gauge, a sheet-tailed ghost with a face, + and − poles on the magnet,
// a portal ring, a gear with swap arrows and spike clusters.
//
// Geometry is in the rung's space: the bar runs along X from −25 to +25
// around the part's origin (the templates put that origin at the ladder's
// axis), radius raggioBarra; Y is up and −Z faces the camera.
#pragma once

#include "engine/Math.h"

#include <memory>

namespace vc {

class Material;
class Mesh;

class MeshPioli {
 public:
  MeshPioli() = delete;

  static constexpr float lunghezza = 50.0f;   // world units of a full bar
  static constexpr float raggioBarra = 1.2f;  // world units
  static constexpr float inizioBarraMobile = 5.0f;  // x of a moving bar's root, from its pole

  // ---- bodies, one per kind ----
  static std::shared_ptr<Mesh> Normale();
  static std::shared_ptr<Mesh> Mezzo();            // the half from −25 to 0, the cut end capped at 0
  static std::shared_ptr<Mesh> Elettrico();
  static std::shared_ptr<Mesh> SpezzatoFisso();    // the sound half, centred, jagged end at −12.5
  static std::shared_ptr<Mesh> SpezzatoRotto();    // the cracked half, centred, jagged end at +12.5
  static std::shared_ptr<Mesh> Incandescente();
  static std::shared_ptr<Mesh> Mobile();           // a piston's housing, from the pole (0) inwards
  static std::shared_ptr<Mesh> BarraMobile();      // the bar a piston drives, from its root (0) to the middle
  static std::shared_ptr<Mesh> Ghiacciato();       // the bar (wood, frosted)
  static std::shared_ptr<Mesh> Salterino();
  static std::shared_ptr<Mesh> Razzo();            // the bar the rocket hangs from
  static std::shared_ptr<Mesh> Magnetico();
  static std::shared_ptr<Mesh> Teletrasporto();    // bar and portal ring
  static std::shared_ptr<Mesh> Invertito();        // bar and swap arrows
  static std::shared_ptr<Mesh> Spinato();          // the roller bar and its hubs

  // ---- parts ----
  static std::shared_ptr<Mesh> StantuffoAsta();    // the piston rod under the half bar, from the pole inwards
  static std::shared_ptr<Mesh> Bombola();          // gas canister, standing on its origin
  static std::shared_ptr<Mesh> Ghiaccio();         // the ice crust over half a bar, centred
  static std::shared_ptr<Mesh> RazzoCorpo();       // the rocket, nozzle down, centred
  static std::shared_ptr<Mesh> Tachimetro();       // the gauge dial, facing −Z
  static std::shared_ptr<Mesh> GhostPezzo(float lunghezzaPezzo);  // centred
  static std::shared_ptr<Mesh> Ingranaggio();      // gear in the XY plane
  static std::shared_ptr<Mesh> Vortice();          // the portal's swirl disc in the XY plane
  static std::shared_ptr<Mesh> Spine();            // a cluster of spikes around the bar axis
  static std::shared_ptr<Mesh> GlowBarra();        // the soft tube of a live electric bar
  static std::shared_ptr<Mesh> Quad();             // unit quad facing −Z (glow billboards)

  // ---- the ladder ----
  static std::shared_ptr<Mesh> Palo();       // side pole: radius 1.6, height 1 from y 0 (scaled up by the builder)
  static std::shared_ptr<Mesh> Traguardo(float centroX);  // the finish banner, centred on x = centroX of its object

  // ---- materials ----
  static const std::shared_ptr<Material>& Solido();    // lit, vertex colours
  static const std::shared_ptr<Material>& Lucido();    // lit, glossy (metal, ice)
  static const std::shared_ptr<Material>& Caldo();     // lit and glowing (the red-hot bar)
  static const std::shared_ptr<Material>& Fantasma();  // translucent, softly glowing
  static const std::shared_ptr<Material>& Bagliore();  // additive soft dot (glow billboards)
  static const std::shared_ptr<Material>& Luce();      // additive, flat (glow tubes, portal swirl)
  static const std::shared_ptr<Material>& Velo();      // flat, alpha-blended (the portal's swirl)
  static const std::shared_ptr<Material>& Linea();     // additive line (arcs, flashes)
  static const std::shared_ptr<Material>& MaterialePalo();  // the poles
};

}  // namespace vc
