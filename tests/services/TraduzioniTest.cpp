// Localised texts: the device's language picks the translation (the desktop
// reads LC_ALL / LANG, the headless services hold a language), an unlisted
// language falls back to the first translation, a text widget translates
// itself from a shared text resource, and every player-facing text of the
// game carries the six shipped languages with glyphs in the game's font.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlatformServices.h"
#include "engine/Resources.h"
#include "platform/services/DesktopPlatformServices.h"
#include "render/TextMesh.h"
#include "render/text/Font.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"
#include "services/Traduzione_UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace vc {
namespace {

void Lingua(SystemLanguage l) {
  auto services = std::make_unique<PlatformServices>();
  services->language = l;
  Application::SetServices(std::move(services));
}

Traduzione T(SystemLanguage l, const char* testo, int resize = 0) {
  Traduzione t(l);
  t.testo = testo;
  t.resize = resize;
  return t;
}

class TraduzioniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Application::ResetForTests();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
};

TEST_F(TraduzioniTest, TheDevicesLanguagePicksTheTextAndAnUnlistedOneGetsTheFirst) {
  using L = SystemLanguage;
  StringaTradotta s;
  s.listaTraduzioni = {T(L::English, "Tap", 0), T(L::Italian, "Tocca", 40), T(L::Portuguese, "Toque", 36)};
  struct Case {
    L device;
    const char* text;
    int resize;
  };
  const Case cases[] = {
      {L::Italian, "Tocca", 40},  {L::Portuguese, "Toque", 36}, {L::English, "Tap", 0},
      {L::German, "Tap", 0},      // not listed: the first translation
      {L::Unknown, "Tap", 0},     // a locale nobody reads
  };
  for (const Case& c : cases) {
    Lingua(c.device);
    EXPECT_EQ(s.GetStringaTradotta(), c.text) << SystemLanguageName(c.device);
    EXPECT_EQ(s.GetResize(), c.resize) << SystemLanguageName(c.device);
  }
  // The first listed is the fallback, whichever language it is.
  StringaTradotta italiana;
  italiana.listaTraduzioni = {T(L::Italian, "Ciao"), T(L::English, "Hello")};
  Lingua(L::French);
  EXPECT_EQ(italiana.GetStringaTradotta(), "Ciao");
  // Debug: the asset's own language instead of the device's.
  italiana.debug = true;
  italiana.lingua = L::English;
  EXPECT_EQ(italiana.GetStringaTradotta(), "Hello");
  // No translations: an empty text and no size.
  StringaTradotta vuota;
  vuota.listaTraduzioni.clear();
  EXPECT_EQ(vuota.GetStringaTradotta(), "");
  EXPECT_EQ(vuota.GetResize(), 0);
}

TEST_F(TraduzioniTest, TheDesktopsLocaleIsTheDeviceLanguageOfTheGamesTexts) {
  auto testo = StringaTradotta::Carica("Testi/Race/Titolo");
  ASSERT_TRUE(testo);
  const char* saved = std::getenv("LANG");
  std::string restore = saved ? saved : "";
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* text;
  };
  const Case cases[] = {{nullptr, "de_DE.UTF-8", "RENNEN"}, {"fr_FR", "de_DE.UTF-8", "COURSE"},
                        {nullptr, "pt_BR.UTF-8", "CORRIDA"}, {nullptr, "es_ES", "CARRERA"},
                        {nullptr, "it_IT.UTF-8", "GARA"},    {nullptr, "ja_JP.UTF-8", "RACE"},
                        {nullptr, "C", "RACE"}};
  for (const Case& c : cases) {
    unsetenv("VERTICORA_LANGUAGE");
    unsetenv("LC_MESSAGES");
    c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
    setenv("LANG", c.lang, 1);
    Application::SetServices(std::make_unique<DesktopPlatformServices>());
    EXPECT_EQ(testo->GetStringaTradotta(), c.text) << (c.lcAll ? c.lcAll : "") << " " << c.lang;
  }
  unsetenv("LC_ALL");
  restore.empty() ? unsetenv("LANG") : setenv("LANG", restore.c_str(), 1);
}

