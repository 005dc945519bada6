/*
 * Turns a game record into sealed text and back. Write lays out the header, the heading lines, the
 * runs of frames and the moves, then a seal over all of it; Parse checks size, header and seal
 * before it takes the lines apart with Words. Both directions share the bound checks: Parse
 * applies them line by line, and Save applies them through OutOfBounds before it writes. Save and
 * Load put a file around Write and Parse and need the same salt. The order of numbers in a line is
 * spelled out in both Write and Parse, so the two must change together.
 */
#include "persist/GameRecord.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/NumberText.h"
#include "persist/MD5.h"
#include "platform/AtomicFile.h"

namespace pellark {

namespace {
constexpr const char* kSeal = "seal ";

// Floats as hexadecimal, so every bit comes back as it was written and no locale gets a say.
using engine::NumberText::Hex;

// These are the keys Parse matches as literals, so a new kind needs its word here, its numbers in
// Write and a branch in Parse; a "?" line would be refused there as unexpected.
const char* KindName(GameMove::Kind k) {
    switch (k) {
        case GameMove::Kind::Aim: return "aim";
        case GameMove::Kind::Throw: return "throw";
        case GameMove::Kind::Push: return "push";
        case GameMove::Kind::Tilt: return "tilt";
    }
    return "?";
}

// The words of one line, read in order; any word that is missing or not a number fails the line.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}
    std::string_view Next() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        size_t end = rest_.find(' ');
        std::string_view w = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
        ok_ = ok_ && !w.empty();
        return w;
    }
    // What is left of the line after one separating space (a name, which may be empty).
    std::string_view Rest() {
        if (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        std::string_view r = rest_;
        rest_ = {};
        return r;
    }
    template <typename T>
    T Number() {
        std::string_view w = Next();
        T v{};
        if constexpr (std::is_floating_point_v<T>) {
            ok_ = ok_ && engine::NumberText::ReadHex(w, v) && std::isfinite(v);
        } else {
            auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
            // The whole word must be used up: "12x" stops at the x and fails, as does a number too
            // large for T or a "-1" read into the unsigned seed.
            ok_ = ok_ && ec == std::errc() && p == w.data() + w.size();
        }
        return v;
    }
    bool Done() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        return ok_ && rest_.empty();
    }
    bool ok() const { return ok_; }

private:
    std::string_view rest_;
    bool ok_ = true;
};
// Both ends are allowed. NaN compares false with everything, so it counts as outside; this matters
// in OutOfBounds, whose values may not have passed through Words.
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// A bound as a person reads it.
std::string Decimal(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// What is wrong with a run of frames, if anything.
std::optional<std::string> RunOutOfBounds(const FrameRun& f) {
    using R = GameRecord;
    if (f.count < 1 || f.count > R::kMaxFrames) return "its count of frames is not 1 to " + std::to_string(R::kMaxFrames);
    // The bound is a float widened to double just as the value is, so a frame of exactly 0.1f
    // passes; against the double 0.1 it would fail, since 0.1f is about 0.1000000015.
    if (!Within(f.frameTime, 0, R::kMaxFrameTime)) return "its frame time is not 0 to " + Decimal(R::kMaxFrameTime) + " s";
    if (!Within(f.startScale, 0, R::kMaxTimeScale) || !Within(f.timeScale, 0, R::kMaxTimeScale))
        return "its game speed is not 0 to " + Decimal(R::kMaxTimeScale);
    if (f.state < 0 || f.state > R::kMaxState) return "its game state " + std::to_string(f.state) + " is none a table plays in";
    if (!Within(f.fixedDeltaTime, 0, R::kMaxFixedDeltaTime))
        return "its physics step is not 0 to " + Decimal(R::kMaxFixedDeltaTime) + " s";
    return std::nullopt;
}

std::optional<std::string> MoveOutOfBounds(const GameMove& m) {
    for (float v : {m.start, m.sideways, m.strength, m.tilt, m.push.x, m.push.y, m.push.z})
        if (!Within(v, -GameRecord::kMaxMoveValue, GameRecord::kMaxMoveValue))
            return "a value of the move is beyond any a game makes (" + Decimal(v) + ")";
    return std::nullopt;
}

std::optional<std::string> ClockOutOfBounds(const engine::FrameClock& c) {
    using R = GameRecord;
    if (!Within(c.smoothDelta, 0, R::kMaxFrameTime) || !Within(c.fixedAccumulator, 0, 1) ||
        !Within(c.timeScale, 0, R::kMaxTimeScale) || !Within(c.fixedDeltaTime, 0, R::kMaxFixedDeltaTime))
        return std::string("the clock is not one a game starts from");
    return std::nullopt;
}

std::optional<std::string> ScoreOutOfBounds(int score) {
    if (score < 0 || score > GameRecord::kMaxScore) return "the score " + std::to_string(score) + " is not one a game makes";
    return std::nullopt;
}
}  // namespace

