/*
 * Edits and measures meshes held as flat index arrays, where one-based entries name points, a zero
 * ends a face and a negative entry hides the edge leaving its corner. Operations that rebuild
 * faces split the array with FacesOf, read corners with CornersOf, collect the new faces in a
 * FaceWriter and swap them in at the end, so the mesh keeps its old faces until Replace runs.
 * Normal indices are carried along only while HasParallelNormalIndices holds; otherwise a rebuild
 * drops them. Merging needs no faces: it shifts the indices past the entries already stored.
 */
#include "Geom/Polyface.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "geom/PlaneFrame.h"
#include "geom/PlanarTriangulation.h"

namespace Bentley {

namespace {

// One face of an index array: entries [begin, end), its terminator at end.
struct FaceSpan {
  size_t begin;
  size_t end;
  size_t Size() const { return end - begin; }
};

// The faces of a point-index array; entries after the last terminator form
// a last face.
std::vector<FaceSpan> FacesOf(const bvector<int>& indices) {
  // Only a run with entries becomes a face, so doubled zeros add none: 1 2 3 0 0 4 5 6 gives [0,
  // 3) and [5, 8).
  std::vector<FaceSpan> faces;
  size_t begin = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] == 0) {
      if (i > begin)
        faces.push_back(FaceSpan{begin, i});
      begin = i + 1;
    }
  }
  if (begin < indices.size())
    faces.push_back(FaceSpan{begin, indices.size()});
  return faces;
}

// Accepts either sign. Widening to long long first keeps the absolute value of the smallest int
// from overflowing.
bool InRange(int entry, size_t count) {
  return entry != 0 &&
         static_cast<size_t>(std::abs(static_cast<long long>(entry))) <= count;
}

// Needs an entry that InRange accepts, as a zero would wrap round to a huge position.
const DPoint3d& PointOf(const bvector<DPoint3d>& points, int entry) {
  return points[static_cast<size_t>(std::abs(entry)) - 1];
}

// One corner of a face being rebuilt: its signed point index and its normal
// index (0 when there is none).
struct Corner {
  int point;
  int normal;
};

// Collects rebuilt faces, then replaces the polyface's index arrays.
class FaceWriter {
public:
  explicit FaceWriter(bool withNormals) : m_withNormals(withNormals) {}

  void Add(const std::vector<Corner>& corners) {
    for (const Corner& c : corners) {
      m_points.push_back(c.point);
      if (m_withNormals)
        m_normals.push_back(c.normal);
    }
    m_points.push_back(0);
    if (m_withNormals)
      m_normals.push_back(0);
  }
  // A triangle of face corners a, b, c (positions into `face`); an edge that
  // is not an edge of the face is hidden.
  void AddTriangle(const std::vector<Corner>& face, size_t a, size_t b,
                   size_t c) {
    const size_t n = face.size();
    auto edgeCorner = [&](size_t from, size_t to) {
      Corner corner = face[from];
      const int index = std::abs(corner.point);
      // An edge belongs to the face only if it leads to the next corner, wrapping from last to
      // first. It then keeps its sign, so an edge hidden before stays hidden.
      corner.point = (to == (from + 1) % n) ? face[from].point : -index;
      return corner;
    };
    Add({edgeCorner(a, b), edgeCorner(b, c), edgeCorner(c, a)});
  }
  // Joins corner 0 to each edge that does not touch it. The quad 1 2 3 4 becomes 1 2 -3 0 and -1 3
  // 4 0, with the diagonal hidden on both sides. Fewer than three corners write nothing.
  void Fan(const std::vector<Corner>& face) {
    for (size_t i = 1; i + 1 < face.size(); ++i)
      AddTriangle(face, 0, i, i + 1);
  }
  // Comes last, since the swap empties the writer of its faces and makes existing FaceSpans
  // meaningless. Old normal indices that were not parallel cannot match the new corners, so they
  // are cleared and switched off.
  void Replace(PolyfaceHeader& polyface) {
    polyface.PointIndex().swap(m_points);
    if (m_withNormals) {
      polyface.NormalIndex().swap(m_normals);
    } else if (polyface.NormalIndex().Active()) {
      polyface.NormalIndex().clear();
      polyface.NormalIndex().SetActive(false);
    }
  }

private:
  bool m_withNormals;
  bvector<int> m_points;
  bvector<int> m_normals;
};

