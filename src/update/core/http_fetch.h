#pragma once

#include "download_bounds.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

class QIODevice;
class QNetworkReply;

namespace pelvano::update {

// The answer to one request, classified for the update run.
struct HttpAnswer {
    enum class Outcome {
        Done,       // a complete answer; `status` says which
        FileFailed, // this file cannot be had now: `reason`
        NoAnswer,   // the server gave no answer at all (lookup, refused, TLS, no headers in time)
        Stopped,    // the stop flag was raised
    };
    Outcome outcome = Outcome::Done;
    int status = 0;
    std::optional<qint64> length; // the announced Content-Length, when usable
    qint64 received = 0;
    QString reason; // never holds the address's user name or password
};

// Blocking HEAD and GET for the update's worker thread, which owns this object and its
// network manager. Each request runs a local event loop on that thread (the thread has no
// other), polls the stop flag and gives up when nothing arrives for `idleTimeout`; a body also
// when it comes slower than `rateFloor`. At most kReadBufferBytes of a body wait in memory.
// Requests ask for the identity encoding, bypass caches, follow at most 5 redirects, each to an
// http or https address and never from https to http, and use the system proxy, except for loopback
// addresses.
class HttpFetch {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    HttpFetch(std::chrono::milliseconds idleTimeout, RateFloor rateFloor,
              const std::atomic_bool& stop);
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    HttpAnswer head(const QUrl& url);
    // Writes the body to `sink`; a body longer than `limit` is refused.
    HttpAnswer get(const QUrl& url, QIODevice& sink, qint64 limit, const Progress& progress);

private:
    struct Transfer;
    // The request and the redirects it meets, at most 5, only to http and https addresses,
    // never from https to http.
    HttpAnswer follow(QUrl url, Transfer& transfer);
    // One request to its end; *redirect is set when the answer is a redirect to follow.
    HttpAnswer await(QNetworkReply* reply, Transfer& transfer, QUrl* redirect);
    HttpAnswer classify(QNetworkReply* reply, const Transfer& transfer) const;

    std::chrono::milliseconds idleTimeout_;
    RateFloor rateFloor_;
    const std::atomic_bool& stop_;
    QNetworkAccessManager manager_;
};

} // namespace pelvano::update
