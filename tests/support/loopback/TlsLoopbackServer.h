#pragma once
// HTTPS on 127.0.0.1 for tests, with a certificate made for the run: a client that trusts
// `certificateFile()` talks to it as to any server. The answers are a LoopbackServer's.
#include <filesystem>
#include <string>

#include "LoopbackServer.h"

namespace pellark::test {

// A self-signed certificate for 127.0.0.1 and its key, in a folder of their own while it lives.
struct TlsCertificate {
    TlsCertificate();
    ~TlsCertificate();
    TlsCertificate(const TlsCertificate&) = delete;
    TlsCertificate& operator=(const TlsCertificate&) = delete;
    std::filesystem::path dir;
};

class TlsLoopbackServer : private TlsCertificate, public LoopbackServer {
public:
    TlsLoopbackServer();
    std::string certificateFile() const { return (dir / "cert.pem").string(); }
};

}  // namespace pellark::test