std::optional<std::string> GameRecord::OutOfBounds() const {
    if (auto why = ClockOutOfBounds(clock)) return why;
    if (auto why = ScoreOutOfBounds(score)) return why;
    long total = 0;
    for (const FrameRun& f : frames) {
        if (auto why = RunOutOfBounds(f)) return "a run of frames: " + *why;
        // Compared by subtraction so that the total never passes the limit: with 700000 frames
        // counted, a run of 20000 still fits and one of 20001 is refused.
        if (f.count > kMaxFrames - total) return "it is longer than a game can be";
        total += f.count;
    }
    for (const GameMove& m : moves)
        if (auto why = MoveOutOfBounds(m)) return why;
    return std::nullopt;
}

long GameRecord::FrameCount() const {
    long n = 0;
    for (const FrameRun& r : frames) n += r.count;
    return n;
}

// Joins a frame to the last run when nothing but the count may differ, so three equal frames of
// count 1 become one run of 3. Earlier runs are not searched: when the game speed changes and
// changes back, a new run begins, which keeps the frames in the order they were added.
void GameRecord::AddFrame(const FrameRun& f) {
    if (!frames.empty() && frames.back().SameFrame(f)) frames.back().count += f.count;
    else frames.push_back(f);
}

// Runs are compared as they are split, so the same frames held as one run of 3 or as runs of 1 and
// 2 are unequal; AddFrame joins such runs, but Parse keeps them as written.
bool GameRecord::operator==(const GameRecord& o) const {
    return version == o.version && table == o.table && tableFingerprint == o.tableFingerprint && ball == o.ball &&
           seed == o.seed && clock.smoothDelta == o.clock.smoothDelta &&
           clock.fixedAccumulator == o.clock.fixedAccumulator && clock.timeScale == o.clock.timeScale &&
           clock.fixedDeltaTime == o.clock.fixedDeltaTime && score == o.score && frames == o.frames && moves == o.moves;
}

std::string GameRecord::Write(std::string_view salt) const {
    std::ostringstream out;
    out << kHeader << '\n';
    out << "version " << version << '\n';
    // The fingerprint comes first because Parse reads it as one word and takes the rest of the
    // line, spaces included, as the table's name. It must be non-empty and hold no space, or the
    // two would be split in the wrong place.
    out << "table " << tableFingerprint << ' ' << table << '\n';
    out << "ball " << ball << '\n';
    out << "seed " << seed << '\n';
    out << "clock " << Hex(clock.smoothDelta) << ' ' << Hex(clock.fixedAccumulator) << ' ' << Hex(clock.timeScale) << ' '
        << Hex(clock.fixedDeltaTime) << '\n';
    out << "score " << score << '\n';
    for (const FrameRun& r : frames)
        out << "run " << r.count << ' ' << Hex(r.frameTime) << ' ' << Hex(r.startScale) << ' ' << r.state << ' '
            << Hex(r.timeScale) << ' ' << Hex(r.fixedDeltaTime) << '\n';
    for (const GameMove& m : moves) {
        out << KindName(m.kind) << ' ' << m.frame;
        switch (m.kind) {
            case GameMove::Kind::Aim: out << ' ' << Hex(m.start); break;
            case GameMove::Kind::Throw:
                out << ' ' << Hex(m.start) << ' ' << Hex(m.sideways) << ' ' << Hex(m.strength) << ' ' << Hex(m.tilt);
                break;
            case GameMove::Kind::Push: out << ' ' << Hex(m.push.x) << ' ' << Hex(m.push.y) << ' ' << Hex(m.push.z); break;
            case GameMove::Kind::Tilt: out << ' ' << Hex(m.tilt); break;
        }
        out << '\n';
    }
    std::string body = out.str();
    // The body ends with a newline, which is hashed too. The salt goes into the hash but is not
    // added to the text, so Parse must be given the same one to get the same digest.
    return body + kSeal + MD5::Md5Sum(body + std::string(salt)) + '\n';
}

