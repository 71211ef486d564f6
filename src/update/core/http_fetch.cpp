/*
 * Runs blocking HEAD and GET requests on a worker thread, with one local event loop per request.
 * follow sends the request and walks the redirects itself. await owns one reply, streams its body
 * into the sink on readyRead, and uses a poll timer to watch the stop flag, the idle timeout and
 * the rate floor. classify then turns the reply and the Transfer that those lambdas filled into an
 * HttpAnswer. One Transfer serves every hop of a request, so its flags and byte count carry from
 * hop to hop.
 */
#include "http_fetch.h"

#include "update_address.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace pelvano::update {

namespace {

// follow counts hops from zero, so five redirects are followed and the sixth is refused.
constexpr int kMaxRedirects = 5;
// How often the poll timer runs, so a raised stop flag is noticed within about this time.
constexpr std::chrono::milliseconds kPollInterval{50};

// The system's proxy, but never for this machine's own addresses.
class LoopbackDirectProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// The identity encoding makes the received bytes the archive's own bytes, so the limit and the
// progress count the file itself; the cache settings send every request to the server.
QNetworkRequest makeRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("pelvano"));
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are followed here rather than by the network layer, so that every answer's
    // headers (its length above all) are those of that answer alone.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// A short write sets no error; writing the rest again brings the system's reason (a full
// disk, a file size limit) into the device's errorString().
bool writeAll(QIODevice& sink, QByteArrayView bytes) {
    // Partial writes are continued by slicing off what was taken: a 256 KiB chunk accepted as 200
    // KiB and then 56 KiB takes two passes, while a return of 0 or -1 ends the loop.
    while (!bytes.isEmpty()) {
        const qint64 written = sink.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool isRedirect(const QNetworkReply& reply) {
    // This needs both a 3xx status and a target. A 3xx without a target, such as 304, stays an
    // ordinary Done answer with that status.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400 &&
           reply.attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

// A few errors the user can act on get their own wording; every other code is shown by its number.
QString networkErrorText(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("bağlantı reddedildi");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("sunucu adı bulunamadı");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("sunucu bağlantıyı kapattı");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("güvenli bağlantı (TLS) kurulamadı");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("vekil sunucuya (proxy) bağlanılamadı");
    default:
        return QStringLiteral("ağ hatası (%1)").arg(int(error));
    }
}

} // namespace

// What the reply's signals leave behind for the classification.
struct HttpFetch::Transfer {
    // Null for HEAD; await and follow tell the kind of request by it.
    QIODevice* sink = nullptr;
    qint64 limit = 0;
    Progress progress;
    // Set at this reply's first headers; classify uses it to tell a server that never answered
    // from a body that broke off.
    bool headers = false;
    // idle and stopped are set by the poll timer just before it aborts the reply.
    bool idle = false;
    bool stopped = false;
    QString refusal; // a reason of ours that ended the transfer
    // Bytes written to the sink; bodies of HEAD replies and redirects are not counted.
    qint64 received = 0;
};

HttpFetch::HttpFetch(std::chrono::milliseconds idleTimeout, RateFloor rateFloor,
                     const std::atomic_bool& stop)
    : idleTimeout_(idleTimeout), rateFloor_(rateFloor), stop_(stop) {
    // The manager takes ownership of the factory. Replies are left alive so that the unique_ptr in
    // await alone deletes them; with auto-deletion the manager would delete them as well.
    manager_.setProxyFactory(new LoopbackDirectProxyFactory);
    manager_.setAutoDeleteReplies(false);
}

// With no sink in the Transfer, follow sends HEAD and await discards any body.
HttpAnswer HttpFetch::head(const QUrl& url) {
    Transfer transfer;
    return follow(url, transfer);
}

HttpAnswer HttpFetch::get(const QUrl& url, QIODevice& sink, qint64 limit,
                          const Progress& progress) {
    Transfer transfer;
    transfer.sink = &sink;
    transfer.limit = limit;
    transfer.progress = progress;
    return follow(url, transfer);
}

HttpAnswer HttpFetch::follow(QUrl url, Transfer& transfer) {
    for (int redirects = 0;; ++redirects) {
        const QNetworkRequest request = makeRequest(url);
        QUrl next;
        // The kind of request follows from the sink: GET when there is somewhere to write, HEAD
        // otherwise.
        HttpAnswer answer =
            await(transfer.sink ? manager_.get(request) : manager_.head(request), transfer, &next);
        // An empty `next` means there is no redirect to follow, whether the answer succeeded or
        // failed, so it is returned as it is.
        if (next.isEmpty())
            return answer;
        // From here on the answer is a 3xx. Each refusal below reports a failure of this file, not
        // a Done answer carrying a 3xx status.
        answer.outcome = HttpAnswer::Outcome::FileFailed;
        if (redirects == kMaxRedirects) {
            answer.reason = QStringLiteral("%1 yönlendirmeden fazlası").arg(kMaxRedirects);
            return answer;
        }
        // Only the network: a file, data or other address would read something of this
        // machine, and a FIFO there would block the run beyond the reach of its stop.
        const QString scheme = next.scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            answer.reason = QStringLiteral("http ya da https olmayan bir adrese yönlendirme "
                                           "reddedildi: %1")
                                .arg(shownAddress(next));
            return answer;
        }
        // The check is against the current hop's scheme, so both https → https → http and http →
        // https → http are refused at their last step.
        if (url.scheme() == QLatin1String("https") && scheme != QLatin1String("https")) {
            answer.reason = QStringLiteral("https adresinden http adresine yönlendirme reddedildi");
            return answer;
        }
        // await has already resolved relative targets against the reply's URL, so `next` is
        // absolute.
        url = next;
    }
}

