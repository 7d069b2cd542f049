/*
 * Builds the achievement and leaderboard screens from a stored record and the game's texts: one
 * canvas with a header over a scrolling list. Both Show functions call Open for the frame, then
 * AddRow from top to bottom, and fill each row with labels. Open has to come first, since it makes
 * the list that AddRow extends. A static slot holds the current screen; Open closes its occupant
 * and Close empties it. Text is set once, so later changes to the record do not reach an open
 * screen.
 */
#include "platform/services/GameServicesScreen.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/PointerEvents.h"
#include "render/ui/RectMask.h"
#include "render/ui/RectTransform.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace vc {

namespace {
const Color kBackdrop(0.06f, 0.07f, 0.16f, 1.0f);
const Color kHeader(0.16f, 0.20f, 0.45f, 1);
const Color kRow(1, 1, 1, 0.07f);
const Color kGold(1.0f, 0.78f, 0.22f, 1);
const Color kLocked(0.45f, 0.48f, 0.58f, 1);
const Color kWhite(1, 1, 1, 1);
const Color kSoft(0.78f, 0.82f, 0.95f, 1);

// On stretched anchors the size is added to the parent's, so a negative value is a margin: {-40,
// 0} with no offset leaves 20 units free at each side.
RectTransform* Box(const char* name, Transform* parent, Vector2 min, Vector2 max, Vector2 pivot, Vector2 position,
                   Vector2 size) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(name, parent));
  rt->SetAnchors(min, max);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* Panel(const char* name, Transform* parent, Vector2 min, Vector2 max, Vector2 position, Vector2 size,
             const Color& color, float radius = 0) {
  Image* i = Box(name, parent, min, max, {0.5f, 0.5f}, position, size)->GetGameObject()->AddComponent<Image>();
  i->SetColor(color);
  i->SetCornerRadius(radius);
  i->SetRaycastTarget(false);
  return i;
}

// A label filling its box: shrinks to fit (never below `minimo`), then ends with "…".
Text* Label(Transform* parent, const char* name, const std::string& text, float size, Vector2 min, Vector2 max,
            TextAnchor align, const Color& color, bool bold, Vector2 position = {0, 0}, Vector2 sizeDelta = {0, 0}) {
  Text* t = Box(name, parent, min, max, {0.5f, 0.5f}, position, sizeDelta)->GetGameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetBestFit(true, size * 0.6f, size);
  t->SetAlignment(align);
  t->SetColor(color);
  t->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
  t->SetRaycastTarget(false);
  return t;
}

class CloseButton : public Component, public IPointerClickHandler {
 public:
  explicit CloseButton(GameServicesScreen* screen) : screen_(screen) {}
  void OnPointerClick(PointerEventData&) override {
    if (GameServicesScreen* s = screen_.Get()) s->Close();
  }

 private:
  Ref<GameServicesScreen> screen_;
};

// Fills the first {0}, then the first {1}: with 3 and 12, "{0} / {1}" becomes "3 / 12". A
// placeholder missing from the format is passed over.
std::string Replace(std::string f, const std::string& a, const std::string& b) {
  if (auto p = f.find("{0}"); p != std::string::npos) f.replace(p, 3, a);
  if (auto p = f.find("{1}"); p != std::string::npos) f.replace(p, 3, b);
  return f;
}

Ref<GameServicesScreen>& CurrentSlot() {
  static Ref<GameServicesScreen> current;
  return current;
}

std::string Score(const GameServicesTexts::Entry* e, int64_t score) {
  return e && e->isTime ? GameServicesScreen::FormatTime(score) : std::to_string(score);
}
}  // namespace

// 6235 splits into 6235 / 6000 = 1 minute, 62 % 60 = 2 seconds and 35 hundredths. Negative input
// counts as 0, and minutes do not roll over into hours: 360000 gives "60:00.00".
std::string GameServicesScreen::FormatTime(int64_t h) {
  if (h < 0) h = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld:%02lld.%02lld", static_cast<long long>(h / 6000),
                static_cast<long long>(h / 100 % 60), static_cast<long long>(h % 100));
  return buf;
}

GameServicesScreen* GameServicesScreen::Current() { return CurrentSlot().Get(); }

