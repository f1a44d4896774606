#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"

// The whole game on a phone that has not been started yet. A test fails if an exception ended a routine or a handler.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override { EXPECT_THAT(phone.Exceptions(), testing::IsEmpty()); }

  Phone phone;
};
