#pragma once

#include "Classes/Utils/Completions.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

/// The host's own code for a failed download, passed on unchanged.
using STRAGE_ERRORCODE = int;

/// The value is the completion's own, to keep without a copy.
using onFinishedLoadValue = std::function<void(bool success, Value value)>;
using onFIRFinished = std::function<void(bool success)>;
using onReceivedObserver = std::function<void(const Value& value)>;

/// Where a document to or from the host is converted: a large one on the worker thread, so that no frame waits for it.
/// A document to the host that its caller converted already, to look at it as the host gets it, is `Done`.
enum class Conversion { OnMainThread, OnWorkerThread, Done };

struct ObserverCallback {
    onReceivedObserver childAdded;
    onReceivedObserver childRemoved;
    onReceivedObserver childChanged;
    onReceivedObserver childMoved;
    onReceivedObserver valueChanged;
};

/// The road to the cloud: analytics, remote configuration, database, documents, storage and the server's time.
///
/// A request may start on any thread. Its completion runs once, on the main thread, with false when the host lacks the
/// method. Whole numbers come back as reals (see AndroidHelper).
class FireBaseBridge : public Singleton<FireBaseBridge> {
public:
    using Amounts = std::map<std::string, int>;
    using UrlDone = std::function<void(bool success, const std::string& url)>;
    using Progress = std::function<void(double fraction)>;
    using FileDone =
        std::function<void(bool success, const std::string& bytes, STRAGE_ERRORCODE code, const std::string& message)>;

    void onCreated() { initialize(); }
    /// Offers the host the native methods through which it answers.
    void initialize();
    void setUp();

    // Remote configuration

    void initRemoteConfig();
    void fetchAndActivate(onFIRFinished done);
    Value fetchRemoteConfig(const std::string& key);

    // The database

    bool getIsConnected();
    void checkConnectedRTDataBase();
    void loadingValue(const std::string& path, onFinishedLoadValue done);
    void setValue(const std::string& path, const Amounts& values, onFIRFinished done);
    void setValue(const std::string& path, const Value& value, onFIRFinished done);
    void removeValue(const std::string& path, onFIRFinished done);
    void onDisconnectRemoveValue(const std::string& path);
    /// Adds each amount to the counter of its name.
    void transactionPost(const std::string& path, const Amounts& amounts, onFIRFinished done);
    void transactionPost(const std::string& path, const std::vector<std::string>& up,
                         const std::vector<std::string>& down, onFIRFinished done);
    void startObserver(const std::string& path, ObserverCallback observer);
    void removeAllObserver(const std::string& path);

    // Documents

    void setValueToFireStore(const std::string& collection, const std::string& document, const Value& value,
                             onFIRFinished done);
    /// Lets go of the document as it goes, as a large one, a backup, must.
    void setValueToFireStore(const std::string& collection, const std::string& document, Value&& value,
                             onFIRFinished done, Conversion conversion = Conversion::OnMainThread);
    /// Answers with a list of documents.
    void getOrderedValueFromFireStore(const std::string& collection, const std::string& field, bool descending,
                                      int limit, onFinishedLoadValue done,
                                      Conversion conversion = Conversion::OnMainThread);
    /// A document that is not there answers with a null. One that is there and cannot be used (damaged, holding no map,
    /// or more than it may) fails with a reason in place of its value, which `isUnusableDocument` tells.
    void getDocumentWithPath(const std::string& collection, const std::string& document, onFinishedLoadValue done);
    /// The read failed for what the document holds, not for the way to it: reading it again gives the same.
    static bool isUnusableDocument(bool success, const Value& answer);

    // Storage. A request for a path that is on its way joins that download.

    void getURL(const std::string& path, UrlDone done);
    /// Answers with the file's bytes.
    void downloadFile(const std::string& path, Progress progress, FileDone done);
    /// Stores the file in the folder, under the last part of its path.
    void downloadFile(const std::string& path, const std::string& localDir, Progress progress, FileDone done);

    // Time

    void loadingTimestamp(bool refresh);
    /// Seconds since 1970; the device's time while the server's is unknown.
    std::int64_t getServerTimestamp();

    // Analytics

    void analyticsWithName(const std::string& name);
    void analyticsWithParameters(const std::string& name, const std::vector<std::string>& keys,
                                 std::vector<std::string> values);
    void setUserID(const std::string& id);
    void setUserProperty(const std::string& name, const std::string& value);

    void androidTestTojObject();

private:
    struct Download {
        Progress progress;
        FileDone done;
    };

    void defineAnswers();
    void defineDownloadAnswers();
    /// The document as the host's objects.
    void postDocument(const std::string& collection, const std::string& document, Value object, onFIRFinished done);
    void defineObserverAnswers();
    /// False when the request joined a download that is on its way.
    bool addDownload(const std::string& path, Download download);
    void failDownload(const std::string& path);
    void gotProgress(const std::string& path, double fraction);
    void gotFile(const std::string& bytes, const std::string& path, bool success, STRAGE_ERRORCODE code,
                 const std::string& message);

    Completions<onFinishedLoadValue> valueCallbackMap_;
    Completions<onFIRFinished> finishedCallbackMap_;
    Completions<onFIRFinished> removeValueCallbackMap_;
    Completions<UrlDone> urlCallbackMap_;
    Completions<std::vector<Download>> dlFileCallbackMap_;
    Completions<onFIRFinished> fetchCallbackMap_;
    Completions<ObserverCallback> observerCallbackMap_;
};

} // namespace obrin
