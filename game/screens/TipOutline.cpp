/*
 * Tests whether a point lies inside an outline by comparing the areas of the triangles the point
 * makes with each edge against the outline's own area, both found by Heron's formula from side
 * lengths.
 */
#include "game/screens/TipOutline.h"

#include <cmath>

namespace {

float PointDistance(const Point& a, const Point& b)
{
    const float dx = static_cast<float>(a.x - b.x);
    const float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

float TriangleArea(const Point& a, const Point& b, const Point& c)
{
    const float ab = PointDistance(a, b);
    const float bc = PointDistance(b, c);
    const float ca = PointDistance(c, a);
    const float s = (ab + bc + ca) * 0.5f;
    const float product = s * (s - ab) * (s - bc) * (s - ca);
    // A point on an edge makes a flat triangle whose product may round to a
    // little below 0.
    return product > 0.0f ? std::sqrt(product) : 0.0f;
}

bool IsInsideOutline(const std::vector<Point>& outline, const Point& p)
{
    const std::size_t n = outline.size();
    if (n < 3)
        return false;
    float around = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        around += TriangleArea(outline[i], outline[(i + 1) % n], p);
    float own = 0.0f;
    for (std::size_t i = 1; i + 1 < n; ++i)
        own += TriangleArea(outline[0], outline[i], outline[i + 1]);
    // Example: for the square (0,0),(10,0),(10,10),(0,10), own is 100; the centre gives 4 × 25 =
    // 100, inside, while (20,5) gives 200, outside.
    return std::fabs(around - own) < 5.0f;
}
