#include "platform/render/software_output.h"

#include "platform/render/pixel_math.h"

using namespace PixelMath;

namespace {

constexpr uint32_t untinted = 0xffffffff;

using Floats = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));

bool isWholeShift(const Affine& map) {
  return map.a == 1 && map.b == 0 && map.c == 0 && map.d == 1 && map.offset.x == std::floor(map.offset.x) &&
         map.offset.y == std::floor(map.offset.y);
}

void copyRun(const uint32_t* from, uint32_t* to, int length, bool solid, uint32_t tint) {
  if (tint != untinted) {
    changeRow(to, length, [from, by = split(repeated(tint))](Four below, int i, int count) {
      return over(joined(tinted(split(load(from + i, count)), by)), below);
    });
  } else if (solid) {
    std::copy_n(from, length, to);
  } else {
    changeRow(to, length,
              [from](Four below, int i, int count) { return over(load(from + i, count), below); });
  }
}

// The steps along a row, narrowed to those at which a coordinate stays within its bounds.
struct Stretch {
  float first, end;

  void keep(float start, float stride, float low, float high) {
    if (stride == 0) {
      if (start < low || start >= high) end = first;
      return;
    }
    const float a = (low - start) / stride, b = (high - start) / stride;
    first = std::clamp(std::ceil(std::min(a, b)), first, end);
    end = std::clamp(std::ceil(std::max(a, b)), first, end);
  }
};

// Reads a raster between its pixels, four points at a time.
class Sampler {
 public:
  explicit Sampler(const Raster& raster)
      : box_(raster.stored()),
        pixels_(raster.at(box_.x, box_.y)),
        firstMiddle_(box_.rect().min() + Vec2{0.5f, 0.5f}) {}

  Channels at(Floats x, Floats y) const {
    const Four u = in256ths(x - firstMiddle_.x, box_.w), v = in256ths(y - firstMiddle_.y, box_.h);
    const Four index = (v >> 8) * static_cast<uint32_t>(box_.w) + (u >> 8);
    const Words across = spread(u & 255);
    return between(alongRow(pixels_, index, across), alongRow(pixels_ + box_.w, index, across),
                   spread(v & 255));
  }

 private:
  // Held short of the last pixel, so that the next one can always be read.
  static Four in256ths(Floats at, int length) {
    const Floats zero{}, most = zero + static_cast<float>((length - 1) * 256 - 1);
    at = at * 256 + 0.5f;
    at = at > zero ? at : zero;
    return Four(__builtin_convertvector(at < most ? at : most, Ints));
  }

  static Channels alongRow(const uint32_t* row, Four index, Words across) {
    using Pairs = uint64_t __attribute__((vector_size(16)));
    const auto pair = [&](int lane) {
      uint64_t neighbours;
      std::memcpy(&neighbours, row + index[lane], sizeof neighbours);
      return neighbours;
    };
    const Four a = Four(Pairs{pair(0), pair(1)}), b = Four(Pairs{pair(2), pair(3)});
    return between(split(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
                   split(__builtin_shufflevector(a, b, 1, 3, 5, 7)), across);
  }

  PixelBox box_;
  const uint32_t* pixels_;
  Vec2 firstMiddle_;
};

}  // namespace

void SoftwareOutput::fill(const PixelBox& box, Color color) {
  const PixelBox area = box.within(target_.box());
  if (area.empty()) return;
  const Four paint = repeated(premultiplied(color));
  for (int y = area.y; y < area.bottom(); ++y) {
    if (byteOf(color.a) == 255) {
      changeRow(target_.row(y) + area.x, area.w, [paint](Four, int, int) { return paint; });
    } else {
      changeRow(target_.row(y) + area.x, area.w,
                [paint](Four below, int, int) { return over(paint, below); });
    }
  }
}

void SoftwareOutput::draw(const SharedRaster& raster, const Affine& place, const PixelBox& clip,
                          Color color) {
  if (raster->kept().empty()) return;
  if (isWholeShift(place)) {
    copy(*raster, static_cast<int>(place.offset.x), static_cast<int>(place.offset.y), clip.within(box()),
         premultiplied(color));
  } else if (place.determinant() != 0) {
    resample(*raster, place, clip.within(box()), premultiplied(color));
  }
}

void SoftwareOutput::copy(const Raster& raster, int left, int top, const PixelBox& clip, uint32_t tint) {
  const PixelBox part = raster.kept().within({clip.x - left, clip.y - top, clip.w, clip.h});
  if (part.empty()) return;
  for (int y = part.y; y < part.bottom(); ++y) {
    for (const Raster::Run& run : raster.runs(y)) {
      const int from = std::max(run.from, part.x), length = std::min(run.to, part.right()) - from;
      if (length > 0)
        copyRun(raster.at(from, y), target_.row(top + y) + left + from, length, run.solid, tint);
    }
  }
}

void SoftwareOutput::resample(const Raster& raster, const Affine& place, const PixelBox& clip,
                              uint32_t tint) {
  const Rect reach = raster.reach();
  const PixelBox area = PixelBox::of(place(reach)).within(clip);
  if (area.empty()) return;
  const Affine back = place.inverse();
  const Sampler sampler(raster);
  const Channels by = split(repeated(tint));
  for (int y = area.y; y < area.bottom(); ++y) {
    const Vec2 start = back(Vec2{static_cast<float>(area.x) + 0.5f, static_cast<float>(y) + 0.5f});
    Stretch inside{0, static_cast<float>(area.w)};
    // An upright picture fills its box, whose edges are rounded as those of its neighbours are.
    if (back.b != 0 || back.c != 0) {
      inside.keep(start.x, back.a, reach.x, reach.max().x);
      inside.keep(start.y, back.b, reach.y, reach.max().y);
    }
    const int first = static_cast<int>(inside.first), length = static_cast<int>(inside.end) - first;
    changeRow(target_.row(y) + area.x + first, length, [=](Four below, int i, int) {
      const Floats steps = Floats{0, 1, 2, 3} + static_cast<float>(first + i);
      const Channels sample = sampler.at(start.x + steps * back.a, start.y + steps * back.b);
      return over(joined(tint == untinted ? sample : tinted(sample, by)), below);
    });
  }
}
