#pragma once

#include "engine/core/ref.h"

namespace qv {

// Owns one GL name. It is deleted with its owner or when the engine stops, whichever comes first; an owner that
// outlives the engine finds it empty, and makes another if it is drawn again.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept = default;
  GlObject& operator=(GlObject other) noexcept;
  ~GlObject();

  explicit operator bool() const { return ledger.Alive(); }

  unsigned Name() const { return ledger.Alive() ? name : 0; }

 private:
  Kind kind = Kind::Buffer;
  unsigned name = 0;
  Lifeline ledger;
};

}  // namespace qv
