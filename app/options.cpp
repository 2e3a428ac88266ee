/*
 * Turns the argument list into one Options record, or into nullopt and a one-line error at the
 * first argument it can't accept. ParseOptions walks the arguments once from left to right, and
 * the small parsers above it check numbers, sizes and insets. Rules that involve two options are
 * checked after the walk, since the options may come in either order. A repeated option that takes
 * a value overwrites the earlier one. Nothing is opened or started here; the file names and
 * addresses are only stored.
 */
#include "app/options.h"

#include <charconv>

#include "online/socketio/server_address.h"

namespace app {
namespace {

// Accepts decimal digits only, and the whole text must be the number. On false, `out` may already
// have changed, so callers must drop it.
bool ParseU64(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  // from_chars skips no blanks and takes no sign for an unsigned type, so "-5" and " 5" fail. A
  // number too large for 64 bits is reported through `ec`.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The end check refuses trailing characters: "12a" parses as 12 but stops at the "a".
  return ec == std::errc() && p == text.data() + text.size();
}

// Reads "WxH" split at the first lower-case x: "1280x720" gives 1280 and 720. In "1280x720x2" the
// second half is "720x2", which ParseU64 refuses.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  uint64_t a = 0, b = 0;
  if (!ParseU64(text.substr(0, x), a) || !ParseU64(text.substr(x + 1), b)) return false;
  // Both bounds are inclusive, and they also make the casts to int below lossless.
  if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

/// "L,T,R,B", each 0..4096.
bool ParseInsets(const std::string& text, std::array<int, 4>& out) {
  // Filled first and copied out at the end, so a bad third number leaves the caller's insets
  // untouched.
  std::array<int, 4> v{};
  size_t start = 0;
  for (size_t i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    // A comma must follow the first three numbers and none may follow the fourth. "1,2,3" fails at
    // i = 2, where the comma is absent, and "1,2,3,4,5" fails at i = 3, where there is one.
    if ((comma == std::string::npos) != (i == 3)) return false;
    uint64_t n = 0;
    if (!ParseU64(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), n) || n > 4096)
      return false;
    v[i] = static_cast<int>(n);
    // After a trailing comma, `start` equals the text's length; substr still allows that and gives
    // "", which ParseU64 refuses. After the fourth number this wraps to 0, but the loop is over.
    start = comma + 1;
  }
  out = v;
  return true;
}

}  // namespace

// One string built from adjacent literals. Nothing ties it to ParseOptions, so an option added or
// renamed there has to be changed here by hand.
std::string UsageText() {
  return "usage: game [options]\n"
         "  --headless          no window (rendering goes offscreen)\n"
         "  --no-render         draw nothing (fastest headless runs)\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --input FILE        replay the input recorded in FILE\n"
         "  --record FILE       record the input of this run into FILE\n"
         "  --seed N            seed of the random sources\n"
         "  --data DIR          the game's data folder\n"
         "  --prefs FILE        preferences file (default: the user's data folder)\n"
         "  --scene NAME        scene to open (Sandbox: the developer sandbox)\n"
         "  --level N           play level N (default: the last unlocked level)\n"
         "  --autoplay [stars]  the built-in autopilot plays the level (stars: it fetches\n"
         "                      the level's three stars before the flag)\n"
         "  --report FILE       write a JSON summary of the run to FILE (- for standard output)\n"
         "  --trace FILE        write the hero's path, every object's end and their hash to FILE\n"
         "  --size WxH          window or offscreen size in pixels\n"
         "  --render-level N    draw level N whole into the PNG given by --out, then stop\n"
         "  --out FILE          the PNG of --render-level\n"
         "  --server URL        the realtime game server (http://, https://, ws:// or wss://)\n"
         "  --verbose           print the verbose log lines too (normally warnings and errors only)\n"
         "  --debug-overlay     draw colliders, the hero's state and the frame cost (F3 switches it)\n"
         "  --safe-area L,T,R,B screen pixels kept clear at each edge (a phone's notch, rounded corners)\n"
         "  --renderer NAME     the window's SDL renderer: software, opengl, opengles2, ...\n"
         "                      (default: chosen; the software one where OpenGL is not a GPU's)\n"
         "  --raster-cache DIR  keep rasterised pictures in DIR between runs (none: nowhere;\n"
         "                      default: the user's cache folder)\n"
         "  --content URL       update the content bundles from URL (ending with /): on the splash, with its\n"
         "                      progress line, or before the first scene when another one opens first\n"
         "  --remote-config URL fetch the remote configuration from URL at start\n"
         "  --analytics URL     send analytics events to the collection route URL\n"
         "  --promotions URL    show the house promotions listed at URL as the ads\n";
}

