/*
 * Turns the argument list into an Options record and checks, before the run starts, that its
 * output files can be written. ParseCommandLine walks argv once with a Parser, whose helpers
 * consume an option's value, test it and keep the first error; rules that span several options are
 * tested only after the walk, so their order on the line does not matter. Refusals come back to
 * the caller as text, and nothing is printed here. CheckOutputs is a second step that needs the
 * filled Options and the path of the settings store, and it does touch the disk: it opens each
 * named file briefly to see whether that works.
 */
#include "app/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace {
// Adjacent literals join into one string. The ranges, defaults and choices are written out by
// hand, so a change to a limit in ParseCommandLine or a default in Options has to be repeated
// here. There is no newline at the end because main prints the text with puts, which adds one.
constexpr const char* kHelp =
    "Usage: courtside [options]\n"
    "  --scene NAME       start in this scene (default: Privacy, or GameTennis with --mode)\n"
    "  --headless         no window, no audio, fixed time step, as fast as the machine goes\n"
    "  --autoplay         a bot plays the human's side\n"
    "  --seed N           make every random draw repeatable (0 to 4294967295; without it the\n"
    "                     seed is drawn at start-up and the log names it)\n"
    "  --frames N         stop after N frames (0 to 1000000000)\n"
    "  --fixed-step       every frame in a window advances the game by exactly 1/60 s, so\n"
    "                     --seed N --frames F --screenshot FILE draws the same picture\n"
    "  --seconds S        stop after S seconds of game time (0 to 1000000)\n"
    "  --data-dir DIR     keep settings and progress in DIR\n"
    "  --screenshot FILE  write the last rendered frame to FILE (PNG; needs a window)\n"
    "  --msaa N           multisampling: 0 off, else up to N samples (0 to 16, default 0)\n"
    "  --fps N            at most N frames a second (0 to 1000; default: the display's rate,\n"
    "                     else 60; 0: as fast as it goes)\n"
    "  --stats            print frame-time percentiles, CPU per frame, draw calls and\n"
    "                     triangles at the end of the run\n"
    "  --no-adaptive-resolution  keep the full resolution even if the start-up frame-rate\n"
    "                     test finds the machine slow\n"
    "  --dev              development mode: a frame-rate readout; K saves the screen at twice\n"
    "                     its size, Z, X or C freeze the game a moment after the stroke\n"
    "  --mode M           quick, training or tournament (as if chosen in the menu)\n"
    "  --format F         one-short-set, three-short-sets or three-full-sets (quick matches)\n"
    "  --difficulty D     opponent strength from 0 to 1 for quick matches and training\n"
    "  --skill S          the autoplay bot's skill from 0 to 1 (default 0.5)\n"
    "  --bot-style S      play (runs to the ball, the default) or still (stands where it is\n"
    "                     and presses by the cue alone)\n"
    "  --serves N         balls in a training session (1 to 100000, default 20); a simulation\n"
    "                     stops after the session\n"
    "  --log FILE         also append the log to FILE (every line)\n"
    "  --verbose          show the game's trace lines on the console, not only start-up\n"
    "                     facts, warnings and errors\n"
    "  --events FILE      write one JSON object per line for every announcement, score,\n"
    "                     stroke, scene request and the match end\n"
    "  --help             this text\n"
    "  --version          the version\n"
    "Keys: arrows or WASD move, Escape is back, F11 fullscreen, F12 saves a screenshot.\n"
    "Without a display: --headless, or SDL_VIDEODRIVER=offscreen, or xvfb-run.\n"
    "A refused option prints one line and exits with status 2.";

}  // namespace