// Pass `withNormals` only when HasParallelNormalIndices holds, because one position is read from
// both arrays.
std::vector<Corner> CornersOf(const PolyfaceQuery& polyface,
                              const FaceSpan& face, bool withNormals) {
  std::vector<Corner> corners;
  corners.reserve(face.Size());
  for (size_t i = face.begin; i < face.end; ++i)
    corners.push_back(Corner{polyface.PointIndex()[i],
                             withNormals ? polyface.NormalIndex()[i] : 0});
  return corners;
}

// The entries must be in range. The result is not a unit vector: its length is twice the face's
// area.
DVec3d NewellNormalOfCorners(const bvector<DPoint3d>& points,
                             const std::vector<Corner>& corners) {
  std::vector<DPoint3d> loop;
  loop.reserve(corners.size());
  for (const Corner& c : corners)
    loop.push_back(PointOf(points, c.point));
  return geomdetail::NewellNormal(loop.data(), loop.size());
}

bool AllInRange(const std::vector<Corner>& corners, size_t pointCount) {
  for (const Corner& c : corners) {
    if (!InRange(c.point, pointCount))
      return false;
  }
  return true;
}

// The triangles of one face of more than three corners, in the face's plane;
// false when the face has no area or is not a simple polygon.
bool TriangulateFace(const bvector<DPoint3d>& points,
                     const std::vector<Corner>& face, FaceWriter& writer) {
  DVec3d normal = NewellNormalOfCorners(points, face);
  if (normal.Normalize() == 0.0)
    return false;
  const geomdetail::PlaneFrame frame =
      geomdetail::PlaneFrame::FromOriginAndNormal(
          PointOf(points, face[0].point), normal);
  planar::Loop loop;
  // Leads a triangle corner back to its face corner by exact projected coordinates, which works
  // because TriangulateSimpleLoop uses input vertices only. Where two corners project to the same
  // place, emplace keeps the first.
  std::map<std::pair<double, double>, size_t> positionOf;
  loop.reserve(face.size());
  for (size_t i = 0; i < face.size(); ++i) {
    DPoint2d p = frame.Project(PointOf(points, face[i].point));
    loop.push_back(p);
    positionOf.emplace(std::make_pair(p.x, p.y), i);
  }
  if (geomdetail::IsStrictlyConvex(loop)) {
    writer.Fan(face);
    return true;
  }
  std::vector<planar::Triangle> triangles;
  if (!planar::TriangulateSimpleLoop(loop, triangles))
    return false;
  for (const planar::Triangle& t : triangles) {
    size_t at[3];
    for (int k = 0; k < 3; ++k) {
      auto found = positionOf.find(std::make_pair(t[k].x, t[k].y));
      // Triangles added so far remain in the writer, so after false the caller must discard it.
      if (found == positionOf.end())
        return false;
      at[k] = found->second;
    }
    // The triangles are counter-clockwise in (u, v) and the frame's normal follows the face's
    // winding, so they turn the same way as the face.
    writer.AddTriangle(face, at[0], at[1], at[2]);
  }
  return true;
}

} // namespace

PolyfaceQuery::~PolyfaceQuery() = default;

size_t PolyfaceQuery::GetFaceCount() const {
  return FacesOf(m_pointIndex).size();
}

// Covers each stored point, whether or not a face uses it.
DRange3d PolyfaceQuery::PointRange() const {
  DRange3d range = DRange3d::NullRange();
  for (const DPoint3d& p : m_point)
    range.Extend(p);
  return range;
}

// The condition for reading both index arrays in step: equal length, with zeros at the same
// positions. One mismatch makes it false for the whole mesh.
bool PolyfaceQuery::HasParallelNormalIndices() const {
  if (!m_normalIndex.Active() || m_normalIndex.size() != m_pointIndex.size())
    return false;
  for (size_t i = 0; i < m_pointIndex.size(); ++i) {
    if ((m_pointIndex[i] == 0) != (m_normalIndex[i] == 0))
      return false;
  }
  return true;
}

PolyfaceHeaderPtr PolyfaceHeader::CreateVariableSizeIndexed() {
  PolyfaceHeaderPtr polyface = new PolyfaceHeader();
  polyface->m_point.SetActive(true);
  polyface->m_pointIndex.SetActive(true);
  return polyface;
}

