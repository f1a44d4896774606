#pragma once

#include <vector>

#include "platform/Product.h"

// Everything the game sells, from content/tables/catalogue.json.
std::vector<ProductDefinition> LoadCatalogue();
