// The command line: every option, and one clear line for each bad one.
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

// ParseOptions takes the argument words without a program name and returns a result that tests
// false on failure, with the reason written to the error string passed in. The tests here feed it
// word lists directly, so no process is started and no file named in the arguments has to exist.
// Accepted lists are checked field by field, refused ones by their message.
TEST(Options, ReadsEveryOption) {
  std::string error;
  auto o = ParseOptions({"--headless", "--frames", "120", "--screenshot", "a.png", "--input", "r.txt", "--record",
                         "w.txt", "--seed", "42", "--data", "d", "--prefs", "p.db", "--scene", "Menu", "--size",
                         "800x600", "--no-render", "--verbose", "--debug-overlay", "--renderer", "opengles2",
                         "--raster-cache", "none", "--server", "https://rt.example.com:8558/socket.io/"},
                        error);
  // Stops the test here on a refusal, since the checks below dereference the result.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_FALSE(o->render);
  EXPECT_EQ(o->frames, 120u);
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->input, "r.txt");
  EXPECT_EQ(o->record, "w.txt");
  EXPECT_EQ(o->seed, 42u);
  // The seed's presence is kept apart from its value, so a given seed can be told from the default
  // one.
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->prefs, "p.db");
  EXPECT_EQ(o->scene, "Menu");
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_TRUE(o->verbose);
  EXPECT_TRUE(o->debugOverlay);
  EXPECT_EQ(o->serverUrl, "https://rt.example.com:8558/socket.io/");
  // An empty argument list is valid too and yields the defaults; here it shows that the overlay
  // was turned on by its flag.
  EXPECT_FALSE(ParseOptions({}, error)->debugOverlay);
  EXPECT_EQ(o->renderer, "opengles2");
  EXPECT_EQ(o->rasterCache, "none");
  EXPECT_EQ(ParseOptions({}, error)->serverUrl, "");  // the configured server
}

TEST(Options, TheOutsideServicesTakeHttpAddressesOnly) {
  std::string error;
  auto o = ParseOptions({"--analytics", "http://127.0.0.1:8558/analytics/events", "--promotions",
                         "https://studio.example.com/promotions"},
                        error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->analyticsUrl, "http://127.0.0.1:8558/analytics/events");
  EXPECT_EQ(o->promotionsUrl, "https://studio.example.com/promotions");
  // A well-formed address is not enough: the file scheme is refused, and the message quotes both
  // the option and the value.
  EXPECT_FALSE(ParseOptions({"--promotions", "file:///etc/passwd"}, error));
  EXPECT_EQ(error, "--promotions: \"file:///etc/passwd\" is not an http:// or https:// address");
}

TEST(Options, AutoplayPlaysLevelOneUnlessALevelIsNamed) {
  std::string error;
  auto plain = ParseOptions({"--autoplay", "--report", "-"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_TRUE(plain->autoplay);
  EXPECT_EQ(plain->report, "-");
  // No level was given, so this 1 and the scene below come from the autoplay flag or the defaults.
  EXPECT_EQ(plain->level, 1);
  EXPECT_EQ(plain->scene, "Game");
  // The level comes before the flag here, so handling --autoplay must not overwrite a level
  // already read.
  auto named = ParseOptions({"--level", "4", "--autoplay"}, error);
  ASSERT_TRUE(named) << error;
  EXPECT_EQ(named->level, 4);
}

TEST(Options, RefusesBadOptionsWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    // Part of the message, matched by search, so the wording around it may change freely. "1x"
    // shows that trailing characters spoil a number, and "10x10" that a size of the right form can
    // still be refused for its values.
    const char* expected;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a positive whole number"},
      {{"--frames", "0"}, "--frames needs a positive whole number"},
      {{"--frames", "-3"}, "--frames needs a positive whole number"},
      {{"--seed", "1x"}, "--seed needs a whole number"},
      {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT"},
      {{"--fly"}, "unknown option \"--fly\""},
      {{"--report"}, "--report needs a value"},
      {{"--renderer"}, "--renderer needs a value"},
      {{"--raster-cache"}, "--raster-cache needs a value"},
      {{"--autoplay", "--input", "r.txt"}, "--autoplay and --input cannot be used together"},
      {{"--server"}, "--server needs a value"},
      {{"--server", "rt.example.com:8558"}, "--server: the address has no scheme"},
      {{"--server", "ftp://rt.example.com/"}, "--server: the scheme \"ftp\""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by the previous one cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ParseOptions(c.args, error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace app
