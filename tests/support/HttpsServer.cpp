// The loopback server, on cpp-httplib with a self-signed certificate.
#include "tests/support/HttpsServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Owned.h"
#include "tests/support/TempFolder.h"

namespace support {
namespace {

using platform::Owned;

// Answers GET requests over TLS from a table of paths that the test fills in. The server listens
// on a thread of its own and calls State::respond from its workers, while the test calls the
// public methods, so the table, the cues and the list of requests share one mutex. A body goes out
// through sendPiece, which can wait for a cue or break off. The constructor returns once the
// server is running, and the destructor frees waiting workers before it joins the listener.
constexpr char kHost[] = "127.0.0.1";

// The certificate is its own issuer: subject and issuer are one name, and the key that signs is
// the key it carries. A client that is given this certificate as its authority can therefore
// verify the server with it.
Owned<X509, X509_free> makeCertificate(EVP_PKEY* key) {
  constexpr long kDay = 24 * 60 * 60;
  Owned<X509, X509_free> certificate(X509_new());
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Valid from a day ago, so it already holds at the moment it is made.
  X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
  X509_set_pubkey(x509, key);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // Clients look for an IP address among the alternative names, so the common name alone would not
  // do.
  const Owned<X509_EXTENSION, X509_EXTENSION_free> address(X509V3_EXT_conf_nid(
      nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", kHost).c_str()));
  // The certificate takes a copy, so address still frees its own.
  X509_add_ext(x509, address.get(), -1);
  // The signature covers all the fields above, so it has to come last.
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

struct Answer {
  std::string body;
  int status = 200;
  std::string location;
  bool onCue = false;
  bool cut = false;
};

}  // namespace

struct HttpsServer::State {
  void set(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  // Notes the target with its query but looks up the path without it. The answer is copied, so a
  // later set cannot change a body that is being sent. The content provider runs after this method
  // has returned and released the mutex; awaitCue could not lock it otherwise.
  void respond(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    requests.push_back(request.target);
    const auto found = answers.find(request.path);
    const Answer answer = found != answers.end() ? found->second : Answer{.status = 404};
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.body.empty()) return;
    response.set_content_provider(
        answer.body.size(), "application/octet-stream",
        [this, answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          return sendPiece(answer, offset, sink);
        });
  }

  // The library calls this again with a higher offset until the announced size is reached. A piece
  // is a tenth, rounded up, and the last is what remains: 95 bytes go as nine pieces of 10 and one
  // of 5.
  bool sendPiece(const Answer& answer, std::size_t offset, httplib::DataSink& sink) {
    const std::size_t size = answer.body.size();
    if (answer.cut) {
      sink.write(answer.body.data(), size / 2);
      // Returning false ends the connection, though the header has promised the whole size.
      return false;
    }
    if (answer.onCue && !awaitCue()) return false;
    return sink.write(answer.body.data() + offset, std::min((size + 9) / 10, size - offset));
  }

  // False if the server stops first.
  bool awaitCue() {
    std::unique_lock lock(mutex);
    // Cues are counted, so one given before the request arrives is not lost.
    wake.wait(lock, [this] { return stopping || cues > 0; });
    --cues;
    return !stopping;
  }

  TempFolder folder;
  Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
  // Key, certificate and server are built from one another, so their order here matters.
  Owned<X509, X509_free> certificate = makeCertificate(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;
  std::thread listener;

  std::mutex mutex;  // guards what follows
  std::condition_variable wake;
  bool stopping = false;
  int cues = 0;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

HttpsServer::HttpsServer() : state_(std::make_unique<State>()) {
  ::setenv("no_proxy", kHost, 1);
  // Writing to a closed connection raises this signal, which would end the whole test program.
  std::signal(SIGPIPE, SIG_IGN);  // clients hang up in mid-answer
  const Owned<BIO, BIO_free_all> file(BIO_new_file(caFile().c_str(), "w"));
  PEM_write_bio_X509(file.get(), state_->certificate.get());

  httplib::Server& server = state_->server;
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the end of a test
  server.Get(".*", std::bind_front(&State::respond, state_.get()));
  // The system picks a free port, which url() needs. Binding apart from listening makes the port
  // known, or the failure, before a thread exists.
  state_->port = server.bind_to_any_port(kHost);
  if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback address");
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // only then can it be stopped
}

// A worker may be waiting for a cue that will not come. It has to see stopping and wake first, or
// the join would wait for it.
HttpsServer::~HttpsServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string HttpsServer::url(const std::string& path) const {
  return fmt::format("https://{}:{}{}", kHost, state_->port, path);
}

std::filesystem::path HttpsServer::caFile() const { return state_->folder / "certificate.pem"; }

void HttpsServer::serve(const std::string& path, std::string body, int status) {
  state_->set(path, {.body = std::move(body), .status = status});
}

void HttpsServer::serveOnCue(const std::string& path, std::string body) {
  state_->set(path, {.body = std::move(body), .onCue = true});
}

void HttpsServer::cue(int pieces) {
  const std::lock_guard lock(state_->mutex);
  state_->cues += pieces;
  state_->wake.notify_all();
}

void HttpsServer::serveCut(const std::string& path, std::string body) {
  state_->set(path, {.body = std::move(body), .cut = true});
}

void HttpsServer::redirect(const std::string& path, std::string location) {
  state_->set(path, {.status = 302, .location = std::move(location)});
}

std::vector<std::string> HttpsServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace support
