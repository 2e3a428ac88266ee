// Accent removal: marks dropped after decomposition, letters without a
// decomposition kept, invalid text left alone.
#include <gtest/gtest.h>

#include "foundation/app_utils.h"

namespace {

TEST(RemoveAccents, DropsNonSpacingMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Trần", "Tran"},
      {"Nguyễn Văn Đức", "Nguyen Van Đuc"},
      {"ĐẶNG", "ĐANG"},
      {"Café crème brûlée", "Cafe creme brulee"},
      {"Ångström", "Angstrom"},
      {"plain ascii 123", "plain ascii 123"},
      {"", ""},
      {"e\xCC\x81", "e"},  // e followed by a combining acute accent
      {"ﬁ", "ﬁ"},          // compatibility ligature: not decomposed by form D
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AppUtils::RemoveAccents(in), out) << in;
}

TEST(RemoveAccents, InvalidUtf8ComesBackUnchanged) {
  const std::string broken = "ab\xFF\xFE";
  EXPECT_EQ(AppUtils::RemoveAccents(broken), broken);
}

}  // namespace