// --help only sets a flag and the walk goes on, so an unknown option after it still gives an
// error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    // Bound to the option's own element, so `a` still names the option after value() has moved `i`
    // on.
    const std::string& a = args[i];
    // Takes the next argument as the option's value. An empty one counts as absent, while one that
    // starts with dashes is taken as it stands.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // Moving `i` here keeps the loop from reading the value as an option of its own.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--no-render") o.render = false;
    else if (a == "--autoplay") {
      o.autoplay = true;
      // The word after --autoplay is optional, so it is consumed only when it is exactly "stars".
      // In "--autoplay --level 3" the walk goes on with --level.
      if (i + 1 < args.size() && args[i + 1] == "stars") {
        o.autoplayStars = true;
        ++i;
      }
    }
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--debug-overlay") o.debugOverlay = true;
    else if (a == "--report") { if (!value(o.report)) return std::nullopt; }
    else if (a == "--trace") { if (!value(o.trace)) return std::nullopt; }
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Zero is refused because frames == 0 in the record means to run until quit.
      if (!ParseU64(v, o.frames) || o.frames == 0) { error = "--frames needs a positive whole number, not \"" + v + "\""; return std::nullopt; }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseU64(v, o.seed)) { error = "--seed needs a whole number, not \"" + v + "\""; return std::nullopt; }
      // The default seed is 1, so the value alone can't tell "--seed 1" from no seed at all.
      o.seedGiven = true;
    } else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      uint64_t n = 0;
      if (!ParseU64(v, n) || n == 0 || n > 1000) { error = "--level needs a level number, not \"" + v + "\""; return std::nullopt; }
      o.level = static_cast<int>(n);
      // A level needs the game scene. Of --scene and --level, the later one decides the scene:
      // "--level 3 --scene Sandbox" keeps level 3 but names Sandbox.
      o.scene = "Game";
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) { error = "--size needs WIDTHxHEIGHT (64..8192), not \"" + v + "\""; return std::nullopt; }
    } else if (a == "--safe-area") {
      std::string v;
      if (!value(v)) return std::nullopt;
      if (!ParseInsets(v, o.safeArea)) { error = "--safe-area needs L,T,R,B in pixels, not \"" + v + "\""; return std::nullopt; }
    } else if (a == "--render-level") {
      uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      // Zero stands for "not given" in renderLevel, so it can't be asked for. The upper bound
      // keeps the cast within int.
      if (!ParseU64(v, n) || n == 0 || n > 100000) { error = "--render-level needs a level number, not \"" + v + "\""; return std::nullopt; }
      o.renderLevel = static_cast<int>(n);
    } else if (a == "--out") { if (!value(o.out)) return std::nullopt; }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
    else if (a == "--input") { if (!value(o.input)) return std::nullopt; }
    else if (a == "--record") { if (!value(o.record)) return std::nullopt; }
    else if (a == "--data") { if (!value(o.dataDir)) return std::nullopt; }
    else if (a == "--prefs") { if (!value(o.prefs)) return std::nullopt; }
    else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
    else if (a == "--renderer") { if (!value(o.renderer)) return std::nullopt; }
    else if (a == "--raster-cache") { if (!value(o.rasterCache)) return std::nullopt; }
    else if (a == "--server") {
      if (!value(o.serverUrl)) return std::nullopt;
      std::string why;
      // Parsed here only to refuse a bad address at once with the parser's reason; the record
      // keeps the text.
      if (!socketio::ParseServerAddress(o.serverUrl, &why)) { error = "--server: " + why; return std::nullopt; }
    }
    else if (a == "--content") { if (!value(o.contentUrl)) return std::nullopt; }
    else if (a == "--remote-config") { if (!value(o.remoteConfigUrl)) return std::nullopt; }
    else if (a == "--analytics" || a == "--promotions") {
      // Both options follow the same rule, so a reference picks the field and the check is written
      // once.
      std::string& url = a == "--analytics" ? o.analyticsUrl : o.promotionsUrl;
      if (!value(url)) return std::nullopt;
      // rfind with position 0 can match only at the start, which makes it a prefix test. It is
      // case-sensitive.
      if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        error = a + ": \"" + url + "\" is not an http:// or https:// address";
        return std::nullopt;
      }
    }
    else {
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  // Waits for the end of the walk, because --out may come after --render-level.
  if (o.renderLevel > 0 && o.out.empty()) {
    error = "--render-level needs --out FILE.png";
    return std::nullopt;
  }
  if (o.autoplay && !o.input.empty()) {
    error = "--autoplay and --input cannot be used together";
    return std::nullopt;
  }
  // The autopilot plays a level: level 1 unless one is named.
  if (o.autoplay && o.level == 0) {
    // This also replaces a scene given with --scene, as no level was named.
    o.level = 1;
    o.scene = "Game";
  }
  return o;
}

}  // namespace app
