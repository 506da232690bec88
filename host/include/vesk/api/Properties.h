//===- vesk/api/Properties.h - Properties and their values ----------------===//
#ifndef VESK_API_PROPERTIES_H
#define VESK_API_PROPERTIES_H

#include "vesk/api/Property.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/PropertyValues.h"

#endif // VESK_API_PROPERTIES_H
