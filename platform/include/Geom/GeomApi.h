// The geometry value types of BentleyGeom, in one include.
#pragma once

#include "Geom/ClipPlaneSet.h"
#include "Geom/CurvePrimitive.h"
#include "Geom/CurveVector.h"
#include "Geom/DEllipse3d.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/DSegment3d.h"
#include "Geom/FacetOptions.h"
#include "Geom/MSBsplineCurve.h"
#include "Geom/MSBsplineSurface.h"
#include "Geom/Polyface.h"
#include "Geom/PolyfaceConstruction.h"
#include "Geom/RotMatrix.h"
#include "Geom/SolidPrimitive.h"
#include "Geom/Transform.h"