GameServicesScreen* GameServicesScreen::Open(const GameServicesTexts& texts, const std::string& title) {
  // Closed before the new screen takes the slot, so at most one screen is current.
  if (GameServicesScreen* old = Current()) old->Close();
  GameObject* root = GameObject::Create("GameServicesScreen");
  SceneManager::DontDestroyOnLoad(root);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetReferenceResolution({720, 1280});
  canvas->SetMatchWidthOrHeight(0);
  canvas->SetSortingOrder(31000);  // over the game, under an advert
  GameServicesScreen* s = root->AddComponent<GameServicesScreen>();
  CurrentSlot().Reset(s);
  Transform* t = root->GetTransform();
  Image* backdrop = Panel("Backdrop", t, {0, 0}, {1, 1}, {0, 0}, {0, 0}, kBackdrop);
  backdrop->SetRaycastTarget(true);  // the game behind takes no touch
  Panel("Header", t, {0, 1}, {1, 1}, {0, -90}, {0, 180}, kHeader);
  // Offset -50 and width -180 leave 40 units at the left and 140 at the right; the close button
  // reaches 136 in from the right edge, so the two do not touch.
  Label(t, "Title", title, 54, {0, 1}, {1, 1}, TextAnchor::MiddleLeft, kWhite, true, {-50, -90}, {-180, 120});

  Image* close = Panel("Close", t, {1, 1}, {1, 1}, {-80, -90}, {112, 112}, Color(1, 1, 1, 0.16f), 56);
  close->SetRaycastTarget(true);
  close->GetGameObject()->AddComponent<CloseButton>(s);
  Label(close->GetTransform(), "X", "\xC3\x97", 64, {0, 0}, {1, 1}, TextAnchor::MiddleCenter, kWhite, true);
  Label(close->GetTransform(), "Label", texts.close, 1, {0, 0}, {0, 0}, TextAnchor::MiddleCenter, kWhite, false)
      ->GetGameObject()->SetActive(false);  // the name the input script taps by

  // The scrolling list under the header.
  RectTransform* viewport = Box("Viewport", t, {0, 0}, {1, 1}, {0.5f, 1}, {0, -200}, {-48, -230});
  // Fully transparent, so the backdrop shows between the rows. Its box starts 200 units down, 20
  // below the header, and ends 30 above the bottom edge.
  Image* area = viewport->GetGameObject()->AddComponent<Image>();
  area->SetColor(Color(0, 0, 0, 0));
  viewport->GetGameObject()->AddComponent<RectMask>();
  // Starts with no height; the pivot at the top makes it grow downwards as AddRow lengthens it.
  s->list_ = Box("List", viewport->GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  ScrollRect* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(s->list_);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  return s;
}

// Puts a row under the earlier ones and lengthens the list to match. The drawn row is 12 units
// shorter than the space it takes, which makes the gap: after a row of 90, drawn 78 high, the next
// starts at -90.
RectTransform* GameServicesScreen::AddRow(float height) {
  RectTransform* row = Box("Row", list_->GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -listHeight_}, {0, height - 12});
  Image* bg = row->GetGameObject()->AddComponent<Image>();
  bg->SetColor(kRow);
  bg->SetCornerRadius(28);
  bg->SetRaycastTarget(true);  // rows carry the list's drags
  listHeight_ += height;
  list_->SetSizeDelta({0, listHeight_});
  return row;
}

GameServicesScreen* GameServicesScreen::ShowAchievements(const GameServicesTexts& texts, const Json& record) {
  GameServicesScreen* s = Open(texts, texts.achievementsTitle);
  // A const record cannot add a missing key through [], so contains must come first. The
  // conditional yields a temporary, which the reference keeps alive until the function ends.
  const Json& stored = record.contains("achievements") ? record["achievements"] : Json::object();
  // A missing id, a value that is not an object or an absent flag counts as locked, so an entry
  // with steps alone is locked.
  auto unlocked = [&](const std::string& id) {
    return stored.contains(id) && stored[id].is_object() && stored[id].value("unlocked", false);
  };
  // Counted in a pass of its own, because the summary row is built before the achievements' rows.
  int count = 0;
  for (const auto& e : texts.achievements) count += unlocked(e.id);
  Transform* summary = s->AddRow(90)->GetTransform();
  Label(summary, "Summary", Replace(texts.unlockedFormat, std::to_string(count), std::to_string(texts.achievements.size())),
        40, {0, 0}, {1, 1}, TextAnchor::MiddleCenter, kGold, true, {0, 0}, {-40, 0});
  for (const auto& e : texts.achievements) {
    const bool on = unlocked(e.id);
    RectTransform* row = s->AddRow(150);
    Transform* rt = row->GetTransform();
    row->GetGameObject()->SetName(("Achievement_" + e.id).c_str());
    Image* badge = Panel("Badge", rt, {0, 0.5f}, {0, 0.5f}, {75, 0}, {96, 96}, on ? kGold : kLocked, 48);
    Label(badge->GetTransform(), "Mark", on ? "\xE2\x98\x85" : "?", 52, {0, 0}, {1, 1}, TextAnchor::MiddleCenter,
          on ? Color(0.35f, 0.2f, 0.02f, 1) : kWhite, true);
    // Title and detail meet at the row's middle, one aligned to the bottom of the upper half, the
    // other to the top of the lower. Both start 160 units in; the badge ends at 123.
    Label(rt, "Title", e.title, 38, {0, 0.5f}, {1, 1}, TextAnchor::LowerLeft, on ? kWhite : kSoft, true, {70, -4}, {-180, -10});
    Label(rt, "Detail", e.detail, 30, {0, 0}, {1, 0.5f}, TextAnchor::UpperLeft, kSoft, false, {70, 2}, {-180, -14});
  }
  return s;
}

