/*
 * Gives a blank texture a GL framebuffer, and a stencil buffer on request, for as long as the
 * context lives.
 */
#include "engine/graphics/Framebuffer.h"

#include <GLES2/gl2.h>

#include "engine/graphics/GLWindow.h"

namespace velmaroth {

Framebuffer::Framebuffer(int width, int height, Stencil stencil) : _texture(RefPtr<Texture2D>::adopt(new Texture2D)) {
  _texture->initBlank(width, height);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &_name);
  glBindFramebuffer(GL_FRAMEBUFFER, _name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
  if (stencil == Stencil::Yes) {
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  }
  // The caller's binding comes back, so a framebuffer can be made while another is being drawn
  // into.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer::~Framebuffer() {
  if (!GLWindow::isOpen()) return;
  glDeleteFramebuffers(1, &_name);
  // Without a stencil the name is still 0, which GL ignores.
  glDeleteRenderbuffers(1, &_stencil);
}

}  // namespace velmaroth
