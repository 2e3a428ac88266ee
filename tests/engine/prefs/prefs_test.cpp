// The preferences store: kinds and defaults on both backends, reopening a
// file, transactions, where the file lives, and what happens to a file that
// is not a valid store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/engine.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs_files.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::ErrorLog;
using test::ScratchDir;

// Uses EXPECT because ASSERT works only in functions that return void. After a failure the caller
// therefore gets a null pointer.
std::unique_ptr<Prefs> OpenFile(const std::string& path) {
  auto opened = SqlitePrefs::Open(path);
  EXPECT_TRUE(opened.prefs) << path << ": " << opened.message;
  return std::move(opened.prefs);
}

EngineConfig ConfigFor(const std::string& prefsPath) {
  EngineConfig c;
  c.prefsPath = prefsPath;
  // Matters when prefsPath is empty: the default location then ends in testgame/prefs.db, as the
  // path cases below expect.
  c.appFolderName = "testgame";
  return c;
}

// Plain == would fail for NaN against NaN and would accept 0 for -0. Two NaNs match whatever their
// bits, and all other values must agree bit for bit.
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

// Sets an environment variable for the life of the object.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* old = getenv(name)) old_ = old;
    // A null value removes the variable for the object's life, which differs from setting it to an
    // empty string.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that did not exist before is removed again instead of being left empty, so later
  // cases start from the original environment.
  ~EnvOverride() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// --- kinds and defaults --------------------------------------------------------

constexpr int kIntDefault = -7;
// None of the cases writes this value or the int and string defaults, so reading one back proves
// that the getter found nothing of its kind.
constexpr float kFloatDefault = -7.5f;
constexpr const char* kStringDefault = "default";

// The three expected values start as the defaults, so a case fills in only the one for its own
// kind. The int case with 42 expects GetInt to give 42, GetFloat -7.5 and GetString "default": a
// value is never converted to another kind.
struct KindCase {
  const char* what;
  // The key that is read back, which can differ from the one written: the case-sensitivity case
  // writes "k" and looks for "K".
  std::string key;
  std::function<void(Prefs&)> write;
  PrefKind kind;
  int asInt = kIntDefault;
  float asFloat = kFloatDefault;
  std::string asString = kStringDefault;
};