// An empty id lists every board in the texts with its best; any other id shows that board alone.
// An id the texts do not list still opens, with the id as title and its scores as plain numbers.
GameServicesScreen* GameServicesScreen::ShowLeaderboard(const GameServicesTexts& texts, const Json& record,
                                                        const std::string& leaderboard) {
  auto entry = [&](const std::string& id) -> const GameServicesTexts::Entry* {
    for (const auto& e : texts.leaderboards)
      if (e.id == id) return &e;
    return nullptr;
  };
  const Json& boards = record.contains("leaderboards") ? record["leaderboards"] : Json::object();
  // Presence is what counts, not the value: a stored 0 is shown as a score.
  auto best = [&](const std::string& id) -> std::optional<int64_t> {
    if (boards.contains(id) && boards[id].is_number_integer()) return boards[id].get<int64_t>();
    return std::nullopt;
  };
  if (leaderboard.empty()) {
    GameServicesScreen* s = Open(texts, texts.leaderboardsTitle);
    for (const auto& e : texts.leaderboards) {
      RectTransform* row = s->AddRow(130);
      row->GetGameObject()->SetName(("Leaderboard_" + e.id).c_str());
      const auto b = best(e.id);
      Label(row->GetTransform(), "Title", e.title, 36, {0, 0}, {0.62f, 1}, TextAnchor::MiddleLeft, kWhite, true, {20, 0}, {-40, 0});
      Label(row->GetTransform(), "Best", b ? Score(&e, *b) : texts.noScore, 36, {0.62f, 0}, {1, 1}, TextAnchor::MiddleRight,
            b ? kGold : kSoft, true, {-20, 0}, {-40, 0});
    }
    return s;
  }
  const GameServicesTexts::Entry* e = entry(leaderboard);
  GameServicesScreen* s = Open(texts, e ? e->title : leaderboard);
  const auto b = best(leaderboard);
  Transform* top = s->AddRow(240)->GetTransform();
  Label(top, "BestLabel", texts.best, 34, {0, 0.6f}, {1, 1}, TextAnchor::MiddleCenter, kSoft, true, {0, -6}, {-40, -12});
  Label(top, "Best", b ? Score(e, *b) : texts.noScore, b ? 96 : 44, {0, 0}, {1, 0.62f}, TextAnchor::MiddleCenter,
        b ? kGold : kSoft, true, {0, 6}, {-40, -12});
  Transform* head = s->AddRow(80)->GetTransform();
  Label(head, "Table", texts.table, 32, {0, 0}, {1, 1}, TextAnchor::MiddleLeft, kSoft, true, {20, 0}, {-40, 0});
  const Json& tables = record.contains("tables") ? record["tables"] : Json::object();
  if (tables.contains(leaderboard) && tables[leaderboard].is_array()) {
    // A malformed entry is skipped before it takes a rank. The stored order is used as it is, so
    // whoever writes the table must keep it best first.
    int rank = 0;
    for (const Json& r : tables[leaderboard]) {
      if (!r.is_object() || !r.contains("score") || !r["score"].is_number_integer()) continue;
      Transform* row = s->AddRow(100)->GetTransform();
      ++rank;
      Label(row, "Rank", std::to_string(rank), 40, {0, 0}, {0.15f, 1}, TextAnchor::MiddleCenter, rank == 1 ? kGold : kWhite, true);
      Label(row, "Name", texts.you, 34, {0.15f, 0}, {0.6f, 1}, TextAnchor::MiddleLeft, kWhite, false);
      Label(row, "Score", Score(e, r["score"].get<int64_t>()), 40, {0.6f, 0}, {1, 1}, TextAnchor::MiddleRight, kWhite, true,
            {-20, 0}, {-40, 0});
    }
  }
  return s;
}

void GameServicesScreen::Close() {
  // Emptied only while it still names this screen, so closing a replaced one leaves its successor
  // registered.
  if (CurrentSlot().Get() == this) CurrentSlot().Reset(nullptr);
  Object::Destroy(GetGameObject());
}

}  // namespace vc
