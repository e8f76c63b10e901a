/*
 * Adds the drawable to the scene's Renderer on enable and removes it on disable.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

void Drawable::OnEnable() {
    Renderer::Of(scene()).Add(*this);
}
void Drawable::OnDisable() {
    Renderer::Of(scene()).Remove(*this);
}

}  // namespace engine