std::vector<KindCase> KindCases() {
  // The explicit length 5 is needed because construction from the literal alone would stop at the
  // NUL and keep only "a".
  const std::string bytes("a\0b\xff\xfe", 5);  // embedded NUL, not UTF-8
  const std::string big(100'000, 'z');
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::denorm_min();
  // The lambdas capture the locals above by copy, since they run in the test after this function
  // has returned.
  return {
      {"missing key reads the defaults", "k", [](Prefs&) {}, PrefKind::None},
      {"int", "k", [](Prefs& p) { p.SetInt("k", 42); }, PrefKind::Int, 42},
      {"int minimum", "k", [](Prefs& p) { p.SetInt("k", INT_MIN); }, PrefKind::Int, INT_MIN},
      {"int maximum", "k", [](Prefs& p) { p.SetInt("k", INT_MAX); }, PrefKind::Int, INT_MAX},
      {"float", "k", [](Prefs& p) { p.SetFloat("k", 2.25f); }, PrefKind::Float, kIntDefault, 2.25f},
      {"float 0.1 exactly", "k", [](Prefs& p) { p.SetFloat("k", 0.1f); }, PrefKind::Float, kIntDefault, 0.1f},
      {"float denormal", "k", [tiny](Prefs& p) { p.SetFloat("k", tiny); }, PrefKind::Float, kIntDefault, tiny},
      {"float negative zero", "k", [](Prefs& p) { p.SetFloat("k", -0.f); }, PrefKind::Float, kIntDefault, -0.f},
      {"float infinity", "k", [inf](Prefs& p) { p.SetFloat("k", -inf); }, PrefKind::Float, kIntDefault, -inf},
      {"float NaN", "k", [nan](Prefs& p) { p.SetFloat("k", nan); }, PrefKind::Float, kIntDefault, nan},
      {"string", "k", [](Prefs& p) { p.SetString("k", "hello"); }, PrefKind::String, kIntDefault, kFloatDefault, "hello"},
      {"empty string is a value, not the default", "k", [](Prefs& p) { p.SetString("k", ""); }, PrefKind::String,
       kIntDefault, kFloatDefault, ""},
      {"string bytes kept exactly", "k", [bytes](Prefs& p) { p.SetString("k", bytes); }, PrefKind::String,
       kIntDefault, kFloatDefault, bytes},
      {"100 KB string", "k", [big](Prefs& p) { p.SetString("k", big); }, PrefKind::String, kIntDefault,
       kFloatDefault, big},
      {"numeric-looking string stays a string", "k", [](Prefs& p) { p.SetString("k", "12"); }, PrefKind::String,
       kIntDefault, kFloatDefault, "12"},
      {"int replaced by string", "k", [](Prefs& p) { p.SetInt("k", 5); p.SetString("k", "x"); }, PrefKind::String,
       kIntDefault, kFloatDefault, "x"},
      {"string replaced by float", "k", [](Prefs& p) { p.SetString("k", "x"); p.SetFloat("k", 1.5f); },
       PrefKind::Float, kIntDefault, 1.5f},
      {"float replaced by int", "k", [](Prefs& p) { p.SetFloat("k", 1.5f); p.SetInt("k", 3); }, PrefKind::Int, 3},
      {"deleted key", "k", [](Prefs& p) { p.SetInt("k", 5); p.DeleteKey("k"); }, PrefKind::None},
      {"deleting a missing key is harmless", "k", [](Prefs& p) { p.DeleteKey("k"); }, PrefKind::None},
      {"delete all", "k", [](Prefs& p) { p.SetInt("k", 5); p.SetString("other", "y"); p.DeleteAll(); },
       PrefKind::None},
      {"keys are exact, case included", "K", [](Prefs& p) { p.SetInt("k", 5); }, PrefKind::None},
      {"empty key", "", [](Prefs& p) { p.SetInt("", 9); }, PrefKind::Int, 9},
      {"unicode key", "cl\xc3\xa9/\xd0\xba", [](Prefs& p) { p.SetInt("cl\xc3\xa9/\xd0\xba", 4); }, PrefKind::Int, 4},
  };
}

// Asks through every getter, not just the one matching the kind, so a value leaking into another
// kind shows up. HasKey must agree with KindOf.
void ExpectReads(const Prefs& p, const KindCase& c) {
  EXPECT_EQ(p.KindOf(c.key), c.kind);
  EXPECT_EQ(p.HasKey(c.key), c.kind != PrefKind::None);
  EXPECT_EQ(p.GetInt(c.key, kIntDefault), c.asInt);
  float f = p.GetFloat(c.key, kFloatDefault);
  EXPECT_TRUE(SameFloat(f, c.asFloat)) << f << " vs " << c.asFloat;
  EXPECT_EQ(p.GetString(c.key, kStringDefault), c.asString);
}

TEST(Prefs, KindsAndDefaultsOnEveryBackend) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.what);
    {
      SCOPED_TRACE("memory");
      MemoryPrefs memory;
      c.write(memory);
      ExpectReads(memory, c);
    }
    // A new folder for each case, so that no key from an earlier case can satisfy or spoil this
    // one.
    ScratchDir dir;
    const std::string path = dir / "prefs.db";
    {
      SCOPED_TRACE("file");
      // The store closes at the end of this block, so the reopened one below has to get its values
      // from the file.
      auto file = OpenFile(path);
      c.write(*file);
      ExpectReads(*file, c);
    }
    {
      SCOPED_TRACE("file reopened");
      ExpectReads(*OpenFile(path), c);
    }
  }
}

TEST(Prefs, ReopenKeepsEveryKeyAndDeletion) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  {
    auto p = OpenFile(path);
    for (int i = 0; i < 200; ++i) p->SetInt("level_" + std::to_string(i), i * 3);
    // By now the loop has stored 21 under level_7 (7 * 3), so the deletion below removes a real
    // value; the last key, level_199, holds 199 * 3 = 597.
    p->SetString("name", "Ana");
    p->DeleteKey("level_7");
  }
  auto p = OpenFile(path);
  EXPECT_EQ(p->GetInt("level_199"), 597);
  EXPECT_FALSE(p->HasKey("level_7"));
  EXPECT_EQ(p->GetString("name"), "Ana");
}

// --- transactions --------------------------------------------------------------

