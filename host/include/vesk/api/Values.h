//===- vesk/api/Values.h - Value classes of the host library --------------===//
#ifndef VESK_API_VALUES_H
#define VESK_API_VALUES_H

#include "vesk/api/Color.h"
#include "vesk/api/CustomProperty.h"
#include "vesk/api/Time.h"
#include "vesk/api/Variant.h"
#include "vesk/api/ViewingData.h"

#endif // VESK_API_VALUES_H
