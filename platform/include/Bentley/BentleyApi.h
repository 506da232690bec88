// The Bentley base library in one include.
#pragma once

#include "Bentley/BeConsole.h"
#include "Bentley/Bentley.h"
#include "Bentley/BentleyAllocator.h"
#include "Bentley/DateTime.h"
#include "Bentley/RefCounted.h"
#include "Bentley/WString.h"
#include "Bentley/bvector.h"