void PolyfaceHeader::CopyFrom(const PolyfaceQuery& source) {
  PolyfaceQuery::operator=(source);
}

PolyfaceHeaderPtr PolyfaceHeader::Clone() const {
  PolyfaceHeaderPtr copy = new PolyfaceHeader();
  copy->CopyFrom(*this);
  return copy;
}

namespace {

/// `entry` moved past `offset` entries: away from zero by `offset`, a
/// face-ending zero staying zero.
inline int Shifted(int entry, int offset) {
  return entry == 0 ? 0 : entry > 0 ? entry + offset : entry - offset;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VESK_SHIFT_WITH_AVX2 1

/// Whether the processor runs AVX2 instructions (asked once).
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

/// Shifts the entries of `in` eight at a time into `out`, as the SSE2 steps
/// below do four at a time; answers how many it shifted.
__attribute__((target("avx2"))) std::size_t
ShiftEightsWithAvx2(const int* in, int* out, std::size_t count, int offset) {
  const __m256i shift = _mm256_set1_epi32(offset);
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i entries =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    // Each comparison gives all ones or all zeros, so the AND leaves the offset or 0. With offset
    // 10, the entries 3, -3 and 0 become 13, -13 and 0.
    const __m256i up =
        _mm256_and_si256(_mm256_cmpgt_epi32(entries, zero), shift);
    // AVX2 has only a greater-than comparison here, so the operands are swapped.
    const __m256i down =
        _mm256_and_si256(_mm256_cmpgt_epi32(zero, entries), shift);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_sub_epi32(_mm256_add_epi32(entries, up), down));
  }
  return i;
}
#endif

/// Appends the one-based signed indices \p from to \p to, each moved past
/// \p offset entries (a face-ending zero stays zero). One resize keeps the
/// vector's geometric growth when many meshes are merged into one.
void AppendShiftedIndices(bvector<int>& to, const bvector<int>& from,
                          int offset) {
  const std::size_t start = to.size(), count = from.size();
  to.resize(start + count);
  // Taken after the resize, which may move the storage.
  int* out = to.data() + start;
  const int* in = from.data();
  std::size_t i = 0;
#if defined(VESK_SHIFT_WITH_AVX2)
  // The loops share `i`, each starting where the last one stopped: 15 entries go as 8, 4 and 3
  // with AVX2, or as 12 and 3 without it.
  if (HasAvx2())
    i = ShiftEightsWithAvx2(in, out, count, offset);
#endif
#if defined(__SSE2__)
  // Four entries at a time: entry + (offset where entry > 0)
  // - (offset where entry < 0), the same sums without a branch per entry.
  const __m128i shift = _mm_set1_epi32(offset);
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i entries =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i up = _mm_and_si128(_mm_cmpgt_epi32(entries, zero), shift);
    const __m128i down = _mm_and_si128(_mm_cmplt_epi32(entries, zero), shift);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_sub_epi32(_mm_add_epi32(entries, up), down));
  }
#endif
  for (; i < count; ++i)
    out[i] = Shifted(in[i], offset);
}

} // namespace

bool PolyfaceHeader::AddIfMatchedLayout(const PolyfaceQuery& other) {
  // Checked before any change, so a false answer leaves this mesh untouched.
  if (m_point.Active() != other.Point().Active() ||
      m_normal.Active() != other.Normal().Active() ||
      m_pointIndex.Active() != other.PointIndex().Active() ||
      m_normalIndex.Active() != other.NormalIndex().Active())
    return false;
  // The counts before appending are the offsets: with 8 points here, the other mesh's index -3
  // becomes -11.
  const int pointOffset = static_cast<int>(m_point.size());
  const int normalOffset = static_cast<int>(m_normal.size());
  m_point.insert(m_point.end(), other.Point().begin(), other.Point().end());
  m_normal.insert(m_normal.end(), other.Normal().begin(), other.Normal().end());
  AppendShiftedIndices(m_pointIndex, other.PointIndex(), pointOffset);
  AppendShiftedIndices(m_normalIndex, other.NormalIndex(), normalOffset);
  return true;
}

