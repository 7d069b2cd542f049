// Shared set-up for the UI tests: a clean engine, a portrait screen and a
// helper to build UI objects.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace vc::uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Input::Reset();
    Screen::ResetForTests();
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    Engine::ResetForTests();
    Input::Reset();
    Screen::ResetForTests();
  }

  // A canvas at the reference resolution 1080 × 1920 (so canvas units are pixels).
  Canvas* MakeCanvas(const char* name = "Canvas") {
    GameObject* go = GameObject::Create(name);
    return go->AddComponent<Canvas>();
  }
  // A child rectangle: anchors, pivot, anchored position and size delta.
  RectTransform* MakeRect(const char* name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    GameObject* go = GameObject::Create(name, parent->GetTransform());
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  // Screen-space rectangle of a RectTransform (min x, min y, max x, max y).
  static Vector4 ScreenRectOf(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }
};

}  // namespace vc::uitest
