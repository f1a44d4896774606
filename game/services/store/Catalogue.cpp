/*
 * Reads the products on sale from a content table into definitions, keeping the table's order,
 * each with the payouts listed under it.
 */
#include "game/services/store/Catalogue.h"

#include <algorithm>

#include "engine/storage/Content.h"

std::vector<ProductDefinition> LoadCatalogue() {
  std::vector<ProductDefinition> catalogue;
  for (const DataNode& node : Content::Load("tables/catalogue.json")["products"].Items()) {
    ProductDefinition product{.id = node["id"].Text(),
                              .storeSpecificId = node["storeId"].Text(),
                              .type = node["type"].Enum<ProductType>(),
                              .titleKey = node["title"].Text(),
                              .picture = node["picture"].Text(),
                              .listPrice = node["price"].Float()};
    // Tested before the product joins the list, so it cannot match itself. Of two products with
    // the same id, the second is the one reported.
    if (std::ranges::count(catalogue, product.id, &ProductDefinition::id) > 0) node["id"].Fail("used twice");
    for (const DataNode& payout : node.Items("payouts")) {
      product.payouts.push_back({payout["subtype"].Text(), payout["quantity"].Float()});
    }
    catalogue.push_back(std::move(product));
  }
  return catalogue;
}