HttpAnswer HttpFetch::await(QNetworkReply* replyPointer, Transfer& transfer, QUrl* redirect) {
    // The reply is deleted when await returns, after classify and the redirect check have read it.
    const std::unique_ptr<QNetworkReply> reply(replyPointer);
    // This caps what Qt buffers from the socket, so a sink slower than the network holds the
    // download back instead of growing memory.
    reply->setReadBufferSize(kReadBufferBytes);
    QEventLoop loop;
    QElapsedTimer sinceActivity;
    sinceActivity.start();
    // The body's rate is judged over each window from the headers on.
    QElapsedTimer sinceCheckpoint;
    qint64 receivedAtCheckpoint = 0;
    // The reason is stored before the abort, so classify reports it ahead of the cancellation
    // error that every abort brings.
    const auto refuse = [&](const QString& reason) {
        transfer.refusal = reason;
        reply->abort();
    };
    // The rate window starts at this reply's first headers and counts from the bytes already
    // received; later metadata changes only reset the idle clock.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        transfer.headers = true;
        sinceActivity.restart();
        if (!sinceCheckpoint.isValid()) {
            sinceCheckpoint.start();
            receivedAtCheckpoint = transfer.received;
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        sinceActivity.restart();
        // Every arrival resets the idle clock and is drained, even when it is discarded, so the
        // read buffer never fills and holds the reply still.
        const QByteArray bytes = reply->readAll();
        // Bodies of HEAD replies and redirects are read but neither written nor counted.
        if (!transfer.sink || isRedirect(*reply))
            return;
        // The check comes before the write, so the sink never holds more than `limit` bytes. With
        // a limit of 100 and 90 received, a 20-byte chunk is refused whole.
        if (transfer.received + bytes.size() > transfer.limit) {
            refuse(QStringLiteral("sunucu beklenenden (%1 bayt) uzun bir dosya gönderdi")
                       .arg(transfer.limit));
            return;
        }
        if (!writeAll(*transfer.sink, bytes)) {
            refuse(
                QStringLiteral("geçici dosyaya yazılamadı: %1").arg(transfer.sink->errorString()));
            return;
        }
        transfer.received += bytes.size();
        if (transfer.progress) {
            // The total passed to progress is the announced Content-Length, or -1 when the server
            // sends none.
            const QVariant total = reply->header(QNetworkRequest::ContentLengthHeader);
            transfer.progress(transfer.received, total.isValid() ? total.toLongLong() : -1);
        }
    });
    // Aborts from refuse or the poll timer end here too, because an aborted reply finishes.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // A finished reply is about to leave the loop, so nothing more is judged.
        if (reply->isFinished())
            return;
        // A stop takes precedence over idleness: when both hold, only `stopped` is set, so
        // classify reports Stopped.
        transfer.stopped = stop_.load();
        transfer.idle = !transfer.stopped && sinceActivity.elapsed() >= idleTimeout_.count();
        if (transfer.stopped || transfer.idle) {
            reply->abort();
            return;
        }
        // The floor applies only to GETs, only after headers have arrived, and only once a full
        // window has passed. With the defaults, 2048 bytes a second over 30 s requires 61 440
        // bytes per window.
        if (!transfer.sink || !sinceCheckpoint.isValid() ||
            sinceCheckpoint.elapsed() < rateFloor_.window.count())
            return;
        const qint64 arrived = transfer.received - receivedAtCheckpoint;
        // The elapsed time in the message can exceed the window by up to one poll interval.
        if (arrived < rateFloor_.bytesPerWindow()) {
            refuse(QStringLiteral("aktarım çok yavaş: son %1 saniyede %2 bayt geldi, en az "
                                  "saniyede %3 bayt gerekir")
                       .arg(sinceCheckpoint.elapsed() / 1000.0, 0, 'f', 1)
                       .arg(arrived)
                       .arg(rateFloor_.bytesPerSecond));
            return;
        }
        // Each window starts afresh from here, so a fast earlier stretch cannot cover a slow later
        // one.
        sinceCheckpoint.restart();
        receivedAtCheckpoint = transfer.received;
    });
    poll.start();
    // A reply that is already finished would never emit finished again to quit the loop, so exec
    // is skipped for it.
    if (!reply->isFinished())
        loop.exec();
    const HttpAnswer answer = classify(reply.get(), transfer);
    // Only a Done answer yields a redirect, so a stop, refusal or timeout during a redirect stays
    // that outcome. The target is resolved against this reply's URL, so a relative location keeps
    // this hop's scheme and host.
    if (answer.outcome == HttpAnswer::Outcome::Done && isRedirect(*reply))
        *redirect = reply->url().resolved(
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    return answer;
}

