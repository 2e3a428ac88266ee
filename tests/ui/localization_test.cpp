// Translations: the shipped languages agree on their terms, Vietnamese keeps
// its diacritics, look-ups fall back to English and then to the key (warned
// once per key), FormatTerm fills the values, LocalizedText labels follow the
// chosen language, and upper-casing handles Vietnamese letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "engine/ui/ui_text.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "tests/ui/dialog_test_env.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/text_case.h"

namespace {

// Checks the translation tables and the text built from them. The plain tests read the shipped
// files directly or call a single function, while the fixture tests choose a language with
// AppUtils::SetLanguage and look terms up through Localization. Where a fixture test needs other
// tables, it writes them into its scratch data folder before its first look-up.
class LocalizationTest : public dialog_test::DialogTest {};

// Reads the shipped file itself, not the scratch copy. A missing or malformed file makes parse
// throw, which fails the calling test.
nlohmann::json Shipped(const std::string& code) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/translations/" + code + ".json");
  return nlohmann::json::parse(in);
}

TEST(ShippedTranslations, EveryLanguageHasEveryTermAndTheSamePlaceholders) {
  const nlohmann::json en = Shipped("en"), vi = Shipped("vi");
  for (const char* key : {"level", "timeout", "you_died", "get_reward_fail", "you_get_reward", "coins", "challenge",
                          "no_world_found", "pause", "resume", "restart", "home", "levels", "select_level", "revive",
                          "watch_video", "cancel", "ok", "next_level", "level_complete", "high_score", "score",
                          "game_over", "free", "shop", "leaderboard", "buy_heart", "need_heart", "sound", "music"})
    EXPECT_TRUE(en.contains(key)) << key;
  // The loop proves that vi holds each English term; the equal sizes checked after it rule out
  // extra ones. Together they make the two key sets the same.
  for (auto& [key, value] : en.items()) {
    // This has to be fatal: vi is const, and operator[] on a const json object must not be given a
    // missing key.
    ASSERT_TRUE(vi.contains(key)) << "vi lacks " << key;
    const std::string e = value.get<std::string>(), v = vi[key].get<std::string>();
    EXPECT_FALSE(v.empty()) << key;
    // Only presence is compared, so a translation may move a placeholder to another place in the
    // sentence.
    for (const char* mark : {"_key_1", "_key_2"})
      EXPECT_EQ(e.find(mark) == std::string::npos, v.find(mark) == std::string::npos) << key << " " << mark;
  }
  EXPECT_EQ(en.size(), vi.size()) << "vi has terms en lacks";
}

TEST_F(LocalizationTest, VietnameseTermsKeepTheirDiacritics) {
  // The language can be given by its name, as here, or by its code, as with "vi" below.
  AppUtils::SetLanguage("Vietnamese");
  EXPECT_EQ(Localization::CurrentLanguage(), "vi");
  EXPECT_EQ(Localization::GetTerm("resume"), "Tiếp tục");
  EXPECT_EQ(Localization::GetTerm("timeout"), "Hết giờ");
  AppUtils::SetLanguage("vi");
  EXPECT_EQ(Localization::GetTerm("restart"), "Chơi lại");
  AppUtils::SetLanguage("English");
  EXPECT_EQ(Localization::GetTerm("restart"), "Restart");
}

TEST_F(LocalizationTest, MissingTermsFallBackToEnglishThenToTheKeyWarnedOnce) {
  // "restart" is left out of vi and "no_such_term" out of both files, so the look-ups below reach
  // each step of the fallback in turn.
  data.Write("translations/vi.json", R"({"resume": "Tiếp tục"})");
  data.Write("translations/en.json", R"({"resume": "Resume", "restart": "Restart"})");
  AppUtils::SetLanguage("vi");
  dialog_test::ErrorCapture errors;
  EXPECT_EQ(Localization::GetTerm("resume"), "Tiếp tục");
  EXPECT_EQ(Localization::GetTerm("restart"), "Restart");
  EXPECT_EQ(Localization::GetTerm("no_such_term"), "no_such_term");
  EXPECT_EQ(Localization::GetTerm("no_such_term"), "no_such_term");
  // Two look-ups of the same missing key leave one line.
  EXPECT_EQ(errors.Count("no_such_term"), 1u);
  EXPECT_EQ(errors.Count("restart"), 0u) << "an English fallback is not an error";

  AppUtils::SetLanguage("Klingon");
  EXPECT_EQ(Localization::GetTerm("restart"), "Restart") << "an unknown language reads English";
}

TEST_F(LocalizationTest, FormatTermFillsBothValues) {
  // The inserted word is itself looked up first, so both the sentence and "coins" follow the
  // language.
  EXPECT_EQ(Localization::FormatTerm("you_get_reward", 150, Localization::GetTerm("coins")), "You got 150 coins");
  AppUtils::SetLanguage("vi");
  EXPECT_EQ(Localization::FormatTerm("you_get_reward", 150, Localization::GetTerm("coins")), "Bạn nhận được 150 xu");
  EXPECT_EQ(Localization::FormatTerm("num_video_watched", 1, 3), "Video 1/3");
}

TEST_F(LocalizationTest, ABrokenFileIsLoggedAndReadsAsEmpty) {
  // Invalid JSON counts as a table without terms, so "resume" comes from the English file and the
  // log names the broken one.
  data.Write("translations/vi.json", "{ nope");
  AppUtils::SetLanguage("vi");
  dialog_test::ErrorCapture errors;
  EXPECT_EQ(Localization::GetTerm("resume"), "Resume");
  EXPECT_EQ(errors.Count("vi.json"), 1u);
}