// Takes one face without its terminator. In a mesh with normal indices, `normalIndices` must match
// `pointIndices` in length; otherwise the arrays stop being parallel and the next rebuild drops
// the normal indices.
void PolyfaceHeader::AddIndexedFacet(const bvector<int>& pointIndices,
                                     const bvector<int>* normalIndices) {
  m_pointIndex.insert(m_pointIndex.end(), pointIndices.begin(),
                      pointIndices.end());
  m_pointIndex.push_back(0);
  if (normalIndices != nullptr) {
    m_normalIndex.insert(m_normalIndex.end(), normalIndices->begin(),
                         normalIndices->end());
    m_normalIndex.push_back(0);
  }
}

// Drops each face of fewer than three corners, single points included. The stored points stay,
// even if no face uses them any more.
void PolyfaceHeader::RemoveTwoEdgeFacesFromVariableSizeOneBasedMesh() {
  const bool withNormals = HasParallelNormalIndices();
  FaceWriter writer(withNormals);
  for (const FaceSpan& face : FacesOf(m_pointIndex)) {
    if (face.Size() >= 3)
      writer.Add(CornersOf(*this, face, withNormals));
  }
  writer.Replace(*this);
}

bool PolyfaceHeader::Triangulate() {
  const bool withNormals = HasParallelNormalIndices();
  FaceWriter writer(withNormals);
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, withNormals);
    if (face.size() <= 3) {
      writer.Add(face);
    } else if (!AllInRange(face, m_point.size())) {
      // Without valid positions there is no plane to work in, so the face is split by corner order
      // alone.
      writer.Fan(face);
    } else if (!TriangulateFace(m_point, face, writer)) {
      // One failed face ends the call before Replace, so the mesh keeps all its old faces.
      return false;
    }
  }
  writer.Replace(*this);
  return true;
}

// Splits by corner order without looking at positions, so it fails only for a limit under 3. With
// a limit of 4, quads stay and a face of five corners becomes three triangles.
bool PolyfaceHeader::Triangulate(int maxPerFace) {
  if (maxPerFace < 3)
    return false;
  const bool withNormals = HasParallelNormalIndices();
  FaceWriter writer(withNormals);
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, withNormals);
    if (face.size() <= static_cast<size_t>(maxPerFace))
      writer.Add(face);
    else
      writer.Fan(face);
  }
  writer.Replace(*this);
  return true;
}

// Lets each corner vote on its normal by comparing it with the face's Newell normal. If three
// corners share a normal and one disagrees, that corner is moved to a flipped copy; if all
// disagree, the normal itself is flipped. Without `applyFixup` the mesh is unchanged and the
// annotations tell what would be done, one for each affected normal.
void PolyfaceHeader::FixupVertexNormalDirectionToFaceOrientation(
    bvector<WString>& annotations, bool applyFixup) {
  if (!HasParallelNormalIndices() || !m_normal.Active())
    return;
  // Pass 1: per normal, how many corners agree and disagree with their face.
  struct Votes {
    size_t agree = 0;
    size_t disagree = 0;
  };
  // Sized before copies are appended, so the last loop visits only the original normals.
  std::vector<Votes> votes(m_normal.size());
  std::vector<std::pair<size_t, bool>> corners; // (entry position, disagrees)
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, true);
    if (!AllInRange(face, m_point.size()))
      continue;
    const DVec3d faceNormal = NewellNormalOfCorners(m_point, face);
    for (size_t i = span.begin; i < span.end; ++i) {
      const int entry = m_normalIndex[i];
      if (!InRange(entry, m_normal.size()))
        continue;
      const size_t k = static_cast<size_t>(std::abs(entry)) - 1;
      // A product of zero counts as agreement, so a face without area never votes against a
      // normal.
      const bool disagrees = m_normal[k].DotProduct(faceNormal) < 0.0;
      (disagrees ? votes[k].disagree : votes[k].agree) += 1;
      corners.emplace_back(i, disagrees);
    }
  }
  // Pass 2: flip normals no corner agrees with; copy shared ones.
  std::map<size_t, int> flippedCopy;
  for (const auto& [position, disagrees] : corners) {
    if (!disagrees)
      continue;
    const size_t k = static_cast<size_t>(std::abs(m_normalIndex[position])) - 1;
    if (votes[k].agree == 0)
      continue;
    auto found = flippedCopy.find(k);
    if (found == flippedCopy.end()) {
      if (applyFixup) {
        DVec3d copy = m_normal[k];
        copy.Negate();
        m_normal.push_back(copy);
      }
      // After the push_back the size is the copy's one-based index. The entry lets later corners
      // share the copy and keeps the annotation from repeating.
      found = flippedCopy.emplace(k, static_cast<int>(m_normal.size())).first;
      annotations.push_back(
          WString(L"normal copied and flipped to agree with its faces"));
    }
    if (applyFixup)
      m_normalIndex[position] = found->second;
  }
  for (size_t k = 0; k < votes.size(); ++k) {
    if (votes[k].disagree > 0 && votes[k].agree == 0) {
      if (applyFixup)
        m_normal[k].Negate();
      annotations.push_back(WString(L"normal flipped to agree with its faces"));
    }
  }
}

