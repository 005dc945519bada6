// pellark-doctool: the maker's settings and mediation documents.
//
//   pellark-doctool make settings.json settings.txt    encrypt and sign a JSON object
//   pellark-doctool verify settings.txt                 say whether the game would accept it, and why not
//   pellark-doctool serve FOLDER [--port N]             serve FOLDER's documents and the time stamp
//
// Documents use the build's save-data key and document salt, exactly as the game reads them.
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "DocumentServer.h"
#include "engine/core/Json.h"
#include "online/OnlineDocument.h"
#include "pellark/BuildSettings.h"

namespace {

using pellark::OnlineDocument;

// Status 2 marks a wrong command line, while the commands return 1 when they fail.
int Usage() {
    std::cerr << "usage: pellark-doctool make IN.json OUT.txt\n"
                 "       pellark-doctool verify DOCUMENT.txt\n"
                 "       pellark-doctool serve FOLDER [--port N]\n";
    return 2;
}

// Leaves `out` untouched when the file cannot be opened. Binary mode keeps the bytes as they are
// on every platform.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The JSON is parsed and dumped again, so the layout of the input file does not reach the
// document. Values are not checked for being integers here; Verify reports those.
int Make(const std::string& in, const std::string& out) {
    std::string text;
    if (!ReadFile(in, text)) {
        std::cerr << in << ": cannot read\n";
        return 1;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches together with valid JSON that is not an object.
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        std::cerr << in << ": not a JSON object\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << OnlineDocument::Make(json.dump(), pellark::build::DOCUMENT_SALT);
    // Covers a failed open as well, because writing to a stream that is not open sets its fail
    // state.
    if (!file) {
        std::cerr << out << ": cannot write\n";
        return 1;
    }
    std::cout << out << ": " << json.size() << " keys\n";
    return 0;
}

// Works in two stages: Open must first accept the text, giving its reason in `why` if not, and
// then each value must convert to an integer. A bad value does not end the loop, so one run lists
// them all. Failure at either stage returns 1, which lets scripts test the result.
int Verify(const std::string& path) {
    std::string body;
    if (!ReadFile(path, body)) {
        std::cerr << path << ": cannot read\n";
        return 1;
    }
    std::string why;
    auto doc = OnlineDocument::Open(body, pellark::build::DOCUMENT_SALT, why);
    if (!doc) {
        std::cout << path << ": refused: " << why << "\n";
        return 1;
    }
    int bad = 0;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        bool number = OnlineDocument::IntegerValue(*it).has_value();
        std::cout << "  " << it.key() << " = " << it->dump() << (number ? "" : "   (not a number: the game stops here)")
                  << "\n";
        if (!number) ++bad;
    }
    std::cout << path << ": " << (bad ? "check text sound, but a value is not a number" : "accepted") << "\n";
    return bad ? 1 : 0;
}

// A signal handler has to be a plain function without captures, so it finds the server through
// this pointer. It is set only while Serve is running.
pellark::doctool::DocumentServer* g_server = nullptr;

int Serve(const std::string& folder, int port) {
    pellark::doctool::DocumentServer server(folder);
    g_server = &server;
    std::signal(SIGINT, [](int) { if (g_server) g_server->Stop(); });
    std::signal(SIGTERM, [](int) { if (g_server) g_server->Stop(); });
    std::cout << "serving " << folder << " on http://127.0.0.1:" << port << "\n"
              << "  documents: " << pellark::doctool::DocumentServer::DocumentPath("<file>") << "\n"
              << "  time stamp: " << pellark::OnlineServer::TIMESTAMP_PATH << "\n"
              << "start the game with --server http://127.0.0.1:" << port << std::endl;
    // Blocks until a signal handler calls Stop, which is why the addresses are printed and flushed
    // beforehand.
    bool ok = server.Listen(port);
    // Cleared before `server` is destroyed on return, so a late signal finds null and not a dead
    // object.
    g_server = nullptr;
    if (!ok) std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Each command needs its exact argument count; anything else falls through to the usage text
    // at the end.
    if (argc < 2) return Usage();
    std::string command = argv[1];
    if (command == "make" && argc == 4) return Make(argv[2], argv[3]);
    if (command == "verify" && argc == 3) return Verify(argv[2]);
    if (command == "serve" && (argc == 3 || argc == 5)) {
        int port = 8642;
        if (argc == 5) {
            if (std::string(argv[3]) != "--port") return Usage();
            try {
                // stoi throws when the text does not start with a number or the number does not
                // fit an int, and both cases end in the usage text.
                port = std::stoi(argv[4]);
            } catch (...) {
                return Usage();
            }
        }
        return Serve(argv[2], port);
    }
    return Usage();
}
