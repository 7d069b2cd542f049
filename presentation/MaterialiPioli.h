// MaterialiPioli: the few shared materials the ladder draws with (MeshPioli
// hands them out under the same names). Each is made once, on first use, and
// shared by every rung, so rungs of one kind batch into one instanced call.
#pragma once

#include <memory>

namespace vc {

class Material;

class MaterialiPioli {
 public:
  MaterialiPioli() = delete;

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