// Corner 0 stays first and the rest follow backwards, each hidden mark moving with its edge: 1 2
// -3 4 becomes 1 -4 3 2, the edge between 3 and 4 still hidden. The normals are negated to match
// the new winding.
void PolyfaceHeader::ReverseIndicesAllFaces() {
  const bool withNormals = HasParallelNormalIndices();
  FaceWriter writer(withNormals);
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, withNormals);
    const size_t n = face.size();
    std::vector<Corner> reversed(n);
    for (size_t j = 0; j < n; ++j) {
      // The edge from new corner j to j + 1 was the edge that started at the
      // old corner before it.
      reversed[j] = face[(n - j) % n];
      const int index = std::abs(reversed[j].point);
      reversed[j].point = face[(2 * n - j - 1) % n].point < 0 ? -index : index;
    }
    writer.Add(reversed);
  }
  writer.Replace(*this);
  for (DVec3d& normal : m_normal)
    normal.Negate();
}

void PolyfaceHeader::TransformInPlace(const Bentley::Transform& transform) {
  transform.Multiply(m_point.data(), m_point.size());
  RotMatrix matrix = transform.Matrix();
  RotMatrix inverse;
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. A
  // matrix without an inverse leaves them as they are.
  if (inverse.InverseOf(matrix)) {
    RotMatrix normalMatrix;
    normalMatrix.TransposeOf(inverse);
    for (DVec3d& normal : m_normal) {
      normalMatrix.Multiply(normal);
      normal.Normalize();
    }
  }
  if (matrix.Determinant() < 0.0) {
    // A mirror reverses the faces' winding; reversing them back keeps each
    // face's winding and normals in agreement.
    for (DVec3d& normal : m_normal)
      normal.Negate();
    // This negates the normals again, cancelling the loop above: they keep their transformed
    // direction and only the winding changes.
    ReverseIndicesAllFaces();
  }
}

double PolyfaceHeader::SumFacetAreas() const {
  double sum = 0.0;
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, false);
    // Out-of-range faces are passed over; those under three corners add zero, as NewellNormal
    // returns for them.
    if (AllInRange(face, m_point.size()))
      sum += 0.5 * NewellNormalOfCorners(m_point, face).Magnitude();
  }
  return sum;
}

// Sums signed tetrahedra from the coordinate origin to each fan triangle. For a closed mesh the
// parts outside cancel, and the result is positive when faces run counter-clockwise seen from
// outside. An open mesh gives a value that depends on where the origin lies.
double PolyfaceHeader::SignedVolume() const {
  double sum = 0.0;
  for (const FaceSpan& span : FacesOf(m_pointIndex)) {
    std::vector<Corner> face = CornersOf(*this, span, false);
    if (face.size() < 3 || !AllInRange(face, m_point.size()))
      continue;
    const DPoint3d& a = PointOf(m_point, face[0].point);
    for (size_t i = 1; i + 1 < face.size(); ++i) {
      const DVec3d b = DVec3d::From(PointOf(m_point, face[i].point));
      const DVec3d c = DVec3d::From(PointOf(m_point, face[i + 1].point));
      // The triple product is six times a tetrahedron's volume: corners (1,0,0), (0,1,0), (0,0,1)
      // add 1, which the division below turns into 1/6.
      sum += DVec3d::From(a).DotProduct(DVec3d::FromCrossProduct(b, c));
    }
  }
  return sum / 6.0;
}

} // namespace Bentley
