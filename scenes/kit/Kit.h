#pragma once

// The screen kit: everything that screens are put together from. Each piece is a new child of `parent`, placed by its
// centre, in design pixels from the parent's centre with y up. `key` is an entry of the string tables.

#include "scenes/Sorting.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Screens.h"
#include "scenes/kit/Style.h"
#include "scenes/kit/Widgets.h"