HttpAnswer HttpFetch::classify(QNetworkReply* reply, const Transfer& transfer) const {
    HttpAnswer answer;
    answer.received = transfer.received;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Content-Length is kept only when present and not negative. `received` is what reached the
    // sink, which after a refusal is less than the server sent.
    if (const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        length.isValid() && length.toLongLong() >= 0)
        answer.length = length.toLongLong();
    const auto fail = [&](HttpAnswer::Outcome outcome, const QString& reason) {
        answer.outcome = outcome;
        answer.reason = reason;
        return answer;
    };
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(idleTimeout_).count();
    // The checks run in order of precedence: stop, own refusal, idle timeout, HTTP status, network
    // error. Only the first that matches counts, since an abort also leaves a network error
    // behind.
    if (transfer.stopped)
        return fail(HttpAnswer::Outcome::Stopped, QStringLiteral("durduruldu"));
    if (!transfer.refusal.isEmpty())
        return fail(HttpAnswer::Outcome::FileFailed, transfer.refusal);
    // Idle before any headers means the server never answered; idle after headers means the body
    // stalled, which fails only this file.
    if (transfer.idle && !transfer.headers)
        return fail(HttpAnswer::Outcome::NoAnswer,
                    QStringLiteral("%1 saniye içinde yanıt gelmedi").arg(seconds));
    if (transfer.idle)
        return fail(HttpAnswer::Outcome::FileFailed,
                    QStringLiteral("%1 saniye boyunca veri gelmedi").arg(seconds));
    // The status is tested before the network error, so the reason names the status the server
    // sent even when Qt also reports an error.
    if (answer.status >= 400)
        return fail(HttpAnswer::Outcome::FileFailed,
                    QStringLiteral("sunucu %1 yanıtı verdi").arg(answer.status));
    // Without headers the error came before the server said anything (lookup, refusal, TLS), so it
    // counts as NoAnswer; after headers it is this file's failure.
    if (reply->error() != QNetworkReply::NoError)
        return fail(transfer.headers ? HttpAnswer::Outcome::FileFailed
                                     : HttpAnswer::Outcome::NoAnswer,
                    networkErrorText(reply->error()));
    // Everything else is Done, 3xx answers included; await decides from there whether to follow
    // one.
    return answer;
}

} // namespace pelvano::update
