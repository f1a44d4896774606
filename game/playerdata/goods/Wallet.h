#pragma once

#include "game/data/GoodsTypes.h"

// The coin balance. Every change is saved, sent to the cloud and announced as "CoinUpdated".
namespace Wallet {

int Coin();
void SetCoin(int value);
void AddCoin(int value, ItemType source, int percentage = 0);
// The caller has made sure that the balance covers it.
void SubtractCoin(int value, ItemType source);

}  // namespace Wallet
