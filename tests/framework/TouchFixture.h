// A camera at the origin looking down +Z at a touch receiver 10 units ahead,
// on a 1024 × 2048 screen: pixel offsets are powers of two in screen units,
// so thresholds can be hit exactly. Frames last 1/16 s. Every touch and
// gesture event is wired as authored (AddPersistent) and written to `eventi`
// by name; onKeep is only counted.
#pragma once

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Touchable.h"
#include "render/Camera.h"
#include "render/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc::test {

class TouchFixture : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 16.0;
  static constexpr float kCentroX = 512, kCentroY = 1024;

  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Screen::SetSize(1024, 2048);
    GameObject* occhio = GameObject::Create("Camera");
    occhio->SetTag("MainCamera");
    camera = occhio->AddComponent<Camera>();
    area = GameObject::Create("Area");
    area->GetTransform()->SetPosition({0, 0, 10});
    collider = area->AddComponent<BoxCollider>(Vector3(100, 100, 1));
    touchable = area->AddComponent<Touchable>();
    Registra(*touchable);
  }
  void TearDown() override {
    Engine::ResetForTests();
    Screen::ResetForTests();
    Time::SetTimeScale(1);
  }

  void Registra(Touchable& t) {
    auto& e = t.eventiTocco;
    for (auto [lista, nome] : {std::pair{&e.onPress, "press"}, {&e.onEnter, "enter"}, {&e.onExit, "exit"},
                               {&e.onRelease, "release"}, {&e.onBeginDrag, "beginDrag"}, {&e.onDrag, "drag"},
                               {&e.onTap, "tap"}, {&e.onLongPress, "longPress"}, {&e.onSwipe, "swipe"},
                               {&e.onDoubleTap, "doubleTap"}, {&e.onCancel, "cancel"}}) {
      std::string n = nome;
      lista->AddPersistent([this, n](Tocco&) { eventi.push_back(n); });
    }
    e.onKeep.AddPersistent([this](Tocco&) { ++keep; });
    auto& g = t.eventiGestures;
    for (auto [lista, nome] : {std::pair{&g.onGestureBegin, "gestureBegin"}, {&g.onPinchBegin, "pinchBegin"},
                               {&g.onPinchChanged, "pinchChanged"}, {&g.onPanBegin, "panBegin"},
                               {&g.onPanChanged, "panChanged"}, {&g.onRotateBegin, "rotateBegin"},
                               {&g.onRotateChanged, "rotateChanged"}, {&g.onGestureEnd, "gestureEnd"},
                               {&g.onGestureCancel, "gestureCancel"}}) {
      std::string n = nome;
      lista->AddPersistent([this, n](Gesture&) { eventi.push_back(n); });
    }
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kDt);
  }
  static Vector3 Pixel(float dx, float dy = 0) { return {kCentroX + dx, kCentroY + dy, 0}; }

  Camera* camera = nullptr;
  GameObject* area = nullptr;
  BoxCollider* collider = nullptr;
  Touchable* touchable = nullptr;
  std::vector<std::string> eventi;
  int keep = 0;
};

}  // namespace vc::test
