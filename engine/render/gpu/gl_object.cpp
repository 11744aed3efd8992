/*
 * Makes and deletes GL names, and records those in use in a ledger service. A name goes when its
 * owner does, or with the ledger if that ends first; the owner's lifeline to the ledger tells
 * which has happened.
 */
#include "engine/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

#include <set>

#include "engine/core/service.h"

namespace qv {
namespace {

using Kind = GlObject::Kind;

GLuint Generate(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
}

// Every name in use. It is made after the context, so it stops before the context does.
struct Ledger : Trackable {
  // The kind is part of the key because GL numbers each kind separately: a buffer and a texture
  // may both be 1.
  std::set<std::pair<Kind, GLuint>> names;

  ~Ledger() {
    for (const auto& [kind, name] : names) Delete(kind, name);
  }
};

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), name(Generate(kind)), ledger(Service<Ledger>().Life()) {
  Service<Ledger>().names.emplace(kind, name);
}

// The argument is taken by value, so after the swaps it carries the old name, and deletes it on
// leaving.
GlObject& GlObject::operator=(GlObject other) noexcept {
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(ledger, other.ledger);
  return *this;
}

GlObject::~GlObject() {
  // Without its ledger the name has already been deleted, and must not be deleted again.
  if (!ledger.Alive()) return;
  Service<Ledger>().names.erase({kind, name});
  Delete(kind, name);
}

}  // namespace qv
