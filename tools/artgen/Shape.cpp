/*
 * Builds signed-distance shapes: each Shape gives Distance(p), negative inside, zero on the edge
 * and positive outside, and Bounds(), a box around it. Primitive classes compute their distance
 * directly. Wrapper classes hold ShapePtr children and change their distances (combining,
 * inflating, moving, roughening or caching on a grid), so a shape is a tree walked once per query
 * point. The factory functions at the end return shared pointers, so one subtree can sit under
 * several wrappers.
 */
#include "tools/artgen/Shape.h"

#include "tools/artgen/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

class CircleShape : public Shape {
public:
    CircleShape(Vec2 c, float r) : _c(c), _r(r) {}
    // Exact distance: how far p is from the centre, minus the radius. With r 10, a point 15 away
    // gives 5.
    float Distance(Vec2 p) const override { return Length(p - _c) - _r; }
    Box Bounds() const override { return {_c.x - _r, _c.y - _r, _c.x + _r, _c.y + _r}; }

private:
    Vec2 _c;
    float _r;
};

class EllipseShape : public Shape {
public:
    EllipseShape(Vec2 c, float rx, float ry, float angle) : _c(c), _rx(rx), _ry(ry), _angle(angle) {}
    float Distance(Vec2 p) const override
    {
        // The point is turned into the ellipse's own frame, where the radii lie along the axes.
        const Vec2 q = Rotated(p - _c, -_angle);
        const Vec2 n{q.x / _rx, q.y / _ry};
        const float k0 = Length(n);
        // At the exact centre k0 is 0 and the next formula would divide by zero. The depth there
        // is the smaller radius.
        if (k0 <= 0.0f)
            return -std::min(_rx, _ry);
        const float k1 = Length(Vec2{q.x / (_rx * _rx), q.y / (_ry * _ry)});
        // An estimate that is exact along the axes: with rx 10 and q (20,0), k0 is 2 and k1 is
        // 0.2, giving 2·1/0.2 = 10.
        return k0 * (k0 - 1.0f) / k1;
    }
    Box Bounds() const override
    {
        // A square box from the larger radius covers the ellipse at any angle.
        const float r = std::max(_rx, _ry);
        return {_c.x - r, _c.y - r, _c.x + r, _c.y + r};
    }

private:
    Vec2 _c;
    float _rx, _ry, _angle;
};

class RoundedRectShape : public Shape {
public:
    RoundedRectShape(const Box& box, float radius) : _box(box), _radius(radius) {}
    float Distance(Vec2 p) const override
    {
        const Vec2 c{(_box.left + _box.right) * 0.5f, (_box.top + _box.bottom) * 0.5f};
        // The box is shrunk by the radius and the radius is subtracted again at the end, which
        // rounds the corners. A 100×50 box with radius 10 gives half (40,15).
        const Vec2 half{_box.Width() * 0.5f - _radius, _box.Height() * 0.5f - _radius};
        const Vec2 d{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
        const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        // Outside, the length of the positive part is the distance to the shrunk box. Inside, the
        // larger negative part is the distance to the nearest side, as a negative value.
        return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - _radius;
    }
    Box Bounds() const override { return _box; }

private:
    Box _box;
    float _radius;
};

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // The projection onto ab is clamped to the segment. A zero-length segment falls back to the
    // distance to a.
    const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
    return Length(pa - ba * h);
}

class PolygonShape : public Shape {
public:
    explicit PolygonShape(std::vector<Vec2> points) : _points(std::move(points))
    {
        // The bounds start inverted, at max and lowest, so the first point's box takes their
        // place. With no points they stay inverted.
        _bounds = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const Vec2& v : _points)
            _bounds = Union(_bounds, Box{v.x, v.y, v.x, v.y});
    }
    float Distance(Vec2 p) const override
    {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        const size_t n = _points.size();
        // j trails i and starts at the last point, so the closing edge from last to first is
        // included. With no points the loop never runs and Distance returns float max.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = _points[i], b = _points[j];
            best = std::min(best, SegmentDistance(p, a, b));
            // Even-odd rule: the flag flips for each edge that crosses p's row to the right of p.
            // The straddle test rules out flat edges, so the division never has a zero
            // denominator.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        // The magnitude is the nearest edge over all edges, and the crossing parity gives the
        // sign.
        return inside ? -best : best;
    }
    Box Bounds() const override { return _bounds; }

private:
    std::vector<Vec2> _points;
    Box _bounds;
};

