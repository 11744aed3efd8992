#include "engine/host/offscreen.h"

#include <GLES3/gl3.h>

#include "engine/host/application.h"
#include "engine/host/gl_window.h"
#include "engine/render/renderer.h"

namespace qv::Offscreen {
namespace {

struct Screen {
  std::shared_ptr<Texture> picture;
};

// The context lasts as long as the process, so whatever holds GL objects may go in any order.
Texture& Picture() {
  [[gnu::used]] static const GlWindow* const context = new GlWindow(GlWindow::Kind::Offscreen, "", {16, 16});
  std::shared_ptr<Texture>& picture = Service<Screen>().picture;
  if (!picture || picture->Size() != App().screenSize) picture = Texture::Target(App().screenSize);
  return *picture;
}

}  // namespace

void Draw() {
  Renderer::DrawFrame(&Picture());
  glFinish();
}

Bitmap LastPicture() { return Picture().ReadBack(); }

Bitmap Photograph() {
  Draw();
  return LastPicture();
}

}  // namespace qv::Offscreen
