// Facets of the solid primitives (rules in Geom/SolidPrimitive.h and
// Geom/PolyfaceConstruction.h).
//
// Every kind writes its faces so that each face's winding and normals agree
// and, for a closed solid, point outwards; a closed result that still
// encloses a negative volume is reversed as a whole.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Geom/PolyfaceConstruction.h"
#include "geom/Faceting.h"
#include "geom/PlaneFrame.h"
#include "geom/Rotation.h"

namespace Bentley {
namespace geomdetail {

namespace {

constexpr double kPi = 3.14159265358979323846;

DVec3d FaceNormal(const DPoint3d& a, const DPoint3d& b, const DPoint3d& c) {
  DVec3d n = DVec3d::FromCrossProduct(DVec3d::FromStartEnd(a, b),
                                      DVec3d::FromStartEnd(a, c));
  n.Normalize();
  return n;
}

// A quadrilateral a b c d (in winding order) as two triangles whose diagonal
// a-c is hidden, each with its own face normal; degenerate halves (an apex,
// a point on an axis) are left out by the writer.
void FlatQuad(MeshWriter& writer, const DPoint3d& a, const DPoint3d& b,
              const DPoint3d& c, const DPoint3d& d) {
  const int pa = writer.Point(a), pb = writer.Point(b), pc = writer.Point(c),
            pd = writer.Point(d);
  const int n1 = writer.Normal(FaceNormal(a, b, c));
  const int n2 = writer.Normal(FaceNormal(a, c, d));
  writer.Triangle({pa, pb, pc}, {n1, n1, n1}, {true, true, false});
  writer.Triangle({pa, pc, pd}, {n2, n2, n2}, {false, true, true});
}

// A convex plane ring as a fan facing `normal`.
void Fan(MeshWriter& writer, const std::vector<DPoint3d>& ring,
         const DVec3d& normal) {
  if (ring.size() < 3)
    return;
  const DVec3d winding = NewellNormal(ring.data(), ring.size());
  const bool forward = winding.DotProduct(normal) >= 0.0;
  const int n = writer.Normal(normal);
  const int first = writer.Point(ring[0]);
  for (size_t i = 1; i + 1 < ring.size(); ++i) {
    int b = writer.Point(ring[i]), c = writer.Point(ring[i + 1]);
    bool visible[3] = {i == 1, true, i + 2 == ring.size()};
    if (!forward) {
      std::swap(b, c);
      std::swap(visible[0], visible[2]);
    }
    writer.Triangle({first, b, c}, {n, n, n},
                    {visible[0], visible[1], visible[2]});
  }
}

bool FacetCone(const DgnConeDetail& cone, MeshWriter& writer) {
  DVec3d v0 = cone.vector0, v90 = cone.vector90;
  if (v0.Normalize() == 0.0 || v90.Normalize() == 0.0)
    return false;
  const DVec3d axis = DVec3d::FromStartEnd(cone.centerA, cone.centerB);
  const double rA = std::fabs(cone.radiusA), rB = std::fabs(cone.radiusB);
  if ((rA == 0.0 && rB == 0.0) || axis.MagnitudeSquared() == 0.0)
    return false;
  DVec3d planeNormal = DVec3d::FromCrossProduct(v0, v90);
  // The sections turn counter-clockwise about the direction from A to B,
  // so that the side faces wind outwards.
  const double turn = planeNormal.DotProduct(axis) >= 0.0 ? 1.0 : -1.0;
  const size_t steps = IPolyfaceConstruction::ArcStepCount(
      std::max(rA, rB), 2.0 * kPi, writer.Options());
  std::vector<DPoint3d> ringA, ringB;
  std::vector<DVec3d> sideNormals;
  for (size_t i = 0; i < steps; ++i) {
    const double t =
        turn * 2.0 * kPi * static_cast<double>(i) / static_cast<double>(steps);
    const DVec3d radial = DVec3d::FromSumOf(v0, std::cos(t), v90, std::sin(t));
    const DVec3d tangent =
        DVec3d::FromSumOf(v0, -std::sin(t) * turn, v90, std::cos(t) * turn);
    const DPoint3d a = DPoint3d::FromSumOf(cone.centerA, radial, rA);
    const DPoint3d b = DPoint3d::FromSumOf(cone.centerB, radial, rB);
    ringA.push_back(a);
    ringB.push_back(b);
    DVec3d normal =
        DVec3d::FromCrossProduct(tangent, DVec3d::FromStartEnd(a, b));
    normal.Normalize();
    sideNormals.push_back(normal);
  }
  for (size_t i = 0; i < steps; ++i) {
    const size_t j = (i + 1) % steps;
    const int a0 = writer.Point(ringA[i]), a1 = writer.Point(ringA[j]);
    const int b0 = writer.Point(ringB[i]), b1 = writer.Point(ringB[j]);
    const int n0 = writer.Normal(sideNormals[i]),
              n1 = writer.Normal(sideNormals[j]);
    writer.Triangle({a0, a1, b1}, {n0, n1, n1}, {true, true, false});
    writer.Triangle({a0, b1, b0}, {n0, n1, n0}, {false, true, true});
  }
  if (cone.capped) {
    DVec3d outA = axis, outB = axis;
    outA.Normalize();
    outB.Normalize();
    outA.Negate();
    // A section plane that is not perpendicular to the axis still closes
    // the solid; its facets face away from the other end.
    if (planeNormal.DotProduct(outB) < 0.0)
      planeNormal.Negate();
    DVec3d capA = planeNormal, capB = planeNormal;
    capA.Negate();
    if (rA > 0.0)
      Fan(writer, ringA, capA);
    if (rB > 0.0)
      Fan(writer, ringB, capB);
  }
  return writer.TriangleCount() > 0;
}

bool FacetBox(const DgnBoxDetail& box, MeshWriter& writer) {
  DPoint3d corners[2][4];
  for (int top = 0; top < 2; ++top) {
    const DPoint3d& origin = top ? box.topOrigin : box.baseOrigin;
    const double sx = top ? box.topX : box.baseX,
                 sy = top ? box.topY : box.baseY;
    const DPoint3d p0 = origin;
    const DPoint3d p1 = DPoint3d::FromSumOf(origin, box.vectorX, sx);
    const DPoint3d p2 = DPoint3d::FromSumOf(p1, box.vectorY, sy);
    const DPoint3d p3 = DPoint3d::FromSumOf(origin, box.vectorY, sy);
    corners[top][0] = p0;
    corners[top][1] = p1;
    corners[top][2] = p2;
    corners[top][3] = p3;
  }
  // Which way the base runs about the direction to the top decides the
  // winding of every face.
  const DVec3d up = DVec3d::FromStartEnd(box.baseOrigin, box.topOrigin);
  const bool baseCounterClockwise =
      NewellNormal(corners[0], 4).DotProduct(up) >= 0.0;
  auto quad = [&](const DPoint3d& a, const DPoint3d& b, const DPoint3d& c,
                  const DPoint3d& d) {
    if (baseCounterClockwise)
      FlatQuad(writer, a, b, c, d);
    else
      FlatQuad(writer, a, d, c, b);
  };
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    quad(corners[0][i], corners[0][j], corners[1][j], corners[1][i]);
  }
  if (box.capped) {
    quad(corners[0][0], corners[0][3], corners[0][2], corners[0][1]);
    quad(corners[1][0], corners[1][1], corners[1][2], corners[1][3]);
  }
  return writer.TriangleCount() > 0;
}

bool FacetSphere(const DgnSphereDetail& sphere, MeshWriter& writer) {
  const Transform& t = sphere.localToWorld;
  RotMatrix matrix = t.Matrix(), inverse;
  if (!inverse.InverseOf(matrix))
    return false;
  RotMatrix normalMatrix;
  normalMatrix.TransposeOf(inverse);
  // A mirroring matrix turns the outward winding inwards: the normals then
  // follow the winding, and the whole is reversed at the end.
  const double side = matrix.Determinant() < 0.0 ? -1.0 : 1.0;
  double radius = 0.0;
  for (int c = 0; c < 3; ++c)
    radius = std::max(radius, matrix.GetColumn(c).Magnitude());
  const size_t around =
      IPolyfaceConstruction::ArcStepCount(radius, 2.0 * kPi, writer.Options());
  const size_t rows = std::max<size_t>(
      2, IPolyfaceConstruction::ArcStepCount(radius, kPi, writer.Options()));
  auto corner = [&](size_t row, size_t column, int& point, int& normal) {
    const double phi =
        -kPi / 2 + kPi * static_cast<double>(row) / static_cast<double>(rows);
    const double theta = 2.0 * kPi * static_cast<double>(column % around) /
                         static_cast<double>(around);
    DPoint3d local = row == 0      ? DPoint3d{0, 0, -1}
                     : row == rows ? DPoint3d{0, 0, 1}
                                   : DPoint3d{std::cos(phi) * std::cos(theta),
                                              std::cos(phi) * std::sin(theta),
                                              std::sin(phi)};
    DVec3d n = DVec3d::From(local);
    normalMatrix.Multiply(n);
    n.Normalize();
    n.Scale(side);
    t.Multiply(local);
    point = writer.Point(local);
    normal = writer.Normal(n);
  };
  for (size_t row = 0; row < rows; ++row) {
    for (size_t column = 0; column < around; ++column) {
      int p[4], n[4];
      corner(row, column, p[0], n[0]);
      corner(row, column + 1, p[1], n[1]);
      corner(row + 1, column + 1, p[2], n[2]);
      corner(row + 1, column, p[3], n[3]);
      writer.Triangle({p[0], p[1], p[2]}, {n[0], n[1], n[2]},
                      {true, true, false});
      writer.Triangle({p[0], p[2], p[3]}, {n[0], n[2], n[3]},
                      {false, true, true});
    }
  }
  return writer.TriangleCount() > 0;
}

// The loops of a profile: a region's loops with the outer one running
// counter-clockwise about the region's normal and the holes clockwise, or
// the one open path. `closed` says which.
bool ProfileLoops(const CurveVector& profile, const IFacetOptions& options,
                  std::vector<bvector<DPoint3d>>& loops, bool& closed,
                  DVec3d& normal) {
  loops.clear();
  closed = profile.IsAnyRegionType();
  if (closed) {
    if (profile.IsUnionRegion()) {
      for (const ICurvePrimitivePtr& child : profile) {
        const CurveVector* part =
            child.IsValid() ? child->GetChildCurveVectorCP() : nullptr;
        if (part != nullptr && !StrokeRegionLoops(*part, options, loops))
          return false;
      }
    } else if (!StrokeRegionLoops(profile, options, loops)) {
      return false;
    }
    if (loops.empty())
      return false;
    normal = NewellNormal(loops[0].data(), loops[0].size());
    if (normal.Normalize() == 0.0)
      return false;
    for (size_t i = 1; i < loops.size(); ++i) {
      if (NewellNormal(loops[i].data(), loops[i].size()).DotProduct(normal) >
          0.0)
        std::reverse(loops[i].begin(), loops[i].end());
    }
    return true;
  }
  bvector<DPoint3d> path;
  for (const ICurvePrimitivePtr& primitive : profile) {
    if (primitive.IsValid())
      IPolyfaceConstruction::StrokePrimitive(*primitive, options, path);
  }
  if (path.size() < 2)
    return false;
  loops.push_back(std::move(path));
  normal = DVec3d::FromZero();
  return true;
}

// The side faces between two copies of the profile loops; the two maps give
// each profile point's copy at the near and at the far end.
template <class NearCopy, class FarCopy>
void SideFaces(MeshWriter& writer, const std::vector<bvector<DPoint3d>>& loops,
               bool closed, NearCopy nearCopy, FarCopy farCopy) {
  for (const bvector<DPoint3d>& loop : loops) {
    const size_t edges = closed ? loop.size() : loop.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
      const DPoint3d& a = loop[i];
      const DPoint3d& b = loop[(i + 1) % loop.size()];
      FlatQuad(writer, nearCopy(a), nearCopy(b), farCopy(b), farCopy(a));
    }
  }
}

bool FacetExtrusion(const DgnExtrusionDetail& extrusion, MeshWriter& writer) {
  std::vector<bvector<DPoint3d>> loops;
  bool closed = false;
  DVec3d normal;
  if (!ProfileLoops(*extrusion.baseCurve, writer.Options(), loops, closed,
                    normal))
    return false;
  const DVec3d v = extrusion.extrusionVector;
  if (v.MagnitudeSquared() == 0.0)
    return false;
  auto same = [](const DPoint3d& p) { return p; };
  auto shifted = [&](const DPoint3d& p) { return DPoint3d::FromSumOf(p, v); };
  // With the profile's outer loop counter-clockwise about its normal, side
  // faces from the base towards the top wind outwards when the vector
  // points along the normal.
  const bool alongNormal = !closed || normal.DotProduct(v) >= 0.0;
  if (alongNormal)
    SideFaces(writer, loops, closed, same, shifted);
  else
    SideFaces(writer, loops, closed, shifted, same);
  if (closed && extrusion.capped) {
    FlatPiece cap;
    if (TriangulateLoops(loops, cap)) {
      const Transform top = Transform::FromTranslation(DPoint3d{v.x, v.y, v.z});
      WriteFlat(writer, cap, alongNormal, nullptr);
      WriteFlat(writer, cap, !alongNormal, &top);
    }
  }
  return writer.TriangleCount() > 0;
}

bool FacetRotationalSweep(const DgnRotationalSweepDetail& sweep,
                          MeshWriter& writer) {
  std::vector<bvector<DPoint3d>> loops;
  bool closed = false;
  DVec3d normal;
  if (!ProfileLoops(*sweep.baseCurve, writer.Options(), loops, closed, normal))
    return false;
  DVec3d axis = sweep.axisDirection;
  if (axis.Normalize() == 0.0 || sweep.sweepAngle == 0.0 ||
      !std::isfinite(sweep.sweepAngle))
    return false;
  const double angle =
      std::max(-2.0 * kPi, std::min(2.0 * kPi, sweep.sweepAngle));
  const bool wholeTurn = std::fabs(angle) >= 2.0 * kPi - 1e-12;
  double radius = 0.0;
  DPoint3d centroid{0, 0, 0};
  size_t count = 0;
  for (const bvector<DPoint3d>& loop : loops) {
    for (const DPoint3d& p : loop) {
      radius =
          std::max(radius, p.Distance(AxisFoot(p, sweep.axisOrigin, axis)));
      centroid.Add(DVec3d::From(p));
      ++count;
    }
  }
  if (radius == 0.0)
    return false;
  centroid.Scale(1.0 / static_cast<double>(count));
  const size_t steps =
      IPolyfaceConstruction::ArcStepCount(radius, angle, writer.Options());
  // The direction the profile moves at its centroid plays the extrusion
  // vector's part in orienting the faces.
  const DVec3d motion = DVec3d::FromScale(
      DVec3d::FromCrossProduct(
          axis, DVec3d::FromStartEnd(AxisFoot(centroid, sweep.axisOrigin, axis),
                                     centroid)),
      angle > 0 ? 1.0 : -1.0);
  const bool alongNormal = !closed || normal.DotProduct(motion) >= 0.0;
  for (size_t j = 0; j < steps; ++j) {
    const double a0 =
        angle * static_cast<double>(j) / static_cast<double>(steps);
    const double a1 =
        (wholeTurn && j + 1 == steps)
            ? 0.0
            : angle * static_cast<double>(j + 1) / static_cast<double>(steps);
    auto nearCopy = [&](const DPoint3d& p) {
      return RotateAboutAxis(p, sweep.axisOrigin, axis, a0);
    };
    auto farCopy = [&](const DPoint3d& p) {
      return RotateAboutAxis(p, sweep.axisOrigin, axis, a1);
    };
    if (alongNormal)
      SideFaces(writer, loops, closed, nearCopy, farCopy);
    else
      SideFaces(writer, loops, closed, farCopy, nearCopy);
  }
  if (closed && sweep.capped && !wholeTurn) {
    FlatPiece cap;
    if (TriangulateLoops(loops, cap)) {
      // The end cap is the start cap turned by the sweep angle: turn its
      // corners the same way as the side faces' points.
      FlatPiece end = cap;
      for (auto& triangle : end.triangles) {
        for (DPoint3d& p : triangle)
          p = RotateAboutAxis(p, sweep.axisOrigin, axis, angle);
      }
      DPoint3d tip = DPoint3d::FromSumOf(sweep.axisOrigin, cap.normal);
      end.normal = DVec3d::FromStartEnd(
          RotateAboutAxis(sweep.axisOrigin, sweep.axisOrigin, axis, angle),
          RotateAboutAxis(tip, sweep.axisOrigin, axis, angle));
      end.normal.Normalize();
      WriteFlat(writer, cap, alongNormal, nullptr);
      WriteFlat(writer, end, !alongNormal, nullptr);
    }
  }
  return writer.TriangleCount() > 0;
}

} // namespace