// The union of axis-aligned or slanted segments as boxes of the line's width.
class PolylineShape : public Shape {
public:
    PolylineShape(std::vector<Vec2> points, float width) : _points(std::move(points)), _half(width * 0.5f)
    {
        _bounds = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const Vec2& v : _points)
            _bounds = Union(_bounds, Box{v.x, v.y, v.x, v.y});
        // Growing by the half width covers the caps, which reach half the width past each end
        // point.
        _bounds = _bounds.Grown(_half);
    }
    float Distance(Vec2 p) const override
    {
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < _points.size(); ++i) {
            // Distance to the segment's box, extended by half the width at both ends.
            const Vec2 a = _points[i], b = _points[i + 1];
            const Vec2 axis = Normalised(b - a);
            const Vec2 normal{-axis.y, axis.x};
            const Vec2 mid = (a + b) * 0.5f;
            // q.x is how far p lies beyond the segment's half-length plus the cap, and q.y how far
            // it lies beyond the half width. For (0,0)-(10,0) with width 2, the point (12,0) gives
            // q (1,-1) and a distance of 1.
            const Vec2 q{std::fabs(Dot(p - mid, axis)) - (Length(b - a) * 0.5f + _half),
                         std::fabs(Dot(p - mid, normal)) - _half};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            best = std::min(best, Length(outside) + std::min(std::max(q.x, q.y), 0.0f));
        }
        // The minimum over the segments makes their union. With fewer than two points the result
        // is float max.
        return best;
    }
    Box Bounds() const override { return _bounds; }

private:
    std::vector<Vec2> _points;
    float _half;
    Box _bounds;
};

class ArcShape : public Shape {
public:
    ArcShape(Vec2 c, float r, float w, float from, float to) : _c(c), _r(r), _half(w * 0.5f), _from(from), _to(to) {}
    float Distance(Vec2 p) const override
    {
        const Vec2 d = p - _c;
        float angle = std::atan2(d.y, d.x);
        // atan2 gives an angle in (-π, π], and full turns are added until it is not below _from.
        // Points whose angle then falls within [_from, _to] measure to the ring; the others
        // measure to the nearer end point, which gives round caps.
        while (angle < _from)
            angle += 2.0f * kPi;
        if (angle <= _to)
            return std::fabs(Length(d) - _r) - _half;
        const Vec2 a = _c + Vec2{std::cos(_from), std::sin(_from)} * _r;
        const Vec2 b = _c + Vec2{std::cos(_to), std::sin(_to)} * _r;
        return std::min(Length(p - a), Length(p - b)) - _half;
    }
    Box Bounds() const override
    {
        // The box is the full ring's box whatever span the arc covers.
        const float r = _r + _half;
        return {_c.x - r, _c.y - r, _c.x + r, _c.y + r};
    }

private:
    Vec2 _c;
    float _r, _half, _from, _to;
};

enum class Combine { Unite, Subtract, Intersect };

class CombinedShape : public Shape {
public:
    CombinedShape(ShapePtr a, ShapePtr b, Combine how) : _a(std::move(a)), _b(std::move(b)), _how(how) {}
    float Distance(Vec2 p) const override
    {
        // min makes a union, max(a,-b) cuts b out of a, and max makes an intersection. The sign
        // and the zero edge are exact, but away from the edge the value can differ from the true
        // distance.
        const float da = _a->Distance(p), db = _b->Distance(p);
        switch (_how) {
        case Combine::Unite:
            return std::min(da, db);
        case Combine::Subtract:
            return std::max(da, -db);
        case Combine::Intersect:
            break;
        }
        return std::max(da, db);
    }
    // A difference or an intersection stays inside a, so a's box still covers it.
    Box Bounds() const override { return _how == Combine::Unite ? Union(_a->Bounds(), _b->Bounds()) : _a->Bounds(); }

private:
    ShapePtr _a, _b;
    Combine _how;
};

class InflatedShape : public Shape {
public:
    InflatedShape(ShapePtr s, float by) : _s(std::move(s)), _by(by) {}
    // A positive by grows the shape and a negative one shrinks it.
    float Distance(Vec2 p) const override { return _s->Distance(p) - _by; }
    // Shrinking leaves the child's box as it is, which still covers the smaller shape.
    Box Bounds() const override { return _s->Bounds().Grown(std::max(_by, 0.0f)); }

private:
    ShapePtr _s;
    float _by;
};

class TranslatedShape : public Shape {
public:
    TranslatedShape(ShapePtr s, Vec2 by) : _s(std::move(s)), _by(by) {}
    float Distance(Vec2 p) const override { return _s->Distance(p - _by); }
    Box Bounds() const override { return _s->Bounds().Moved(_by); }

private:
    ShapePtr _s;
    Vec2 _by;
};