TEST(Prefs, TransactionKeepsAllWritesOrNone) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  MemoryPrefs memory;
  auto file = OpenFile(path);
  // The cast gives both list elements the same type, which a braced list in a range-for needs.
  for (Prefs* p : {static_cast<Prefs*>(&memory), file.get()}) {
    SCOPED_TRACE(p->persistent() ? "file" : "memory");
    p->SetString("clear", "old");
    p->SetString("protected", "OLD");

    // The exception must come out of RunInTransaction after the rollback, not be swallowed by it.
    EXPECT_THROW(p->RunInTransaction([&] {
      p->SetString("clear", "new");
      p->SetString("protected", "NEW");
      p->SetInt("added", 1);
      throw std::runtime_error("crash between the writes");
    }), std::runtime_error);
    EXPECT_EQ(p->GetString("clear"), "old");
    EXPECT_EQ(p->GetString("protected"), "OLD");
    // A key first written inside the failed group has no old value to return to, so undoing it
    // means removing it.
    EXPECT_FALSE(p->HasKey("added"));

    p->RunInTransaction([&] {
      p->SetString("clear", "new");
      p->RunInTransaction([&] { p->SetString("protected", "NEW"); });  // joins the outer one
    });
    EXPECT_EQ(p->GetString("clear"), "new");
    EXPECT_EQ(p->GetString("protected"), "NEW");
  }
  // Closes the file store, so the checks after it show that both the undone and the kept group
  // look the same on disk.
  file.reset();
  auto reopened = OpenFile(path);
  EXPECT_EQ(reopened->GetString("protected"), "NEW");
  EXPECT_FALSE(reopened->HasKey("added"));
}

// --- where the store lives ---------------------------------------------------

TEST(Prefs, OpenPicksTheStoreFromThePath) {
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string prefsPath;
    std::optional<std::string> xdg;  // XDG_DATA_HOME, unset when empty
    std::string home;  // HOME
    std::string expectedFile;  // "" for the in-memory store
  };
  // Every path lies in the scratch folder, so even the cases that use the default location stay
  // out of the real home folder.
  const Case cases[] = {
      {"memory", ":memory:", std::nullopt, dir / "home", ""},
      {"XDG data folder", "", dir / "xdg", dir / "home", dir / "xdg/testgame/prefs.db"},
      {"relative XDG folder is ignored", "", "relative/xdg", dir / "home", dir / "home/.local/share/testgame/prefs.db"},
      {"no XDG folder", "", std::nullopt, dir / "home2", dir / "home2/.local/share/testgame/prefs.db"},
      {"explicit path, folders made", dir / "a/b/c/settings.db", std::nullopt, dir / "home", dir / "a/b/c/settings.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both variables must be set before OpenPrefs looks for the data folder. They are restored at
    // the end of each pass, so one case's folders don't carry over to the next.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    EnvOverride home("HOME", c.home.c_str());
    ErrorLog log;
    auto prefs = OpenPrefs(ConfigFor(c.prefsPath));
    prefs->SetInt("k", 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(prefs->persistent(), !c.expectedFile.empty());
    // The in-memory store has no file, so the checks below don't apply to it.
    if (c.expectedFile.empty()) continue;
    // The cast proves which backend was chosen and gives access to path(), which the test does not
    // reach through the Prefs interface.
    auto* file = dynamic_cast<SqlitePrefs*>(prefs.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), c.expectedFile);
    // Nothing created the parent folders beforehand, so an existing file also shows that opening
    // made them, a/b/c included.
    EXPECT_TRUE(fs::is_regular_file(c.expectedFile));
  }
}

TEST(Prefs, FileThatCannotBeMadeFallsBackToMemory) {
  ScratchDir dir;
  // A plain file stands where the path needs a folder, so creating prefs.db below it fails
  // whatever the user's permissions.
  test::WriteFileBytes(dir / "plain", "a file, not a folder");
  ErrorLog log;
  auto prefs = OpenPrefs(ConfigFor(dir / "plain/prefs.db"));
  EXPECT_FALSE(prefs->persistent());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("memory"), std::string::npos) << log.lines[0];
  prefs->SetInt("k", 3);
  EXPECT_EQ(prefs->GetInt("k"), 3);
  EXPECT_EQ(test::ReadFileBytes(dir / "plain"), "a file, not a folder");
}

// --- broken files ------------------------------------------------------------

