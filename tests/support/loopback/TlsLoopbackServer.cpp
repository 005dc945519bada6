/*
 * Makes a throwaway key and a certificate signed with that same key, writes both as PEM files, and
 * starts an HTTPS server from them. The certificate is its own issuer, so a client that loads
 * cert.pem as an authority can verify the server with it.
 */
#include "TlsLoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <random>

namespace pellark::test {

TlsCertificate::TlsCertificate()
    : dir(std::filesystem::temp_directory_path() / ("pellark-tls-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, which the extensions below need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until a day from now, both in seconds relative to the current time.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}})
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
    X509_sign(cert, key, EVP_sha256());
    if (FILE* f = std::fopen((dir / "cert.pem").c_str(), "w")) {
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    if (FILE* f = std::fopen((dir / "key.pem").c_str(), "w")) {
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
}

TlsCertificate::~TlsCertificate() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// TlsCertificate is the first base, so its files are written before the server here reads them,
// and removed only after the server has stopped.
TlsLoopbackServer::TlsLoopbackServer()
    : LoopbackServer(std::make_unique<httplib::SSLServer>((dir / "cert.pem").c_str(), (dir / "key.pem").c_str()), "https") {}

}  // namespace pellark::test