// An argument as the one error line shows it: control characters escaped, a long one cut.
std::string ShownArgument(std::string_view v) {
    std::string out;
    // The limit counts input bytes, not output characters: 80 newlines come out as 320 characters.
    for (size_t i = 0; i < v.size() && i < 80; ++i) {
        // Where plain char is signed, bytes from 0x80 up would be negative and pass the test for
        // control characters. The cast lets UTF-8 text through unescaped.
        const unsigned char c = static_cast<unsigned char>(v[i]);
        if (c < 0x20 || c == 0x7F) {
            // An escape takes four characters and the terminator, so a newline becomes \x0a and
            // fits with room to spare.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return v.size() > 80 ? out + "..." : out;
}

namespace {
std::string Shown(std::string_view v) { return ShownArgument(v); }

// A cursor over argv together with the first error. The helpers return false on a refusal and
// leave the message in error; on success the cursor rests on the value just consumed, and the
// caller's loop steps past it.
struct Parser {
    Parser(int count, const char* const* values) : argc(count), argv(values) {}
    int argc;
    const char* const* argv;
    // Starts at 1 because argv[0] is the program's name.
    int i = 1;
    std::string error;

    // Keeps only the first message, and always returns false so that a helper can refuse with a
    // single return statement.
    bool Fail(const std::string& line) {
        if (error.empty()) error = line;
        return false;
    }
    // The option's value: present, not empty, and not the next option.
    bool Value(std::string_view option, const char* what, std::string& out) {
        if (i + 1 >= argc) return Fail(std::string(option) + " needs " + what);
        std::string_view v = argv[i + 1];
        if (v.empty()) return Fail(std::string(option) + " needs " + what + ", not an empty text");
        // Only a double dash counts as the next option. A value such as -5 passes here, so the
        // number helpers can refuse it with a message that names the range.
        if (v.size() >= 2 && v[0] == '-' && v[1] == '-')
            return Fail(std::string(option) + " needs " + what + " before " + Shown(v));
        // Moves on only once the value is accepted.
        ++i;
        out = v;
        return true;
    }
    // Decimal digits only, no sign, no spaces, inside [min, max].
    bool Whole(std::string_view option, unsigned long long min, unsigned long long max, unsigned long long& out) {
        std::string v;
        const std::string range = std::to_string(min) + " to " + std::to_string(max);
        if (!Value(option, ("a whole number from " + range).c_str(), v)) return false;
        // The largest 64-bit value, 18446744073709551615, has 20 digits. Longer text is refused
        // even if it is only padded with zeros.
        bool digits = v.size() <= 20;
        for (char c : v) digits = digits && c >= '0' && c <= '9';
        // strtoull sets errno on overflow but never clears it, so an old ERANGE would otherwise
        // refuse a good number.
        errno = 0;
        // Text that is not all digits gives 0 here, which may lie inside the range; that is why
        // the next test looks at digits separately.
        const unsigned long long n = digits ? std::strtoull(v.c_str(), nullptr, 10) : 0;
        if (!digits || errno == ERANGE || n < min || n > max)
            return Fail(std::string(option) + " takes a whole number from " + range + ", not '" + Shown(v) + "'");
        out = n;
        return true;
    }
    // A plain finite decimal number (digits, one point, an exponent) inside [min, max].
    bool Real(std::string_view option, double min, double max, double& out) {
        std::string v;
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", min, max);
        if (!Value(option, (std::string("a number from ") + range).c_str(), v)) return false;
        bool plain = true;
        // This character filter keeps out forms strtod would accept, such as inf, nan, hexadecimal
        // and leading spaces.
        for (char c : v) plain = plain && ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-');
        char* end = nullptr;
        const double d = plain ? std::strtod(v.c_str(), &end) : 0.0;
        // The filter still lets malformed text through: for 1e, strtod stops before the e, so end
        // is not at the terminator. 1e999 overflows to infinity and fails isfinite.
        if (!plain || end == v.c_str() || *end != '\0' || !std::isfinite(d) || d < min || d > max)
            return Fail(std::string(option) + " takes a number from " + range + ", not '" + Shown(v) + "'");
        out = d;
        return true;
    }
    // Matches the value exactly, case included, so Quick is not quick. The value is stored in out
    // before the comparison, so after a refusal out holds the refused text.
    bool OneOf(std::string_view option, std::initializer_list<const char*> choices, std::string& out) {
        std::string list;
        for (const char* c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
        if (!Value(option, ("one of " + list).c_str(), out)) return false;
        for (const char* c : choices)
            if (out == c) return true;
        return Fail(std::string(option) + " is one of " + list + ", not '" + Shown(out) + "'");
    }
};

// Opens the file for appending, as the run will; removes it again when it was made only here.
bool CanWrite(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    // Has to be asked before fopen, which creates a missing file. Append mode leaves the contents
    // of an existing one untouched.
    const bool existed = std::filesystem::exists(path, ec);
    FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}
}  // namespace

const char* HelpText() { return kHelp; }

// Writes into o as it goes, so after an Error outcome o may be partly filled and should not be
// used. Fields whose options are absent keep the defaults the caller passed in.
ParseResult ParseCommandLine(int argc, const char* const* argv, Options& o) {
    Parser p(argc, argv);
    bool ok = true;
    std::set<std::string> given;
    // Ends at the first refusal. Options with a value advance p.i once more inside Value.
    for (; ok && p.i < argc; ++p.i) {
        const std::string a = argv[p.i];
        unsigned long long n = 0;
        // Answers at once, so later arguments are not looked at, while a mistake earlier on the
        // line is reported instead.
        if (a == "--help" || a == "-h") return {ParseOutcome::Help, ""};
        if (a == "--version") return {ParseOutcome::Version, ""};
        // Given twice, which one was meant cannot be told.
        if (a.rfind("--", 0) == 0 && !given.insert(a).second) {
            ok = p.Fail(Shown(a) + " is given more than once");
            break;
        }
        if (a == "--scene") {
            ok = p.Value(a, "a scene name", o.scene);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--no-adaptive-resolution") {
            o.adaptiveResolution = false;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--seed") {
            ok = p.Whole(a, 0, 4294967295ull, n);
            o.seed = static_cast<unsigned>(n);
            // Lets the caller tell --seed 0 from no seed at all, since both leave the number 0.
            o.seeded = ok;
        } else if (a == "--frames") {
            ok = p.Whole(a, 0, 1000000000ull, n);
            o.frames = static_cast<long>(n);
        } else if (a == "--seconds") {
            ok = p.Real(a, 0, 1e6, o.seconds);
        } else if (a == "--data-dir") {
            ok = p.Value(a, "a folder", o.dataDir);
        } else if (a == "--msaa") {
            ok = p.Whole(a, 0, 16, n);
            o.msaa = static_cast<int>(n);
        } else if (a == "--fps") {
            ok = p.Whole(a, 0, 1000, n);
            o.fps = static_cast<int>(n);
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--mode") {
            ok = p.OneOf(a, {"quick", "training", "tournament"}, o.mode);
        } else if (a == "--format") {
            ok = p.OneOf(a, {"one-short-set", "three-short-sets", "three-full-sets"}, o.format);
        } else if (a == "--difficulty") {
            ok = p.Real(a, 0, 1, o.difficulty);
        } else if (a == "--skill") {
            ok = p.Real(a, 0, 1, o.skill);
        } else if (a == "--bot-style") {
            ok = p.OneOf(a, {"play", "still"}, o.botStyle);
        } else if (a == "--serves") {
            ok = p.Whole(a, 1, 100000, n);
            o.serves = static_cast<int>(n);
        } else if (a == "--log") {
            ok = p.Value(a, "a file name", o.logFile);
        } else if (a == "--events") {
            ok = p.Value(a, "a file name", o.events);
        } else if (a == "--screenshot") {
            ok = p.Value(a, "a file name", o.screenshot);
        } else {
            // Bare words end up here too, because there are no positional arguments.
            ok = p.Fail("unknown option '" + Shown(a) + "' (see --help)");
        }
    }
    if (ok && o.headless && !o.screenshot.empty())
        ok = p.Fail("--screenshot needs a rendered frame, and --headless renders none");
    // Headless, nobody can press anything: only a match the bot plays ends by itself.
    const bool botMatch = o.autoplay && (!o.mode.empty() || o.scene == "GameTennis");
    // Negative means the limit was not given, so --frames 0 counts as a limit and is accepted.
    if (ok && o.headless && !botMatch && o.frames < 0 && o.seconds < 0)
        ok = p.Fail("--headless would wait forever for a player: add --autoplay --mode quick (or training, "
                    "tournament), or --frames N, or --seconds S");
    if (!ok) return {ParseOutcome::Error, p.error};
    return {ParseOutcome::Run, ""};
}

namespace {
// Whether path names the store or one of its journal files: the same file when both exist (a
// link or another spelling of the path included), else the same path once made absolute.
bool IsStoreFile(const std::string& path, const std::string& store) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and tidies the rest, so
    // a file not yet created can still be compared. The error_code overloads report failures
    // without throwing.
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    // The empty suffix stands for the store itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string candidate = store + suffix;
        struct stat a {}, b {};
        if (::stat(path.c_str(), &a) == 0 && ::stat(candidate.c_str(), &b) == 0) {
            // Device and inode together identify a file, so a hard link under another name matches
            // as well.
            if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
            continue;
        }
        if (target == fs::weakly_canonical(fs::absolute(candidate, ec), ec)) return true;
    }
    return false;
}
}  // namespace

// Returns the message for the first bad file in the order of the table, or an empty string when
// all pass. An empty storePath skips the comparison with the store.
std::string CheckOutputs(const Options& o, const std::string& storePath) {
    const struct {
        const char* option;
        // A reference into o, so the table copies no paths and is valid only while o lives.
        const std::string& path;
    } outputs[] = {{"--screenshot", o.screenshot}, {"--events", o.events}, {"--log", o.logFile}};
    for (const auto& out : outputs) {
        if (out.path.empty()) continue;
        // Writing there would destroy the saved progress.
        if (!storePath.empty() && IsStoreFile(out.path, storePath))
            return std::string("refusing the ") + out.option + " file '" + Shown(out.path) +
                   "': it is the saved settings and progress";
        // Comes after the store test, so the store is never opened here. A missing parent folder
        // also ends in this refusal, as fopen does not create folders.
        if (!CanWrite(out.path)) return std::string("cannot write ") + out.option + " file '" + Shown(out.path) + "'";
    }
    return "";
}
