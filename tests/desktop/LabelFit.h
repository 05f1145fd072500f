/*
 * Gives window tests a shared check that goes through a screen's active, non-empty labels and
 * compares their preferred size with their box.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZuvTest {

// Every shown label under `screen` fits its box as the window draws it.
inline void ExpectLabelsFit(Engine::GameObject* screen) {
    for (Engine::UI::Text* text : screen->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty() || !text->gameObject()->activeInHierarchy()) continue;
        const Engine::Rect box = Engine::UI::RectTransform::Of(text->gameObject())->rect();
        EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject()->name() << ": " << text->text();
        // Width counts only for a single line; wrapped text is compared as 0 and judged by height.
        EXPECT_LE(text->GetLines().size() == 1 ? text->preferredWidth() : 0, box.width)
            << text->gameObject()->name() << ": " << text->text();
    }
}

}  // namespace ZuvTest
