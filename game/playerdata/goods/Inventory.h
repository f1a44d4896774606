#pragma once

#include "game/data/BoardTypes.h"

// The counts of power-ups and supports. Every change is saved and sent to the cloud; a negative amount takes away.
namespace Inventory {

int GetPowerUpAmount(PowerUpType powerUpType);
int GetSupportAmount(SupportType supportType);
// Also announces "helperAmountText" and refreshes the power-up bar of a running level.
void PowerUpAmountAdd(PowerUpType powerUpType, int increaseAmount);
void SupportAmountAdd(SupportType supportType, int increaseAmount);

}  // namespace Inventory
