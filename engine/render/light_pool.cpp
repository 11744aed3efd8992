/*
 * Each enabled pool becomes one quad in its owner's plane, and a shared layer gathers those that
 * the view may see into a single additive draw. Disabling a pool takes it off the roster but
 * leaves the layer in the world.
 */
#include "engine/render/light_pool.h"

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"
#include "engine/render/roster.h"

namespace qv {
namespace {

constexpr float kFaintest = 0.01f;

class PoolLayer : public Drawable {
 public:
  Bounds BoundsIn(const View& view) const override { return view.Reach(); }

  // Under whatever else is blended, as the ground is.
  int DrawOrder() const override { return -kOverAllElse; }

  void Draw(const View& view) override {
    for (const LightPool* pool : Roster<LightPool>::Members()) {
      if (pool->brightness >= kFaintest && view.Shows(pool->Owner())) Add(*pool, view);
    }
    QuadBatch::Shared().Draw(material);
  }

 private:
  static void Add(const LightPool& pool, const View& view) {
    const Object& owner = pool.Owner();
    // Half the length serves both as the offset and as the quad's half extent: a pool 20 long is
    // centred 10 ahead, so its near edge lies at the owner.
    const Vec3 along = owner.Forward() * (pool.length / 2);
    const Vec3 middle = view.Relative(owner.PrecisePosition()) + along;
    if (!view.MaySee(Bounds::Around(middle, Vec3(std::max(pool.length, pool.width))))) return;
    QuadBatch::Shared().Add(middle, owner.Right() * (pool.width / 2), along,
                            pool.color.WithAlpha(pool.color.a * pool.brightness));
  }

  Material material{.blend = Blend::Additive, .shader = "pool"};
};

}  // namespace

void LightPool::OnEnable() {
  Roster<LightPool>::Join(*this);
  Service<PoolLayer>().SetInWorld(true);
}

void LightPool::OnDisable() { Roster<LightPool>::Leave(*this); }

}  // namespace qv
