//===- vesk/api/Math.h - Geometry values of the host library --------------===//
#ifndef VESK_API_MATH_H
#define VESK_API_MATH_H

#include "vesk/api/MathUtil.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Transf.h"
#include "vesk/api/Vectors.h"

#endif // VESK_API_MATH_H
