#include "presentation/OggettoVolante.h"

namespace vc {

// Filled by the environments work.
void OggettoVolante::Inizializza(const std::shared_ptr<AssetAmbientazione>&) {}
void OggettoVolante::Inizializza(const std::vector<std::shared_ptr<AssetAmbientazione>>&, Ambientazione, bool) {}
void OggettoVolante::CambiaAmbientazione(Ambientazione, bool) {}

}  // namespace vc