bool FacetSolidPrimitive(const ISolidPrimitive& primitive, MeshWriter& writer) {
  bool made = false;
  bool closed = primitive.GetCapped();
  DgnConeDetail cone;
  DgnBoxDetail box;
  DgnSphereDetail sphere;
  DgnExtrusionDetail extrusion;
  DgnRotationalSweepDetail sweep;
  if (primitive.TryGetDgnConeDetail(cone)) {
    made = FacetCone(cone, writer);
  } else if (primitive.TryGetDgnBoxDetail(box)) {
    made = FacetBox(box, writer);
  } else if (primitive.TryGetDgnSphereDetail(sphere)) {
    made = FacetSphere(sphere, writer);
    closed = true;
  } else if (primitive.TryGetDgnExtrusionDetail(extrusion)) {
    made = FacetExtrusion(extrusion, writer);
    closed = closed && extrusion.baseCurve->IsAnyRegionType();
  } else if (primitive.TryGetDgnRotationalSweepDetail(sweep)) {
    made = FacetRotationalSweep(sweep, writer);
    const bool wholeTurn = std::fabs(sweep.sweepAngle) >= 2.0 * kPi - 1e-12;
    closed = (closed || wholeTurn) && sweep.baseCurve->IsAnyRegionType();
  }
  if (made && closed && writer.Mesh()->SignedVolume() < 0.0)
    writer.Mesh()->ReverseIndicesAllFaces();
  return made;
}

} // namespace geomdetail
} // namespace Bentley