TEST_F(LocalizationTest, LocalizedTextShowsTheTermInTheLanguageOfEachOpening) {
  eng::GameObject* label = engine->activeScene().CreateObject("Label");
  // The label stays inactive until its term and case are set, because the text is filled in on
  // activation.
  label->SetActive(false);
  auto* text = label->AddBehaviour<eng::UiText>();
  auto* localized = label->AddBehaviour<LocalizedText>();
  localized->term = "restart";
  localized->upperCase = true;
  label->SetActive(true);
  EXPECT_EQ(text->text, "RESTART");
  AppUtils::SetLanguage("vi");
  // Switching off and on again makes the label read its term anew, now in Vietnamese.
  label->SetActive(false);
  label->SetActive(true);
  EXPECT_EQ(text->text, "CHƠI LẠI");
}

TEST_F(LocalizationTest, AnUnreadableStoredLanguageReadsAsTheDefaultWithOneLine) {
  // Routes the stored language through AntiCheatPref, so reading it includes deciphering.
  AppUtils::SetLanguageStore({
      [](const std::string& key, const std::string& def) { return AntiCheatPref::GetString(key, def); },
      [](const std::string& key, const std::string& value) { AntiCheatPref::SetString(key, value); },
  });
  const std::string damaged = "%%% not an enciphered text %%%";
  // Written straight to the prefs under the full key, past AntiCheatPref::SetString, so that
  // deciphering it fails.
  engine->prefs().SetString("anticheat_pref_language", damaged);
  GameManager::selectedLevel = 3;
  dialog_test::ErrorCapture errors;

  auto request = DialogGamePause::Create([](std::optional<int>) {});
  request->Show();
  Seconds(0.4f);
  ASSERT_TRUE(DialogGamePauseView::IsAwake());
  DialogGamePauseView* view = DialogGamePauseView::Instance();
  EXPECT_EQ(view->textTitle.As<eng::UiText>()->text, "Level 3");
  EXPECT_EQ(view->btnResume->FindChild("Label")->GetBehaviour<eng::UiText>()->text, "RESUME");
  EXPECT_EQ(Localization::GetTerm("restart"), "Restart");
  EXPECT_EQ(errors.Count("language"), 1u) << "one line, not one per text";
  // Falling back to the default must not overwrite what was stored.
  EXPECT_EQ(engine->prefs().GetString("anticheat_pref_language"), damaged) << "the stored value is kept";
  // An empty store takes the two functions out again, so later tests do not read the language
  // through them.
  AppUtils::SetLanguageStore({});
}

TEST_F(LocalizationTest, OnlyShippedLanguagesAreReadWhateverIsStored) {
  // A JSON file of terms outside the translations folder, which a stored
  // language must never reach.
  data.Write("secret.json", R"({"resume": "LEAKED"})");
  // Given without ".json", as a language code is. Put after the translations folder, "../secret"
  // and "translations/../../secret" both lead to the same secret.json, and this absolute path
  // names it directly.
  const std::string outside = (data.dir / "secret").string();
  for (const std::string& stored : {std::string("../secret"), std::string("translations/../../secret"), outside,
                                    std::string("Klingon")}) {
    // Clears the state left by the previous round, so each stored value is judged from a fresh
    // start.
    Localization::Reset();
    AppUtils::SetLanguage(stored);
    dialog_test::ErrorCapture errors;
    EXPECT_EQ(Localization::GetTerm("resume"), "Resume") << stored;
    EXPECT_EQ(Localization::CurrentLanguage(), "en") << stored;
    // Asking for the table by the stored name must not load it either.
    EXPECT_FALSE(Localization::HasTerm(stored, "resume")) << stored;
    EXPECT_LE(errors.lines.size(), 1u) << stored;
  }
}

TEST(SystemLanguage, IsTheLocaleLanguageWhenShippedElseEnglish) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* expected;
  };
  // LC_ALL wins over LANG, as "vi" over "en_US.UTF-8" shows, but an empty LC_ALL counts as unset.
  // Only the language part matters, whether "_" or "-" follows it, and French, which is not
  // shipped, gives English.
  const Case cases[] = {
      {nullptr, "vi_VN.UTF-8", "Vietnamese"}, {nullptr, "en_GB.UTF-8", "English"}, {nullptr, "fr_FR.UTF-8", "English"},
      {"vi", "en_US.UTF-8", "Vietnamese"},    {nullptr, "C", "English"},           {nullptr, nullptr, "English"},
      {"", "vi-VN", "Vietnamese"},
  };
  // Copies the value, since the pointer from getenv may not survive a later setenv, and keeps an
  // unset variable apart from an empty one.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto lcAll = saved("LC_ALL"), lcMessages = saved("LC_MESSAGES"), lang = saved("LANG");
  auto put = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  ::unsetenv("LC_MESSAGES");
  for (const Case& c : cases) {
    put("LC_ALL", c.lcAll);
    put("LANG", c.lang);
    EXPECT_EQ(Localization::SystemLanguage(), c.expected) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
  }
  // Puts the environment back for the tests that run later in this process; a variable that was
  // unset is unset again.
  put("LC_ALL", lcAll ? lcAll->c_str() : nullptr);
  put("LC_MESSAGES", lcMessages ? lcMessages->c_str() : nullptr);
  put("LANG", lang ? lang->c_str() : nullptr);
}

TEST(TextCase, UpperCasesVietnameseAndLeavesBrokenTextAlone) {
  EXPECT_EQ(ToUpperUtf8("tiếp tục đi"), "TIẾP TỤC ĐI");
  EXPECT_EQ(ToUpperUtf8("Level 3"), "LEVEL 3");
  // The byte 0xff never occurs in UTF-8. The whole text then comes back as it was, so even "ab"
  // stays in lower case.
  const std::string broken = "ab\xff";
  EXPECT_EQ(ToUpperUtf8(broken), broken);
}

}  // namespace
