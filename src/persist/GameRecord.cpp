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
}  // namespace

long GameRecord::FrameCount() const {
    long n = 0;
    for (const FrameRun& r : frames) n += r.count;
    return n;
}

void GameRecord::AddFrame(const FrameRun& f) {
    if (!frames.empty() && frames.back().SameFrame(f)) frames.back().count += f.count;
    else frames.push_back(f);
}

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
    std::string_view body = text.substr(0, sealAt + 1);
    std::string_view seal = text.substr(sealAt + 1 + std::string_view(kSeal).size());
    while (!seal.empty() && (seal.back() == '\n' || seal.back() == '\r')) seal.remove_suffix(1);
    if (seal != MD5::Md5Sum(std::string(body) + std::string(salt))) {
        why = "it has been changed since the game wrote it (its seal does not match)";
        return std::nullopt;
    }

    GameRecord r;
    long lineNo = 0;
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
        } else if (key == "score" && once(5)) {
            r.score = w.Number<int>();
        } else if (key == "run") {
            FrameRun f;
            f.count = w.Number<long>();
            f.frameTime = w.Number<float>();
            f.startScale = w.Number<float>();
            f.state = w.Number<int>();
            f.timeScale = w.Number<float>();
            f.fixedDeltaTime = w.Number<float>();
            if (w.ok() && (f.count < 1 || f.frameTime < 0 || f.frameTime > 1 || f.startScale < 0 || f.state < 0 ||
                           f.state > 9 || f.timeScale < 0 || f.fixedDeltaTime < 0))
                return fail("a run of frames out of range");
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
            if (w.ok() && (m.frame < 0 || (!r.moves.empty() && m.frame < r.moves.back().frame)))
                return fail("a move out of order");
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
    if (!r.moves.empty() && r.moves.back().frame >= r.FrameCount()) {
        why = "a move comes after its last frame";
        return std::nullopt;
    }
    return r;
}

bool GameRecord::Save(const std::filesystem::path& file, std::string_view salt, std::string& why) const {
    std::string text = Write(salt);
    // What could not be read back is not written.
    if (text.size() > kMaxBytes) {
        why = "the record is larger than a game record can be";
        return false;
    }
    return platform::AtomicFile::Replace(file, text, &why);
}

std::optional<GameRecord> GameRecord::Load(const std::filesystem::path& file, std::string_view salt, std::string& why) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "it cannot be read: " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        why = "it is larger than a game record can be";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return Parse(text, salt, why);
}

}  // namespace pellark