class RoughShape : public Shape {
public:
    RoughShape(ShapePtr s, unsigned seed, float scale, float amount) : _s(std::move(s)), _noise(seed), _scale(scale), _amount(amount) {}
    float Distance(Vec2 p) const override
    {
        // For noise between 0 and 1 the offset runs from -amount to +amount, and Bounds grows by
        // amount to match.
        return _s->Distance(p) + (_noise.Fractal(p.x / _scale, p.y / _scale, 4) - 0.5f) * 2.0f * _amount;
    }
    Box Bounds() const override { return _s->Bounds().Grown(_amount); }

private:
    ShapePtr _s;
    ValueNoise _noise;
    float _scale, _amount;
};

class BakedShape : public Shape {
public:
    BakedShape(ShapePtr s, int width, int height)
        : _s(std::move(s)), _width(width), _height(height), _values(static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        // The shape is sampled once at every pixel centre (x+0.5, y+0.5), so width×height distance
        // calls happen up front in the constructor.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                _values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    _s->Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
    float Distance(Vec2 p) const override
    {
        // Bilinear lookup: removing 0.5 maps pixel centres onto grid indices. For p (3.75, 2.5), x
        // is 3 with tx 0.25, and y is 2 with ty 0.
        const float fx = p.x - 0.5f, fy = p.y - 0.5f;
        const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
        // Points outside the grid, or in its last row or column where there is no right or lower
        // neighbour, use the exact shape.
        if (x < 0 || y < 0 || x + 1 >= _width || y + 1 >= _height)
            return _s->Distance(p);
        const float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
        auto at = [&](int cx, int cy) { return _values[static_cast<size_t>(cy) * static_cast<size_t>(_width) + static_cast<size_t>(cx)]; };
        const float top = at(x, y) + (at(x + 1, y) - at(x, y)) * tx;
        const float bottom = at(x, y + 1) + (at(x + 1, y + 1) - at(x, y + 1)) * tx;
        return top + (bottom - top) * ty;
    }
    Box Bounds() const override { return _s->Bounds(); }

private:
    ShapePtr _s;
    int _width, _height;
    std::vector<float> _values;
};

} // namespace

ShapePtr Circle(Vec2 centre, float radius) { return std::make_shared<CircleShape>(centre, radius); }
ShapePtr Ellipse(Vec2 centre, float rx, float ry, float angle)
{
    return std::make_shared<EllipseShape>(centre, rx, ry, angle);
}
ShapePtr RoundedRect(const Box& box, float radius) { return std::make_shared<RoundedRectShape>(box, radius); }
ShapePtr Polygon(std::vector<Vec2> points) { return std::make_shared<PolygonShape>(std::move(points)); }
// Makes 2×points corners, alternating between the outer and inner radius, π/points apart. The
// first corner sits at angle-π/2, which is straight up with y downward.
ShapePtr Star(Vec2 centre, int points, float outer, float inner, float angle)
{
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float a = angle - kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        corners.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(corners));
}
ShapePtr Polyline(std::vector<Vec2> points, float width)
{
    return std::make_shared<PolylineShape>(std::move(points), width);
}
ShapePtr Arc(Vec2 centre, float radius, float width, float from, float to)
{
    return std::make_shared<ArcShape>(centre, radius, width, from, to);
}
ShapePtr Unite(ShapePtr a, ShapePtr b) { return std::make_shared<CombinedShape>(std::move(a), std::move(b), Combine::Unite); }
ShapePtr Subtract(ShapePtr from, ShapePtr cut)
{
    return std::make_shared<CombinedShape>(std::move(from), std::move(cut), Combine::Subtract);
}
ShapePtr Intersect(ShapePtr a, ShapePtr b)
{
    return std::make_shared<CombinedShape>(std::move(a), std::move(b), Combine::Intersect);
}
ShapePtr Inflate(ShapePtr shape, float by) { return std::make_shared<InflatedShape>(std::move(shape), by); }
ShapePtr Roughen(ShapePtr shape, unsigned seed, float scale, float amount)
{
    return std::make_shared<RoughShape>(std::move(shape), seed, scale, amount);
}
// The grid covers (0,0) to (width,height) in the shape's own coordinates, one sample per unit.
ShapePtr Bake(ShapePtr shape, int width, int height) { return std::make_shared<BakedShape>(std::move(shape), width, height); }
ShapePtr Translate(ShapePtr shape, Vec2 by) { return std::make_shared<TranslatedShape>(std::move(shape), by); }