TEST_F(TraduzioniTest, ATextWidgetTranslatesItselfAndWithoutAnAssetKeepsItsOwnList) {
  Lingua(SystemLanguage::German);
  // A UI text with a shared text resource: the German entry at its first frame.
  GameObject* etichetta = GameObject::Create("LabelCombo");
  Text* ui = etichetta->AddComponent<Text>();
  ui->SetText("COMBO");
  ui->SetFontSize(74);
  ASSERT_NE(Traduzione_UI::Aggiungi(etichetta, "Testi/Interfaccia/Combo"), nullptr);
  // A 3D text with its own translations, one of which resizes (3D texts keep their size).
  GameObject* cartello = GameObject::Create("Cartello");
  TextMesh* mesh = cartello->AddComponent<TextMesh>();
  auto* proprio = cartello->AddComponent<Traduzione_UI>();
  proprio->usaStringaGlobale = false;
  proprio->listaTraduzioni.listaElementi = {T(SystemLanguage::English, "Top"), T(SystemLanguage::German, "Gipfel", 90)};
  // Shared strings wanted, none given: a warning, and its own list serves.
  GameObject* orfano = GameObject::Create("Orfano");
  Text* orfanoUi = orfano->AddComponent<Text>();
  orfanoUi->SetFontSize(50);
  auto* senza = orfano->AddComponent<Traduzione_UI>();
  senza->listaTraduzioni.listaElementi = {T(SystemLanguage::English, "Alone"), T(SystemLanguage::German, "Allein", 0)};
  LogCapture log;
  Engine::Frame(1.0 / 60.0);
  EXPECT_EQ(ui->GetText(), "KOMBO");
  EXPECT_FLOAT_EQ(ui->FontSize(), 74);  // resize 0 keeps the widget's size
  EXPECT_EQ(mesh->GetText(), "Gipfel");
  EXPECT_EQ(orfanoUi->GetText(), "Allein");
  EXPECT_FLOAT_EQ(orfanoUi->FontSize(), 50);
  EXPECT_TRUE(log.Contains("TRADUZIONE Orfano non hai impostato l'asset di traduzione!"));

  // A translation with a size sets the UI text's size; debug pins English.
  senza->listaTraduzioni.listaElementi[1].resize = 64;
  senza->Traduci();
  EXPECT_FLOAT_EQ(orfanoUi->FontSize(), 64);
  senza->debug = true;
  senza->CambiaValoreDebug();
  senza->Traduci();
  EXPECT_EQ(orfanoUi->GetText(), "Alone");
}

// Every list of translations in the game's text content, with where it was found.
void Raccogli(const Json& j, const std::string& dove, std::vector<std::pair<std::string, Json>>& out) {
  if (j.is_object()) {
    if (auto it = j.find("listaTraduzioni"); it != j.end()) out.emplace_back(dove, *it);
    for (auto& [k, v] : j.items()) Raccogli(v, dove + "." + k, out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) Raccogli(j[i], dove + "[" + std::to_string(i) + "]", out);
  }
}

TEST_F(TraduzioniTest, EveryPlayerFacingTextHasTheSixLanguagesEnglishFirstAndGlyphsInTheFont) {
  const std::set<SystemLanguage> sei = {SystemLanguage::Italian, SystemLanguage::English, SystemLanguage::Spanish,
                                        SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Portuguese};
  const std::filesystem::path radice = std::filesystem::path(VERTICORA_SOURCE_DIR) / "content/Resources";
  std::vector<std::pair<std::string, Json>> liste;
  for (const char* cartella : {"Testi", "DatiTutorial", "DatiSkin"}) {
    ASSERT_TRUE(std::filesystem::is_directory(radice / cartella)) << cartella;
    for (auto& e : std::filesystem::recursive_directory_iterator(radice / cartella)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream f(e.path());
      std::string testo((std::istreambuf_iterator<char>(f)), {});
      auto j = ParseJson(testo, e.path().string());
      ASSERT_TRUE(j) << e.path();
      Raccogli(*j, std::filesystem::relative(e.path(), radice).string(), liste);
    }
  }
  ASSERT_GE(liste.size(), 28u);  // 4 game texts, 6 tutorial cards, 18 skin names at least
  const Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  ASSERT_FALSE(font->HasGlyph(U'\u65E5', FontFace::Bold));  // the font is cut to the shipped languages
  for (auto& [dove, lista] : liste) {
    SCOPED_TRACE(dove);
    std::vector<Traduzione> traduzioni = lista.get<std::vector<Traduzione>>();
    ASSERT_FALSE(traduzioni.empty());
    EXPECT_EQ(traduzioni.front().lingua, SystemLanguage::English);  // the fallback of every other device
    std::set<SystemLanguage> trovate;
    for (const Traduzione& t : traduzioni) {
      EXPECT_TRUE(trovate.insert(t.lingua).second) << "twice: " << SystemLanguageName(t.lingua);
      EXPECT_FALSE(t.testo.empty()) << SystemLanguageName(t.lingua);
      // Each character must be drawable (bold is what the game's labels use).
      std::u32string cp;
      for (size_t i = 0; i < t.testo.size();) {
        unsigned char c = static_cast<unsigned char>(t.testo[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < t.testo.size(); ++k) v = (v << 6) | (t.testo[i + k] & 0x3F);
        cp.push_back(v);
        i += n;
      }
      for (char32_t v : cp)
        EXPECT_TRUE(v == U'\n' || (font->HasGlyph(v, FontFace::Regular) && font->HasGlyph(v, FontFace::Bold)))
            << "no glyph U+" << std::hex << static_cast<uint32_t>(v) << " in \"" << t.testo << "\"";
    }
    for (SystemLanguage l : sei) EXPECT_TRUE(trovate.count(l)) << "missing " << SystemLanguageName(l);
  }
}

}  // namespace
}  // namespace vc
