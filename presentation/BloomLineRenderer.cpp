#include "presentation/BloomLineRenderer.h"

namespace vc {

void BloomLineRenderer::Appari(float, std::function<void()>) {}    // filled by the environments work
void BloomLineRenderer::Scompari(float, std::function<void()>) {}  // filled by the environments work

}  // namespace vc