std::optional<GameRecord> GameRecord::Parse(std::string_view text, std::string_view salt, std::string& why) {
    if (text.size() > kMaxBytes) {
        why = "it is larger than a game record can be";
        return std::nullopt;
    }
    // The seal is the last line and covers every byte before it.
    size_t sealAt = text.rfind(std::string("\n") + kSeal);
    if (text.substr(0, std::string_view(kHeader).size()) != kHeader || sealAt == std::string_view::npos) {
        why = "it is not a game record";
        return std::nullopt;
    }
    // The newline before the seal belongs to the body, as Write hashed it. With sealAt at 400, the
    // body is the 401 bytes 0 to 400 and the digest starts at 406, after the five characters of
    // kSeal.
    std::string_view body = text.substr(0, sealAt + 1);
    std::string_view seal = text.substr(sealAt + 1 + std::string_view(kSeal).size());
    while (!seal.empty() && (seal.back() == '\n' || seal.back() == '\r')) seal.remove_suffix(1);
    if (seal != MD5::Md5Sum(std::string(body) + std::string(salt))) {
        why = "it has been changed since the game wrote it (its seal does not match)";
        return std::nullopt;
    }

    GameRecord r;
    long lineNo = 0;
    long frameTotal = 0;
    // One flag per heading, in the order of kHeadings below; the numbers given to once must follow
    // that order, or the wrong line is named as missing.
    bool seen[6] = {};
    auto fail = [&](const std::string& what) {
        why = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    std::string_view rest = body;
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        ++lineNo;
        if (lineNo == 1) continue;
        Words w(line);
        std::string_view key = w.Next();
        // True the first time a heading appears. A second one fails its branch, falls through to
        // the last else and is refused as unexpected. The key is compared first, so a flag is set
        // only by its own line.
        auto once = [&](int i) {
            bool first = !seen[i];
            seen[i] = true;
            return first;
        };
        if (key == "version" && once(0)) {
            r.version = std::string(w.Rest());
        } else if (key == "table" && once(1)) {
            r.tableFingerprint = std::string(w.Next());
            r.table = std::string(w.Rest());
        } else if (key == "ball" && once(2)) {
            r.ball = std::string(w.Rest());
        } else if (key == "seed" && once(3)) {
            r.seed = w.Number<uint64_t>();
        } else if (key == "clock" && once(4)) {
            r.clock.smoothDelta = w.Number<float>();
            r.clock.fixedAccumulator = w.Number<double>();
            r.clock.timeScale = w.Number<float>();
            r.clock.fixedDeltaTime = w.Number<float>();
            // Bounds are tested only on numbers that could be read; a malformed line goes on to
            // the Done check, which reports it as badly written.
            if (w.ok())
                if (auto out = ClockOutOfBounds(r.clock)) return fail("\"clock\": " + *out);
        } else if (key == "score" && once(5)) {
            r.score = w.Number<int>();
            if (w.ok())
                if (auto out = ScoreOutOfBounds(r.score)) return fail("\"score\": " + *out);
        } else if (key == "run") {
            FrameRun f;
            f.count = w.Number<long>();
            f.frameTime = w.Number<float>();
            f.startScale = w.Number<float>();
            f.state = w.Number<int>();
            f.timeScale = w.Number<float>();
            f.fixedDeltaTime = w.Number<float>();
            if (w.ok()) {
                if (auto out = RunOutOfBounds(f)) return fail("\"run\" out of range: " + *out);
                // Each count is within the bound, so the sum cannot overflow before it is caught.
                if (f.count > kMaxFrames - frameTotal)
                    return fail("\"run\" out of range: the game would be longer than " + std::to_string(kMaxFrames) +
                                " frames");
                frameTotal += f.count;
            }
            r.frames.push_back(f);
        } else if (key == "aim" || key == "throw" || key == "push" || key == "tilt") {
            GameMove m;
            m.frame = w.Number<long>();
            if (key == "aim") {
                m.kind = GameMove::Kind::Aim;
                m.start = w.Number<float>();
            } else if (key == "throw") {
                m.kind = GameMove::Kind::Throw;
                m.start = w.Number<float>();
                m.sideways = w.Number<float>();
                m.strength = w.Number<float>();
                m.tilt = w.Number<float>();
            } else if (key == "push") {
                m.kind = GameMove::Kind::Push;
                m.push.x = w.Number<float>();
                m.push.y = w.Number<float>();
                m.push.z = w.Number<float>();
            } else {
                m.kind = GameMove::Kind::Tilt;
                m.tilt = w.Number<float>();
            }
            // Frames may repeat but not go back: moves on 5, 5 and 9 pass, while 4 after 5 is
            // refused. The check of the last move below relies on this order.
            if (w.ok() && (m.frame < 0 || (!r.moves.empty() && m.frame < r.moves.back().frame)))
                return fail("a move out of order");
            if (w.ok())
                if (auto out = MoveOutOfBounds(m)) return fail("\"" + std::string(key) + "\" out of range: " + *out);
            r.moves.push_back(m);
        } else {
            return fail("unexpected \"" + std::string(key.substr(0, 40)) + "\"");
        }
        if (!w.Done()) return fail("\"" + std::string(key) + "\" is not written as a game record writes it");
    }
    static const char* const kHeadings[] = {"version", "table", "ball", "seed", "clock", "score"};
    for (int i = 0; i < 6; ++i)
        if (!seen[i]) {
            why = std::string("its \"") + kHeadings[i] + "\" line is missing";
            return std::nullopt;
        }
    if (r.frames.empty()) {
        why = "it has no frames";
        return std::nullopt;
    }
    // Left until all lines are read, since run lines may stand after moves. Frames count from 0,
    // so with 350 frames the last move may be on 349; testing the last move covers the others, as
    // they are in order.
    if (!r.moves.empty() && r.moves.back().frame >= r.FrameCount()) {
        why = "a move comes after its last frame";
        return std::nullopt;
    }
    return r;
}

bool GameRecord::Save(const std::filesystem::path& file, std::string_view salt, std::string& why) const {
    // What could not be read back is not written.
    if (std::optional<std::string> out = OutOfBounds()) {
        why = "the record is not one a game makes: " + *out;
        return false;
    }
    std::string text = Write(salt);
    // The bounds alone do not limit the text: frames that keep differing take a line each, and
    // 720000 lines fit in 16 MiB only at about 23 bytes a line. Load and Parse refuse anything
    // larger.
    if (text.size() > kMaxBytes) {
        why = "the record is larger than a game record can be";
        return false;
    }
    return platform::AtomicFile::Replace(file, text, &why);
}

std::optional<GameRecord> GameRecord::Load(const std::filesystem::path& file, std::string_view salt, std::string& why) {
    std::error_code ec;
    // On failure file_size returns the largest value of its type, so the error is tested before
    // the size; otherwise a missing file would be reported as too large.
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "it cannot be read: " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        why = "it is larger than a game record can be";
        return std::nullopt;
    }
    // Opened as binary because the seal covers exact bytes, which a text mode that translates line
    // ends would change.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return Parse(text, salt, why);
}

}  // namespace pellark