std::string TruncatedDatabase(const ScratchDir& dir) {
  // The 400 values of 200 characters come to 80,000 bytes, so cutting the file in half loses many
  // pages while the start, with its valid header, remains. The inner block closes the store before
  // the bytes are read.
  const std::string path = dir / "full.db";
  {
    auto p = OpenFile(path);
    p->RunInTransaction([&] {
      for (int i = 0; i < 400; ++i) p->SetString("key" + std::to_string(i), std::string(200, 'x'));
    });
  }
  std::string bytes = test::ReadFileBytes(path);
  return bytes.substr(0, bytes.size() / 2);
}

// A sound SQLite file that even has a table called prefs, but with columns a and b. Finding the
// table name is therefore not enough to accept a file.
std::string ForeignDatabase(const ScratchDir& dir) {
  const std::string path = dir / "foreign.db";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return test::ReadFileBytes(path);
}

TEST(Prefs, BrokenFileIsMovedAsideAndTheStoreStartsEmpty) {
  ScratchDir scratch;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The damage ranges from no SQLite header at all, through a correct 16-byte header followed by
  // nonsense and a file missing its second half, to an intact database with the wrong columns.
  const Case cases[] = {
      {"text garbage", std::string(5000, 'g') + "not a database"},
      {"SQLite header, garbage pages", std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f')},
      {"truncated database", TruncatedDatabase(scratch)},
      {"database of another program", ForeignDatabase(scratch)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir / "prefs.db";
    test::WriteFileBytes(path, c.bytes);

    ErrorLog log;
    auto prefs = OpenPrefs(ConfigFor(path));
    ASSERT_TRUE(prefs->persistent());
    // key0 is the first key of the truncated database, so finding it would mean that the old
    // contents had been partly taken over.
    EXPECT_FALSE(prefs->HasKey("key0"));

    std::vector<std::string> aside;
    for (auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) aside.push_back(entry.path().string());
    // Exactly one match also means that no side file was moved along, since its name would start
    // the same way.
    ASSERT_EQ(aside.size(), 1u);
    const std::string kept = test::ReadFileBytes(aside[0]);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes instead of thousands of
    // raw bytes.
    EXPECT_TRUE(kept == c.bytes) << "kept " << kept.size() << " bytes of " << c.bytes.size();
    ASSERT_EQ(log.lines.size(), 1u);
    // The aside name begins with the same path, so the trailing space makes sure that the original
    // path is named on its own too.
    EXPECT_NE(log.lines[0].find(path + " "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(aside[0]), std::string::npos) << log.lines[0];

    prefs->SetInt("fresh", 1);
    prefs.reset();
    // The second start must find an ordinary store: the value is there and nothing is reported
    // again.
    ErrorLog quiet;
    EXPECT_EQ(OpenPrefs(ConfigFor(path))->GetInt("fresh"), 1);
    EXPECT_TRUE(quiet.lines.empty());
  }
}

TEST(Prefs, AsideNameTakesACounterAndSideFilesFollow) {
  ScratchDir dir;
  const std::string path = dir / "prefs.db";
  const int64_t utcMs = 1'709'618'828'000;  // 2024-03-05 06:07:08 UTC
  const std::string stem = path + ".corrupt-20240305T060708";
  // FreeAsideName only picks a name and creates nothing, so the test makes each file itself to get
  // the next one. The counter starts at 2, after the plain stem.
  EXPECT_EQ(FreeAsideName(path, utcMs), stem);
  test::WriteFileBytes(stem, "taken");
  EXPECT_EQ(FreeAsideName(path, utcMs), stem + "-2");
  test::WriteFileBytes(stem + "-2", "taken");
  EXPECT_EQ(FreeAsideName(path, utcMs), stem + "-3");

  test::WriteFileBytes(path, "main");
  // SQLite finds a log by the database's name plus "-wal", so the log has to be renamed to match
  // the moved file.
  test::WriteFileBytes(path + "-wal", "log");
  EXPECT_EQ(MoveAside(path, utcMs), stem + "-3");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + "-wal"));  // a fresh file must not replay the old log
  EXPECT_EQ(test::ReadFileBytes(stem + "-3-wal"), "log");
  // The file moved aside earlier keeps its contents, so a later move never replaces it.
  EXPECT_EQ(test::ReadFileBytes(stem), "taken");
}

}  // namespace
}  // namespace eng
