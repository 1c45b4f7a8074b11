/*
 * Gives the tween tests a shared fixture on top of the common test base, with a helper for the
 * objects they animate.
 */
#pragma once
// The tween tests' fixture (see TestBase).
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestBase.h"

namespace eng::test {

class TweenTest : public testsupport::TestBase {
  protected:
    // Without a parent the object is created with a null one.
    static GameObject* Make(const std::string& name = "obj", GameObject* parent = nullptr) {
        return GameObject::Create(name, parent);
    }
};

}  // namespace eng::test
